#pragma once
// The developer console in the class registry.
namespace mirel {

// Registers the console "mirel.tolvan.utils.debug.TC", so a build can tell
// whether it holds one; it is never created by name.
void registerConsoleClasses();

}  // namespace mirel
