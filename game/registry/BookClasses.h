#pragma once
// The cook book's and the naughty result screens' classes in the class registry.
namespace mirel {

// Registers the cook book "mirel.ui.UICookBook" and the win screen
// "mirel.ui.UIGameComplete" (each made by name with "GameMc"), and the loss
// screen "mirel.ui.UIGameOver" ("GameMc" and whether the rascal was caught).
void registerBookClasses();

}  // namespace mirel
