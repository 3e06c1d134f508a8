#pragma once
// A display object as the control mode shows it:
//   {"name", "path", "class", "bounds": [x, y, w, h] in stage coordinates,
//    "visible", "mouseEnabled", "mouseChildren", "handCursor", "frame",
//    "totalFrames", "label", "frameLabel", "text", "children": [...]}
// Fields that do not apply to the object's kind are null: the mouse switches
// and hand cursor of shapes and bitmaps, mouseChildren and children of
// objects that cannot have children, the frames and labels of anything but a
// clip, the text of anything but a text field; "label" and "frameLabel" are
// also null for a clip without one. "class" is the runtime kind, as paths
// write it.
#include <nlohmann/json.hpp>
#include <string>

namespace rt {

class DisplayObject;

// A coordinate: whole values as integers (330, not 330.0).
[[nodiscard]] nlohmann::ordered_json coordinateJson(double value);

// With children: the whole subtree, each child after its parent's fields.
[[nodiscard]] nlohmann::ordered_json nodeJson(const DisplayObject& object, const std::string& path, bool withChildren);

}  // namespace rt
