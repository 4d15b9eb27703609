// Level 2's views: the two walls with their eight hotspots and wall switch each, and the twenty-two
// close-ups "s1" to "s22" (close-up K is frame K + 2), each returning to its own wall; what each view
// wires and restores at every entry. The wall switches first put the selection back, as the back buttons
// do (the room's own backfunc and prefunc).
#include "levels/level02/setup.h"

namespace levels::level02 {

using namespace room;

std::vector<View> views() {
    return {
        {.label = "pg1",
         .kind = ViewKind::Main,
         .hotspots = {{.key = "startfun1",
                       .routes = {"s5", Route({{when("ph37"), "s15"}, {when("ph27"), "s13"}}, "s11"), "s17",
                                  "s20", "s16", "s8", "s18", "s2"}}},
         .buttons = {{.child = "backbutton", .key = "backfunc", .then = {hook("backfunc")}}},
         .restore = {{{}, {show("time_mc"), show("timeTxt2")}},
                     {when("n2"), {hide("object2")}},
                     {when("ph8"), {childTo("radio1", 4)}}}},
        {.label = "pg2",
         .kind = ViewKind::Main,
         .hotspots = {{.key = "startfun2", .routes = {"s7", "s3", "s3", "s10", "s21", "s19", "s22", "s1"}}},
         .buttons = {{.child = "pre_btn", .key = "prefunc", .then = {hook("prefunc")}}},
         .restore = {{{}, {hide("name_mc")}}}},
        {.label = "s1", .parent = "pg2"},
        {.label = "s2", .parent = "pg1", .things = {"object2"}},
        {.label = "s3", .parent = "pg2", .restore = {{{}, {set("ph15")}}}},
        {.label = "s4", .parent = "pg1"},
        {.label = "s5",
         .parent = "pg1",
         .buttons = {{.child = "hits5", .key = "hits5func", .gate = unless("ph10"), .then = {jump("s4")}}},
         .restore = {{when("ph10"), {hide("hits5")}}, {{}, {set("ph26")}}}},
        {.label = "s6", .parent = "pg2"},
        {.label = "s7", .parent = "pg2"},
        {.label = "s8", .parent = "pg1", .restore = {{when("n2"), {hide("object2")}}}},
        {.label = "s9", .parent = "pg1"},
        {.label = "s10", .parent = "pg2"},
        {.label = "s11",
         .parent = "pg1",
         .buttons =
             {{.child = "hits11", .key = "hits11func", .gate = unless("ph27"), .then = {jump("s12")}}}},
        {.label = "s12", .parent = "pg1"},
        {.label = "s13", .parent = "pg1", .jumps = {{"hits13", "s14", "hits13func"}}},
        {.label = "s14",
         .parent = "pg1",
         .restore = {{when("ph19"), {childTo("starpanel.star1", 2)}},
                     {when("ph20"), {childTo("starpanel.star2", 2)}},
                     {when("ph21"), {childTo("starpanel.star3", 2)}},
                     {when("ph22"), {childTo("starpanel.star4", 2)}},
                     {when("ph23"), {childTo("starpanel.star5", 2)}},
                     {when("ph24"), {childTo("starpanel.star6", 2)}}}},
        {.label = "s15", .parent = "pg1", .things = {"object16"}},
        {.label = "s16", .parent = "pg1"},
        {.label = "s17", .parent = "pg1"},
        {.label = "s18", .parent = "pg1"},
        {.label = "s19", .parent = "pg2"},
        {.label = "s20", .parent = "pg1"},
        {.label = "s21", .parent = "pg2", .things = {"object5"}},
        {.label = "s22", .parent = "pg2"},
    };
}

}  // namespace levels::level02
