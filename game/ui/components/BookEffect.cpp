/*
 * Steps a clip one frame per updateGame() while _isPlay is set, then hides it and reports the end
 * from finish().
 */
#include "game/ui/components/BookEffect.h"

#include "game/events/EventLevelUp.h"

namespace mirel {

BookEffect::BookEffect(std::shared_ptr<rt::Clip> bookMc) : _bookMc(std::move(bookMc)) {}

void BookEffect::init() {
    rt::EventDispatcher::init();
    if (!_bookMc) return;
    _bookMc->stopAt(1);
    _bookMc->setVisible(false);
}

void BookEffect::play(bool isSequential) {
    if (!_bookMc) return;
    _isSequential = isSequential;
    _isPlay = true;
    _bookMc->stopAt(_isSequential ? 1 : _bookMc->totalFrames());
    _bookMc->setVisible(true);
}

void BookEffect::updateGame() {
    if (!_isPlay || _isPause || !_bookMc) return;
    if (_isSequential) {
        if (_bookMc->currentFrame() < _bookMc->totalFrames()) _bookMc->stopAt(_bookMc->currentFrame() + 1);
        // Tested after the step, unlike backward: with 5 frames, the fourth tick moves 4 to 5 and
        // finishes at once, while a backward flip rests on frame 1 and finishes on the fifth.
        if (_bookMc->currentFrame() == _bookMc->totalFrames()) finish();
    } else {
        if (_bookMc->currentFrame() == 1) finish();
        else _bookMc->stopAt(_bookMc->currentFrame() - 1);
    }
}

void BookEffect::finish() {
    // Cleared before the event goes out, so a listener may call play() again.
    _isPlay = false;
    _bookMc->stopAt(1);
    _bookMc->setVisible(false);
    EventLevelUp done(EventLevelUp::FINISH_BOOK_EFFECT);
    dispatchEvent(done);
}

void BookEffect::destroy() {
    if (isDestroyed()) return;
    _isPlay = false;
    _bookMc.reset();
    rt::EventDispatcher::destroy();
}

}  // namespace mirel
