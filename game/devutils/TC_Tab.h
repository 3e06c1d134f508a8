#pragma once
// One tab of the developer console: its title (a button in the row of titles)
// and its body (a half-transparent panel holding a text view). The tab keeps
// every line it received, in pages of TC::MaxLine lines, page 0 the newest; the
// view shows at most two pages: page _showKey + 1 above page _showKey.
//
// Reading mode (_isCheck): the user scrolled back to older lines, so the view
// stops following new ones. Wheeling at the top of the view brings in an older
// page; wheeling at its bottom gives a newer one back and ends reading mode;
// clicking the title of the tab being shown returns to the newest lines.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "game/IDestroyable.h"
#include "runtime/core/Object.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"

namespace mirel {

class TC;

class TC_Tab : public rt::Object, public IDestroyable {
public:
    // --- Shared by all tabs ---
    static constexpr double TabTitleHeight = 20;
    // The widest a title gets.
    static inline double maxWidth = 80;
    // The forty colour classes TcC0 … TcC39 of the tabs' lines.
    static std::string cssText;
    // The font of every text of the tabs, chosen once by the operating system.
    [[nodiscard]] static const std::string& defaultFont();
    // The style sheet made from cssText at first use.
    [[nodiscard]] static const rt::StyleSheet& defaultCSS();
    // The colour a class gives (the text's default, black, for a class it lacks).
    [[nodiscard]] static std::uint32_t colourOfClass(int classNumber);
    // Text as it may stand inside the tabs' markup: & < > " ' written as entities,
    // so a logged line shows as it was written and never changes the console.
    [[nodiscard]] static std::string escape(std::string_view text);

    // `pmc` is the console's panel; the title is laid out for `totalNum` tabs.
    TC_Tab(std::shared_ptr<rt::Sprite> pmc, std::string name, int id, int totalNum);
    void init() override;
    void destroy() override;

    // Appends one line; −1 stands for this tab's own index. The line carries the
    // name and colour of the tab with index `id`.
    void show(const std::string& string, int id = -1);
    // The stored form of a line: a paragraph of colour class TcC(TcId − 1)
    // reading "[" + name of tab TcId + "] " + the message. The second argument
    // is the message.
    [[nodiscard]] std::string format(int TcId, const std::string& separator = "\n") const;

    // Shows or hides the body. A hidden body holds no text; shown again, it
    // refreshes, and only in reading mode gets back the scroll position it had:
    // a view that follows the newest lines comes back at its end, with the
    // lines that came while it was hidden in view. This is on purpose.
    void setVisible(bool visible);
    [[nodiscard]] bool bodyShown() const { return _bodyShown; }

    // Writing changes only the stored name: the title and the console's table of
    // tabs keep the old one.
    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // --- State, as the console and its tests see it ---
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] std::size_t pageCount() const { return _recodeArr.size(); }
    [[nodiscard]] int showKey() const { return _showKey; }
    [[nodiscard]] bool isReading() const { return _isCheck; }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& title() const { return _title; }
    [[nodiscard]] const std::shared_ptr<rt::TextField>& titleText() const { return _titleText; }
    [[nodiscard]] const std::shared_ptr<rt::Sprite>& body() const { return _body; }
    [[nodiscard]] const std::shared_ptr<rt::TextField>& textView() const { return _text; }

private:
    friend class TC;

    // Sets the index and lays the title out for `totalNum` tabs.
    void updateTabTitle(int id, int totalNum);
    // The view shows the pages in view (or nothing while the body is hidden).
    void refresh();
    [[nodiscard]] bool atLastPosition() const;

    void onTitleClickHandler(rt::MouseEvent& event);
    void onWheelHandler(rt::MouseEvent& event);

    std::weak_ptr<rt::Sprite> _pmc;
    std::string _name;
    int _id;
    int _totalNum;

    std::shared_ptr<rt::Sprite> _title;
    std::shared_ptr<rt::TextField> _titleText;
    std::shared_ptr<rt::Sprite> _body;
    std::shared_ptr<rt::TextField> _text;

    std::deque<std::string> _recodeArr{std::string()};  // never empty; front is page 0
    int _recodeId = 0;                                  // lines in page 0
    int _showKey = 0;                                   // the page shown at the bottom of the view
    bool _isCheck = false;                              // reading mode
    bool _bodyShown = false;
    int _lastScrollV = 1;  // the first visible line when the body was hidden
};

}  // namespace mirel
