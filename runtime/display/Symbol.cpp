/*
 * Turns stored symbols into live display objects, and checks symbols assembled in code before they
 * are used. SymbolBuilder collects layers, labels and actions, and its build() validates and
 * normalises a copy, which add() then stores in the library as a shared const Symbol. build() and
 * buildPlacement() meet in buildSymbol(), which creates the object, then gives it its name and
 * pose, then its parameters, and last runs the first action. While the object is constructed, its
 * symbol is handed over through a pending-build slot, so the slot must be set and restored around
 * exactly that step. Poses come from poseAt(), which reads a placement's sorted keyframes.
 */
#include "runtime/display/Symbol.h"

#include <algorithm>

#include "runtime/core/Error.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Internal.h"
#include "runtime/display/Shape.h"

namespace rt {

const char* symbolKindName(SymbolKind kind) { return kind == SymbolKind::Clip ? "clip" : "container"; }

// --- Symbol ---

std::optional<int> Symbol::frameOfLabel(const std::string& label) const {
    for (const auto& l : labels)
        if (l.name == label) return l.frame;
    return std::nullopt;
}

// The list holds pointers into `layers`, so it is filled once and reused. A symbol without
// placements keeps an empty list and simply scans its layers again on each call.
const std::vector<const Placement*>& Symbol::placementsByDepth() const {
    if (byDepth_.list.empty()) {
        for (const auto& layer : layers)
            for (const auto& placement : layer.placements) byDepth_.list.push_back(&placement);
    }
    return byDepth_.list;
}

std::vector<std::string> Symbol::namedChildrenOn(int frame) const {
    std::vector<std::string> names;
    for (const Placement* p : placementsByDepth())
        if (p->first <= frame && frame <= p->last && !p->name.empty()) names.push_back(p->name);
    return names;
}

// Finds the last keyframe at or before the frame, then blends towards the next one if it tweens.
// With keys at frame 1 (x 0, tween) and frame 11 (x 100), frame 6 gives t = 5/10 and x = 50.
// Frames before the first key or after the last one take that key's pose unchanged. The keys must
// be sorted by frame, as SymbolBuilder::build() leaves them.
Keyframe poseAt(const Placement& placement, int frame) {
    const auto& keys = placement.keys;
    if (keys.empty()) return Keyframe{frame};
    std::size_t k = 0;
    while (k + 1 < keys.size() && keys[k + 1].frame <= frame) ++k;
    Keyframe pose = keys[k];
    if (pose.tween && k + 1 < keys.size() && frame > pose.frame) {
        const Keyframe& next = keys[k + 1];
        // The divisor is above zero: the search stopped because next.frame is beyond `frame`,
        // which is itself beyond pose.frame. So t lies strictly between 0 and 1.
        const double t = static_cast<double>(frame - pose.frame) / static_cast<double>(next.frame - pose.frame);
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        pose.x = mix(pose.x, next.x);
        pose.y = mix(pose.y, next.y);
        pose.scaleX = mix(pose.scaleX, next.scaleX);
        pose.scaleY = mix(pose.scaleY, next.scaleY);
        // Rotation is mixed as a plain number, not along the shorter arc: from 350 to 10, halfway
        // is 180.
        pose.rotation = mix(pose.rotation, next.rotation);
        pose.alpha = mix(pose.alpha, next.alpha);
    }
    pose.frame = frame;
    return pose;
}

// --- SymbolLibrary ---

void SymbolLibrary::add(Symbol symbol) {
    // The key is copied first because the symbol, name included, is moved from in the next
    // statement.
    auto name = symbol.name;
    // A replaced symbol lives on for whoever still holds the pointer that find() gave them.
    symbols_[name] = std::make_shared<const Symbol>(std::move(symbol));
}

std::shared_ptr<const Symbol> SymbolLibrary::find(const std::string& name) const {
    auto found = symbols_.find(name);
    return found == symbols_.end() ? nullptr : found->second;
}

// Walks the symbol tree with an explicit stack instead of recursion. Names the library doesn't
// know are skipped here, whereas build() throws for them.
void SymbolLibrary::hitShapesComeSoon(const std::string& name) const {
    // Each symbol once, however often it is placed.
    std::vector<const Symbol*> seen;
    std::vector<const Symbol*> open;
    if (const auto symbol = find(name)) open.push_back(symbol.get());
    while (!open.empty()) {
        const Symbol* symbol = open.back();
        open.pop_back();
        // This test also ends the walk when symbols contain each other in a circle.
        if (std::find(seen.begin(), seen.end(), symbol) != seen.end()) continue;
        seen.push_back(symbol);
        // With the limit of 8, a 4-frame symbol has its placements on all frames visited, while a
        // 40-frame one only has those that start on frame 1. The starting symbol follows the same
        // rule as the nested ones.
        const bool everyFrame = symbol->totalFrames <= kStateFrames;
        for (const Placement* placement : symbol->placementsByDepth()) {
            if (placement->first != 1 && !everyFrame) continue;
            if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&placement->content)) {
                if (*drawing) (*drawing)->hitShapeComesSoon();
            } else if (const auto* ref = std::get_if<SymbolRef>(&placement->content)) {
                if (const auto child = find(ref->name)) open.push_back(child.get());
            }
        }
    }
}

