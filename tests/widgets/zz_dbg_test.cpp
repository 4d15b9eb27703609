/*
 * Presses on one clip of level 5's close-up, drags it to a second and prints positions, frames,
 * bounds and the clip hit along the way, so the drag is followed by reading the output, not by
 * assertions.
 */
#include "widget_fixture.h"
namespace widgets::test {
TEST_F(WidgetTest, DragDebug) {
    openLevel(5);
    enter("zoom20");
    // Hit testing and the pointer calls below take stage points, so each clip's own origin is
    // converted first.
    auto c1 = clip("tig.puzz.c1").localToGlobal({0,0});
    auto c2 = clip("tig.puzz.c2").localToGlobal({0,0});
    printf("c1 %f %f c2 %f %f frames %d %d\n", c1.x, c1.y, c2.x, c2.y, frame("tig.puzz.c1"), frame("tig.puzz.c2"));
    engine::Clip* h = runtime->hitTest(c1);
    printf("hit %s\n", h ? h->path().c_str() : "none");
    runtime->pointerDown(c1);
    printf("after down c1 frame %d copy %p\n", frame("tig.puzz.c1"), (void*)room->find("tig.puzz.addpuzzle"));
    runtime->pointerMove(c2);
    auto* cp = room->find("tig.puzz.addpuzzle");
    if (cp) { auto b = cp->stageBounds(); printf("copy at %f %f bounds %f %f %f %f\n", cp->x, cp->y, b.left, b.top, b.width, b.height);
      auto hb = clip("tig.puzz.c2.hit").stageBounds(); printf("c2hit %f %f %f %f\n", hb.left, hb.top, hb.width, hb.height);
      auto chb = cp->find("hit")->stageBounds(); printf("copyhit %f %f %f %f\n", chb.left, chb.top, chb.width, chb.height);}
    printf("after move c1 %d c2 %d\n", frame("tig.puzz.c1"), frame("tig.puzz.c2"));
    expectErrors = true;
}
}
