#pragma once
// The naughty game's classes in the class registry.
namespace mirel {

// Registers the naughty game's screen "mirel.ui.UIGame" (made with "GameMc"),
// its bars and managers, and the characters' bases, controllers and the cook's
// behaviour, for derivation tests.
void registerNaughtyClasses();

}  // namespace mirel
