/*
 * Converts display objects to slash-separated paths and back. Writing climbs the parents and joins
 * one segment per level; reading walks down from the root, matching a segment at a time. Both use
 * pathSegment(), so the paths quoted in lookup errors have the same form as the ones written out.
 */
#include "runtime/host/DisplayPath.h"

#include <charconv>

#include "runtime/display/Container.h"

namespace rt {

namespace {

// A name holding "/" would be cut in two by resolvePath(), so such a child is written by kind and
// index.
bool usableName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

// "NAME#INDEX" split at its last '#', when INDEX is a whole number.
bool splitIndexed(std::string_view segment, std::string_view& prefix, int& index) {
    // The last '#' is used so that a name may hold one itself: "a#b#3" splits into "a#b" and 3.
    const auto hash = segment.rfind('#');
    if (hash == std::string_view::npos || hash + 1 >= segment.size()) return false;
    const std::string_view digits = segment.substr(hash + 1);
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (ec != std::errc() || end != digits.data() + digits.size() || index < 0) return false;
    prefix = segment.substr(0, hash);
    return true;
}

std::string where(const std::string& path) { return path.empty() ? "on the stage" : "in \"" + path + "\""; }

}  // namespace

std::string pathSegment(const DisplayObject& child) {
    const Container* parent = child.parent();
    if (!parent) return "";
    const std::string& name = child.name();
    const std::string index = std::to_string(parent->childIndex(&child));
    if (!usableName(name)) return std::string(child.kindName()) + "#" + index;
    // Compares identity, not names: only the child that childByName() returns may use the bare
    // name, as reading it back would find that one.
    if (parent->childByName(name).get() == &child) return name;
    return name + "#" + index;
}

std::string childPath(const std::string& parentPath, const DisplayObject& child) {
    return parentPath.empty() ? pathSegment(child) : parentPath + "/" + pathSegment(child);
}

std::string displayPath(const DisplayObject& object) {
    // Ends the recursion: an object without a parent is the root and adds no segment.
    if (!object.parent()) return "";
    return childPath(displayPath(*object.parent()), object);
}

PathLookup resolvePath(const std::shared_ptr<Container>& root, std::string_view path) {
    if (!root) return {nullptr, "there is no stage"};
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::shared_ptr<DisplayObject> current = root;
    std::string walked;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // "a//b" ends up here, but "a/" does not: its remaining path is empty, so the loop stops
        // at "a".
        if (segment.empty()) return {nullptr, "an empty name " + where(walked)};
        const Container* container = current->asContainer();
        if (!container) return {nullptr, "\"" + walked + "\" has no children"};

        // The literal name goes first, so a child really named "star#3" wins over index 3.
        std::shared_ptr<DisplayObject> next = container->childByName(segment);
        std::string_view prefix;
        int index = 0;
        if (!next && splitIndexed(segment, prefix, index)) {
            // The index alone is not enough: the child there must also bear the given name or
            // kind, so a path gone stale fails instead of naming another object.
            auto candidate = container->childAt(index);
            if (candidate && (candidate->name() == prefix || prefix == candidate->kindName())) next = candidate;
        }
        if (!next) return {nullptr, "no \"" + std::string(segment) + "\" " + where(walked)};
        walked = childPath(walked, *next);
        current = std::move(next);
    }
    return {current, {}};
}

}  // namespace rt
