#pragma once
// The level map's classes in the class registry.
namespace mirel {

// Registers the level map "mirel.ui.UILevelMap" (made by name with "GameMc"),
// the food-row base "mirel.ui.components.AbstractChooseFood" and its two sides
// "mirel.ui.components.AngleChooseFood" and "mirel.ui.components.DemonChooseFood"
// (made with the row's container), the food picture
// "mirel.ui.components.FoodIcon" (clip, side, level) and the book flip
// "mirel.ui.components.BookEffect" (its clip).
void registerLevelMapClasses();

}  // namespace mirel
