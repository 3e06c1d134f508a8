#pragma once
// The main class in the class registry.
namespace mirel {

// Registers the game's main class "Main", which the document builds by name
// with "__mainMc" as its one argument on frame 3.
void registerMainClasses();

}  // namespace mirel
