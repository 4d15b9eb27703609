#include "tests/levels/level09/level9_fixture.h"

#include <fstream>
#include <sstream>

#include "app/player/player.h"

namespace levels::level09::test {

namespace {

constexpr engine::Millis kPanelSlide = 500;

// What the player asks of the game, answered from the test's own game.
class FixtureProbe : public player::Probe {
  public:
    explicit FixtureProbe(shell::Mainclass*& root) : root_(root) {}
    std::string screen() const override { return root_ ? root_->currentLabel() : std::string(); }
    engine::Clip* room() const override { return root_ ? root_->bgClip.get() : nullptr; }
    std::optional<long> flag(const std::string& name, std::string& why) const override {
        auto* r = dynamic_cast<room::Room*>(room());
        if (!r) {
            why = "no room is running";
            return std::nullopt;
        }
        if (auto v = r->lookup(name)) return *v;
        why = "the room has no flag " + name;
        return std::nullopt;
    }

  private:
    shell::Mainclass*& root_;
};

// The number of the first line of the text that begins with `prefix`, or 0.
int lineStarting(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if (line.starts_with(prefix)) return n;
    return 0;
}

}  // namespace

std::vector<std::string> sceneFiles() {
    return {app::test::sceneFile("shell.json"), app::test::sceneFile("widgets.json"),
            app::test::sceneFile("level09.json")};
}

Level9Test::Level9Test() { boot(sceneFiles(), {}, 1); }

void Level9Test::startLevel() {
    enterLevel(9);
    advance(100);  // the room's frame 1, then its start 0 ms after "s1"
    ASSERT_TRUE(room().started());
}

void Level9Test::playTo(const std::string& section) {
    std::ifstream file(LEVEL09_WALKTHROUGH);
    std::stringstream text;
    text << file.rdbuf();
    const int stop = lineStarting(text.str(), section);
    ASSERT_NE(stop, 0) << "the walkthrough has no line beginning with " << section;
    player::Script all, head;
    std::vector<std::string> errors;
    ASSERT_TRUE(player::parseScript(LEVEL09_WALKTHROUGH, text.str(), all, errors)) << errors.front();
    head.file = all.file;
    for (const player::Command& c : all.commands)
        if (c.line < stop) head.commands.push_back(c);
    start();
    FixtureProbe probe(root);
    std::ostringstream out;
    ASSERT_TRUE(player::Player(runtime(), probe, out).run(head)) << out.str();
    ASSERT_TRUE(room().started());
}

void Level9Test::visit(const std::string& label) {
    for (int guard = 0; guard < 2 && view() != "s1"; ++guard)
        ASSERT_TRUE(tap("bck_btn")) << "back from " << view();
    ASSERT_EQ(view(), "s1");
    advance(1);  // the room's start runs 0 ms after its entry; no player taps faster than that
    if (label == "s1") return;
    ASSERT_TRUE(tap("hit" + std::to_string(std::stoi(label.substr(1)) - 1))) << label;
    ASSERT_EQ(view(), label);
}

void Level9Test::select(int n) { ASSERT_TRUE(tap(item(n))) << "item " << n; }

void Level9Test::use(int n, const std::string& target) {
    ASSERT_NO_FATAL_FAILURE(select(n));
    ASSERT_TRUE(tap(target)) << target;
}

void Level9Test::take(const std::string& thing) { ASSERT_TRUE(tap(thing)) << thing; }

void Level9Test::openPanel(int n) {
    ASSERT_NO_FATAL_FAILURE(select(n));
    advance(kPanelSlide);
}

void Level9Test::closePanel(const std::string& close) {
    ASSERT_TRUE(tap(close)) << close;
    advance(kPanelSlide);
}

}  // namespace levels::level09::test
