/*
 * Parses short play scripts, runs them on the demo scenes and checks the resulting view, clock and
 * output text. The parser tests need no game; the others share a fixture whose player works on a
 * runtime and asks a probe about the room on its stage. Calls to play within one test continue the
 * same game, so the view, the time and the output carry over unless a test clears the output.
 */
#include "app/player/player.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/demo/demo_room.h"

namespace player {
namespace {

// Each bad line comes third, after a good line and a blank one. The prefix "t.play:3: " thus shows
// that blank lines are counted, and the single error that the good line raised none.
TEST(ScriptParser, LinesItDoesNotUnderstandAreErrorsNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump door", "not a command"},
        {"wait soon", "not a command"},
        {"wait -5", "not a command"},
        {"tap", "not a command"},
        {"tapuntil dial frame", "not a command"},
        {"expect colour red", "unknown expectation 'colour'"},
        {"expect flag open3", "takes 2 argument(s)"},
        {"key home", "not a command"},
        {"press 10", "not a command"},
        {"press 10 y", "not a command"},
        {"swipe 1 2 3", "not a command"},
        {"restart now", "not a command"},
    };
    for (const Case& c : cases) {
        Script s;
        std::vector<std::string> errors;
        EXPECT_FALSE(parseScript("t.play", std::string("tap ok\n\n") + c.line + "\n", s, errors)) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].rfind("t.play:3: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
    }
}

// Only the first word after "text" is split off as the clip's name. "a b c" followed by spaces
// gives "a" and "b c", with the trailing spaces dropped; in the other line the comment goes as
// well.
TEST(ScriptParser, TextExpectationsKeepTheRestOfTheLine) {
    Script s;
    std::vector<std::string> errors;
    ASSERT_TRUE(parseScript("t.play", "expect text totaltime_mc 10:00  # a comment\nexpect text a b c  \n", s,
                            errors));
    EXPECT_EQ(s.commands[0].args, (std::vector<std::string>{"totaltime_mc", "10:00"}));
    EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"a", "b c"}));
}

TEST(ScriptParser, PointsAreReadExactlyAsWritten) {
    Script s;
    std::vector<std::string> errors;
    ASSERT_TRUE(
        parseScript("t.play", "press 600.3957200331831 -24.9\nswipe 1 2.5 3e2 4\nrestart\n", s, errors));
    EXPECT_EQ(s.commands[0].op, Op::Press);
    // Exact comparison is meant here: the parsed text and the literal must round to the same
    // double, so a recorded press lands on the very same point when replayed.
    EXPECT_EQ(s.commands[0].at[0], 600.3957200331831);
    EXPECT_EQ(s.commands[0].at[1], -24.9);
    EXPECT_EQ(s.commands[1].op, Op::Swipe);
    // Exponents are accepted too: 3e2 is read as 300.
    EXPECT_EQ(s.commands[1].at, (std::array<double, 4>{1, 2.5, 300, 4}));
    EXPECT_EQ(s.commands[2].op, Op::Restart);
}

// The demo room as a game: its wall is a main view, its back button the room's; it can be made to have
// asked to quit.
class DemoProbe : public Probe {
  public:
    explicit DemoProbe(engine::Runtime& rt) : rt_(rt) {}
    std::string screen() const override { return "demo"; }
    engine::Clip* room() const override { return rt_.stage().child("root"); }
    // The demo has no flags, so every query fails and gives "none" as the reason.
    std::optional<long> flag(const std::string&, std::string& why) const override {
        why = "none";
        return std::nullopt;
    }
    // Needs the root on the stage already, since the room is looked up afresh at each call and
    // used without a test for null.
    bool onWall() const override { return room()->currentLabel() == "wall"; }
    engine::Clip* backButton() const override { return room()->child("back_btn"); }
    bool quitRequested() const override { return quit; }
    engine::Runtime& rt_;
    bool quit = false;
};

