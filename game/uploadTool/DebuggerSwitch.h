#pragma once
// The debug overlay's cheat switch, read by the upload tool.
namespace mirel {

class Debugger {
public:
    // While on: every player counts as logged in and every answer as a success.
    static inline bool _CHEAT_ = false;
};

}  // namespace mirel
