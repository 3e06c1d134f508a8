#pragma once
// What the programs that play the real game share: the main thread's CPU time
// and the place of a button a player would click.
#include <time.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"

namespace bench {

// The main thread's CPU time, in ms: what the game spends, not what the other
// programs on a shared machine take from it.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Where a click reaches the first object of that name on the stage; throws
// rt::Error when none can be clicked.
inline rt::Point clickable(const rt::HeadlessHost& host, std::string_view name) {
    std::optional<rt::Point> at;
    std::function<void(const rt::DisplayObject&)> search = [&](const rt::DisplayObject& object) {
        if (at) return;
        if (object.name() == name) {
            if (const auto found = host.pointOf(object)) {
                at = found.point;
                return;
            }
        }
        if (const auto* container = dynamic_cast<const rt::Container*>(&object))
            for (int i = 0; i < container->numChildren() && !at; ++i) search(*container->childAt(i));
    };
    search(*host.stage());
    if (!at) throw rt::Error("nothing named \"" + std::string(name) + "\" can be clicked");
    return *at;
}

}  // namespace bench
