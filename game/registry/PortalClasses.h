#pragma once
// The portal pieces that art places, in the class registry.
namespace mirel {

// Registers the portal pieces with the setters of their settings: the
// publisher logo "mirel.display.Logo" (maxWidth, maxHeight, position,
// alignHorizontal, alignVertical), the translated text "mirel.display.TranText"
// (change), the copyright mark "mirel.display.Copyright", the link button
// "mirel.display.ExtButton" (type, position), the language chooser
// "mirel.display.CountriesBox" (these five also reInitWhenAddToStage), the
// partner-portal pieces "mirel.display.Plinx" and "mirel.display.PlinxLoading",
// and the main menu's more-games button "MoreGamesMain" (position). The
// library refuses art that places a piece the registry does not know, so this
// runs before the library loads.
void registerPortalClasses();

}  // namespace mirel
