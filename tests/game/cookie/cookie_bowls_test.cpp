// The two bowls of the cookie's first scenes on art that lacks what the code
// moves: a mixing bowl without its whisk, a big bowl without hint icons. The
// bowls look for each part before they use it, so every step still runs and
// reports, and a fourth stroke, which the bowl has no animation for, reports
// nothing.
#include <string>
#include <vector>

#include "game/data/CookingActionCookie.h"
#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene1/ItemBowl.h"
#include "game/logic/cooking/cookingItem/cookieItems/scene2/ItemBigBowl.h"
#include "tests/game/cookie/CookieHarness.h"

namespace cookie_test {
namespace {

using mirel::CookingActionCookie;

class Reports : public rt::Object {
public:
    void onAction(mirel::EventCooking& event) { codes.push_back(event.pram().value_or("")); }
    std::vector<std::string> codes;
};

class CookieBowlsTest : public CookieTest {
protected:
    std::shared_ptr<Reports> reports_ = rt::make<Reports>();
};

TEST_F(CookieBowlsTest, TheMixingBowlWithoutItsWhiskStillPoursAndStirs) {
    auto clip = mirel::Attach::getMovieClip("CookieS1_Bowl");
    clip->removeChild(clip->childByName("stirrerMc"));
    ASSERT_FALSE(clip->childByName("stirrerMc"));
    auto bowl = rt::make<mirel::cookieItems::scene1::ItemBowl>(clip, nullptr);
    bowl->addEventListener(mirel::EventCooking::FINISH_ACTION, reports_.get(), &Reports::onAction);
    for (std::size_t step = 0; step < 4; ++step) {
        bowl->actionArr()[step]();
        player_->tickSeconds(0.9);
    }
    bowl->actionArr()[4]();
    EXPECT_EQ(clip->currentLabel(), "5start");
    for (int i = 0; i < 30; ++i) {
        bowl->updateStirrer({100, 50});
        bowl->stepStirring();
        EXPECT_LT(clip->currentFrame(), *clip->frameOfLabel("5end"));
    }
    EXPECT_EQ(reports_->codes,
              (std::vector<std::string>{CookingActionCookie::FINISH_ADD_SUGAR, CookingActionCookie::FINISH_ADD_BUTTER,
                                        CookingActionCookie::FINISH_ADD_EGG, CookingActionCookie::FINISH_ADD_EGG}));
    bowl->destroy();
    bowl->updateStirrer({100, 50});
    bowl->stepStirring();
}

TEST_F(CookieBowlsTest, TheBigBowlWithoutHintIconsStillMixesAndAFourthStrokeReportsNothing) {
    auto clip = mirel::Attach::getMovieClip("CookieS2_BigBowl");
    auto bowl = rt::make<mirel::cookieItems::scene2::ItemBigBowl>(clip, nullptr, nullptr);
    bowl->addEventListener(mirel::EventCooking::FINISH_ACTION, reports_.get(), &Reports::onAction);
    for (std::size_t step : {0u, 1u, 2u, 3u}) {
        bowl->actionArr()[step]();
        player_->tickSeconds(1.1);
    }
    for (const char* label : {"3end", "4end", "5end", "5end"}) {
        bowl->actionArr()[4]();
        player_->tickSeconds(1.1);
        EXPECT_EQ(clip->currentFrameLabel(), label);
    }
    EXPECT_EQ(bowl->cueNum(), 4);
    EXPECT_EQ(playsOf("sound_cueFlour").size(), 4u) << "every stroke sounds";
    EXPECT_EQ(reports_->codes,
              (std::vector<std::string>{CookingActionCookie::FINISH_ADD_FLOUR, CookingActionCookie::FINISH_ADD_MIXTURE,
                                        CookingActionCookie::FINISH_CUE, CookingActionCookie::FINISH_CUE,
                                        CookingActionCookie::FINISH_CUE}));
    bowl->destroy();
}

}  // namespace
}  // namespace cookie_test
