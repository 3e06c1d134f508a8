#pragma once
// The screen frame's classes in the class registry.
namespace mirel {

// Registers the screen base "mirel.ui.AbstractScreen", for derivation tests,
// and the six-frame button behaviour "mirel.utils.ExtButton" that art binds to
// its button symbols.
void registerScreenClasses();

}  // namespace mirel