std::vector<std::string> SymbolLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (const auto& [name, symbol] : symbols_) out.push_back(name);
    return out;
}

// The mask is tested property by property, so a child whose x was written by code still takes y,
// scale, rotation and alpha from the keyframes.
void SymbolLibrary::applyPose(DisplayObject& child, const Placement& placement, int frame) {
    const Keyframe pose = poseAt(placement, frame);
    const unsigned written = child.codeSetProperties();
    auto put = [&](unsigned property, double value) {
        if (!(written & property)) child.setPoseValue(property, value, false);
    };
    put(DisplayObject::PoseX, pose.x);
    put(DisplayObject::PoseY, pose.y);
    put(DisplayObject::PoseScaleX, pose.scaleX);
    put(DisplayObject::PoseScaleY, pose.scaleY);
    put(DisplayObject::PoseRotation, pose.rotation);
    put(DisplayObject::PoseAlpha, pose.alpha);
}

// Without a placement there is no instance name and no pose to apply, so the frame passed on has
// no effect.
std::shared_ptr<DisplayObject> SymbolLibrary::build(const std::string& name,
                                                    const std::map<std::string, Value>& parameters) const {
    auto symbol = find(name);
    if (!symbol) throw Error("no symbol named \"" + name + "\" in the library");
    return buildSymbol(symbol, nullptr, 1, parameters);
}

// The order of steps matters: construct, name and pose, set parameters, run the first action. Each
// later step can rely on, or override, what the earlier ones did.
std::shared_ptr<DisplayObject> SymbolLibrary::buildSymbol(const std::shared_ptr<const Symbol>& symbol,
                                                          const Placement* placement, int frame,
                                                          const std::map<std::string, Value>& parameters) const {
    // A symbol placed inside itself, at any depth, would build forever.
    thread_local std::vector<const Symbol*> building;
    // The stack holds the symbols whose build is still running on this thread. If A places B and B
    // places A, it holds A and B when A comes up again, and the build throws.
    if (std::find(building.begin(), building.end(), symbol.get()) != building.end())
        throw Error("symbol \"" + symbol->name + "\" contains itself");
    building.push_back(symbol.get());
    // Pops on every way out, exceptions included, so a failed build doesn't leave its symbol
    // marked as still building. It is declared after the push, so the throw above pops nothing.
    struct Unwind {
        ~Unwind() { building.pop_back(); }
    } unwind;

    // Shares ownership with the pointer from the Object base but points to the library type. The
    // library must therefore itself be owned by a shared_ptr.
    const std::shared_ptr<const SymbolLibrary> library(shared_from_this(), this);
    detail::SymbolBuildContext context{symbol, library, nullptr};
    // The constructors called below get no symbol argument, so the context waits in this slot for
    // them. The earlier value is saved before it is overwritten, because builds nest and the outer
    // one needs its own context back.
    auto& pending = detail::pendingSymbolBuild();
    struct Restore {
        detail::SymbolBuildContext* saved;
        ~Restore() { detail::pendingSymbolBuild() = saved; }
    } restore{pending};
    pending = &context;

    std::shared_ptr<DisplayObject> object;
    if (symbol->className) {
        const std::string& className = *symbol->className;
        auto& registry = ClassRegistry::instance();
        if (!registry.has(className))
            throw Error("symbol \"" + symbol->name + "\" is bound to class \"" + className +
                        "\", which is not registered");
        object = std::dynamic_pointer_cast<DisplayObject>(registry.create(className));
        auto* sprite = dynamic_cast<Sprite*>(object.get());
        // Covers three cases: create() gave nothing, gave an object that is no Sprite, or gave a
        // sprite other than the one that took the context.
        if (!sprite || context.takenBy != sprite)
            throw Error("class \"" + className + "\" bound to symbol \"" + symbol->name + "\" is not a sprite");
    } else if (symbol->kind == SymbolKind::Clip) {
        object = make<Clip>();
    } else {
        object = make<Sprite>();
    }
    // Restored here rather than at scope exit, so that sprites created by the setters or the first
    // action below don't find this symbol's context in the slot.
    pending = restore.saved;
    static_cast<Sprite&>(*object).pendingBuild_.reset();

    if (placement) {
        if (!placement->name.empty()) object->setName(placement->name);
        applyPose(*object, *placement, frame);
    }
    // Parameters come after the pose, so one that sets a posed property has the last word. They
    // are ignored for symbols without a bound class.
    if (symbol->className)
        for (const auto& [property, value] : parameters)
            ClassRegistry::instance().setProperty(*object, *symbol->className, property, value);
    // Runs last so that the action finds name, pose and parameters in place. The cast also catches
    // bound classes that derive from Clip.
    if (auto* clip = dynamic_cast<Clip*>(object.get())) clip->runInitialAction();
    return object;
}

