/*
 * Jumps the room straight to a label and runs virtual time on, so that the view's delayed work is
 * over when a test looks at it.
 */
#include "tests/levels/level08/level8_fixture.h"

namespace levels::level08::test {

void Level8Test::visit(const std::string& label) {
    room().gotoView(label);
    advance(301);
}

}  // namespace levels::level08::test