class PlayerTest : public ::testing::Test {
  protected:
    // The order matters: the scenes are loaded before the runtime is built on them, DemoRoot is
    // registered before it is created, and the root is on the stage before the player can ask the
    // probe about it.
    void SetUp() override {
        ASSERT_TRUE(engine::loadSceneDirectory(DEMO_SCENES, library).ok());
        runtime = std::make_unique<engine::Runtime>(library);
        runtime->symbols().add<demo::DemoRoot>("DemoRoot");
        runtime->stage().addChild(runtime->create("DemoRoot", "root"));
        probe = std::make_unique<DemoProbe>(*runtime);
        player = std::make_unique<Player>(*runtime, *probe, out);
    }
    // Returns whether the run succeeded; a parse error is recorded as a test failure of its own.
    // Line numbers start again at 1 in each call, which matters for the messages tests look for.
    bool play(const std::string& text) {
        Script s;
        std::vector<std::string> errors;
        EXPECT_TRUE(parseScript("case.play", text, s, errors)) << (errors.empty() ? "" : errors[0]);
        return player->run(s);
    }
    // Members are destroyed in reverse order, so the player goes before the stream, probe and
    // runtime it was given, and the runtime before its scenes.
    engine::SceneLibrary library;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<DemoProbe> probe;
    std::ostringstream out;
    std::unique_ptr<Player> player;
};

TEST_F(PlayerTest, AFailedLineNamesFileLineExpectedAndFoundAndDumpsTheTree) {
    EXPECT_FALSE(play("tap door_hs\nexpect view wall\n"));
    std::string o = out.str();
    EXPECT_NE(o.find("case.play:2: expect view wall"), std::string::npos) << o;
    EXPECT_NE(o.find("expected view \"wall\", found \"closeup\""), std::string::npos) << o;
    EXPECT_NE(o.find("--- display tree"), std::string::npos) << o;
    EXPECT_NE(o.find("lamp [Lamp] frame 1/2"), std::string::npos) << o;
}

TEST_F(PlayerTest, AWatcherSeesEveryCommandRunUpToTheOneThatFails) {
    std::vector<int> lines;
    player->setAfterCommand([&](const Command& c, engine::Runtime& rt) {
        EXPECT_EQ(&rt, runtime.get());
        lines.push_back(c.line);
    });
    EXPECT_FALSE(play("tap door_hs\nwait 10\nexpect view wall\ndump\n"));
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3})) << "the failed line too, so its picture can be taken";
}

TEST_F(PlayerTest, TapRefusesWhatAPlayerCouldNotPress) {
    struct Case {
        const char* script;
        const char* why;
    } cases[] = {
        {"tap lamp\n", "no visible clip named 'lamp'"},
        {"tap panel\n", "outside the stage"},
    };
    for (const Case& c : cases) {
        out.str("");
        EXPECT_FALSE(play(c.script)) << c.script;
        EXPECT_NE(out.str().find(c.why), std::string::npos) << out.str();
    }
}

// The hotspot spans (100, 100) to (260, 200), so a tap on it lands at (180, 150), which the moved
// panel now covers.
TEST_F(PlayerTest, TapFailsWhenAnotherClipWouldBeHitAtTheCentre) {
    runtime->stage().child("root")->child("panel")->setPosition(100, 100);  // over the door hotspot
    EXPECT_FALSE(play("tap door_hs\n"));
    EXPECT_NE(out.str().find("would hit 'root.panel' instead"), std::string::npos) << out.str();
}

// The bare name matches the door on the wall and its twin inside the panel, and the player refuses
// to pick one. The full path settles it, and reaching the close-up shows that the right door was
// hit.
TEST_F(PlayerTest, ANameOfSeveralVisibleClipsFailsAndListsThem) {
    auto twin = runtime->create("Hotspot", "door_hs");
    twin->x = 500;
    runtime->stage().child("root")->child("panel")->addChild(twin);
    EXPECT_FALSE(play("tap door_hs\n"));
    EXPECT_NE(out.str().find("root.door_hs"), std::string::npos);
    EXPECT_NE(out.str().find("root.panel.door_hs"), std::string::npos);
    out.str("");
    EXPECT_TRUE(play("tap root.door_hs\nexpect view closeup\n")) << out.str();
}

// A control wired late takes no press before then; the script still passes, but says where it tapped
// in vain.
TEST_F(PlayerTest, ATapThatNothingHandlesPassesWithAWarningNamingItsLine) {
    EXPECT_TRUE(play("tap door_hs\ntap back_btn\n")) << out.str();
    EXPECT_EQ(out.str(), "") << "handled taps say nothing";
    // Removes the handler registered under the key "open"; the hotspot stays visible and can still
    // be hit.
    runtime->stage().child("root")->child("door_hs")->off(engine::Event::Down, "open");
    EXPECT_TRUE(play("wait 10\ntap door_hs\nexpect view wall\n")) << out.str();
    EXPECT_NE(out.str().find("case.play:2: warning: the tap on 'root.door_hs' reached 'root.door_hs', which "
                             "nothing handles now"),
              std::string::npos)
        << out.str();
    // Searches again from just past the first match, so a second warning anywhere in the output
    // would be found.
    EXPECT_EQ(out.str().find("warning", out.str().find("warning") + 1), std::string::npos) << "one line";
}

