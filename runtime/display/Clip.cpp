/*
 * Moves a clip between frames. A goto, a tick and an authored jump all end in gotoFrame, which
 * first brings the timeline's children up to date in updateChildren and then runs the frame's
 * action in runAction. Both steps can reach code that enters yet another frame, so frameSerial_
 * marks the latest entry and an outer call gives up once it has moved on. The timeline holds its
 * children weakly, since the container owns them. A list shared by all clips gives advanceAll its
 * creation order.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/display/Internal.h"

namespace rt {

namespace {
// Every clip made, in creation order; freed ones drop out.
struct LiveClip {
    std::uint64_t order;
    std::weak_ptr<Clip> clip;
};
std::vector<LiveClip>& liveClips() {
    static std::vector<LiveClip> list;
    return list;
}
const std::vector<FrameLabel>& noLabels() {
    static const std::vector<FrameLabel> none;
    return none;
}
}  // namespace

Clip::Clip() {
    // With no build pending, symbol_ and library_ stay null: the clip has one stopped frame and no
    // actions, and updateChildren returns at once.
    if (pendingBuild_) {
        symbol_ = pendingBuild_->symbol;
        library_ = pendingBuild_->library;
        totalFrames_ = std::max(1, symbol_->totalFrames);
        for (auto& [depth, child] : pendingBuild_->built) timeline_.push_back({depth, child});
        pendingBuild_.reset();
        playing_ = totalFrames_ > 1;
        // Frame 1 is current from the start and a goto to the current frame does nothing, so its
        // action is owed separately; entering another frame or setting the current frame's action
        // cancels the debt.
        initialActionPending_ = true;
    }
    if (symbol_) {
        // Kept sorted by frame, because actionOn and actionSlot use a binary search.
        actions_.reserve(symbol_->actions.size());
        for (const auto& [frame, action] : symbol_->actions)  // in frame order
            if (frame >= 1 && frame <= totalFrames_) actions_.emplace_back(frame, action);
    }
}

Clip::~Clip() = default;

void Clip::init() {
    Sprite::init();
    // Art's clips are initialised after the children their constructor built,
    // but were begun before them.
    auto& clips = liveClips();
    // Walks back past later clips to keep the list sorted: a parent of order 5, initialised after
    // its children 6 and 7, goes in before 6.
    auto at = clips.end();
    while (at != clips.begin() && std::prev(at)->order > creationOrder_) --at;
    clips.insert(at, LiveClip{creationOrder_, ownWeak(this)});
}

void Clip::destroy() {
    if (isDestroyed()) return;
    playing_ = false;
    // Emptied before the base tears down, so a goto made meanwhile runs none of these actions.
    actions_.clear();
    timeline_.clear();
    Sprite::destroy();
}

// --- Playing and gotos ---

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }

void Clip::stopAt(int frame) {
    // Set before the goto, so the entered frame's action has the last word: if it calls play(),
    // the clip goes on playing.
    playing_ = false;
    gotoFrame(std::clamp(frame, 1, totalFrames_));
}
// A missing label throws before playing_ or the frame is touched.
void Clip::stopAt(const std::string& label) { stopAt(frameOf(label)); }

void Clip::playFrom(int frame) {
    playing_ = true;
    gotoFrame(std::clamp(frame, 1, totalFrames_));
}
void Clip::playFrom(const std::string& label) { playFrom(frameOf(label)); }

void Clip::nextFrame() { stopAt(currentFrame_ + 1); }
void Clip::prevFrame() { stopAt(currentFrame_ - 1); }

void Clip::advance() {
    if (!playing_ || totalFrames_ <= 1) return;
    gotoFrame(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
}

void Clip::advanceAll() {
    auto& clips = liveClips();
    // Done before the walk, so that indices stay put during it. The walk goes by index because a
    // clip made by an action can make the vector reallocate.
    std::erase_if(clips, [](const LiveClip& c) { return c.clip.expired(); });
    // Clips made during the step come later in the order, after these: they wait for the next tick.
    const std::size_t count = clips.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto clip = clips[i].clip.lock();
        if (!clip || clip->isDestroyed() || !clip->playing_ || clip->totalFrames_ <= 1) continue;
        atBoundary([&] { clip->advance(); });
    }
}

void Clip::gotoFrame(int frame) {
    if (frame == currentFrame_) return;
    auto hold = weak_from_this().lock();  // an action may let go of the clip
    currentFrame_ = frame;
    initialActionPending_ = false;
    // Suppose entering frame 2 takes serial 7 and a child's handler calls stopAt(5): that call
    // takes 8 and runs frame 5's action, so the outer call must not run frame 2's afterwards.
    const std::uint64_t serial = ++frameSerial_;
    updateChildren();
    if (serial != frameSerial_) return;  // a handler jumped elsewhere meanwhile
    runAction(frame);
}

int Clip::frameOf(const std::string& label) const {
    if (auto frame = frameOfLabel(label)) return *frame;
    throw ArgumentError("label \"" + label + "\" not found in clip \"" + name() + "\" (symbol \"" + symbolName() +
                        "\")");
}

void Clip::runAction(int frame) {
    if (frame < 1 || frame > totalFrames_ || isDestroyed()) return;
    const Action* found = actionOn(frame);
    if (!found) return;
    const Action action = *found;  // it may replace itself
    if (const auto* fn = std::get_if<std::function<void()>>(&action)) {
        (*fn)();
        return;
    }
    const auto* authored = std::get_if<FrameAction>(&action);
    if (!authored) return;
    const auto& target = authored->target;
    switch (authored->kind) {
        case FrameAction::Kind::Stop: stop(); break;
        case FrameAction::Kind::Play: play(); break;
        case FrameAction::Kind::StopAt:
            // A number is clamped by the goto; a label the symbol lacks throws out of the call
            // that entered this frame.
            if (const int* f = std::get_if<int>(&target)) stopAt(*f);
            else stopAt(std::get<std::string>(target));
            break;
        case FrameAction::Kind::PlayFrom:
            if (const int* f = std::get_if<int>(&target)) playFrom(*f);
            else playFrom(std::get<std::string>(target));
            break;
    }
}

void Clip::runInitialAction() {
    const bool pending = initialActionPending_;
    // Cleared first, so a repeated call, even from within the action, runs nothing.
    initialActionPending_ = false;
    if (pending && currentFrame_ == 1) runAction(1);
}

// --- Timeline children ---

bool Clip::ownsTimelineChild(const TimelineChild& t) const {
    auto object = t.object.lock();
    return object && object->parent() == this;
}

void Clip::updateChildren() {
    if (!symbol_ || !library_) return;
    const auto& placements = symbol_->placementsByDepth();
    const int frame = currentFrame_;
    // Removing, building or adding a child can lead to a nested goto, which updates timeline_ for
    // its own frame; this pass must then stop, as it still works for the old one.
    const std::uint64_t serial = frameSerial_;
    auto inSpan = [&](std::size_t depth) {
        const Placement& p = *placements[depth];
        return p.first <= frame && frame <= p.last;
    };

    // Spans that ended: their children leave (unless code took them elsewhere).
    std::vector<std::shared_ptr<DisplayObject>> ended;
    // Ended children are only collected here, because removeChild can run handlers that change
    // timeline_, which must not happen during the erase.
    std::erase_if(timeline_, [&](const TimelineChild& t) {
        if (inSpan(t.depth)) return false;
        if (auto object = t.object.lock(); object && object->parent() == this) ended.push_back(std::move(object));
        return true;
    });
    for (const auto& object : ended) {
        // Asked again, since a handler of an earlier removal may have moved this child.
        if (object->parent() == this) removeChild(object.get());
        if (serial != frameSerial_) return;
    }

    // Spans that go on: the timeline poses what code has not written.
    for (const auto& t : timeline_)
        if (auto object = t.object.lock(); object && object->parent() == this)
            SymbolLibrary::applyPose(*object, *placements[t.depth], frame);

    // Spans that begin: new instances at their authored depth.
    for (std::size_t depth = 0; depth < placements.size(); ++depth) {
        if (!inSpan(depth)) continue;
        // An entry lasts as long as its span, even when its child was removed or freed, which is
        // what keeps such a child from being rebuilt.
        if (std::any_of(timeline_.begin(), timeline_.end(), [&](const auto& t) { return t.depth == depth; })) continue;
        auto child = library_->buildPlacement(*placements[depth], frame);
        // The new child is left unplaced if building it led to another frame or to this clip's
        // destruction.
        if (serial != frameSerial_ || isDestroyed()) return;

        // Just above the nearest timeline child beneath it, else just below the
        // nearest one above it, else beneath everything.
        int index = -1;
        int above = -1;
        for (const auto& t : timeline_) {
            auto object = t.object.lock();
            if (!object || object->parent() != this) continue;
            const int at = childIndex(object.get());
            if (t.depth < depth) index = std::max(index, at + 1);
            else if (above < 0 || at < above) above = at;
        }
        // With depth 0 at index 0, a child added by code at 1 and depth 3 at 2, a new depth 1 goes
        // in at index 1, beneath the code's child.
        if (index < 0) index = above >= 0 ? above : 0;

        auto at = std::find_if(timeline_.begin(), timeline_.end(), [&](const auto& t) { return t.depth > depth; });
        // Recorded before addChildAt, whose handlers may enter another frame: the nested update
        // then finds this span live and does not build a second instance.
        timeline_.insert(at, TimelineChild{depth, child});
        addChildAt(child, index);
        if (serial != frameSerial_) return;
    }
}

// --- Labels and actions ---

const std::vector<FrameLabel>& Clip::labels() const { return symbol_ ? symbol_->labels : noLabels(); }

std::optional<std::string> Clip::currentLabel() const {
    std::optional<std::string> label;
    for (const auto& l : labels()) {
        // Relies on labels sorted by frame: with labels on 1 and 10, frame 7 stops at the second
        // and keeps the first.
        if (l.frame > currentFrame_) break;
        label = l.name;
    }
    return label;
}

std::optional<std::string> Clip::currentFrameLabel() const {
    for (const auto& l : labels())
        if (l.frame == currentFrame_) return l.name;
    return std::nullopt;
}

std::optional<int> Clip::frameOfLabel(const std::string& label) const {
    return symbol_ ? symbol_->frameOfLabel(label) : std::nullopt;
}

// The pointer leads into actions_, so any insertion or removal there can invalidate it; runAction
// copies the action before running it.
const Clip::Action* Clip::actionOn(int frame) const {
    const auto at = std::lower_bound(actions_.begin(), actions_.end(), frame,
                                     [](const auto& entry, int f) { return entry.first < f; });
    return at != actions_.end() && at->first == frame ? &at->second : nullptr;
}

Clip::Action& Clip::actionSlot(int frame) {
    auto at = std::lower_bound(actions_.begin(), actions_.end(), frame,
                               [](const auto& entry, int f) { return entry.first < f; });
    // Inserting at the lower bound keeps the frames sorted. The new slot stays empty until the
    // caller assigns it, which must happen before actions_ changes again.
    if (at == actions_.end() || at->first != frame)
        at = actions_.emplace(at, std::piecewise_construct, std::forward_as_tuple(frame), std::forward_as_tuple());
    return at->second;
}

void Clip::setFrameAction(int frame, std::function<void()> action) {
    if (frame < 1 || frame > totalFrames_) return;
    if (!action) {
        clearFrameAction(frame);
        return;
    }
    // The slot gets a copy and the parameter is what runs below, so an action that replaces or
    // clears its own slot does not destroy the function being executed.
    actionSlot(frame) = action;
    if (frame == currentFrame_) {
        initialActionPending_ = false;
        action();
    }
}

void Clip::clearFrameAction(int frame) {
    std::erase_if(actions_, [frame](const auto& entry) { return entry.first == frame; });
}

bool Clip::hasFrameAction(int frame) const {
    const Action* found = frame >= 1 && frame <= totalFrames_ ? actionOn(frame) : nullptr;
    return found && !std::holds_alternative<std::monostate>(*found);
}

}  // namespace rt
