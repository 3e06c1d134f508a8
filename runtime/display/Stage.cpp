/*
 * Keeps the stage's own state: quality, focus and announcements of content about to appear.
 * Announcements go into capped lists, one for pictures and one for hit shapes; the latter passes
 * through two stages, so tellHitShapesComing acts on an entry at its second call after the
 * announcement. Focus is held weakly, and an empty reference stands for the stage itself.
 */
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cctype>

#include "runtime/display/Shape.h"
#include "runtime/display/Symbol.h"

namespace rt {

Stage::Stage(double width, double height) : width_(width), height_(height) { stage_ = this; }

Stage::~Stage() {
    // Children may outlive the stage (held elsewhere): they are no longer on it.
    std::vector<DisplayObject*> stack;
    // An explicit stack replaces recursion, so deep trees do not use up the call stack; raw
    // pointers do, as the parents still hold their children.
    for (const auto& child : children()) stack.push_back(child.get());
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        o->stage_ = nullptr;
        if (Container* c = o->asContainer())
            for (const auto& child : c->children()) stack.push_back(child.get());
    }
}

void Stage::comesIntoViewSoon(const std::shared_ptr<const DisplayObject>& object) {
    // Trimming comes before the push, so the list never exceeds the cap: 64 entries are cut to 63,
    // then the new one makes 64.
    keepNewest(comingIntoView_);
    comingIntoView_.push_back(object);
    keepNewest(hitShapesSaid_);
    hitShapesSaid_.push_back({nullptr, {}, object});
}

void Stage::artComesIntoViewSoon(std::shared_ptr<const SymbolLibrary> symbols, std::string name, Matrix where) {
    if (symbols) {
        keepNewest(hitShapesSaid_);
        // Copies symbols and name, because both are moved from into the other list below.
        hitShapesSaid_.push_back({symbols, name, {}});
    }
    keepNewest(artComing_);
    artComing_.push_back({std::move(symbols), std::move(name), where});
}

void Stage::tellHitShapesComing() {
    // The inner exchange empties the current list into the due list, and the outer one hands back
    // what was due before. Something said before call one becomes due there and is told in call
    // two. Working on a local list also keeps later announcements out of this loop.
    const std::vector<HitShapesComing> due = std::exchange(hitShapesDue_, std::exchange(hitShapesSaid_, {}));
    for (const HitShapesComing& coming : due) {
        if (coming.symbols) {
            coming.symbols->hitShapesComeSoon(coming.name);
            continue;
        }
        std::vector<const DisplayObject*> stack;
        const auto object = coming.object.lock();
        // An object freed since it was announced leaves the stack empty and is passed over.
        if (object) stack.push_back(object.get());
        while (!stack.empty()) {
            const DisplayObject* o = stack.back();
            stack.pop_back();
            if (const auto* shape = dynamic_cast<const Shape*>(o)) {
                if (shape->drawing()) shape->drawing()->hitShapeComesSoon();
            } else if (const Container* c = o->asContainer()) {
                for (const auto& child : c->children()) stack.push_back(child.get());
            }
        }
    }
}

std::string Stage::quality() const {
    switch (quality_) {
        case StageQuality::High: return "HIGH";
        case StageQuality::Medium: return "MEDIUM";
        case StageQuality::Low: return "LOW";
    }
    return "HIGH";
}

void Stage::setQuality(const std::string& quality) {
    std::string upper(quality);
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (upper == "HIGH") quality_ = StageQuality::High;
    else if (upper == "MEDIUM") quality_ = StageQuality::Medium;
    else if (upper == "LOW") quality_ = StageQuality::Low;
}

std::shared_ptr<InteractiveObject> Stage::focus() {
    if (auto f = focus_.lock()) return f;
    // Needs the stage to be owned by a shared_ptr, since shared_from_this throws otherwise.
    return std::static_pointer_cast<Stage>(shared_from_this());
}

void Stage::setFocus(const std::shared_ptr<InteractiveObject>& object) {
    auto old = focus_.lock();
    // The stage is stored as null, so passing the stage or null means the same, and neither sends
    // an event when nothing had the focus.
    auto next = object.get() == this ? nullptr : object;
    if (old == next) return;
    // Set before the events go out, so handlers asking for the focus already see the new one.
    focus_ = next;
    if (old) {
        Event out(events::FOCUS_OUT);
        old->dispatchEvent(out);
    }
    if (next) {
        Event in(events::FOCUS_IN);
        next->dispatchEvent(in);
    }
}

void Stage::subtreeLeft(const DisplayObject& root) {
    auto f = focus_.lock();
    if (!f) return;
    const Container* c = root.asContainer();
    // Dropped silently: unlike setFocus, this sends no focus-out event.
    if (f.get() == &root || (c && c->contains(f.get()))) focus_.reset();
}

}  // namespace rt
