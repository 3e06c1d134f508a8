#pragma once
// The start-up's classes in the class registry.
namespace mirel {

// Registers the document class "Root" (made by name, with an optional
// DocumentSetup as its one argument), the loading screen "mirel.ui.UILoading",
// the framework bases the start-up tests against, and publishes Root's build
// constants. Calling it again puts every constant back to the build's value.
void registerStartupClasses();

}  // namespace mirel
