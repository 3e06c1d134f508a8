/*
 * Turns a display object, and on request its subtree, into JSON whose keys keep the order in which
 * they are assigned. nodeJson first finds out which kinds the object is, as pointers that are null
 * where a kind does not fit, and these choose between a value and null for each field. For
 * children it calls itself, extending the path it was given.
 */
#include "runtime/host/NodeJson.h"

#include <cmath>
#include <cstdint>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/host/DisplayPath.h"

namespace rt {

namespace {
// An empty optional becomes null, while an empty string that is present stays a string.
template <class T>
nlohmann::ordered_json orNull(const std::optional<T>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}
}  // namespace

nlohmann::ordered_json coordinateJson(double value) {
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    // Up to this bound a double holds every whole number exactly, and the cast cannot overflow.
    // 12.5 stays a double; NaN and the infinities fail the test and do too.
    if (std::trunc(value) == value && std::fabs(value) <= kLargestExact)
        return nlohmann::ordered_json(static_cast<std::int64_t>(value));
    return nlohmann::ordered_json(value);
}

nlohmann::ordered_json nodeJson(const DisplayObject& object, const std::string& path, bool withChildren) {
    using Json = nlohmann::ordered_json;
    const Rect box = object.getBounds(nullptr);
    const InteractiveObject* interactive = object.asInteractive();
    const Container* container = object.asContainer();
    const auto* clip = dynamic_cast<const Clip*>(&object);
    const auto* field = dynamic_cast<const TextField*>(&object);

    Json node;
    node["name"] = object.name();
    node["path"] = path;
    node["class"] = object.kindName();
    node["bounds"] = Json::array(
        {coordinateJson(box.x), coordinateJson(box.y), coordinateJson(box.width), coordinateJson(box.height)});
    node["visible"] = object.visible();
    node["mouseEnabled"] = interactive ? Json(interactive->mouseEnabled()) : Json(nullptr);
    node["mouseChildren"] = container ? Json(container->mouseChildren()) : Json(nullptr);
    node["handCursor"] = interactive ? Json(interactive->handCursor()) : Json(nullptr);
    node["frame"] = clip ? Json(clip->currentFrame()) : Json(nullptr);
    node["totalFrames"] = clip ? Json(clip->totalFrames()) : Json(nullptr);
    node["label"] = clip ? orNull(clip->currentLabel()) : Json(nullptr);
    node["frameLabel"] = clip ? orNull(clip->currentFrameLabel()) : Json(nullptr);
    node["text"] = field ? Json(field->text()) : Json(nullptr);
    // Without children the key is left out altogether; null means the object cannot have any, and
    // an empty array that it has none now.
    if (!withChildren) return node;

    if (!container) {
        node["children"] = nullptr;
        return node;
    }
    Json children = Json::array();
    for (const auto& child : container->children()) children.push_back(nodeJson(*child, childPath(path, *child), true));
    node["children"] = std::move(children);
    return node;
}

}  // namespace rt
