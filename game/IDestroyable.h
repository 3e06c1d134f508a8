#pragma once
// The ownership rule: whoever creates an object calls its destroy() when it is
// no longer needed, then drops it. destroy() removes the object's listeners,
// timers, tweens and children and drops its references.
namespace mirel {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

}  // namespace mirel
