// The checks a painting must pass: no caption covered, no word broken, no text spilling onto a
// neighbour, every text readable; what is out of sight on purpose or still moving is left alone.
#include "platform/art/look_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime.h"

namespace {

using namespace platform::art;

// Letters half as wide as the font is high, lines 1.2 high, wrapped to the box.
class EvenLetters : public TextMeasure {
  public:
    // For example, at font size 20 the 7 letters of "Toy car" are 70 wide and 24 high; in a box 60
    // wide they take ceil(70 / 60) = 2 lines and measure 60 x 48. A box with no width does not
    // wrap. Lines are counted by width alone, without regard to where words end.
    TextLayout measure(const TextPaint& t) override {
        double width = static_cast<double>(t.text.size()) * t.fontSize / 2;
        double lines = 1;
        if (t.box.width > 0 && width > t.box.width) {
            lines = std::ceil(width / t.box.width);
            width = t.box.width;
        }
        const double height = lines * t.fontSize * 1.2;
        return {width, height, {0, 0, width, height}};
    }
};

// Prop and ClearProp differ only in where the car sits: at y 10 it reaches into the caption along
// the holder's top, at y 40 it starts below it. Outside puts its caption at y 60 to 80, below its
// own shape, which is 50 high.
constexpr const char* kScene = R"({
  "stage": { "width": 800, "height": 600, "frameRate": 24, "color": "#202028" },
  "symbols": {
    "Prop": { "look": { "shape": "rect", "color": "#506070", "width": 300, "height": 200, "caption": "Toy car" },
              "children": [ { "name": "car", "symbol": "Thing", "x": 10, "y": 10 } ] },
    "ClearProp": { "look": { "shape": "rect", "color": "#506070", "width": 300, "height": 200, "caption": "Toy car" },
                   "children": [ { "name": "car", "symbol": "Thing", "x": 10, "y": 40 } ] },
    "Thing": { "look": { "shape": "rect", "color": "#c8a040", "width": 120, "height": 80, "caption": "Car" } },
    "Narrow": { "look": { "shape": "rect", "color": "#c8a040", "width": 60, "height": 80, "caption": "Screwdriver" } },
    "Outside": { "look": { "shape": "rect", "color": "#506070", "width": 100, "height": 50, "caption": "Below me",
                           "captionBox": [0, 60, 100, 20] } },
    "Cover": { "look": { "shape": "rect", "color": "#2a2a2a", "width": 120, "height": 80 } },
    "Veil": { "look": { "shape": "rect", "color": "#000000", "width": 800, "height": 600 } }
  }
})";

class LookCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        // Validation adds to the parser's error list, so the one check below covers both.
        engine::LoadResult r = engine::parseSceneFile("looks.json", kScene, library_);
        library_.validate(r.errors);
        ASSERT_TRUE(r.ok()) << r.errors.front();
        runtime_ = std::make_unique<engine::Runtime>(library_);
    }
    engine::Clip& add(const std::string& symbol, const std::string& name, double x, double y) {
        auto clip = runtime_->create(symbol, name);
        // The reference is taken before the clip is moved into the stage, which owns it from then
        // on. Clips added later are painted over earlier ones, so the order of calls decides what
        // covers what.
        engine::Clip& raw = *clip;
        raw.setPosition(x, y);
        runtime_->turn([&] { runtime_->stage().addChild(std::move(clip)); });
        return raw;
    }
    // Paints afresh on each call, so it judges the stage as it is now; any change made to
    // `painting_` by hand is lost.
    std::vector<std::string> problems(const std::set<const engine::Clip*>& moving = {}) {
        paint(*runtime_, painting_);
        return checkPainting(painting_, measure_, moving);
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }

    engine::SceneLibrary library_;
    std::unique_ptr<engine::Runtime> runtime_;
    Painting painting_;
    EvenLetters measure_;
};

