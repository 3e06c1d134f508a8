#pragma once
// The logging, asset and sound classes in the class registry.
namespace mirel {

// Nothing of them is made by name (Trace, Attach, Tools, GC, PlaySounds and
// SoundsManager are called directly); kept so every area registers alike.
void registerSoundsClasses();

}  // namespace mirel
