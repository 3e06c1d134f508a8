#pragma once
// The menus' classes in the class registry.
namespace mirel {

// Registers the main menu "mirel.ui.UIMain" and the character select
// "mirel.ui.UISelectCharacter" (each made by name with "GameMc" as its one
// argument), the window base "mirel.ui.components.AbstractPopWin" and the help,
// pause and food windows (made with "GameMc", then the first-game flag or the
// food's level where they take one).
void registerMenuClasses();

}  // namespace mirel
