#pragma once
// The help window: three pages of "Art_HowToPlayWin" ("page1" to "page3"),
// turned by "leftBtn" and "rightBtn" without wrap-around; "okBtn" answers
// EventPopWin "press ok".
//
// In first-game mode (the player's first naughty game) the window shows the
// naughty-mode page: on the first frame tick at which the page in force is
// "page1" it jumps to "page2" and stops watching the ticks. A new help art
// stands on page 1, so page 2 shows from the first tick after opening, and the
// player can still go back to page 1.
#include <memory>

#include "game/ui/components/AbstractPopWin.h"

namespace mirel {

class HowToPlayWin : public AbstractPopWin {
public:
    static inline const std::string ART_NAME = "Art_HowToPlayWin";

    explicit HowToPlayWin(std::shared_ptr<rt::Container> root, bool isFirstQuiz = false);
    void init() override;
    void destroy() override;

    // Whether the window still watches the frame ticks for its first-game jump.
    [[nodiscard]] bool isWatchingFrames() const { return _isWatching; }

protected:
    void initBtn() override;
    void onPressBtnHandler(rt::MouseEvent& event) override;

private:
    void onFrameHandler(rt::Event& event);
    void stopWatching();

    bool _isFirstQuiz;
    bool _isWatching = false;
};

}  // namespace mirel
