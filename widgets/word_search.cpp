/*
 * Runs a word puzzle in which letters must be tapped in order and one word finished before the
 * next is begun. After the row's delay every cell gets a handler that knows its word and letter,
 * and decoys lead straight to a reset. Progress is a count per word, and the puzzle is solved once
 * all counts are full.
 */
#include "widgets/word_search.h"

#include <algorithm>
#include <string>

#include "engine/names.h"

namespace widgets {

namespace {
struct Word {
    std::string_view prefix;  // cells are named by the word's letter and the letter's place in it
    int letters;
};
// The position here is the word's index into found_, so both arrays must keep the same length.
constexpr std::array<Word, 6> kWords = {{{"p", 3}, {"q", 3}, {"r", 4}, {"s", 5}, {"t", 3}, {"u", 5}}};
constexpr std::string_view kDecoy = "v";
constexpr int kDecoys = 13;
}  // namespace

WordSearch::WordSearch(const engine::ClipInit& init, const WidgetContext& context) : Widget(init, context) {
    after(*row().wiring, [this] {
        eachCell([this](engine::Clip& cell, std::optional<std::size_t> word, int letter) {
            wireButton(cell, row().press, row().handler, [this, word, letter] {
                if (word)
                    press(*word, letter);
                else
                    reset();  // a decoy never fits
            });
        });
    });
}

void WordSearch::eachCell(
    const std::function<void(engine::Clip&, std::optional<std::size_t>, int)>& fn) const {
    for (std::size_t w = 0; w < kWords.size(); ++w)
        for (int l = 1; l <= kWords[w].letters; ++l)
            if (engine::Clip* cell = require(engine::composeName(kWords[w].prefix, l))) fn(*cell, w, l);
    for (int d = 1; d <= kDecoys; ++d)
        if (engine::Clip* cell = require(engine::composeName(kDecoy, d))) fn(*cell, std::nullopt, d);
}

void WordSearch::reset() {
    found_.fill(0);
    eachCell([](engine::Clip& cell, std::optional<std::size_t>, int) { cell.gotoAndStop(1); });
}

void WordSearch::press(std::size_t word, int letter) {
    bool othersWhole = true;
    // Other words may be untouched or whole, so at most one word is ever part found.
    for (std::size_t w = 0; w < kWords.size(); ++w)
        if (w != word && found_[w] != 0 && found_[w] != kWords[w].letters) othersWhole = false;
    // A letter out of order, a marked cell, or a letter of another word while one is half done.
    if (letter != found_[word] + 1 || !othersWhole) {
        // The tap that fails is not counted as a new start: with two letters of "p" found, tapping
        // q1 clears them and q1 must be tapped again.
        reset();
        return;
    }
    if (engine::Clip* cell = require(engine::composeName(kWords[word].prefix, letter))) cell->gotoAndStop(2);
    ++found_[word];
    for (std::size_t w = 0; w < kWords.size(); ++w)
        if (found_[w] != kWords[w].letters) return;
    // Cells were wired one by one through eachCell, so they are released the same way, with the
    // same event and key, before solve() applies the row's steps.
    eachCell([this](engine::Clip& cell, std::optional<std::size_t>, int) {
        unwireButton(cell, row().press, row().handler);
    });
    solve();
}

}  // namespace widgets
