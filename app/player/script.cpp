/*
 * Turns script text into commands line by line. parseScript cuts a line at its first '#', splits
 * it into words and takes the first branch whose verb, word count and numbers fit. A line that
 * fits none adds an error and parsing goes on, so one pass reports the bad lines together. Good
 * lines are appended even when others fail, so go by the result, not by what the script holds.
 * loadScript reads a file whole and hands its text on.
 */
#include "app/player/script.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace player {

namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The number has to fill the whole word: "12px" stops at the 'p' and is refused, and so is "+5",
// as from_chars takes no leading plus.
bool toPoint(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The words after the verb must be exactly `count` numbers, hence count + 1 words. On false, `out`
// may be partly filled; the line then ends as an error and its command is dropped.
bool toPoints(const std::vector<std::string>& w, std::size_t count, std::array<double, 4>& out) {
    if (w.size() != count + 1) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!toPoint(w[i + 1], out[i])) return false;
    return true;
}

// Whole numbers only: "2.5" is refused, and so is a value too large for a long. "-3" passes, which
// is why wait and frames test for >= 0 themselves.
bool toNumber(const std::string& s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// The text after the first `skip` words of the line, leading blanks removed.
std::string restAfter(const std::string& line, int skip) {
    // Each round steps over blanks and then over one word. With skip 3, "expect text title Good
    // day" gives "Good  day", inner blanks kept; a line ending right after its third word gives an
    // empty string.
    std::size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? std::string() : line.substr(pos);
}

const char* kExpectKinds[] = {"screen", "view", "flag", "visible", "hidden", "frame", "text"};

}  // namespace

bool parseScript(const std::string& file, const std::string& text, Script& out,
                 std::vector<std::string>& errors) {
    out.file = file;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // `errors` may already hold entries from another script, so success is judged by whether this
    // call added to it.
    std::size_t before = errors.size();
    while (std::getline(in, raw)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. With one, the cut also
        // applies inside expected text, which therefore cannot contain '#'.
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        Command c;
        c.line = lineNo;
        c.text = raw;
        auto fail = [&](const std::string& why) {
            errors.push_back(file + ":" + std::to_string(lineNo) + ": " + why + ": " + raw);
        };
        const std::string& verb = w[0];
        if (verb == "tap" && w.size() == 2) {
            c.op = Op::Tap;
            c.name = w[1];
        } else if (verb == "tapuntil" && w.size() == 4 && w[2] == "frame" && toNumber(w[3], c.number)) {
            c.op = Op::TapUntil;
            c.name = w[1];
        } else if (verb == "drag" && w.size() == 4 && toNumber(w[2], c.number) && toNumber(w[3], c.number2)) {
            c.op = Op::Drag;
            c.name = w[1];
        } else if (verb == "press" && toPoints(w, 2, c.at)) {
            c.op = Op::Press;
        } else if (verb == "swipe" && toPoints(w, 4, c.at)) {
            c.op = Op::Swipe;
        } else if (verb == "restart" && w.size() == 1) {
            c.op = Op::Restart;
        } else if (verb == "key" && w.size() == 2 && w[1] == "back") {
            c.op = Op::Key;
        } else if (verb == "sensor" && w.size() == 1) {
            c.op = Op::Sensor;
        } else if (verb == "wait" && w.size() == 2 && toNumber(w[1], c.number) && c.number >= 0) {
            c.op = Op::Wait;
        } else if (verb == "frames" && w.size() == 2 && toNumber(w[1], c.number) && c.number >= 0) {
            c.op = Op::Frames;
        } else if (verb == "dump" && w.size() == 1) {
            c.op = Op::Dump;
        } else if (verb == "expect" && w.size() >= 3) {
            c.op = Op::Expect;
            c.name = w[1];
            bool known = false;
            for (const char* k : kExpectKinds) known = known || c.name == k;
            // Counts the verb and the kind too: "expect flag a 1" is four words, so want - 2 gives
            // the two arguments named in the message.
            std::size_t want = c.name == "flag" || c.name == "frame" ? 4 : 3;
            if (!known) {
                fail("unknown expectation '" + c.name + "'");
                continue;
            }
            if (c.name == "text") {
                // Taken from the line, not from the split words, so the spacing inside the text
                // survives. It may be empty, since three words are enough to get here. Blanks left
                // before a cut comment are trimmed: "Go # note" ends as "Go".
                c.args = {w[2], restAfter(line, 3)};
                while (!c.args[1].empty() && (c.args[1].back() == ' ' || c.args[1].back() == '\t'))
                    c.args[1].pop_back();
            } else if (w.size() != want) {
                fail("expect " + c.name + " takes " + std::to_string(want - 2) + " argument(s)");
                continue;
            } else {
                c.args.assign(w.begin() + 2, w.end());
            }
        } else {
            fail("not a command this player understands");
            continue;
        }
        out.commands.push_back(std::move(c));
    }
    return errors.size() == before;
}

bool loadScript(const std::string& file, Script& out, std::vector<std::string>& errors) {
    std::ifstream in(file);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    std::stringstream buffer;
    // An empty file gives an empty string, which parses as a script without commands and without
    // errors.
    buffer << in.rdbuf();
    return parseScript(file, buffer.str(), out, errors);
}

}  // namespace player
