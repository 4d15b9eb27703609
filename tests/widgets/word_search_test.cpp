// The word search: words found one at a time, letters in order, any misfit wipes the grid, and the last
// letter opens it.
#include <string>
#include <vector>

#include "widget_fixture.h"

namespace widgets::test {
namespace {

class WordSearch : public WidgetTest {
  protected:
    void show() {
        openLevel(6);
        enter("zoom16");
        advance(1);
    }
    void word(char letter, int from, int to) {
        for (int k = from; k <= to; ++k) tap("wordpuz." + std::string(1, letter) + std::to_string(k));
    }
    int marked() {
        int n = 0;
        for (const auto& [w, len] :
             std::vector<std::pair<char, int>>{{'p', 3}, {'q', 3}, {'r', 4}, {'s', 5}, {'t', 3}, {'u', 5}})
            for (int k = 1; k <= len; ++k)
                n += frame("wordpuz." + std::string(1, w) + std::to_string(k)) == 2;
        return n;
    }
};

TEST_F(WordSearch, SixWordsInAnyOrderOpenTheGrid) {
    show();
    word('u', 1, 5);
    word('p', 1, 3);
    word('s', 1, 5);
    word('q', 1, 3);
    word('t', 1, 3);
    word('r', 1, 3);
    EXPECT_EQ(marked(), 22);
    word('r', 4, 4);
    EXPECT_FALSE(clip("wordpuz.v1").handCursor);
    EXPECT_EQ(adverts(), 0);
    advance(299);
    EXPECT_FALSE(flag("open3"));
    advance(1);
    EXPECT_TRUE(flag("open3"));
    EXPECT_EQ(room->currentView(), "zoom15");
    EXPECT_EQ(adverts(), 1);
}

TEST_F(WordSearch, AnyTapThatDoesNotFitWipesEverything) {
    show();
    struct Case {
        const char* what;
        std::string cell;
    };
    for (const Case& c :
         {Case{"a decoy", "v3"}, Case{"a marked cell", "p2"}, Case{"a letter out of order", "q3"},
          Case{"another word while one is half done", "t1"}}) {
        SCOPED_TRACE(c.what);
        word('p', 1, 3);
        word('q', 1, 1);
        tap("wordpuz." + c.cell);
        EXPECT_EQ(marked(), 0);
    }
    word('p', 1, 3);
    word('q', 1, 1);  // the next word may begin once the first is whole
    EXPECT_EQ(marked(), 4);
}

}  // namespace
}  // namespace widgets::test