std::shared_ptr<DisplayObject> SymbolLibrary::buildPlacement(const Placement& placement, int frame) const {
    std::shared_ptr<DisplayObject> object;
    if (const auto* ref = std::get_if<SymbolRef>(&placement.content)) {
        auto symbol = find(ref->name);
        if (!symbol) throw Error("no symbol named \"" + ref->name + "\" in the library");
        // Returns early because buildSymbol() names and poses the object itself; the other kinds
        // share the steps at the end.
        return buildSymbol(symbol, &placement, frame, placement.parameters);
    }
    if (const auto* drawing = std::get_if<std::shared_ptr<const Drawing>>(&placement.content)) {
        object = make<Shape>(*drawing);
    } else if (const auto* spec = std::get_if<TextFieldSpec>(&placement.content)) {
        auto field = make<TextField>();
        field->setFormat(spec->format);
        // Size is set before the pose because setWidth() and setHeight() divide by the scale:
        // under a posed scaleX of 2, a width of 100 would be stored as 50.
        field->setWidth(spec->width);
        field->setHeight(spec->height);
        field->setMultiline(spec->multiline);
        // Must precede setAutoSize(): switching wrapping on in a left auto-sized field replaces
        // its width with that of its text, which is still empty here, and the specified width
        // would be lost.
        field->setWordWrap(spec->wordWrap);
        field->setAutoSize(spec->autoSize);
        field->setSelectable(spec->selectable);
        field->setMouseEnabled(spec->mouseEnabled);
        field->setEditable(spec->editable);
        field->setMaxLength(spec->maxLength);
        field->setRestrict(spec->restrict);
        if (spec->html) field->setHtmlText(spec->text);
        else field->setText(spec->text);
        object = field;
    } else {
        const auto& bitmap = std::get<BitmapSpec>(placement.content);
        object = make<Bitmap>(bitmap.data, bitmap.smoothing);
    }
    object->setName(placement.name);
    applyPose(*object, placement, frame);
    return object;
}

// --- SymbolBuilder ---

SymbolBuilder::SymbolBuilder(std::string name, SymbolKind kind) {
    symbol_.name = std::move(name);
    symbol_.kind = kind;
}

SymbolBuilder& SymbolBuilder::frames(int total) {
    frames_ = total;
    return *this;
}

SymbolBuilder& SymbolBuilder::label(int frame, std::string label) {
    symbol_.labels.push_back({std::move(label), frame});
    return *this;
}

SymbolBuilder& SymbolBuilder::action(int frame, FrameAction action) {
    // A second action for the same frame replaces the first, unlike labels, where build() rejects
    // the duplicate.
    symbol_.actions[frame] = std::move(action);
    return *this;
}

SymbolBuilder& SymbolBuilder::boundTo(std::string className) {
    symbol_.className = std::move(className);
    return *this;
}

SymbolBuilder& SymbolBuilder::layer(std::string name) {
    symbol_.layers.push_back({std::move(name), {}});
    return *this;
}

SymbolBuilder& SymbolBuilder::place(Placement placement) {
    if (symbol_.layers.empty()) symbol_.layers.push_back({});
    symbol_.layers.back().placements.push_back(std::move(placement));
    return *this;
}

