#include "tests/levels/level09/level9_fixture.h"

namespace levels::level09::test {

void Level9Test::visit(const std::string& label) {
    for (int guard = 0; guard < 2 && view() != "s1"; ++guard)
        ASSERT_TRUE(tap("bck_btn")) << "back from " << view();
    ASSERT_EQ(view(), "s1");
    advance(1);  // the room's start runs 0 ms after its entry; no player taps faster than that
    if (label == "s1") return;
    ASSERT_TRUE(tap("hit" + std::to_string(std::stoi(label.substr(1)) - 1))) << label;
    ASSERT_EQ(view(), label);
}

}  // namespace levels::level09::test
