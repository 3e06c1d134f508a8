/*
 * Gates, builds and feeds an on-screen log console held in static state. InitTC() notes the
 * container and size, then either calls start() or listens for keys until the access word leads
 * there. start() hooks SHOW() into TraceConsole, so a traced line travels through SHOW() into the
 * tab of its tag, or N/T without one, and then into ALL. toggle() swaps the panel and the
 * collapsed bar inside _root, and raise() keeps _root above its siblings. Destroy() undoes start()
 * but leaves container, stage and size in place, so start() can build again.
 */
#include "game/devutils/TC.h"

#include <algorithm>

#include "game/Trace.h"
#include "game/devutils/TC_Tab.h"
#include "game/devutils/TcShow.h"
#include "runtime/core/Utf8.h"
#include "runtime/display/InputEvents.h"

#ifndef MARVESTA_CONSOLE_WORD
#error "MARVESTA_CONSOLE_WORD (the console's access word) is a build setting: see game/CMakeLists.txt"
#endif

namespace mirel {

std::string TC::MIREL_DEBUG = MARVESTA_CONSOLE_WORD;

namespace {

// Compared with keyCode rather than charCode, so the D key counts whatever character it makes with
// Ctrl or Shift held.
constexpr int kEnterKey = 13;
constexpr int kDKey = 68;

// Each of these accessors returns one object made at its first call, so adding and removing a
// listener name the same token although the handlers are static and have no owning object.
const rt::ListenerToken& accessWordToken() {
    static const rt::ListenerToken token("TC.accessWord");
    return token;
}
const rt::ListenerToken& toggleToken() {
    static const rt::ListenerToken token("TC.toggle");
    return token;
}
const rt::ListenerToken& timerToken() {
    static const rt::ListenerToken token("TC.onTop");
    return token;
}
const rt::ListenerToken& dragToken() {
    static const rt::ListenerToken token("TC.drag");
    return token;
}
const rt::ListenerToken& dropToken() {
    static const rt::ListenerToken token("TC.drop");
    return token;
}
const rt::ListenerToken& headerDoubleClickToken() {
    static const rt::ListenerToken token("TC.headerDoubleClick");
    return token;
}
const rt::ListenerToken& closeToken() {
    static const rt::ListenerToken token("TC.close");
    return token;
}
const rt::ListenerToken& collapsedToken() {
    static const rt::ListenerToken token("TC.collapsedDoubleClick");
    return token;
}

// Folds A to Z only; any other code point must match exactly, so an accented capital and its small
// letter stay different.
char32_t asciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

std::u32string lowered(std::u32string s) {
    std::transform(s.begin(), s.end(), s.begin(), asciiLower);
    return s;
}

std::shared_ptr<rt::TextField> label(const std::string& text, double w, double h) {
    auto field = rt::make<rt::TextField>();
    field->setText(text);
    field->setWidth(w);
    field->setHeight(h);
    field->setSelectable(false);
    field->setMouseEnabled(false);  // the bar under it takes the mouse
    return field;
}

}  // namespace

// --- Set-up and the access word ---

void TC::InitTC(const std::shared_ptr<rt::Container>& pmc, double width, double height, bool startOpen, bool isDebug) {
    if (!pmc || !pmc->stage()) return;
    rt::Stage* stage = pmc->stage();
    _parent = pmc;
    // Held weakly, like _parent: the console never keeps the game's display tree alive, and the
    // users of these pointers must lock them and cope with null.
    _stage = stage->self<rt::Stage>();
    _width = width != 0 ? width : stage->stageWidth();
    _height = height != 0 ? height : stage->stageHeight();
    if (isDebug) {
        start(startOpen);
    } else if (!MIREL_DEBUG.empty()) {
        _keyString.clear();
        watchAccessWord();
    }
    // A release build with no access word has no console at all.
}

void TC::watchAccessWord() {
    auto stage = _stage.lock();
    if (!stage) return;
    stage->addEventListener(rt::events::KEY_DOWN, accessWordToken(), &TC::onAccessKeyHandler);
    _waitingForWord = true;
}

void TC::stopWatchingAccessWord() {
    if (auto stage = _stage.lock()) stage->removeEventListener(rt::events::KEY_DOWN, accessWordToken());
    _waitingForWord = false;
}

// Compares the last characters typed with the access word when Enter comes. The buffer slides:
// with a word of four characters, typing "xxabcd" leaves "abcd", so stray keys before the word do
// no harm. A wrong word empties the buffer.
void TC::onAccessKeyHandler(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    if (!key) return;
    // Decoded to code points, so the length limit below counts characters and not UTF-8 bytes.
    const std::u32string word = rt::utf8::decode(MIREL_DEBUG);
    if (key->keyCode == kEnterKey) {
        // An empty word opens nothing, though every Enter follows zero characters.
        if (!word.empty() && lowered(_keyString) == lowered(word)) {
            // The watcher goes first, so later typing in the running console is no longer
            // collected or compared.
            stopWatchingAccessWord();
            start(true);
        } else {
            _keyString.clear();
        }
        return;
    }
    // A key that makes no character (Shift, Caps Lock) adds the character of code 0.
    _keyString.push_back(static_cast<char32_t>(key->charCode));
    while (_keyString.size() > word.size()) _keyString.erase(0, 1);
}

// --- Start and take-down ---

void TC::start(bool startOpen) {
    // The container may have left the stage, or been freed, while the access word was awaited, so
    // the check made in InitTC() is repeated here.
    auto parent = _parent.lock();
    if (!parent || !parent->stage()) return;
    if (_IsInstance) Destroy();

    _IsInstance = true;
    TcShow = true;
    // From here on traced lines reach SHOW(). The flag _IsInstance is already set, as SHOW() drops
    // lines without it.
    TraceConsole::show = &TC::SHOW;

    _root = rt::make<rt::Sprite>();
    _root->setName("tcRoot");
    parent->addChild(_root);

    _panel = rt::make<rt::Sprite>();
    _panel->setName("tcPanel");
    _root->addChild(_panel);
    buildHeader();
    // SHOW() relies on this order: N/T must come second, because untagged lines are filed in ALL
    // under the fixed index 1.
    for (const std::string* name : {&ALL, &NT, &DEBUG, &INFO, &ERROR, &FATAL}) addTab(*name);
    _currTabName = ALL;
    _tabArr[ALL]->setVisible(true);
    if (auto stage = _stage.lock())
        stage->addEventListener(rt::events::KEY_DOWN, toggleToken(), &TC::onToggleKeyHandler);

    buildCollapsedBar();
    // The panel was built inside _root, which is the open state, so one toggle closes the console.
    // It needs the current tab and the collapsed bar, hence its place after both.
    if (!startOpen) toggle();

    _timer = rt::make<rt::Timer>(1000.0, 0);
    _timer->addEventListener(rt::events::TIMER, timerToken(), &TC::onTimerHandler);
    _timer->start();
}

void TC::buildHeader() {
    _header = rt::make<rt::Sprite>();
    _header->setName("tcHeader");
    _header->graphics().beginFill(0x333333, BgAlpha);
    _header->graphics().drawRect(0, 0, _width, TITLE_HEIGHT);
    _header->graphics().endFill();
    _header->setDoubleClickEnabled(true);
    _header->addChild(label("Debug ('ctrl/shift + d' open or close it)", _width, TITLE_HEIGHT));

    _closeBtn = rt::make<rt::Sprite>();
    _closeBtn->setName("tcCloseBtn");
    // The button is 18 by 18 in a bar 20 high, which leaves a margin of 1 on the top, right and
    // bottom. At a width of 800 it spans x 781 to 799.
    _closeBtn->setPosition(_width - 19, 1);
    auto& g = _closeBtn->graphics();
    g.beginFill(0x000000, 0);  // transparent, yet it takes the click
    g.drawRect(0, 0, 18, 18);
    g.endFill();
    g.lineStyle(2, 0x222222);
    g.moveTo(6, 6);
    g.lineTo(12, 12);
    g.moveTo(12, 6);
    g.lineTo(6, 12);
    _closeBtn->setHandCursor(true);
    _header->addChild(_closeBtn);

    _header->addEventListener(rt::events::MOUSE_DOWN, dragToken(), [](rt::Event&) {
        if (_panel) _panel->startDrag();
    });
    _header->addEventListener(rt::events::MOUSE_UP, dropToken(), [](rt::Event&) {
        if (_panel) _panel->stopDrag();
    });
    _header->addEventListener(rt::events::DOUBLE_CLICK, headerDoubleClickToken(), [](rt::Event&) { toggle(); });
    _closeBtn->addEventListener(rt::events::CLICK, closeToken(), [](rt::Event&) { toggle(); });
    _panel->addChild(_header);
}

// Builds the bar without attaching it; toggle() adds it to _root when the panel leaves.
void TC::buildCollapsedBar() {
    _minBar = rt::make<rt::Sprite>();
    _minBar->setName("tcCollapsed");
    _minBar->setY(-TITLE_HEIGHT);
    _minBar->graphics().beginFill(0xAAB3FF, BgAlpha);
    _minBar->graphics().drawRect(0, 0, _width / 2, TITLE_HEIGHT);
    _minBar->graphics().endFill();
    _minBar->setDoubleClickEnabled(true);
    _minBar->addChild(label("Debug", _width / 2, TITLE_HEIGHT));
    _minBar->addEventListener(rt::events::DOUBLE_CLICK, collapsedToken(), [](rt::Event&) { toggle(); });
}

// Appends a tab whose id is its index in _tabArrNum. The name is pushed before the layout loop so
// that the loop covers the new tab too. The seventh tab gets id 6 and a total of 7, and all seven
// titles are then placed for seven.
void TC::addTab(const std::string& name) {
    const int id = static_cast<int>(_tabArrNum.size());
    _tabArrNum.push_back(name);
    // The fixed tabs are each laid out for the six of them; a later tab for the
    // new count, and every title is laid out again.
    const int total = std::max(6, id + 1);
    _tabArr[name] = rt::make<TC_Tab>(_panel, name, id, total);
    if (id >= 6) {
        for (int i = 0; i < static_cast<int>(_tabArrNum.size()); ++i) _tabArr[_tabArrNum[i]]->updateTabTitle(i, total);
    }
}

// Can be called at any time, even half built or twice, since each piece is checked before use. The
// panel and the collapsed bar are destroyed on their own because only one of them is inside _root
// at a given moment.
void TC::Destroy() {
    if (_timer) {
        _timer->stop();
        _timer->destroy();
        _timer.reset();
    }
    if (_minBar) {
        _minBar->destroy();
        _minBar.reset();
    }
    if (auto stage = _stage.lock()) stage->removeEventListener(rt::events::KEY_DOWN, toggleToken());
    for (const auto& name : _tabArrNum) {
        auto found = _tabArr.find(name);
        if (found != _tabArr.end() && found->second) found->second->destroy();
    }
    if (_header) {
        _header->destroy();
        _header.reset();
        _closeBtn.reset();
    }
    if (_panel) {
        _panel->destroy();
        _panel.reset();
    }
    _tabArr.clear();
    _tabArrNum.clear();
    _currTabName.clear();
    if (_root) {
        _root->destroy();
        _root.reset();
    }
    TcShow = false;
    TraceConsole::show = nullptr;
    _IsInstance = false;
}

void TC::reset() {
    if (_IsInstance) Destroy();
    stopWatchingAccessWord();
    _keyString.clear();
    _parent.reset();
    _stage.reset();
    _width = _height = 0;
}

// --- Opening and closing ---

bool TC::isOpen() { return _IsInstance && _panel && _root && _panel->parent() == _root.get(); }

// Keeps exactly one of panel and collapsed bar in _root, which is what isOpen() reads. The current
// tab is hidden along with the panel, so it stores its scroll position and stops rendering, yet
// goes on collecting lines while closed.
void TC::toggle() {
    if (!_IsInstance) return;
    auto current = tab(_currTabName);
    if (isOpen()) {
        _panel->setVisible(false);
        if (current) current->setVisible(false);
        _root->removeChild(_panel);
        _root->addChild(_minBar);
    } else {
        _panel->setVisible(true);
        if (current) current->setVisible(true);
        _root->addChild(_panel);
        _root->removeChild(_minBar);
    }
}

void TC::onToggleKeyHandler(rt::Event& event) {
    auto* key = dynamic_cast<rt::KeyboardEvent*>(&event);
    if (key && key->keyCode == kDKey && (key->ctrlKey || key->shiftKey)) toggle();
}

void TC::onTimerHandler(rt::Event&) { raise(); }

// Moves _root to the last child index, where it is drawn over its siblings. The timer and SHOW()
// both call this, because the game may add children above the console at any moment. With five
// children the top index is 4; if _root is already there, nothing is touched.
void TC::raise() {
    if (!_root) return;
    rt::Container* parent = _root->parent();
    if (!parent) return;
    const int top = parent->numChildren() - 1;
    if (parent->childIndex(_root) != top) parent->setChildIndex(_root, top);
}

// --- Lines and tabs ---

void TC::SHOW(const std::string& type, const std::vector<std::string>& arg) {
    if (!_IsInstance) return;
    std::string message;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        if (i > 0) message += ' ';
        message += arg[i];
    }
    int tabId = 1;  // " N/T "
    if (!type.empty()) {
        // Drops the first and last character whatever they are: "|DEBUG|" gives "DEBUG". A tag of
        // one or two characters gives the empty name, which gets a tab like any other.
        const std::string name = type.size() >= 2 ? type.substr(1, type.size() - 2) : std::string();
        if (!_tabArr.count(name)) addTab(name);
        auto& tagTab = _tabArr[name];
        tagTab->show(message);
        tabId = tagTab->id();
    } else {
        _tabArr[NT]->show(message);
    }
    // The id of the line's own tab goes along, so that ALL prints that tab's name and colour
    // instead of its own.
    _tabArr[ALL]->show(message, tabId);
    raise();
}

// Hides the other tabs before showing the chosen one. An unknown name changes nothing, so
// _currTabName keeps naming an existing tab.
void TC::onTabTitle(const std::string& name) {
    auto chosen = tab(name);
    if (!chosen) return;
    _currTabName = name;
    for (const auto& tabName : _tabArrNum) {
        if (tabName != name) _tabArr[tabName]->setVisible(false);
    }
    chosen->setVisible(true);
}

std::shared_ptr<TC_Tab> TC::tab(const std::string& name) {
    auto found = _tabArr.find(name);
    return found == _tabArr.end() ? nullptr : found->second;
}

}  // namespace mirel
