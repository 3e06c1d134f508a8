// Art, pictures and sounds made by class name, the bitmap caches, cutting
// bitmaps out of display objects, the clock text and forced collections.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/devutils/Attach.h"
#include "game/devutils/GC.h"
#include "game/devutils/Tools.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/system/System.h"
#include "tests/support/AssetFolder.h"

namespace mirel {
namespace {

// Each pixel holds its own coordinates, x in the red byte and y in the green one, over full alpha
// and a fixed blue of 0x33. Pixel (10, 20) is therefore 0xFF0A1433, and a copy that lands one
// pixel off is noticed. Width and height must stay at 256 or below, or x and y would spill into
// the neighbouring bytes.
std::shared_ptr<rt::BitmapData> gradient(int width, int height) {
    auto data = rt::make<rt::BitmapData>(width, height, true, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
            data->setPixel(x, y, 0xFF000000u | (ux << 16) | (uy << 8) | 0x33u);
        }
    }
    return data;
}

// Two libraries both hold a bitmap named "pic", 8 by 4 in one and 3 by 3 in the other, so the
// width of a result tells which library it came from.
class AttachTest : public ::testing::Test {
protected:
    void SetUp() override {
        mainFolder.writePng("pic.png", *gradient(8, 4));
        mainFolder.write("art.json", R"({
          // one of each kind
          "bitmaps": {"pic": "pic.png"},
          "symbols": {
            "Art_clip": {"frames": 2, "svg": "<rect width='10' height='10' fill='#e33'/>"},
            "Art_box": {"kind": "container", "svg": "<rect width='10' height='10' fill='#3e3'/>"}
          },
          "sounds": {"sound_x": {"voices": [{"freq": 440, "duration": 20}]}}
        })");
        otherFolder.writePng("pic.png", *gradient(3, 3));
        otherFolder.write("art.json", R"({"bitmaps": {"pic": "pic.png"}})");
        library = mainFolder.load();
        other = otherFolder.load();
        // The current library and the bitmap cache are static and outlive a test. Both are set
        // here and put back in TearDown(), so that no bitmap cached by one test can answer a
        // request in the next.
        Attach::currentDomain = library;
        Attach::clearBitmapDataCache();
    }
    void TearDown() override {
        Attach::clearBitmapDataCache();
        Attach::currentDomain = nullptr;
    }
    test_support::AssetFolder mainFolder, otherFolder;
    std::shared_ptr<rt::AssetLibrary> library, other;
};

TEST_F(AttachTest, EachKindIsMadeNewByClassName) {
    auto clip = Attach::getMovieClip("Art_clip");
    EXPECT_EQ(clip->totalFrames(), 2);
    EXPECT_NE(clip, Attach::getMovieClip("Art_clip"));
    EXPECT_NE(Attach::getSprite("Art_box"), nullptr);
    EXPECT_NE(Attach::getSprite("Art_clip"), nullptr);  // a clip can stand in for a container
    EXPECT_NE(Attach::getDisplayObject("Art_box"), nullptr);
    EXPECT_EQ(Attach::getSound("sound_x")->name(), "sound_x");
    EXPECT_EQ(Attach::getBitmapData("pic")->width(), 8);
}

TEST_F(AttachTest, AMissingNameOrAWrongKindFailsWithAnError) {
    EXPECT_THROW((void)Attach::getMovieClip("Art_nothing"), rt::Error);
    // The substitution works one way only: getSprite() accepts the clip, but getMovieClip()
    // refuses the container. A wrong kind is told apart from an unknown name by the more specific
    // ArgumentError.
    EXPECT_THROW((void)Attach::getMovieClip("Art_box"), rt::ArgumentError);
    EXPECT_THROW((void)Attach::getSound("pic"), rt::ArgumentError);
    // The caching path has to fail on an unknown name as well, not hand back an empty entry.
    EXPECT_THROW((void)Attach::getBitmapData("nothing", true), rt::Error);
}

