#pragma once
// What the programs that play the real game share: a headless host on a data
// folder of its own, the main thread's CPU time and the place of a button a
// player would click.
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Error.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/host/HeadlessHost.h"

namespace bench {

// A headless host whose data lives in a fresh temporary folder, removed with it.
class TempHost {
public:
    explicit TempHost(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw rt::Error("no temporary folder for " + prefix);
        folder_ = pattern;
        host_ = std::make_unique<rt::HeadlessHost>(rt::HeadlessOptions{.dataDir = folder_ / "data"});
    }
    ~TempHost() {
        host_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempHost(const TempHost&) = delete;
    TempHost& operator=(const TempHost&) = delete;

    rt::HeadlessHost* operator->() const { return host_.get(); }
    rt::HeadlessHost& operator*() const { return *host_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<rt::HeadlessHost> host_;
};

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
