/*
 * Supplies the one table of rods that rodRestore walks by index, so the order of the rods and of
 * the spots inside each rod carries meaning.
 */
#include "levels/level03/rods.h"

namespace levels::level03 {

// The handlers the spots run, frame by frame: Nidil1_fun, Nidil2_fun; Bnidil_fun1 .. Bnidil_fun6;
// Kball_fun1 .. Kball_fun3; redball_fun, redball_fun1 .. redball_fun4.
const std::vector<Rod>& rods() {
    // Built once, on the first call, and handed out by reference. Spot k, counted from 0, belongs
    // to frame k + 1, so Nidil1 with its two spots is full on frame 3.
    static const std::vector<Rod> all{
        {"Nidil1",
         25,
         "count1",
         {{"nidil1", "d59", Miss::TooFewLetsGo}, {"nidil2", "d60", Miss::UnglowsAndLetsGoAnywhere}}},
        {"Nidil2",
         24,
         "count4",
         {{"bnidil1", "d61", Miss::TooFewUnglows},
          {"bnidil2", "d62"},
          {"bnidi3", "d63"},
          {"bnidil3", "d64"},
          {"nidil4", "d65"},
          {"nidil6", "d66"}}},
        {"Nidil3", 23, "count2", {{"nidil1", "d67", Miss::LetsGo}, {"nidil2", "d68"}, {"nidil3", "d69"}}},
        {"Nidil4",
         22,
         "count3",
         {{"nidil1", "d70", Miss::LetsGo},
          {"nidil2", "d71"},
          {"nidil3", "d72"},
          {"nidil4", "d73"},
          {"nidil5", "d74"}}},
    };
    return all;
}

}  // namespace levels::level03
