// The portal pieces the art places: their life on and off the stage with its
// four announcements, the translated texts, the copyright mark and the link
// button with their frames and links, and the partner-portal pieces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/display/Copyright.h"
#include "game/display/ExtButton.h"
#include "game/display/Plinx.h"
#include "game/display/TranText.h"
#include "game/localization/Dispatcher.h"
#include "game/localization/Linker.h"
#include "runtime/core/Error.h"
#include "tests/game/portal/PiecesHarness.h"

namespace portal_test {
namespace {

using mirel::CountryInfo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the pieces as a player would and checks what they show, announce and open. A piece is
// built from the art by name, announces its setup, and announces again when it reaches or leaves
// the stage; leaving also tears down its listeners. While it is live, a language change or the
// pointer moves its frame, and a click opens its link. The tests read the results from an
// Announcements listener, the opened links and the log, so these must exist or be cleared before
// the step they measure. The constants are the four announcements of one text, in the order they
// arrive.
constexpr const char* kInit = "BINDING_DISPLAY_INIT TranText";
constexpr const char* kAdded = "BINDING_DISPLAY_ADDED_TO_STAGE TranText";
constexpr const char* kRemove = "BINDING_DISPLAY_REMOVE_TO_STAGE TranText";
constexpr const char* kDel = "BINDING_DISPLAY_DEL_EVENT TranText";

TEST_F(PiecesTest, ABarePieceBaseRefusesToBeBuilt) {
    try {
        (void)rt::make<mirel::AbstractBindingDisplay>();
        FAIL() << "the base was built";
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "can't be constructed");
    }
}

TEST_F(PiecesTest, APieceAnnouncesEachStepAndRearmsOnlyWhenAsked) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    for (const bool reInit : {false, true}) {
        SCOPED_TRACE(reInit ? "re-armed" : "once");
        // Created before the piece, because INIT is announced while the piece is being built.
        const auto heard = rt::make<Announcements>();
        // Built without being placed, so that the re-arm flag is set before the first arrival on
        // the stage.
        const auto text = std::dynamic_pointer_cast<mirel::TranText>(mirel::Attach::getDisplayObject("Test_TranText"));
        text->setReInitWhenAddToStage(reInit);
        EXPECT_THAT(heard->of(text.get()), ElementsAre(kInit));

        gameMc_->addChild(text);
        gameMc_->removeChild(text);
        // One removal gives two announcements, first that the piece left the stage and then that
        // its listeners are gone.
        EXPECT_THAT(heard->of(text.get()), ElementsAre(kInit, kAdded, kRemove, kDel));

        // Clears the first life, so what is heard from here on belongs to the second arrival
        // alone.
        heard->clear();
        CountryInfo::Instance().setCountry("de");
        gameMc_->addChild(text);
        mirel::Dispatcher::langChanged();
        if (reInit) {
            EXPECT_THAT(heard->of(text.get()), ElementsAre(kAdded));  // never a second INIT
            EXPECT_EQ(text->currentFrame(), 5);                       // set up again: German
        } else {
            EXPECT_THAT(heard->of(text.get()), IsEmpty());  // inert: no announcement, no language
            EXPECT_EQ(text->currentFrame(), 18);            // still the Argentine frame of its first arrival
        }
        gameMc_->removeChild(text);
        // The next pass needs arg again, since its piece must show frame 18 on its first arrival.
        CountryInfo::Instance().setCountry("arg");
    }
}

TEST_F(PiecesTest, ADestroyedPieceIsNeverCalledAgain) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    const auto heard = rt::make<Announcements>();
    auto text = place<mirel::TranText>("Test_TranText");
    const auto button = place<mirel::ExtButton>("Test_ExtButton", 300, 200);
    // Unlike removeChild above, destroy is called on the piece itself while it is still on the
    // stage.
    text->destroy();  // leaves the stage first: its tear-down still announces
    EXPECT_THAT(heard->of(text.get()), ElementsAre(kInit, kAdded, kRemove, kDel));
    button->destroy();
    heard->clear();

    CountryInfo::Instance().setCountry("de");
    mirel::Dispatcher::langChanged();
    // A live text would now show frame 5 for German.
    EXPECT_EQ(text->currentFrame(), 18);
    // Ten units inside the spot where the button was placed at 300, 200, so a button still
    // listening would open its link.
    host_->click(310, 210);
    EXPECT_THAT(rt::openedLinks(), IsEmpty());
    EXPECT_THAT(heard->of(), IsEmpty());
}

TEST_F(PiecesTest, ATranslatedTextFollowsTheLanguageUnlessItsArtSaysNot) {
    setUpPortal();
    CountryInfo::Instance().setCountry("arg");
    // Both texts arrive under arg and show frame 18, the language number of that row. The kept one
    // has change() off from its art, which stops later changes but not the first setting.
    const auto placed = place<rt::Container>("Test_Placed");
    const auto kept = placed->childByNameAs<mirel::TranText>("kept");
    const auto follows = place<mirel::TranText>("Test_TranText");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->change());
    EXPECT_EQ(kept->currentFrame(), 18);
    EXPECT_EQ(follows->currentFrame(), 18);

    CountryInfo::Instance().setCountry("es");
    mirel::Dispatcher::langChanged();
    // Spanish has language number 6, which is also the frame.
    EXPECT_EQ(follows->currentFrame(), 6);
    EXPECT_EQ(kept->currentFrame(), 18);
}

