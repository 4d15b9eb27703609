// Level 2's views: the two walls with their eight hotspots and wall switch each, and the twenty-two
// close-ups, each returning to its own wall; what each view wires and restores at every entry.
#include <string>

#include "levels/level02/esc_level2.h"
#include "levels/level02/setup.h"

namespace levels::level02 {

using namespace room;

namespace {

View wall(std::string label, std::string key, std::vector<Route> routes, std::vector<Button> buttons,
          std::vector<Rule> restore) {
    View v;
    v.label = std::move(label);
    v.kind = ViewKind::Main;
    v.hotspots = {HotspotTable{"hit", std::move(key), std::move(routes)}};
    v.buttons = std::move(buttons);
    v.restore = std::move(restore);
    return v;
}

View closeUp(std::string label, std::string wall) {
    View v;
    v.label = std::move(label);
    v.kind = ViewKind::Zoom;
    v.parent = std::move(wall);
    return v;
}

// The wall switches first put the selection back, as the back buttons do.
Action toWall(std::string label) {
    return custom([label](ActionContext& c) { static_cast<escLevel2&>(c.room).backTo(label); },
                  NameUse{.labels = {label}});
}

}  // namespace

std::vector<View> views() {
    std::vector<View> v;
    v.push_back(wall("pg1", "startfun1",
                     {"s5", Route({{when("ph37"), "s15"}, {when("ph27"), "s13"}}, "s11"), "s17", "s20", "s16",
                      "s8", "s18", "s2"},
                     {Button{"backbutton", "backfunc", {}, {toWall("pg2")}}},
                     {Rule{{}, {show("time_mc"), show("timeTxt2")}}, Rule{when("n2"), {hide("object2")}},
                      Rule{when("ph8"), {childTo("radio1", 4)}}}));
    v.push_back(wall("pg2", "startfun2", {"s7", "s3", "s3", "s10", "s21", "s19", "s22", "s1"},
                     {Button{"pre_btn", "prefunc", {}, {toWall("pg1")}}}, {Rule{{}, {hide("name_mc")}}}));

    // Close-up K is frame K + 2; its wall is where its back button leads.
    const char* wallOf[] = {"pg2", "pg1", "pg2", "pg1", "pg1", "pg2", "pg2", "pg1", "pg1", "pg2", "pg1",
                            "pg1", "pg1", "pg1", "pg1", "pg1", "pg1", "pg1", "pg2", "pg1", "pg2", "pg2"};
    for (int k = 1; k <= 22; ++k) v.push_back(closeUp("s" + std::to_string(k), wallOf[k - 1]));
    auto s = [&v](int k) -> View& { return v[static_cast<std::size_t>(k + 1)]; };

    s(2).things = {"object2"};
    s(3).restore = {Rule{{}, {set("ph15")}}};
    s(5).buttons = {Button{"hits5", "hits5func", unless("ph10"), {jump("s4")}}};
    s(5).restore = {Rule{when("ph10"), {hide("hits5")}}, Rule{{}, {set("ph26")}}};
    s(8).restore = {Rule{when("n2"), {hide("object2")}}};
    s(11).buttons = {Button{"hits11", "hits11func", unless("ph27"), {jump("s12")}}};
    s(13).jumps = {FixedJump{"hits13", "s14", "hits13func"}};
    for (int k = 1; k <= 6; ++k)
        s(14).restore.push_back(
            Rule{when("ph" + std::to_string(18 + k)), {childTo("starpanel.star" + std::to_string(k), 2)}});
    s(15).things = {"object16"};
    s(21).things = {"object5"};
    return v;
}

}  // namespace levels::level02
