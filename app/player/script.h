// The headless player's script language: one command a line, '#' starts a comment.
//   tap NAME | tapuntil NAME frame F | drag NAME X Y     through the named visible clip
//   press X Y | swipe X1 Y1 X2 Y2                       at stage points, whatever is there
//   key back | sensor | wait MS | frames N              the device and time
//   restart                                             start the game again after it quit
//   expect screen|view|flag|visible|hidden|frame|text ... | dump
#pragma once

#include <array>
#include <string>
#include <vector>

namespace player {

enum class Op { Tap, TapUntil, Drag, Press, Swipe, Key, Sensor, Wait, Frames, Restart, Expect, Dump };

struct Command {
    Op op = Op::Dump;
    int line = 0;
    std::string text;               // the line as written, for messages
    std::string name;               // clip name or path; the expectation's kind for Expect
    std::vector<std::string> args;  // the remaining words (for `expect text`, the rest of the line)
    long number = 0;                // ms for wait, count for frames, frame for tapuntil, x for drag
    long number2 = 0;               // y for drag
    std::array<double, 4> at{};     // stage points of press (x, y) and swipe (x1, y1, x2, y2)
};

struct Script {
    std::string file;
    std::vector<Command> commands;
};

// Parses a whole script; every line it does not understand is an error naming the file and line.
bool parseScript(const std::string& file, const std::string& text, Script& out,
                 std::vector<std::string>& errors);
bool loadScript(const std::string& file, Script& out, std::vector<std::string>& errors);

}  // namespace player
