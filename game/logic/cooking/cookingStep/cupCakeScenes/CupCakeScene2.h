#pragma once
// Cupcake scene 2, filling the cups ("Art_CupCake_2"): the small bowl and the
// flour into the big bowl, stirring with the whisk, then the big bowl carried
// over each paper cup in turn: hovering shows the pour (the bowl hides), a
// click pours. The icon strip advances after the small bowl, the flour, the
// whisk, the stirring and once when the bowl is first picked for the first
// cup; picking it up again (after leaving a cup) advances nothing, since the
// strip shows the steps done.
#include <cstdint>
#include <memory>

#include "game/events/EventCooking.h"
#include "game/logic/cooking/cookingItem/families/StirringBowl.h"
#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class ActionProgressBar;

namespace cupCakeItems::scene2 {
class ItemBigBowl;
class ItemCake;
class ItemEggbeater;
class ItemFlour;
class ItemSmallBowl;
}  // namespace cupCakeItems::scene2

class CupCakeScene2 final : public AbstractCookingScene {
public:
    // The wait after the release that ends the stirring, before the bowl can be picked.
    static constexpr double BIG_BOWL_DELAY_MS = 100;

    CupCakeScene2(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
                  std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void init() override;
    void initSceneEvent() override;
    void removeSceneEvent() override;
    void destroy() override;

    [[nodiscard]] bool isCircular() const { return _stirring && _stirring->isCircular(); }
    [[nodiscard]] int cueTime() const { return _stirring ? _stirring->cueTime() : 0; }
    [[nodiscard]] bool isClickBigBowl() const { return _isClickBigBowl; }
    [[nodiscard]] int fillCakeNum() const { return _fillCakeNum; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step2();
    void step3();
    void step4();
    void step5();
    void step6();
    void step8();
    void step9();
    void step11();
    void onCakeOverHandler(rt::MouseEvent& event);
    void onCakeOutHandler(rt::MouseEvent& event);
    void step14();
    void step15();
    [[nodiscard]] const std::shared_ptr<cupCakeItems::scene2::ItemCake>& currCake() const;

    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
    std::shared_ptr<Stirring> _stirring;
    bool _isClickBigBowl = false;     // from the end of stirring to the next stage mouse up
    int _fillCakeNum = 0;             // cups filled
    bool _firstCupIconShown = false;  // the strip has advanced for the first cup
    std::uint64_t _timeId = 0;        // the pending 100 ms delay; 0: none

    std::shared_ptr<cupCakeItems::scene2::ItemSmallBowl> _smallBowl;
    std::shared_ptr<cupCakeItems::scene2::ItemFlour> _flour;
    std::shared_ptr<cupCakeItems::scene2::ItemEggbeater> _eggbeater;
    std::shared_ptr<cupCakeItems::scene2::ItemBigBowl> _bigBowl;
    std::shared_ptr<cupCakeItems::scene2::ItemCake> _cake1;
    std::shared_ptr<cupCakeItems::scene2::ItemCake> _cake2;
};

}  // namespace mirel
