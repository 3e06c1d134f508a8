/*
 * Builds the readable text of mouse, keyboard and text events. Each toString turns its fields into
 * label and value strings with the small helpers here and hands the list to formatToString, so the
 * order written here is the order passed on. Nothing is stored or changed.
 */
#include "runtime/display/InputEvents.h"

#include <sstream>

#include "runtime/display/DisplayObject.h"

namespace rt {

namespace {
std::string number(double v) {
    std::ostringstream out;
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 comes out as 0.3, where seventeen
    // would give 0.30000000000000004.
    out.precision(15);
    out << v;
    return out.str();
}
std::string flag(bool b) { return b ? "true" : "false"; }
std::string object(const std::shared_ptr<InteractiveObject>& o) {
    if (!o) return "null";
    // A Sprite named hero gives [object Sprite name="hero"]; without a name it is just [object
    // Sprite].
    return std::string("[object ") + o->kindName() + (o->name().empty() ? "" : " name=\"" + o->name() + "\"") + "]";
}
}  // namespace

std::string MouseEvent::toString() const {
    return formatToString("MouseEvent", {{"localX", number(localX)},
                                         {"localY", number(localY)},
                                         {"stageX", number(stageX)},
                                         {"stageY", number(stageY)},
                                         {"relatedObject", object(relatedObject)},
                                         {"ctrlKey", flag(ctrlKey)},
                                         {"shiftKey", flag(shiftKey)},
                                         {"buttonDown", flag(buttonDown)},
                                         {"delta", std::to_string(delta)}});
}

std::string KeyboardEvent::toString() const {
    return formatToString("KeyboardEvent", {{"charCode", std::to_string(charCode)},
                                            {"keyCode", std::to_string(keyCode)},
                                            {"ctrlKey", flag(ctrlKey)},
                                            {"shiftKey", flag(shiftKey)}});
}

std::string TextEvent::toString() const { return formatToString("TextEvent", {{"text", quote(text)}}); }

}  // namespace rt
