/*
 * Saves a picture of the stage whenever a summary of what it shows changes, and gathers the
 * pictures into one HTML page. start takes the first shot and sets the summary that afterCommand
 * compares with, so it comes before any command. Each shot's painting is also checked when taken;
 * finish, called last, writes the page, reports the problems and save failures, and gives the
 * verdict.
 */
#include "app/shots.h"

#include <cstdio>
#include <fstream>
#include <set>

#include "platform/art/look_check.h"
#include "platform/sdl/png.h"

namespace app {

namespace {

// Works character by character, so the '&' of an entity just added is not escaped again. Quotes
// are covered because the result also goes into a double-quoted alt attribute.
std::string escaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A clip can be shown and still lie wholly outside the stage; that counts as not on it.
bool onStage(const engine::Clip& c, const engine::Rect& stage) {
    return c.shownOnStage() && c.stageBounds().intersects(stage);
}

}  // namespace

ShotRecorder::ShotRecorder(std::string directory, platform::sdl::OffscreenStage& stage,
                           const player::Probe& probe)
    : directory_(std::move(directory)), stage_(stage), probe_(probe) {}

// Lists the screen, the room's label if there is a room, then the direct children of the stage's
// roots and of the room. For example, "playPage/wall1 +panel +door -key" turns into another string
// when the key appears. A clip that moves within the stage, or a change deeper in the tree, leaves
// the string as it was and so takes no shot.
std::string ShotRecorder::signature(engine::Runtime& runtime) const {
    const engine::StageSettings& s = runtime.stageSettings();
    const engine::Rect stage{0, 0, s.width, s.height};
    std::string sig = probe_.screen();
    std::vector<const engine::Clip*> holders;
    for (const auto& root : runtime.stage().children()) holders.push_back(root.get());
    if (const engine::Clip* room = probe_.room()) {
        sig += "/" + room->currentLabel();
        holders.push_back(room);
    }
    for (const engine::Clip* h : holders)
        for (const auto& c : h->children()) sig += (onStage(*c, stage) ? " +" : " -") + c->name();
    return sig;
}

void ShotRecorder::start(engine::Runtime& runtime) {
    last_ = signature(runtime);
    take(runtime, 0, "(the game starts)");
}

void ShotRecorder::afterCommand(const player::Command& command, engine::Runtime& runtime) {
    std::string now = signature(runtime);
    if (now == last_) return;
    last_ = std::move(now);
    take(runtime, command.line, command.text);
}

void ShotRecorder::take(engine::Runtime& runtime, int line, const std::string& command) {
    Shot shot;
    char name[32];
    // The running number keeps names distinct when one line is shot twice, and keeps them in
    // order: the first shot is 001-line0.png.
    std::snprintf(name, sizeof name, "%03zu-line%d.png", shots_.size() + 1, line);
    shot.file = name;
    shot.line = line;
    shot.command = command;
    shot.where = probe_.screen();
    if (const engine::Clip* room = probe_.room()) shot.where += ", view " + room->currentLabel();
    // Drawn first, because the check and the PNG below both read what the stage last painted.
    stage_.draw(runtime);
    // The clips that tweens are working on at this moment, handed to the check along with the
    // painting.
    std::set<const engine::Clip*> moving;
    runtime.tweens().forEachClip([&](const engine::Clip* c) { moving.insert(c); });
    shot.problems = platform::art::checkPainting(stage_.painting(), stage_, moving);
    std::string error;
    // A picture that cannot be made or written is noted as a failure, but its shot is still kept,
    // so its problems reach the page and the numbering goes on.
    const std::vector<std::uint8_t> png = stage_.png(error);
    if (png.empty() || !platform::sdl::writeFile(directory_ + "/" + shot.file, png, error))
        failures_.push_back(shot.file + ": " + error);
    shots_.push_back(std::move(shot));
}

bool ShotRecorder::finish(const std::string& script, std::ostream& out) {
    std::ofstream index(directory_ + "/index.html", std::ios::trunc);
    index << "<!doctype html>\n<meta charset=\"utf-8\">\n<title>" << escaped(script) << "</title>\n"
          << "<style>body{font-family:sans-serif;background:#222;color:#eee}img{width:600px;display:block}"
             "li.problem{color:#f99}</style>\n<h1>"
          << escaped(script) << "</h1>\n";
    for (const Shot& s : shots_) {
        index << "<h2>line " << s.line << ": " << escaped(s.command) << "</h2>\n<p>" << escaped(s.where)
              << "</p>\n<a href=\"" << s.file << "\"><img src=\"" << s.file << "\" alt=\"" << escaped(s.where)
              << "\"></a>\n";
        if (!s.problems.empty()) {
            index << "<ul>\n";
            for (const std::string& p : s.problems)
                index << "<li class=\"problem\">" << escaped(p) << "</li>\n";
            index << "</ul>\n";
        }
    }
    // Closed before the test, so that a failed final flush counts as well as a failed open or
    // write.
    index.close();
    bool ok = static_cast<bool>(index);
    if (!ok) out << "plumbrook-play: cannot write " << directory_ << "/index.html\n";
    for (const std::string& f : failures_) out << "plumbrook-play: cannot save " << f << '\n';
    // A problem often recurs from shot to shot: the page lists it under each, while the printed
    // report gives the same text once, at the first shot that had it.
    std::set<std::string> told;
    for (const Shot& s : shots_)
        for (const std::string& p : s.problems)
            if (told.insert(p).second)
                out << script << ":" << s.line << ": " << s.command << " (" << s.file << ", " << s.where
                    << "): " << p << '\n';
    // A single painting problem is enough for false, even when the page and the pictures were
    // saved.
    return ok && failures_.empty() && told.empty();
}

}  // namespace app
