#pragma once
// Forces a garbage collection now; never fails.
namespace mirel {

class GC {
public:
    static void clear();

private:
    static constexpr const char* VERSION = "v1.20.201110211527";
};

}  // namespace mirel