// Works on a copy, so the builder can be extended and built again afterwards.
Symbol SymbolBuilder::build() const {
    Symbol s = symbol_;
    auto fail = [&](const std::string& what) { throw Error("symbol \"" + s.name + "\": " + what); };

    // The highest frame in use sets the length: a placement up to 5 and an action on 10 give 10.
    // An explicit frames(12) extends that to 12, while frames(8) fails.
    int total = 1;
    for (const auto& layer : s.layers)
        for (const auto& p : layer.placements) total = std::max(total, p.last);
    for (const auto& l : s.labels) total = std::max(total, l.frame);
    for (const auto& [frame, a] : s.actions) total = std::max(total, frame);
    if (frames_) {
        if (*frames_ < 1) fail("a symbol has at least one frame");
        if (*frames_ < total)
            fail("frame " + std::to_string(total) + " is beyond its " + std::to_string(*frames_) + " frames");
        total = *frames_;
    }
    if (s.kind == SymbolKind::Container && total != 1) fail("a container symbol has one frame");
    s.totalFrames = total;

    // Sorting puts labels of the same frame side by side, so comparing neighbours finds them.
    // Equal names may be far apart, hence the inner loop over all earlier labels.
    std::stable_sort(s.labels.begin(), s.labels.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    for (std::size_t i = 0; i < s.labels.size(); ++i) {
        const auto& l = s.labels[i];
        if (l.frame < 1) fail("label \"" + l.name + "\" is on frame " + std::to_string(l.frame));
        if (l.name.empty()) fail("an empty label on frame " + std::to_string(l.frame));
        if (i > 0 && s.labels[i - 1].frame == l.frame) fail("two labels on frame " + std::to_string(l.frame));
        for (std::size_t j = 0; j < i; ++j)
            if (s.labels[j].name == l.name) fail("label \"" + l.name + "\" is on two frames");
    }
    for (const auto& [frame, a] : s.actions) {
        if (frame < 1) fail("an action on frame " + std::to_string(frame));
        // Only StopAt and PlayFrom use their target, so a label carried by another kind is not
        // looked up.
        if (const auto* label = std::get_if<std::string>(&a.target);
            label && (a.kind == FrameAction::Kind::StopAt || a.kind == FrameAction::Kind::PlayFrom) &&
            !s.frameOfLabel(*label))
            fail("the action on frame " + std::to_string(frame) + " names the missing label \"" + *label + "\"");
    }
    for (auto& layer : s.layers) {
        for (auto& p : layer.placements) {
            const std::string who = "placement \"" + p.name + "\"";
            if (p.first < 1 || p.last < p.first)
                fail(who + " spans frames " + std::to_string(p.first) + "-" + std::to_string(p.last));
            if (const auto* ref = std::get_if<SymbolRef>(&p.content); ref && ref->name.empty())
                fail(who + " names no symbol");
            if (const auto* d = std::get_if<std::shared_ptr<const Drawing>>(&p.content); d && !*d)
                fail(who + " has no drawing");
            if (const auto* b = std::get_if<BitmapSpec>(&p.content); b && !b->data) fail(who + " has no bitmap");
            // Sorted before the checks below, which compare neighbours, and for poseAt(), which
            // searches forward.
            std::stable_sort(p.keys.begin(), p.keys.end(),
                             [](const auto& a, const auto& b) { return a.frame < b.frame; });
            for (std::size_t i = 0; i < p.keys.size(); ++i) {
                if (p.keys[i].frame < p.first || p.keys[i].frame > p.last)
                    fail(who + " has a keyframe on frame " + std::to_string(p.keys[i].frame) + ", outside its span");
                if (i > 0 && p.keys[i - 1].frame == p.keys[i].frame)
                    fail(who + " has two keyframes on frame " + std::to_string(p.keys[i].frame));
            }
            // Ensures that the first keyframe sits on the placement's first frame. For a span of
            // 5-10 whose only key is on 8 with x 40, a copy is put on 5 without tween, so x stays
            // 40 throughout. With no keys at all, the default pose is used.
            if (p.keys.empty()) {
                p.keys.push_back(Keyframe{p.first});
            } else if (p.keys.front().frame != p.first) {
                Keyframe start = p.keys.front();
                start.frame = p.first;
                start.tween = false;
                p.keys.insert(p.keys.begin(), start);
            }
        }
    }
    return s;
}

}  // namespace rt
