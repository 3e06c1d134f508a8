#pragma once
// The recipe driver of the cocktail (food 6): CocktailScene1 (measuring),
// CocktailScene2 (shaking), CocktailScene3 (pouring) and CocktailScene4
// (decorating), in that order, each built with the scene container and the
// strip only. No scene of it stirs: the progress bar and the stirring hint
// stay hidden. The strips are "Art_CocktailIcons_1" to "Art_CocktailIcons_4".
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
    void destroy() override;

protected:
    void initAllScene() override;

private:
    std::shared_ptr<ActionProgressBar> _progressBar;
    std::shared_ptr<rt::Clip> _circularMc;
};

}  // namespace mirel
