#pragma once
// What the player may open next from each screen, so the pictures of its art
// are made while they look at this one and its first frame draws at once.
// Only says what may come: nothing is built and nothing drawn changes.
#include <memory>
#include <string>

#include "runtime/display/Container.h"

namespace mirel::ScreensAhead {

// The loading screen opened under `root`: the main menu comes after it.
void loadingOpened(const std::shared_ptr<rt::Container>& root);
// After the screen of that switch type opened under `root`.
void screenOpened(const std::shared_ptr<rt::Container>& root, const std::string& type);
// The food window of that food is open: its buttons lead to the kitchen.
void kitchenMayOpen(const std::shared_ptr<rt::Container>& root, int cookingType);

// The kitchen's scene `scene` of that food slides in soon: its icon strip comes
// with it, into `strips` (the container the strips stand in).
void stripMayCome(const std::shared_ptr<rt::Container>& strips, int cookingType, int scene);

}  // namespace mirel::ScreensAhead
