#pragma once
// The cocktail's first scene ("Art_Cocktail_1"): measuring. The gin and the
// lemon juice are each poured into the small measuring cup standing in the
// glass, and a click on the measuring cup pours it into the glass; the
// pomegranate syrup goes straight in and ends the scene. The player clicks:
// gin, measuring cup, lemon juice, measuring cup, syrup. Five advances of the
// strip: twice when something reaches the measuring cup, and when the gin,
// the lemon juice and the syrup are in the glass. No stirring, no strokes.
//
// Items, in step order: 0 the gin, 1 the lemon juice, 2 the syrup (bottles
// with the arrows "step1" to "step3"), 3 the glass (no arrow; its measuring
// cup takes the clicks).
#include <memory>
#include <string>

#include "game/logic/cooking/cookingStep/AbstractCookingScene.h"

namespace mirel {

namespace cocktailItems::scene1 {
class ItemGin;
class ItemLemonJuice;
class ItemPomegranateSyrup;
class ItemCup;
}  // namespace cocktailItems::scene1

class CocktailScene1 final : public AbstractCookingScene {
public:
    // The scene's art, also announced before the kitchen opens.
    static inline const std::string ART_NAME = "Art_Cocktail_1";
    CocktailScene1(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager);
    void init() override;

    // Pours that have reached the measuring cup: 1 after the gin, 2 after the lemon juice.
    [[nodiscard]] int addToGlassNum() const { return _addToGlassNum; }
    [[nodiscard]] const std::shared_ptr<cocktailItems::scene1::ItemCup>& glass() const { return _cup; }

protected:
    void initScene() override;
    void initItemArr() override;
    void onFinishActionHandler(EventCooking& event) override;

private:
    void step3();
    void step4();
    void step6();
    void step8();

    std::shared_ptr<cocktailItems::scene1::ItemGin> _gin;
    std::shared_ptr<cocktailItems::scene1::ItemLemonJuice> _lemonJuice;
    std::shared_ptr<cocktailItems::scene1::ItemPomegranateSyrup> _syrup;
    std::shared_ptr<cocktailItems::scene1::ItemCup> _cup;
    int _addToGlassNum = 0;
};

}  // namespace mirel
