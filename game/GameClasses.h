#pragma once
// Every class of the game that the class registry knows, registered at once.
// The program calls this before anything else: the document, the loading
// screen and the main class are built by name, and the asset library refuses
// art that places a piece whose class is not registered.
namespace mirel {

void registerGameClasses();

}  // namespace mirel
