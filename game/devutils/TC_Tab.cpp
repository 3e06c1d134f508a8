/*
 * Stores the lines of one console tab as pages of HTML and shows two neighbouring pages at a time
 * in a text field. show() appends to the newest page, at the front of _recodeArr, and refresh()
 * renders page _showKey with the next older page above it. _isCheck separates a reader, whose
 * place is kept, from a view that follows the newest line; the wheel and title handlers change
 * both values. Text is rendered only while the body is shown, so hidden tabs just collect. Size,
 * page length and tab names are read from TC's static state.
 */
#include "game/devutils/TC_Tab.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "game/devutils/TC.h"
#include "runtime/system/System.h"

namespace mirel {

namespace {

constexpr std::uint32_t kColours[10] = {0xEFEFEF, 0x33FF00, 0x00CCFF, 0xFF9900, 0xFF66FF,
                                        0x99CC99, 0xCCFFCC, 0xFFFFCC, 0xFF3399, 0x6666CC};
constexpr int kClassCount = 40;
constexpr std::uint32_t kDefaultTextColour = 0x000000;

// Writes one colour rule per class, repeating the table every ten, so class 12 has the colour of
// class 2. Digits are taken from the highest four bits down, which keeps leading zeros: 0x00CCFF
// becomes "#00CCFF".
std::string makeCssText() {
    static const char* hex = "0123456789ABCDEF";
    std::string css;
    for (int k = 0; k < kClassCount; ++k) {
        const std::uint32_t c = kColours[k % 10];
        std::string colour = "#";
        for (int shift = 20; shift >= 0; shift -= 4) colour.push_back(hex[(c >> shift) & 0xF]);
        css += ".TcC" + std::to_string(k) + "{color:" + colour + ";}\n";
    }
    return css;
}

std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Class rules of the form ".name { color: #RRGGBB; }"; other rules and
// properties are passed over.
rt::StyleSheet parseCss(const std::string& css) {
    rt::StyleSheet sheet;
    std::size_t at = 0;
    while (at < css.size()) {
        const std::size_t open = css.find('{', at);
        if (open == std::string::npos) break;
        const std::size_t close = css.find('}', open);
        const std::string selector = trimmed(css.substr(at, open - at));
        const std::string body =
            css.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        at = close == std::string::npos ? css.size() : close + 1;
        if (selector.size() < 2 || selector[0] != '.') continue;
        std::size_t prop = 0;
        while (prop < body.size()) {
            std::size_t semi = body.find(';', prop);
            if (semi == std::string::npos) semi = body.size();
            const std::string declaration = body.substr(prop, semi - prop);
            prop = semi + 1;
            const std::size_t colon = declaration.find(':');
            if (colon == std::string::npos) continue;
            std::string key = trimmed(declaration.substr(0, colon));
            std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
            const std::string value = trimmed(declaration.substr(colon + 1));
            if (key != "color" || value.size() != 7 || value[0] != '#') continue;
            char* end = nullptr;
            const unsigned long rgb = std::strtoul(value.c_str() + 1, &end, 16);
            // The parse must have consumed the whole value; "#12G456" stops at the G and is
            // dropped.
            if (end == value.c_str() + 7) sheet.colours[selector.substr(1)] = static_cast<std::uint32_t>(rgb);
        }
    }
    return sheet;
}

rt::TextFormat tabFormat(std::uint32_t colour) {
    rt::TextFormat format;
    format.font = TC_Tab::defaultFont();
    format.size = 12;
    format.leading = 2;
    format.kerning = true;
    format.colour = colour;
    return format;
}

// The black outline every text of the tabs carries.
std::vector<rt::Filter> outline() {
    rt::GlowFilter glow;
    glow.colour = 0x000000;
    glow.alpha = 1;
    glow.blurX = 2;
    glow.blurY = 2;
    glow.strength = 17;
    glow.quality = 1;
    return {glow};
}

}  // namespace

std::string TC_Tab::cssText = makeCssText();

const std::string& TC_Tab::defaultFont() {
    static const std::string font = [] {
        const std::string os = rt::osName();
        if (os.find("Mac") != std::string::npos) return std::string("华文黑体");
        if (os.find("Linux") != std::string::npos) return std::string("AR PL UMing CN");
        return std::string("宋体");
    }();
    return font;
}

// Parsed at the first call and then kept, so a change of cssText after that has no effect.
const rt::StyleSheet& TC_Tab::defaultCSS() {
    static const rt::StyleSheet sheet = parseCss(cssText);
    return sheet;
}

// Class numbers without a rule, such as 40 and above with the built-in text, fall back to the
// default text colour.
std::uint32_t TC_Tab::colourOfClass(int classNumber) {
    const auto& colours = defaultCSS().colours;
    auto found = colours.find("TcC" + std::to_string(classNumber));
    return found == colours.end() ? kDefaultTextColour : found->second;
}

// Makes a message harmless to the markup around it. A single pass over the input means an inserted
// "&" is not escaped again: "a<b & c" becomes "a&lt;b &amp; c".
std::string TC_Tab::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

TC_Tab::TC_Tab(std::shared_ptr<rt::Sprite> pmc, std::string name, int id, int totalNum)
    : _pmc(pmc), _name(std::move(name)), _id(id), _totalNum(totalNum) {}

void TC_Tab::init() {
    rt::Object::init();
    // If the panel is already gone, title and body are still built but stay unattached, so the
    // other methods find their fields.
    auto pmc = _pmc.lock();

    _title = rt::make<rt::Sprite>();
    _title->setName("tcTitle" + std::to_string(_id));
    _title->setHandCursor(true);
    _titleText = rt::make<rt::TextField>();
    _titleText->setText(_name);
    _titleText->setSelectable(false);
    _titleText->setMouseEnabled(false);  // clicks go to the title
    _titleText->setFilters(outline());
    _title->addChild(_titleText);
    _title->addEventListener(rt::events::CLICK, this, &TC_Tab::onTitleClickHandler);
    updateTabTitle(_id, _totalNum);

    _body = rt::make<rt::Sprite>();
    _body->setName("tcBody" + std::to_string(_id));
    _body->setY(TC::TITLE_HEIGHT + TabTitleHeight);
    const double w = TC::_width;
    // What is left below the header bar and the row of titles; a console lower than those two gets
    // an empty body and not a negative height.
    const double h = std::max(0.0, TC::_height - TC::TITLE_HEIGHT - TabTitleHeight);
    _body->graphics().beginFill(0x333333, TC::BgAlpha);
    _body->graphics().drawRect(0, 0, w, h);
    _body->graphics().endFill();
    _text = rt::make<rt::TextField>();
    _text->setName("tcText");
    _text->setWidth(w);
    _text->setHeight(h);
    _text->setMultiline(true);
    _text->setWordWrap(true);
    _text->setSelectable(true);
    _text->setEditable(false);
    _text->setFormat(tabFormat(kDefaultTextColour));
    _text->setStyleSheet(defaultCSS());
    _text->setFilters(outline());
    _text->addEventListener(rt::events::MOUSE_WHEEL, this, &TC_Tab::onWheelHandler);
    _body->addChild(_text);
    _body->setVisible(false);

    if (pmc) {
        pmc->addChild(_title);
        pmc->addChild(_body);
    }
}

// A second call returns at once. Handlers bound to this tab come off before the objects they
// listen on are destroyed, and the cleared pointers make later calls of refresh() and setVisible()
// do nothing.
void TC_Tab::destroy() {
    if (isDestroyed()) return;
    if (_title) {
        _title->removeEventListener(rt::events::CLICK, this, &TC_Tab::onTitleClickHandler);
        _title->destroy();
    }
    if (_text) _text->removeEventListener(rt::events::MOUSE_WHEEL, this, &TC_Tab::onWheelHandler);
    if (_body) _body->destroy();
    _title.reset();
    _titleText.reset();
    _body.reset();
    _text.reset();
    rt::Object::destroy();
}

void TC_Tab::updateTabTitle(int id, int totalNum) {
    _id = id;
    _totalNum = totalNum;
    // Titles share the width equally up to maxWidth. With a width of 600 and six tabs the share is
    // 100, so id 2 starts at x 200 unless maxWidth is smaller.
    const double t = std::min(totalNum > 0 ? TC::_width / totalNum : TC::_width, maxWidth);
    _title->setPosition(id * t, TC::TITLE_HEIGHT);
    auto& g = _title->graphics();
    g.clear();
    g.beginFill(id % 2 == 0 ? 0xCCCCCC : 0x999999);
    g.drawRect(0, 0, t, TabTitleHeight);
    g.endFill();
    _titleText->setWidth(t);
    _titleText->setHeight(TabTitleHeight);
    // Class numbers run one behind tab ids, as in format(), so a title matches its lines; ids 0
    // and 1 both use class 0.
    _titleText->setFormat(tabFormat(colourOfClass(id == 0 ? 0 : id - 1)));
}

// Builds one line, with the message passed in as `separator`. For id 3 the result is "<p
// class='TcC2'>[INFO ] ...</p>". An id outside the list of tabs leaves the brackets empty.
std::string TC_Tab::format(int TcId, const std::string& separator) const {
    const auto& names = TC::_tabArrNum;
    const std::string tabName = TcId >= 0 && TcId < static_cast<int>(names.size()) ? names[TcId] : std::string();
    return "<p class='TcC" + std::to_string(TcId - 1) + "'>[" + escape(tabName) + "] " + escape(separator) + "</p>";
}

// An id of -1 stands for this tab. With MaxLine at 100, the hundredth line completes the page and
// an empty one is put in front. The test is >= because MaxLine may be lowered while a page is
// filling.
void TC_Tab::show(const std::string& string, int id) {
    _recodeArr.front() += format(id == -1 ? _id : id, string);
    if (++_recodeId >= TC::MaxLine) {
        _recodeId = 0;
        _recodeArr.emplace_front();
        // The new front page shifts every index by one, so a reader on page 1 must move to 2 to
        // keep the same text.
        if (_isCheck) ++_showKey;
    }
    refresh();
}

bool TC_Tab::atLastPosition() const { return _text->firstVisibleLine() >= _text->maxFirstVisibleLine(); }

void TC_Tab::refresh() {
    if (!_text) return;
    if (!_bodyShown) {
        // A hidden tab keeps no laid-out text; the pages in _recodeArr are enough to fill the
        // field again.
        if (!_text->text().empty() || !_text->htmlText().empty()) _text->setText("");
        return;
    }
    const auto page = static_cast<std::size_t>(_showKey);
    std::string content;
    // The higher index is the older page, so it goes first and the lines read in time order. With
    // pages of 100, the view at _showKey 0 holds 100 to 199 lines once an older page exists.
    if (page + 1 < _recodeArr.size()) content = _recodeArr[page + 1];
    if (page < _recodeArr.size()) content += _recodeArr[page];
    _text->setHtmlText(content);
    // A selection that ends before the end of the text, in a view away from the bottom, counts as
    // reading and stops the jump to the newest line.
    if (_text->selectionEnd() != _text->length() && !atLastPosition()) _isCheck = true;
    if (!_isCheck) _text->setFirstVisibleLine(_text->maxFirstVisibleLine());
}

void TC_Tab::setVisible(bool visible) {
    if (!_body) return;
    if (visible) {
        const bool wasHidden = !_bodyShown;
        // Must be set before refresh(), which fills the field only while this flag is true.
        _bodyShown = true;
        _body->setVisible(true);
        refresh();
        // Only a reader gets the old place back; a view that follows the newest
        // lines stays at its end, showing what came while it was hidden.
        if (wasHidden && _isCheck) _text->setFirstVisibleLine(_lastScrollV);
    } else {
        // Saved before refresh() empties the field, and only if the tab was shown, so that hiding
        // it twice does not replace the place with that of an empty field.
        if (_bodyShown) _lastScrollV = _text->firstVisibleLine();
        _bodyShown = false;
        _body->setVisible(false);
        refresh();
    }
}

void TC_Tab::onTitleClickHandler(rt::MouseEvent&) {
    // A click on the tab already chosen means back to the newest lines: following resumes at page
    // 0, and the call below ends in refresh(), which renders that page.
    if (TC::_currTabName == _name) {
        _isCheck = false;
        _text->setFirstVisibleLine(_text->maxFirstVisibleLine());
        _showKey = 0;
    }
    TC::onTabTitle(_name);
}

// Runs before the wheel's own scrolling of the text.
void TC_Tab::onWheelHandler(rt::MouseEvent&) {
    const int pages = static_cast<int>(_recodeArr.size());
    if (_text->firstVisibleLine() <= 2) {
        // The limit is pages - 2 because refresh() also shows the page after _showKey: of five
        // pages, 3 is the last start and shows 3 and 4. With one or two pages the result is 0 and
        // nothing moves.
        const int older = std::max(0, std::min(_showKey + 1, pages - 2));
        if (older > _showKey) {
            _showKey = older;
            refresh();
            // An older page now stands above the text, so the view moves down by one page of lines
            // to stay near the same place. This counts one display line per message; wrapped
            // messages shift it.
            _text->setFirstVisibleLine(_text->firstVisibleLine() + TC::MaxLine);
        }
    }
    if (atLastPosition()) {
        _isCheck = false;
        // At the bottom the view steps one page towards the newest, stopping at 0. The oldest page
        // shown drops out at the top, hence the move up by MaxLine afterwards.
        const int newer = std::max(_showKey - 1, 0);
        if (newer < _showKey) {
            _showKey = newer;
            refresh();
            _text->setFirstVisibleLine(_text->firstVisibleLine() - TC::MaxLine);
        }
    } else {
        _isCheck = true;
    }
}

}  // namespace mirel
