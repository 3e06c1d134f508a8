/*
 * Judges drawn art by its bounds and its pixels. Boxes in stage coordinates are cut to whole
 * pixels, and the pixels inside are copied out of a rendered frame to be counted or compared. The
 * fullest check renders the stage with a child shown and then hidden, and takes the difference as
 * that child's own drawing.
 */
#include "tests/support/ArtChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "runtime/host/DisplayPath.h"
#include "runtime/render/Renderer.h"

namespace game_test {

// Copies row by row, left to right, so two lists taken with the same box match index by index. An
// empty or inverted box gives an empty list.
std::vector<std::uint32_t> pixelsIn(const rt::BitmapData& frame, const PixelBox& box) {
    std::vector<std::uint32_t> pixels;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) pixels.push_back(frame.pixel(x, y));
    return pixels;
}

int countPixels(const rt::BitmapData& frame, const PixelBox& box, bool (*test)(int r, int g, int b)) {
    int n = 0;
    for (std::uint32_t p : pixelsIn(frame, box))
        if (test(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)))
            ++n;
    return n;
}

PixelBox stagePixelsOf(const rt::Rect& r) {
    return {std::max(0, static_cast<int>(r.left())), std::max(0, static_cast<int>(r.top())),
            std::min(660, static_cast<int>(r.right())), std::min(480, static_cast<int>(r.bottom()))};
}

PixelBox pixelBoxOf(const rt::Rect& r) {
    return {static_cast<int>(r.left()), static_cast<int>(r.top()), static_cast<int>(r.right()),
            static_cast<int>(r.bottom())};
}

void expectInside(const rt::Rect& box, const Cell& cell) {
    EXPECT_GE(box.left(), cell.left);
    EXPECT_GE(box.top(), cell.top);
    EXPECT_LE(box.right(), cell.right);
    EXPECT_LE(box.bottom(), cell.bottom);
}

std::set<std::uint32_t> coloursOf(const rt::DisplayObject& object, const rt::Rect& bounds) {
    // At least 1 x 1, so that bounds without width or height still give a bitmap to draw into.
    rt::BitmapData bitmap(std::max(1.0, bounds.width), std::max(1.0, bounds.height), true, 0x00000000);
    rt::Matrix shift;
    shift.tx = -bounds.x;
    shift.ty = -bounds.y;
    rt::drawInto(bitmap, object, shift);
    std::set<std::uint32_t> colours;
    for (std::uint32_t pixel : bitmap.pixels())
        if ((pixel >> 24) != 0) colours.insert(pixel);
    return colours;
}

// The larger of the two axis gaps, not the diagonal: 3 across and 4 down gives 4, not 5.
double gapBetween(const rt::Rect& a, const rt::Rect& b) {
    const double dx = std::max({0.0, a.left() - b.right(), b.left() - a.right()});
    const double dy = std::max({0.0, a.top() - b.bottom(), b.top() - a.bottom()});
    return std::max(dx, dy);
}

void expectShown(const rt::Container& parent, const std::vector<std::string>& names, const rt::DisplayObject& stage,
                 const player::ScriptedPlayer& player, const std::function<const rt::BitmapData&()>& render,
                 const ShownRules& rules) {
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto child = parent.childByName(name);
        // A failed ASSERT returns from the whole function, leaving the later names unchecked; a
        // failed EXPECT lets the loop go on.
        ASSERT_TRUE(child) << "the art holds no \"" << name << "\"";
        for (const rt::DisplayObject* o = child.get(); o; o = o->parent()) EXPECT_TRUE(o->visible());
        const rt::Rect r = child->getBounds(&stage);
        ASSERT_FALSE(r.isEmpty());
        expectInside(r);
        const bool clickable = !rules.notClickable.count(name);
        if (rules.notClickableIsDeaf) {
            EXPECT_EQ(player.reachable(rt::displayPath(*child)), clickable);
        } else if (clickable) {
            EXPECT_TRUE(player.reachable(rt::displayPath(*child)));
        }

        const PixelBox box = stagePixelsOf(r);
        // The pixels are copied because the second render below may overwrite the frame this one
        // refers to.
        const auto shown = pixelsIn(render(), box);
        std::map<std::uint32_t, std::size_t> counts;
        for (auto p : shown) ++counts[p];
        EXPECT_GE(counts.size(), 3u) << "a single-colour area";
        if (rules.nearlyOneColourFails) {
            std::size_t commonest = 0;
            for (const auto& [colour, n] : counts) commonest = std::max(commonest, n);
            EXPECT_LT(commonest, shown.size() * 9 / 10) << "nearly a single-colour area";
        }

        // Visibility is put back before the difference is judged, so the next name is checked on
        // the full stage.
        child->setVisible(false);
        const auto hidden = pixelsIn(render(), box);
        child->setVisible(true);
        std::size_t changed = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) changed += shown[i] != hidden[i] ? 1 : 0;
        if (rules.sparse) {
            EXPECT_GT(changed, shown.size() / 50) << "the child draws nearly nothing";
        } else {
            EXPECT_GT(changed, shown.size() / 4) << "the child draws little or nothing of its own";
        }
    }
}

// Scans upwards, so the first match is the lowest row.
int lowestRowOf(const rt::BitmapData& frame, const PixelBox& box, std::uint32_t colour) {
    for (int y = box.bottom - 1; y >= box.top; --y)
        for (int x = box.left; x < box.right; ++x)
            if (frame.pixel(x, y) == colour) return y;
    return -1;
}

}  // namespace game_test
