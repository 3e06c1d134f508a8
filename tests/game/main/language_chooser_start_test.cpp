// The debug build's language chooser in the running program: at the stage's
// top right over the game, a choice retranslates the main menu at once, is on
// disk at once, and the next run starts in it; a release build shows none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/display/CountriesBox.h"
#include "game/display/TranText.h"
#include "game/localization/CountryCookie.h"
#include "game/localization/CountryInfo.h"
#include "tests/game/main/ProgramHarness.h"

namespace main_test {
namespace {

std::shared_ptr<mirel::CountriesBox> chooserOn(const rt::Stage& stage) {
    for (const auto& child : stage.children())
        if (auto box = std::dynamic_pointer_cast<mirel::CountriesBox>(child)) return box;
    return nullptr;
}

// The language frames the main menu's captions show.
std::vector<int> captionFrames(const rt::DisplayObject& root) {
    std::vector<int> frames;
    std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& object) {
        if (const auto* text = dynamic_cast<const mirel::TranText*>(&object)) frames.push_back(text->currentFrame());
        if (const auto* container = object.asContainer())
            for (const auto& child : container->children()) walk(*child);
    };
    walk(root);
    return frames;
}

TEST_F(GameTest, ADebugBuildsLanguageChooserRetranslatesTheMenuAndTheNextRunStartsInTheChoice) {
    start({{"__debug__", true}});
    const auto box = chooserOn(stage());
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->visible());
    EXPECT_DOUBLE_EQ(box->x() + box->width(), 660);
    EXPECT_EQ(box->y(), 0);
    EXPECT_FALSE(box->opensUpward());
    EXPECT_EQ(box->boxArt()->childByNameAs<rt::Clip>("flag")->currentLabel(), mirel::CountryInfo::Instance().country());

    player_->moveTo(box->localToGlobal({30, 14}));
    const auto france = box->popList()->childByNameAs<rt::Clip>("l_fr");
    ASSERT_TRUE(box->popList()->visible());
    player_->clickAt(france->localToGlobal({30, 10}));
    EXPECT_EQ(mirel::CountryInfo::Instance().country(), "fr");
    EXPECT_THAT(captionFrames(*main()->gameContainer()), ::testing::Each(4));
    EXPECT_THAT(captionFrames(*main()->gameContainer()), ::testing::SizeIs(4));

    // On disk at once, before the run ends.
    std::ifstream record(dataDir() / rt::Store::fileNameFor(mirel::CountryCookie::RECORD_NAME, "/"));
    std::stringstream text;
    text << record.rdbuf();
    EXPECT_THAT(text.str(), ::testing::HasSubstr("\"fr\""));

    restart({{"__debug__", true}});
    EXPECT_EQ(mirel::CountryInfo::Instance().country(), "fr");
    EXPECT_THAT(rt::logLines(), ::testing::Contains("CountryCookie = fr"));
    EXPECT_THAT(captionFrames(*main()->gameContainer()), ::testing::Each(4));
    EXPECT_EQ(chooserOn(stage())->boxArt()->childByNameAs<rt::Clip>("countryName")->currentLabel(), "fr");

    restart();  // a release build
    EXPECT_FALSE(chooserOn(stage()));
    EXPECT_THAT(captionFrames(*main()->gameContainer()), ::testing::Each(4));
}

}  // namespace
}  // namespace main_test