TEST_F(LookCheck, ACaptionUnderWhatItHoldsIsCovered) {
    add("Prop", "car_mc", 100, 100);
    const auto found = problems();
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("caption \"Toy car\" of car_mc is covered by 'car_mc.car' [Thing]"),
              std::string::npos)
        << found[0];
}

TEST_F(LookCheck, WhatIsSeenInFullPasses) {
    add("ClearProp", "car_mc", 100, 100);
    add("Thing", "apart", 500, 100);
    EXPECT_TRUE(problems().empty()) << joined(problems());
}

TEST_F(LookCheck, ACaptionPartlyUnderANeighbourIsCovered) {
    // Thing spans x 100 to 220 with its caption about the middle, 160. The cover starts at 150, so
    // part of the word stays in sight, and that is what makes it a fault: a caption hidden whole
    // is passed over.
    add("Thing", "a", 100, 100);
    add("Cover", "b", 150, 100);
    const auto found = problems();
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("\"Car\" of a is covered by 'b' [Cover]"), std::string::npos) << found[0];
}

TEST_F(LookCheck, WhatIsHiddenWholeOrDimmedUnderAVeilIsOutOfSightOnPurpose) {
    add("Thing", "arrow", 100, 100);
    add("Cover", "arrow_cover", 100, 100);  // a greyed arrow over the live one
    EXPECT_TRUE(problems().empty()) << joined(problems());
    // Without the veil this prop would be reported, since its own car covers its caption. The
    // half-transparent veil over the full stage puts everything beneath it out of judgement.
    add("Prop", "car_mc", 300, 300);
    add("Veil", "blocker", 0, 0).alpha = 0.5;  // behind an open panel
    EXPECT_TRUE(problems().empty()) << joined(problems());
}

TEST_F(LookCheck, AWordWiderThanItsBoxBreaks) {
    // Eleven letters, each half the font size wide, outgrow a box of 60 at any size above 10.9.
    add("Narrow", "obj5", 100, 100);
    const auto found = problems();
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("breaks the word \"Screwdriver\""), std::string::npos) << found[0];
}

TEST_F(LookCheck, WordsOutsideTheirClipMustNotLieOnANeighbour) {
    // The rug goes in first and so lies under the shelf's words: nothing is covered, yet the
    // caption at stage y 160 to 180 lands on the rug, which starts at 160.
    add("Cover", "rug", 100, 160);
    add("Outside", "shelf", 100, 100);
    const auto found = problems();
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("\"Below me\" of shelf spills onto 'rug' [Cover]"), std::string::npos)
        << found[0];
}

TEST_F(LookCheck, WhatMovesIsJudgedOnceItHasArrived) {
    add("Thing", "a", 100, 100);
    engine::Clip& sliding = add("Cover", "panel", 150, 100);
    // The same overlap as with a neighbour at rest, excused because the covering clip is in the
    // set.
    EXPECT_TRUE(problems({&sliding}).empty());
    // Only the prop is named as moving, not the car inside it that covers its caption, so the
    // excuse must extend to a moving clip's children.
    engine::Clip& prop = add("Prop", "car_mc", 300, 300);
    EXPECT_EQ(problems({&sliding, &prop}).size(), 0u) << "nor what a moving clip carries";
}

TEST_F(LookCheck, ATextThatDoesNotStandOutFromItsFillFails) {
    add("Thing", "a", 100, 100);
    // Painted and checked by hand, since problems() would paint again and undo the colour set
    // below. That colour gives about 1.24:1 on the thing's fill, far below the 4.5:1 asked for.
    paint(*runtime_, painting_);
    for (Paint& p : painting_.items)
        if (auto* t = std::get_if<TextPaint>(&p)) t->colour = 0xB09030;  // what the art would have got wrong
    const auto found = checkPainting(painting_, measure_);
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found[0].find("\"Car\" of a reads 1."), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("in #b09030 on #c8a040, below 4.50:1"), std::string::npos) << found[0];
}

}  // namespace