TEST_F(AttachTest, AGivenLibraryIsSearchedInsteadOfTheCurrentOne) {
    EXPECT_EQ(Attach::getBitmapData("pic", false, other)->width(), 3);
    Attach::currentDomain = nullptr;  // back to the program's own library
    // With no current library set, the lookup falls back to the main one, so a width of 3 shows
    // that the main library answered.
    rt::AssetLibrary::setMain(other);
    EXPECT_EQ(Attach::getBitmapData("pic")->width(), 3);
    // The main library is global too, and TearDown() does not reset it. A failed EXPECT_EQ does
    // not leave the test, so a mismatch above still gets here.
    rt::AssetLibrary::setMain(nullptr);
}

TEST_F(AttachTest, CachingRequestsShareOneBitmapByNameWhateverTheLibrary) {
    auto plain1 = Attach::getBitmapData("pic");
    auto plain2 = Attach::getBitmapData("pic");
    EXPECT_NE(plain1, plain2);
    auto cached = Attach::getBitmapData("pic", true);
    EXPECT_NE(cached, plain1);  // the plain requests filled nothing
    EXPECT_EQ(Attach::getBitmapData("pic", true), cached);
    // The cache key is the name alone. The other library's "pic" is 3 wide, yet the 8 wide bitmap
    // cached from the first library comes back.
    EXPECT_EQ(Attach::getBitmapData("pic", true, other), cached);
    EXPECT_NE(Attach::getBitmapData("pic"), cached);  // and plain requests read nothing
}

TEST_F(AttachTest, ClearingTheCacheLeavesBitmapsAlreadyHandedOutIntact) {
    Attach::clearBitmapDataCache();  // nothing cached yet: nothing happens
    auto cached = Attach::getBitmapData("pic", true);
    const auto pixels = cached->pixels();
    Attach::clearBitmapDataCache();
    EXPECT_EQ(cached->width(), 8);
    EXPECT_EQ(cached->pixels(), pixels);
    auto fresh = Attach::getBitmapData("pic", true);
    // The old bitmap is still held here, so its address cannot have been reused, and a different
    // pointer really means a new object.
    EXPECT_NE(fresh, cached);
    EXPECT_EQ(fresh->pixels(), pixels);
}

class CutBmpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Named cuts are kept in static state, so the cache is emptied before and after each test;
        // otherwise a name used earlier would return an old bitmap.
        Tools::clearBitmapDataCache();
        source = rt::make<rt::Bitmap>(gradient(100, 100));
        // The source's own place and scale play no part in a cut.
        source->setPosition(300, 200);
        source->setScaleX(2);
    }
    void TearDown() override { Tools::clearBitmapDataCache(); }
    std::shared_ptr<rt::Bitmap> source;
};

