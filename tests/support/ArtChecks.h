// The checks the game's art tests share: a named child the code uses is
// visible down from the stage, lies inside the stage (or its scene's cell), is
// reachable by the pointer where it takes clicks, and draws a picture of its
// own in more than one colour.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Container.h"
#include "runtime/display/DisplayObject.h"
#include "tests/support/ScriptedPlayer.h"

namespace game_test {

// A rectangle of whole pixels; right and bottom exclusive.
struct PixelBox {
    int left, top, right, bottom;
};

// The area a box may use: left <= x, x <= right and so on.
struct Cell {
    double left, top, right, bottom;
};
inline constexpr Cell kStageCell{0, 0, 660, 480};

[[nodiscard]] std::vector<std::uint32_t> pixelsIn(const rt::BitmapData& frame, const PixelBox& box);
// The pixels of a box whose colour passes the test.
[[nodiscard]] int countPixels(const rt::BitmapData& frame, const PixelBox& box, bool (*test)(int r, int g, int b));

// The whole pixels of `bounds` that lie on the 660 x 480 stage.
[[nodiscard]] PixelBox stagePixelsOf(const rt::Rect& bounds);

// The whole pixels of `bounds`, as they stand.
[[nodiscard]] PixelBox pixelBoxOf(const rt::Rect& bounds);

// The box lies inside the cell.
void expectInside(const rt::Rect& box, const Cell& cell = kStageCell);

// The colours an object shows when drawn alone in `bounds` (fully transparent
// pixels left out).
[[nodiscard]] std::set<std::uint32_t> coloursOf(const rt::DisplayObject& object, const rt::Rect& bounds);

// How far apart two boxes lie (0 when they touch or overlap).
[[nodiscard]] double gapBetween(const rt::Rect& a, const rt::Rect& b);

// How the named children of an art are checked on the stage.
struct ShownRules {
    std::set<std::string> notClickable;  // need not be reachable by the pointer
    bool notClickableIsDeaf = false;     // ...and must not be
    bool nearlyOneColourFails = true;    // 90% of one colour counts as a single-colour area
    bool sparse = false;                 // text: hiding need only change a fiftieth of the box, not a quarter
};

// Each named child is visible down from the stage, inside the stage, reachable
// by the pointer unless the rules say otherwise, and draws a picture of several
// colours that is its own: hiding it changes much of what shows in its box.
// `render` draws the whole stage and hands back the frame.
void expectShown(const rt::Container& parent, const std::vector<std::string>& names, const rt::DisplayObject& stage,
                 const player::ScriptedPlayer& player, const std::function<const rt::BitmapData&()>& render,
                 const ShownRules& rules = {});

// The lowest row of `box` that holds a pixel of exactly `colour` (0xAARRGGBB),
// or -1: where a drawn part of a given colour ends, to check what lies below it.
[[nodiscard]] int lowestRowOf(const rt::BitmapData& frame, const PixelBox& box, std::uint32_t colour);

}  // namespace game_test
