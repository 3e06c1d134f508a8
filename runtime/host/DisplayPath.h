#pragma once
// Paths of display objects, as the control mode and the scripted player write
// them: the segments from the stage down, joined by "/" ("GameMc/uiMc/continueBtn").
//
// A child's segment is its instance name when it has one that holds no "/" and
// no child beneath it in its parent has the same name. Any other child is
// written by its kind (DisplayObject::kindName) and its index in the parent,
// counting from 0 at the bottom: "Sprite#2" for an unnamed sprite at index 2,
// and "star#3" for a second "star" at index 3. The stage itself is "" (or "/").
//
// Reading a path, each segment is first taken as an instance name (the lowest
// child of that name, as childByName finds it), then as NAME#INDEX or
// KIND#INDEX naming the child at that index.
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Container;
class DisplayObject;

// The segment that names `child` among its parent's children.
[[nodiscard]] std::string pathSegment(const DisplayObject& child);
// The path from the root of the object's tree (the stage when on one).
[[nodiscard]] std::string displayPath(const DisplayObject& object);
// `parentPath` joined with a child's segment.
[[nodiscard]] std::string childPath(const std::string& parentPath, const DisplayObject& child);

struct PathLookup {
    std::shared_ptr<DisplayObject> object;  // null when the path names nothing
    std::string error;                      // why, when object is null
    explicit operator bool() const { return object != nullptr; }
};
// The object `path` names below `root`.
[[nodiscard]] PathLookup resolvePath(const std::shared_ptr<Container>& root, std::string_view path);

}  // namespace rt
