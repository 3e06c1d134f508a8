#pragma once
// The developer console: a half-transparent log viewer over the game that shows
// every Trace line logged after its start, filed into tabs by tag, and keeps
// them all for the whole run.
//
//   TC::InitTC(gameMc, 0, 0, false, isDebug);
//
// A release build waits for the access word typed and followed by Enter (any
// case), and has no console when the word is empty; a debug build starts at
// once, closed. Once started, Ctrl+D or Shift+D
// opens and closes it; the close button and a double click on the header bar do
// too, and the panel is dragged by its header bar.
//
// Tabs, in order: "ALL" (every line, with the name and colour of its own tab),
// " N/T " (untagged lines), "DEBUG", "INFO " (with a trailing blank), "ERROR",
// "FATAL", then one per tag as it first turns up: the printed tag less one bar
// at each end ("|MFW|" files under "MFW").
//
// Everything is static; the console exists from its start on.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/IDestroyable.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Event.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace mirel {

class TC_Tab;

class TC : public IDestroyable {
public:
    // --- Tab names ---
    static inline const std::string ALL = "ALL";
    static inline const std::string NT = " N/T ";
    static inline const std::string DEBUG = "DEBUG";
    static inline const std::string INFO = "INFO ";
    static inline const std::string ERROR = "ERROR";
    static inline const std::string FATAL = "FATAL";

    // The access word, a setting of the build (MARVESTA_CONSOLE_WORD); compared
    // without regard to case. An empty word means no console in a release build.
    static std::string MIREL_DEBUG;
    // The height of the header bar, the row of titles and the collapsed bar.
    static constexpr double TITLE_HEIGHT = 20;

    // Read when used, so a change applies from then on.
    static inline double BgAlpha = 0.5;  // opacity of every background
    static inline int MaxLine = 100;     // lines per page of a tab

    // Sets the console up on `pmc`, which must be on the stage (otherwise
    // nothing happens). A width or height of 0 stands for the stage's. With
    // isDebug the console starts at once, open when startOpen; otherwise it
    // waits for the access word and then starts open (with no word, it never
    // waits and never starts).
    static void InitTC(const std::shared_ptr<rt::Container>& pmc, double width = 0, double height = 0,
                       bool startOpen = false, bool isDebug = false);
    // Files one logged line: `type` is the printed tag ("" when untagged), `arg`
    // the message parts, joined here with blanks. Nothing before the start.
    static void SHOW(const std::string& type, const std::vector<std::string>& arg);
    // Makes the tab `name` the current one (a click on its title).
    static void onTabTitle(const std::string& name);
    // Takes the console down (the start does, when a console is already up).
    static void Destroy();

    // No instance is ever made; this is here for the ownership rule.
    void destroy() override {}

    // --- State ---
    [[nodiscard]] static bool isStarted() { return _IsInstance; }
    // Whether the panel is shown (false before the start).
    [[nodiscard]] static bool isOpen();
    // Whether the access word is being awaited.
    [[nodiscard]] static bool isWaitingForWord() { return _waitingForWord; }
    // The tab of that name, or null.
    [[nodiscard]] static std::shared_ptr<TC_Tab> tab(const std::string& name);
    // In tab order; a tab's index is its place here.
    [[nodiscard]] static const std::vector<std::string>& tabNames() { return _tabArrNum; }
    [[nodiscard]] static const std::string& currentTabName() { return _currTabName; }
    [[nodiscard]] static double width() { return _width; }
    [[nodiscard]] static double height() { return _height; }
    // The console's pieces (null before the start).
    [[nodiscard]] static const std::shared_ptr<rt::Sprite>& consoleRoot() { return _root; }
    [[nodiscard]] static const std::shared_ptr<rt::Sprite>& panel() { return _panel; }
    [[nodiscard]] static const std::shared_ptr<rt::Sprite>& headerBar() { return _header; }
    [[nodiscard]] static const std::shared_ptr<rt::Sprite>& closeButton() { return _closeBtn; }
    [[nodiscard]] static const std::shared_ptr<rt::Sprite>& collapsedBar() { return _minBar; }

    // Tests: takes the console down, stops waiting for the word and forgets the
    // container, as before the first set-up.
    static void reset();

private:
    friend class TC_Tab;
    TC() = default;

    static void start(bool startOpen);
    static void toggle();
    static void buildHeader();
    static void buildCollapsedBar();
    static void addTab(const std::string& name);
    static void raise();
    static void watchAccessWord();
    static void stopWatchingAccessWord();

    static void onAccessKeyHandler(rt::Event& event);
    static void onToggleKeyHandler(rt::Event& event);
    static void onTimerHandler(rt::Event& event);

    static inline std::weak_ptr<rt::Container> _parent;
    static inline std::weak_ptr<rt::Stage> _stage;  // where the key watchers listen
    static inline double _width = 0;
    static inline double _height = 0;
    static inline std::u32string _keyString;  // the last characters typed, at most the word's length
    static inline bool _waitingForWord = false;

    static inline std::shared_ptr<rt::Sprite> _root;   // on the parent, kept on top of it
    static inline std::shared_ptr<rt::Sprite> _panel;  // the open console; in _root only while open
    static inline std::shared_ptr<rt::Sprite> _header;
    static inline std::shared_ptr<rt::Sprite> _closeBtn;
    static inline std::shared_ptr<rt::Sprite> _minBar;  // in _root only while closed
    static inline std::map<std::string, std::shared_ptr<TC_Tab>> _tabArr;
    static inline std::vector<std::string> _tabArrNum;
    static inline std::string _currTabName;
    static inline std::shared_ptr<rt::Timer> _timer;
    static inline bool _IsInstance = false;

    static constexpr const char* VERSION = "v1.20.201110211527";
};

}  // namespace mirel
