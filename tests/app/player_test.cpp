#include <gtest/gtest.h>

#include <sstream>

#include "app/player/player.h"
#include "tests/demo/demo_room.h"

namespace player {
namespace {

TEST(ScriptParser, LinesItDoesNotUnderstandAreErrorsNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"jump door", "not a command"},         {"wait soon", "not a command"},
        {"wait -5", "not a command"},           {"tap", "not a command"},
        {"tapuntil dial frame", "not a command"}, {"expect colour red", "unknown expectation 'colour'"},
        {"expect flag open3", "takes 2 argument(s)"}, {"key home", "not a command"},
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

TEST(ScriptParser, TextExpectationsKeepTheRestOfTheLine) {
    Script s;
    std::vector<std::string> errors;
    ASSERT_TRUE(parseScript("t.play", "expect text totaltime_mc 10:00  # a comment\nexpect text a b c  \n", s, errors));
    EXPECT_EQ(s.commands[0].args, (std::vector<std::string>{"totaltime_mc", "10:00"}));
    EXPECT_EQ(s.commands[1].args, (std::vector<std::string>{"a", "b c"}));
}

class DemoProbe : public Probe {
public:
    explicit DemoProbe(engine::Runtime& rt) : rt_(rt) {}
    std::string screen() const override { return "demo"; }
    engine::Clip* room() const override { return rt_.stage().child("root"); }
    std::optional<long> flag(const std::string&, std::string& why) const override {
        why = "none";
        return std::nullopt;
    }
    engine::Runtime& rt_;
};

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::loadSceneDirectory(DEMO_SCENES, library).ok());
        runtime = std::make_unique<engine::Runtime>(library);
        runtime->symbols().add<demo::DemoRoot>("DemoRoot");
        runtime->stage().addChild(runtime->create("DemoRoot", "root"));
        probe = std::make_unique<DemoProbe>(*runtime);
        player = std::make_unique<Player>(*runtime, *probe, out);
    }
    bool play(const std::string& text) {
        Script s;
        std::vector<std::string> errors;
        EXPECT_TRUE(parseScript("case.play", text, s, errors)) << (errors.empty() ? "" : errors[0]);
        return player->run(s);
    }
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

TEST_F(PlayerTest, TapFailsWhenAnotherClipWouldBeHitAtTheCentre) {
    runtime->stage().child("root")->child("panel")->setPosition(100, 100);  // over the door hotspot
    EXPECT_FALSE(play("tap door_hs\n"));
    EXPECT_NE(out.str().find("would hit 'root.panel' instead"), std::string::npos) << out.str();
}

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

TEST_F(PlayerTest, AnErrorReportedByTheGameFailsTheLine) {
    runtime->stage().child("root")->child("door_hs")->on(engine::Event::Down, "bad", [this] {
        runtime->stage().child("root")->gotoAndStop("attic");
    });
    runtime->diagnostics().setSink([](const std::string&) {});
    EXPECT_FALSE(play("tap door_hs\n"));
    EXPECT_NE(out.str().find("the game reported an error"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace player
