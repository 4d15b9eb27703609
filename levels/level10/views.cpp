// Level 10's views: the wall with its twelve hotspots and the eighteen close-ups, each with what it wires
// and how its entry rebuilds the props from the flags (a later line wins over an earlier one).
#include "levels/level10/setup.h"

namespace levels::level10 {

using namespace room;

namespace {

// The turning photo of "s4" and its twin on the wall. The one-shot guards ph16 and ph17 let each red
// button's turn play once; the frames the photo passes on its way set its flags again without harm.
std::vector<Rule> photoRule() {
    return {
        {when({"ph12"}, {"ph16"}), {set("ph16"), propTo("photoframe3", 2)}},
        {when("ph14"), {propTo("photoframe3", 5)}},
        {when("openhouse"), {propTo("photoframe3", 1)}},
        {when({"ph13"}, {"ph17"}), {set("ph17"), propTo("photoframe3", 4)}},
        {when("ph15"), {propTo("photoframe3", 6)}},
        {when("openred"), {propTo("photoframe3", 7)}},
    };
}

// The brown pot and its wheel, in the three views that show them.
std::vector<Rule> brownPotRule() {
    return {
        {when("use11"), {propTo("brownpot", 2)}},
        {when("ph18"), {propTo("brownpot", 8), propTo("wheel", 2)}},
        {when("ph19"), {propTo("brownpot", 15), propTo("wheel", 3)}},
        {when("ph20"), {propTo("brownpot", 21), propTo("wheel", 4)}},
    };
}

std::vector<Rule> operator+(std::vector<Rule> a, const std::vector<Rule>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

View zoom(std::string label, std::string parent) {
    View v;
    v.label = std::move(label);
    v.kind = ViewKind::Zoom;
    v.parent = std::move(parent);
    return v;
}

View wall() {
    View v;
    v.label = "bg1";
    v.kind = ViewKind::Main;
    v.hotspots = {HotspotTable{
        "hit", "hitfun", {"s1", "s2", "s3", "s4", "s5", "s6", "s43", "s7", "s8", "s12", "s13", "s16"}}};
    v.restore =
        std::vector<Rule>{
            {when("ph1"), {propTo("sofa", 2)}},     {when("n3"), {hide("object3")}},
            {when("n4"), {hide("object4")}},        {when("use1"), {propTo("photoframe1", 2)}},
            {when("ph12"), {propTo("redbut1", 2)}}, {when("use2"), {propTo("photoframe2", 2)}},
            {when("ph13"), {propTo("redbut2", 2)}},
        } +
        photoRule() +
        std::vector<Rule>{
            {when("use7"), {propTo("catpuz", 2)}},  {when("openanimals"), {propTo("catpuz", 3)}},
            {when("use3"), {propTo("orange1", 2)}}, {when("use4"), {propTo("green1", 2)}},
            {when("use5"), {propTo("red1", 2)}},    {when("use6"), {propTo("blue1", 2)}},
        } +
        brownPotRule() +
        std::vector<Rule>{
            {when("use8"), {propTo("bottcups", 3)}},
            {when("opencolors"), {propTo("starpuz", 2)}},
            {when("use9"), {propTo("greenpot", 2)}},
            {when("opendoor"), {propTo("escapeway", 2)}},
        };
    return v;
}

}  // namespace

std::vector<View> views() {
    std::vector<View> all{wall()};

    View s1 = zoom("s1", "bg1");
    s1.restore = {{when("ph1"), {propTo("sofa", 2)}}};
    all.push_back(s1);

    View s2 = zoom("s2", "bg1");
    s2.targets = {"hitobj1"};
    s2.restore = {{when("use1"), {propTo("photoframe1", 2), hide("hitobj1")}},
                  {when("ph12"), {propTo("redbut1", 3)}}};
    all.push_back(s2);

    View s3 = zoom("s3", "bg1");
    s3.targets = {"hitobj2"};
    s3.restore = {{when("use2"), {propTo("photoframe2", 2), hide("hitobj2")}},
                  {when("ph13"), {propTo("redbut2", 3)}}};
    all.push_back(s3);

    View s4 = zoom("s4", "bg1");
    s4.restore = photoRule();
    all.push_back(s4);

    View s5 = zoom("s5", "bg1");
    s5.things = {"object3"};
    all.push_back(s5);

    View s6 = zoom("s6", "bg1");
    s6.targets = {"hitobj3", "hitobj4", "hitobj5", "hitobj6"};
    s6.restore = {{when("use3"), {hide("hitobj3"), propTo("orange1", 2)}},
                  {when("use4"), {hide("hitobj4"), propTo("green1", 2)}},
                  {when("use5"), {hide("hitobj5"), propTo("red1", 2)}},
                  {when("use6"), {hide("hitobj6"), propTo("blue1", 2)}}};
    all.push_back(s6);

    // Only the room's own child is the jump: the star chart's play button of the same name lies
    // inside starpuz and is the chart's to wire.
    View s43 = zoom("s43", "bg1");
    s43.jumps = {{"hitc", "s20", "hitcfun"}};
    s43.restore = {{when("opencolors"), {hide("hitc"), propTo("starpuz", 2)}}};
    all.push_back(s43);

    View s7 = zoom("s7", "bg1");
    s7.targets = {"hitobj7"};
    s7.restore = {{when("use7"), {hide("hitobj7"), propTo("catpuz", 2)}},
                  {when("openanimals"), {propTo("catpuz", 3)}}};
    all.push_back(s7);

    View s8 = zoom("s8", "bg1");
    s8.jumps = {{"hita", "s11", "hitafun"}};
    s8.targets = {"hitobj11"};
    s8.restore =
        std::vector<Rule>{{when("use8"), {propTo("bottcups", 3)}}, {when("use11"), {hide("hitobj11")}}} +
        brownPotRule();
    all.push_back(s8);

    View s12 = zoom("s12", "bg1");
    s12.restore = {{when("ph20"), {propTo("brownpot", 20)}}};
    all.push_back(s12);

    View s11 = zoom("s11", "s8");
    s11.targets = {"hitobj8"};
    s11.restore =
        std::vector<Rule>{{when("use8"), {hide("hitobj8"), propTo("bottcups", 3)}}} + brownPotRule();
    all.push_back(s11);

    View s13 = zoom("s13", "bg1");
    s13.targets = {"hitobj9"};
    s13.restore = {{when("use9"), {propTo("greenpot", 2), hide("hitobj9")}}};
    all.push_back(s13);

    View s10 = zoom("s10", "bg1");
    s10.things = {"object4"};
    all.push_back(s10);

    all.push_back(zoom("s15", "s16"));

    View s16 = zoom("s16", "bg1");
    s16.jumps = {{"hita1", "s15", "hita1fun"}};
    s16.restore = {{when("use2"), {propTo("photoframe2", 2)}},
                   {when("ph13"), {propTo("redbut2", 2)}},
                   {when("n3"), {hide("object3")}},
                   {when("use7"), {propTo("catpuz", 2)}},
                   {when("openanimals"), {propTo("catpuz", 3)}},
                   {when("opendoor"), {hide("hita1"), propTo("escapeway", 2)}}};
    all.push_back(s16);

    all.push_back(zoom("s18", "s4"));
    all.push_back(zoom("s19", "s4"));
    all.push_back(zoom("s20", "s43"));
    return all;
}

}  // namespace levels::level10
