#pragma once
// A plug-in of the display-tree viewer: made without arguments, registered
// once with a started viewer, which attaches it at once and detaches it when the
// viewer is taken down. A plug-in adds views, commands or pieces of its own.
#include <string>

#include "runtime/core/Object.h"

namespace mirel::viewer {

class DisplayTreeViewer;

class ViewerPlugin : public rt::Object {
public:
    // A short fixed name ("controlBar", "reload").
    [[nodiscard]] virtual std::string name() const = 0;
    virtual void attach(DisplayTreeViewer& viewer) = 0;
    virtual void detach() {}
};

}  // namespace mirel::viewer