TEST_F(PlayerTest, AnErrorReportedByTheGameFailsTheLine) {
    // The tap itself succeeds; the line fails because its handler asks for the label "attic",
    // which the demo root does not have.
    runtime->stage().child("root")->child("door_hs")->on(
        engine::Event::Down, "bad", [this] { runtime->stage().child("root")->gotoAndStop("attic"); });
    runtime->diagnostics().setSink([](const std::string&) {});
    EXPECT_FALSE(play("tap door_hs\n"));
    EXPECT_NE(out.str().find("the game reported an error"), std::string::npos) << out.str();
}

TEST_F(PlayerTest, PressAndSwipeActWhereverTheyLand) {
    // The door hotspot covers (100, 100) to (260, 200); a press outside it does nothing.
    EXPECT_TRUE(play("press 300 300\nexpect view wall\npress 150 150\nexpect view closeup\n")) << out.str();
    // Where the finger lifts counts: a swipe ending far off at (10, 10) leaves the close-up open,
    // while one ending a single unit away returns to the wall.
    EXPECT_TRUE(play("swipe 700 425 10 10\nexpect view closeup\nswipe 700 425 701 426\nexpect view wall\n"))
        << out.str();
}

TEST_F(PlayerTest, AfterTheGameQuitOnlyRestartExpectAndDumpMayFollow) {
    probe->quit = true;
    EXPECT_TRUE(play("expect view wall\ndump\n")) << out.str();
    for (const char* line : {"tap door_hs\n", "wait 10\n", "press 1 1\n", "key back\n"}) {
        out.str("");
        EXPECT_FALSE(play(line)) << line;
        EXPECT_NE(out.str().find("the game has quit"), std::string::npos) << out.str();
    }
    out.str("");
    // Restart gets past the quit check but fails for another reason: this probe offers no way to
    // start the demo again.
    EXPECT_FALSE(play("restart\n"));
    EXPECT_NE(out.str().find("cannot be started again"), std::string::npos) << out.str();
}

// The lamp lights 500 ms after its press, on a timer of its own that leaving the close-up drops.
TEST_F(PlayerTest, DisturbedPlayPressesBackMidWaitAndMakesTheTapsSinceTheWallAgain) {
    player->setDisturbing(true);
    EXPECT_TRUE(play("tap door_hs\ntap lamp\nwait 500\nexpect view closeup\nexpect frame lamp 2\n"))
        << out.str();
    // Undisturbed, the same wait lights the lamp at 500 ms; disturbed, the lamp pressed again after the
    // back press at 250 ms needs its whole 500 ms from then.
    EXPECT_EQ(runtime->now(), 250 + 1 + 500);
}

TEST_F(PlayerTest, DisturbedPlaySkipsWhatIsNotThereToPressAndLeavesShortWaitsAlone) {
    player->setDisturbing(true);
    // The lamp hidden after its press: making it again is skipped, so the lamp stays dark.
    runtime->stage().child("root")->child("door_hs")->on(engine::Event::Down, "hide", [] {});
    EXPECT_TRUE(play("tap door_hs\ntap lamp\nwait 1\nexpect view closeup\n")) << out.str();
    EXPECT_EQ(runtime->now(), 1) << "a wait shorter than a display frame is not disturbed";
    runtime->stage().child("root")->child("lamp")->visible = false;
    // This wait is long enough to be disturbed. The door is tapped again, which brings the
    // close-up back, but the hidden lamp is passed over without failing the line.
    EXPECT_TRUE(play("wait 100\nexpect view closeup\nexpect frame lamp 1\n")) << out.str();
}

TEST_F(PlayerTest, DisturbedPlayFailsWhenWhatWasLostCannotBeRedone) {
    player->setDisturbing(true);
    // From now on the wall wires no door: once left, the close-up cannot be entered again.
    engine::Clip* root = runtime->stage().child("root");
    EXPECT_TRUE(play("tap door_hs\n")) << out.str();
    root->addFrameScript("wall", [root] { root->stop(); });
    EXPECT_FALSE(play("tap lamp\nwait 500\nexpect frame lamp 2\n"));
    EXPECT_NE(out.str().find("case.play:3: expect frame lamp 2"), std::string::npos) << out.str();
    EXPECT_EQ(root->currentLabel(), "wall");
}

}  // namespace
}  // namespace player