TEST_F(CutBmpTest, ARectangleOfTheSourceLandsAtTheTopLeftAndTheRestKeepsTheFill) {
    // The numbers are the size of the result, then the corner of the source rectangle, then its
    // size. Result pixel (0, 0) is source pixel (10, 20) and (49, 49) is (59, 69). Everything from
    // column or row 50 on keeps the default fill of 0.
    auto cut = Tools::cutBmp(*source, 100, 100, 10, 20, 50, 50);
    ASSERT_EQ(cut->width(), 100);
    ASSERT_EQ(cut->height(), 100);
    const auto& src = *source->bitmapData();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const std::uint32_t expected = (x < 50 && y < 50) ? src.pixel(x + 10, y + 20) : 0u;
            ASSERT_EQ(cut->pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST_F(CutBmpTest, TheWholeObjectOnAFillColour) {
    // The result is 120 wide but the source only 100, so columns 100 to 119 have nothing to copy
    // and show the white fill. Pixel (110, 50) samples that strip.
    auto cut = Tools::cutBmp(*source, 120, 100, 0, 0, 120, 100, 0xFFFFFFFF);
    EXPECT_EQ(cut->pixel(0, 0), source->bitmapData()->pixel(0, 0));
    EXPECT_EQ(cut->pixel(99, 99), source->bitmapData()->pixel(99, 99));
    EXPECT_EQ(cut->pixel(110, 50), 0xFFFFFFFFu);
}

TEST_F(CutBmpTest, ASizeOfZeroOrBelowGivesAnEmptyBitmap) {
    struct Case {
        int width, height;
    };
    // Either side at zero or below is enough to make both sides of the result 0, even when the
    // other is valid: 100 by 0 gives 0 by 0, not 100 by 0.
    for (const Case c : {Case{0, 100}, Case{100, 0}, Case{-5, 50}, Case{50, -1}, Case{0, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        auto cut = Tools::cutBmp(*source, c.width, c.height, 0, 0, 50, 50);
        EXPECT_TRUE(cut->isEmpty());
        EXPECT_EQ(cut->width(), 0);
        EXPECT_EQ(cut->height(), 0);
    }
}

TEST_F(CutBmpTest, AnEmptyDrawingRectangleLeavesOnlyTheFill) {
    // A rectangle 0 wide and 10 high covers no pixel, which is not an error: the result keeps its
    // full size.
    auto cut = Tools::cutBmp(*source, 10, 10, 0, 0, 0, 10, 0xFF00FF00);
    for (std::uint32_t p : cut->pixels()) ASSERT_EQ(p, 0xFF00FF00u);
}

TEST_F(CutBmpTest, ACacheNameGivesBackTheFirstBitmapMadeUnderItUntilCleared) {
    auto first = Tools::cutBmp(*source, 20, 20, 0, 0, 20, 20, 0, "shot");
    const auto pixels = first->pixels();
    auto other = rt::make<rt::Bitmap>(gradient(5, 5));
    // Source, size, corner and fill all differ from the first call, but only the name is looked
    // up, so the 20 by 20 bitmap is returned. A caller that needs a new picture must use another
    // name or clear the cache.
    EXPECT_EQ(Tools::cutBmp(*other, 60, 60, 3, 3, 10, 10, 0xFFFF0000, "shot"), first);
    EXPECT_NE(Tools::cutBmp(*source, 20, 20, 0, 0, 20, 20), first);  // no name, no cache
    Tools::clearBitmapDataCache();
    EXPECT_EQ(first->pixels(), pixels);  // still whole for its holder
    EXPECT_NE(Tools::cutBmp(*source, 20, 20, 0, 0, 20, 20, 0, "shot"), first);
}

// Hours, minutes and seconds are padded to two digits and milliseconds to three, so 99 ms reads
// 099.
TEST(ToolsTimeText, HoursMinutesSecondsAndMillisecondsArePaddedAndJoinedByColons) {
    EXPECT_EQ(Tools::timeText(9, 5, 3, 7), "09:05:03:007");
    EXPECT_EQ(Tools::timeText(23, 59, 59, 999), "23:59:59:999");
    EXPECT_EQ(Tools::timeText(12, 0, 1, 0), "12:00:01:000");
    EXPECT_EQ(Tools::timeText(0, 0, 0, 99), "00:00:00:099");
}

TEST(ToolsTimeText, TheClockTextReadsTheRuntimesLocalTimeVirtualInAHeadlessRun) {
    rt::setTimeSource(rt::TimeSource::Virtual);
    // The start is 1.5 s before midnight, so the 45 ticks carry through seconds, minutes and hours
    // at once and land exactly on zero.
    rt::setStartTime({2013, 2, 14, 23, 59, 58, 500});
    EXPECT_EQ(Tools::getNowTimeAndMileSecond_1(), "23:59:58:500");
    for (int i = 0; i < 45; ++i) rt::Clock::instance().tick();  // 1.5 s of ticks
    EXPECT_EQ(Tools::getNowTimeAndMileSecond_1(), Tools::timeText(0, 0, 0, 0));
    // Two separate readings can be compared to the millisecond because virtual time moves only
    // with ticks, and none happens in between.
    const rt::LocalTime now = rt::localTime();
    EXPECT_EQ(Tools::getNowTimeAndMileSecond_1(),
              Tools::timeText(now.hours, now.minutes, now.seconds, now.milliseconds));
}

TEST(GCClear, ForcingACollectionTwiceInARowRaisesNothing) {
    EXPECT_NO_THROW(GC::clear());
    EXPECT_NO_THROW(GC::clear());
}

}  // namespace
}  // namespace mirel
