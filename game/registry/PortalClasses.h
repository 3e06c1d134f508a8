#pragma once
// The portal pieces that art places, in the class registry.
namespace mirel {

// Registers the publisher logo "mirel.display.Logo" with the setters of its
// settings (maxWidth, maxHeight, position, alignHorizontal, alignVertical,
// reInitWhenAddToStage) and the main menu's more-games button "MoreGamesMain"
// with its position. The library refuses art that places a piece the registry
// does not know, so this runs before the library loads.
void registerPortalClasses();

}  // namespace mirel
