#pragma once
// The recipe driver of the cocktail (food 6): CocktailScene1, CocktailScene2, CocktailScene3, CocktailScene4.
// No scene of it stirs: its progress bar stays hidden.
//
// Until the recipe's scenes are in the game, the driver builds no scene and
// shows no icon strip; it logs that the recipe is missing.
#include <memory>

#include "game/logic/cooking/AbstractCooking.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace mirel {

class ActionProgressBar;
class IconManager;

class Cocktail : public AbstractCooking {
public:
    Cocktail(std::shared_ptr<rt::Container> root, std::shared_ptr<IconManager> iconManager,
        std::shared_ptr<ActionProgressBar> progressBar, std::shared_ptr<rt::Clip> circularMc);
    void init() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