// Press, release over it, move off: frames 3, 2, 1; a click opens the piece's link.
void pressAndLeave(player::ScriptedPlayer& player, const std::shared_ptr<rt::Clip>& piece) {
    // A point inside the piece. The pointer must not be over it yet, or the frame would not start
    // at 1.
    const rt::Point at = piece->localToGlobal({40, 15});
    EXPECT_EQ(piece->currentFrame(), 1);
    player.moveTo(at);
    EXPECT_EQ(piece->currentFrame(), 2);
    player.press();
    EXPECT_EQ(piece->currentFrame(), 3);
    // Released over the same piece, this completes the click, and the frame returns to 2 because
    // the pointer has not left.
    player.release();
    EXPECT_EQ(piece->currentFrame(), 2);
    // Goes 100 down to get clear of the piece, which may put the pointer on another one placed
    // below.
    player.moveTo({at.x, at.y + 100});
    EXPECT_EQ(piece->currentFrame(), 1);
}

TEST_F(PiecesTest, TheCopyrightMarkAndTheLinkButtonsShowTheirFramesAndOpenTheirLinks) {
    setUpPortal();
    const auto mark = place<mirel::Copyright>("Test_Copyright", 20, 400);
    const auto more = place<mirel::ExtButton>("Test_ExtButton", 20, 300);
    const auto page = place<rt::Container>("Test_Placed", 0, 200)->childByNameAs<mirel::ExtButton>("page");
    ASSERT_TRUE(page);
    EXPECT_TRUE(mark->visible());
    EXPECT_TRUE(mark->handCursor());
    // With its children out of play, the pointer meets the mark as a whole.
    EXPECT_FALSE(mark->mouseChildren());

    struct Case {
        std::shared_ptr<mirel::AbstractBindingDisplay> piece;
        std::string link;
    };
    // The order matters. Leaving the more button moves the pointer from y 315 to 415, onto the
    // mark placed at y 400. The mark has had its turn by then; tested later, it would already be
    // on frame 2.
    for (const auto& [piece, link] :
         std::vector<Case>{{mark, mirel::Linker::GetCopyRightLink()},
                           {more, mirel::Linker::GetMoreGameLink(std::string("button_preloader"))},
                           {page, mirel::Linker::GetThisGameLink(std::string("button_page"))}}) {
        SCOPED_TRACE(link);
        // Cleared on each pass, so the checks below prove that one click opens exactly one link
        // and logs one line.
        rt::clearLinks();
        rt::clearLog();
        pressAndLeave(*player_, piece);
        EXPECT_EQ(rt::openedLinks(), (std::vector<rt::OpenedLink>{{link, "_blank"}}));
        EXPECT_THAT(rt::logLines(), ElementsAre("|Tester|" + link));
    }
    // The name handed to GetMoreGameLink ends up as the link's utm_content value.
    EXPECT_THAT(mirel::Linker::GetMoreGameLink(std::string("button_preloader")),
                ::testing::EndsWith("utm_content=button_preloader"));

    // Torn down, a button keeps the frame it showed and opens nothing.
    player_->moveTo(more->localToGlobal({40, 15}));
    // Removed while the pointer is over it, the button is not set back to frame 1.
    gameMc_->removeChild(more);
    EXPECT_EQ(more->currentFrame(), 2);
}

TEST_F(PiecesTest, ThePartnerPortalShowsItsOwnPiecesAndHidesTheCopyrightMark) {
    struct Case {
        std::string portal;
        bool plinxShown, copyrightShown, publisherLogo, partnerLogo;
    };
    // The two portals expect opposite values in every field: what shows on plinx is hidden on
    // girl, and the other way round.
    for (const auto& c : {Case{"plinx", true, false, false, true}, Case{"girl", false, true, true, false}}) {
        SCOPED_TRACE(c.portal);
        setUpPortal(c.portal);
        rt::clearLog();
        EXPECT_EQ(place<mirel::Plinx>("Test_Plinx")->visible(), c.plinxShown);
        EXPECT_EQ(place<mirel::Copyright>("Test_Copyright")->visible(), c.copyrightShown);
        // This piece stays visible on both portals and only swaps which of its two logos is shown.
        const auto loading = place<mirel::PlinxLoading>("Portal_PlinxLoading");
        EXPECT_TRUE(loading->visible());
        EXPECT_EQ(loading->childByName("logo")->visible(), c.publisherLogo);
        EXPECT_EQ(loading->childByName("logoplinx")->visible(), c.partnerLogo);
        // Nothing logged so far, so the one line expected below can come only from the piece
        // without logos.
        EXPECT_THAT(rt::logLines(), IsEmpty());

        // Without its logos: on the partner portal it shows what it has, elsewhere it hides.
        const auto empty = place<mirel::PlinxLoading>("Test_PlinxLoadingEmpty");
        EXPECT_EQ(empty->visible(), c.portal == "plinx");
        // Both logos are absent but one line is logged, naming the logo this portal would have
        // hidden: logo on plinx, logoplinx on girl.
        EXPECT_THAT(rt::logLines(), ElementsAre(c.portal == "plinx" ? "|error|logo not in PlinxLoading"
                                                                    : "|error|logoplinx not in PlinxLoading"));
        // Ends this run, so the next portal is set up from a fresh start.
        restart();
    }
}

}  // namespace
}  // namespace portal_test
