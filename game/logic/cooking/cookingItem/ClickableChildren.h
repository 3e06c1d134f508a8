#pragma once
// Clickable parts inside an item's clip: the measuring cup standing in a
// glass, the ice bucket, cover and bottle on a shaker. The item's own clip
// takes the click as one piece until the item lets its children hear the
// mouse; from then on each part named here takes its own clicks.
//
// Each part gets three listeners, owned by the item (a destroyed or freed item
// is never called): a click calls the item's handler, the pointer coming over
// shows the hand cursor on the part while the item says it is armed, and the
// pointer leaving always drops it. release() takes every one of them off and
// lets go of the parts, so the item's destroy() leaves nothing listening.
//
//   _parts.wire(this, _item->childByNameAs<rt::Clip>("cupMc"),
//               [this] { return _isClickCup; }, [this] { onCupClick(); });
//   ...
//   void destroy() override { _parts.release(); AbstractCookingItem::destroy(); }
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputEvents.h"

namespace mirel {

class ClickableChildren {
public:
    // The part's click, over and out, heard for `owner`. `onOver` runs on every
    // pointer over, armed or not, before the cursor is set. A null part is skipped.
    void wire(rt::Object* owner, const std::shared_ptr<rt::Clip>& part, std::function<bool()> isArmed,
              std::function<void()> onClick, std::function<void()> onOver = {}) {
        if (!part) return;
        const std::string key = "part#" + std::to_string(_parts.size());
        std::weak_ptr<rt::Clip> weakPart = part;
        part->addEventListener(rt::events::CLICK, rt::ListenerToken(owner, key + "#click"),
                               [onClick = std::move(onClick)](rt::Event&) { onClick(); });
        part->addEventListener(rt::events::MOUSE_OVER, rt::ListenerToken(owner, key + "#over"),
                               [weakPart, isArmed = std::move(isArmed), onOver = std::move(onOver)](rt::Event&) {
                                   if (onOver) onOver();
                                   if (auto p = weakPart.lock()) p->setHandCursor(isArmed());
                               });
        part->addEventListener(rt::events::MOUSE_OUT, rt::ListenerToken(owner, key + "#out"), [weakPart](rt::Event&) {
            if (auto p = weakPart.lock()) p->setHandCursor(false);
        });
        _parts.push_back({owner, part, key});
    }

    // Every listener wired taken off again; the parts let go.
    void release() {
        for (const Part& p : _parts) {
            p.part->removeEventListener(rt::events::CLICK, rt::ListenerToken(p.owner, p.key + "#click"));
            p.part->removeEventListener(rt::events::MOUSE_OVER, rt::ListenerToken(p.owner, p.key + "#over"));
            p.part->removeEventListener(rt::events::MOUSE_OUT, rt::ListenerToken(p.owner, p.key + "#out"));
        }
        _parts.clear();
    }

    [[nodiscard]] std::size_t size() const { return _parts.size(); }

private:
    struct Part {
        rt::Object* owner;
        std::shared_ptr<rt::Clip> part;
        std::string key;
    };
    std::vector<Part> _parts;
};

}  // namespace mirel
