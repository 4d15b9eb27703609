// The headless player's script language: one command a line, '#' starts a comment.
#pragma once

#include <string>
#include <vector>

namespace player {

enum class Op { Tap, TapUntil, Drag, Key, Sensor, Wait, Frames, Expect, Dump };

struct Command {
    Op op = Op::Dump;
    int line = 0;
    std::string text;                // the line as written, for messages
    std::string name;                // clip name or path; the expectation's kind for Expect
    std::vector<std::string> args;   // the remaining words (for `expect text`, the rest of the line)
    long number = 0;                 // ms for wait, count for frames, frame for tapuntil, x for drag
    long number2 = 0;                // y for drag
};

struct Script {
    std::string file;
    std::vector<Command> commands;
};

// Parses a whole script; every line it does not understand is an error naming the file and line.
bool parseScript(const std::string& file, const std::string& text, Script& out, std::vector<std::string>& errors);
bool loadScript(const std::string& file, Script& out, std::vector<std::string>& errors);

}  // namespace player
