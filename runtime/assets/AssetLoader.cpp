/*
 * Turns a folder of JSON files into the contents of one AssetLibrary, or throws at a fault.
 * AssetLoader::run() parses the files, decodes the pictures they name, reads the shared tables of
 * all files, then reads the symbols through a SymbolReader, and last checks how symbols refer to
 * each other before publishing them. The order matters: a child looks up drawings, bitmaps and
 * formats in tables already filled, while a symbol it shows may come later and is checked at the
 * end. SVG goes to a DrawingChecker, which works on helper threads while the reading goes on, yet
 * faults come out in reading order.
 */
#include "runtime/assets/AssetLoader.h"

#include <cairo.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

#include "runtime/audio/LazyPcm.h"
#include "runtime/audio/Synth.h"
#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Error.h"

namespace rt {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A span or range running to the symbol's last frame, fixed once the frame count is known.
constexpr int kToEnd = -1;
// The most frames a clip may have, however a frame number is written (a number,
// a text, a range, a label list by frame): every frame costs memory at load.
constexpr std::int64_t kMaxFrames = 100000;
// The deepest nesting of lists and maps an asset file may have.
constexpr std::size_t kMaxJsonDepth = 256;
// Drawings are checked on up to this many threads (more only wait on one
// another in librsvg's and the allocator's locks).
constexpr std::size_t kMaxCheckThreads = 4;

// Sounds up to this long (the effects) are rendered ahead by the window's
// sound worker; longer ones (the music) when first played.
constexpr double kLongestSoundRenderedAheadMs = 5000;

std::string q(const std::string& s) { return "\"" + s + "\""; }

// Runs job(0) … job(count - 1) on this thread and up to kMaxCheckThreads - 1
// helpers, each index once; returns when all are done. The jobs catch their
// own faults.
void sideBySide(std::size_t count, const std::function<void(std::size_t)>& job) {
    // Hands out the indices. The atomic increment gives an index to one thread alone, so the jobs
    // need no lock as long as each writes to a slot of its own.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    // This thread counts as a worker, hence the minus ones: with 8 hardware threads and 3 jobs,
    // the smallest of 7, 3 and 2 gives 2 helpers. hardware_concurrency() may answer 0 when it does
    // not know; max() turns that into no helpers.
    const std::size_t helpers = std::min<std::size_t>(
        {std::max(1u, std::thread::hardware_concurrency()) - 1, kMaxCheckThreads - 1, count > 0 ? count - 1 : 0});
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: the ones there do the work
        }
    }
    // This thread works too, so the jobs get done even when no helper could be started.
    work();
    // The helpers use locals of this call by reference, so they must be joined before it returns.
    for (auto& thread : threads) thread.join();
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isDigits(const std::string& s) {
    // std::isdigit needs a value in the range of unsigned char, and a plain char can be negative
    // for bytes outside ASCII. Empty text is no number, nor is text with a sign.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A whole number written as digits, however many: one too big to hold comes
// back as the largest value, so that every cap refuses it as too big.
std::optional<std::int64_t> parseWhole(const std::string& s) {
    if (!isDigits(s)) return std::nullopt;
    std::int64_t n = 0;
    for (const char c : s) {
        // Tested before the multiplication, so that n * 10 + 9 still fits. A longer number is
        // answered with the largest value at once, without looking at its remaining digits.
        if (n > (std::numeric_limits<std::int64_t>::max() - 9) / 10) return std::numeric_limits<std::int64_t>::max();
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string notAFrame(std::int64_t n) {
    return "frame " + std::to_string(n) + " is not a frame (frames count from 1 to " + std::to_string(kMaxFrames) + ")";
}

// Whether an SVG string is a whole document rather than elements to wrap.
bool isSvgDocument(const std::string& text) {
    // Leading blanks are skipped; text of nothing but blanks counts as a snippet.
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return false;
    return text.compare(start, 4, "<svg") == 0 || text.compare(start, 5, "<?xml") == 0 ||
           text.compare(start, 4, "<!--") == 0 || text.compare(start, 9, "<!DOCTYPE") == 0;
}

// Left unchecked: the loader checks it with the others (AssetLoader::checkDrawings).
std::shared_ptr<SvgDrawing> makeDrawing(const std::string& id, const std::string& text) {
    if (isSvgDocument(text)) return SvgDrawing::fromSvg(id, text, false);
    return SvgDrawing::fromSnippet(id, text, false);
}

// Where a fault is: the prefix of its message ("file.json: symbol \"X\": ").
struct Where {
    std::string prefix;
    [[noreturn]] void fail(const std::string& what) const { throw Error(prefix + what); }
};

// Unknown fields are refused, so a typo never goes unnoticed.
void checkKeys(const json& object, std::initializer_list<const char*> allowed, const std::string& what,
               const Where& where) {
    for (const auto& [key, value] : object.items()) {
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
            where.fail(what + " has an unknown field " + q(key));
    }
}

// Limits of the numbers that size and place things: far beyond any art, low
// enough that what they build stays drawable (text is laid out in whole
// fractions of a pixel held in an int; a huge glyph or scale would be
// rasterised at that size).
constexpr double kMaxPosition = 1e6;   // x, y
constexpr double kMaxScale = 1000;     // scale, scaleX, scaleY
constexpr double kMaxTextSize = 1000;  // a format's size and leading
constexpr double kMaxTextBox = 1e5;    // a text box's width and height

// A stream writes the limits briefly, as "1000" or "1e+06", where std::to_string would add six
// decimals.
std::string plainNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// A number, within ±limit when one is given.
double number(const json& j, const std::string& what, const Where& where,
              double limit = std::numeric_limits<double>::infinity()) {
    if (!j.is_number()) where.fail(what + " must be a number, not " + j.type_name());
    const double v = j.get<double>();
    // Written as a negation so that a NaN, which fails both comparisons, is refused too. Without a
    // limit the bounds are infinite and a finite number passes.
    if (!(v >= -limit && v <= limit))
        where.fail(what + " must be a number from " + plainNumber(-limit) + " to " + plainNumber(limit) + ", not " +
                   j.dump());
    return v;
}

bool boolean(const json& j, const std::string& what, const Where& where) {
    if (!j.is_boolean()) where.fail(what + " must be true or false, not " + j.type_name());
    return j.get<bool>();
}

std::string text(const json& j, const std::string& what, const Where& where) {
    if (!j.is_string()) where.fail(what + " must be a string, not " + j.type_name());
    return j.get<std::string>();
}

// SVG text: a string, or a list of strings (one element a line, for long drawings).
std::string svgText(const json& j, const std::string& what, const Where& where) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_array()) where.fail(what + " must be SVG text or a list of lines of SVG text");
    // The newline after each line keeps the end of one from running into the start of the next. An
    // empty list gives empty text.
    std::string joined;
    for (const auto& line : j) {
        joined += text(line, what + " line", where);
        joined += '\n';
    }
    return joined;
}

// Gives a copy of a shared format, or one read from an object whose absent fields keep the
// defaults of TextFormat. The map holds the formats read so far, so one shared format can name
// another only if that one was read earlier.
TextFormat readFormat(const json& j, const std::string& what, const std::map<std::string, TextFormat>& shared,
                      const Where& where) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        auto found = shared.find(name);
        if (found == shared.end()) where.fail(what + " names the unknown format " + q(name));
        return found->second;
    }
    if (!j.is_object()) where.fail(what + " must be a format object or the name of a shared format");
    checkKeys(j, {"font", "size", "bold", "colour", "leading", "kerning", "align"}, what, where);
    TextFormat f;
    if (j.contains("font")) f.font = text(j["font"], what + ".font", where);
    if (j.contains("size")) {
        f.size = number(j["size"], what + ".size", where, kMaxTextSize);
        // number() lets through anything from -kMaxTextSize up, so zero and negative sizes are
        // refused here. Leading has no such check and may be negative.
        if (!(f.size > 0)) where.fail(what + ".size must be above 0");
    }
    if (j.contains("bold")) f.bold = boolean(j["bold"], what + ".bold", where);
    if (j.contains("leading")) f.leading = number(j["leading"], what + ".leading", where, kMaxTextSize);
    if (j.contains("kerning")) f.kerning = boolean(j["kerning"], what + ".kerning", where);
    if (j.contains("colour")) {
        const json& c = j["colour"];
        if (c.is_number_unsigned() || c.is_number_integer()) {
            // An unsigned number too big for 64 signed bits turns negative here, so the range
            // check below refuses it as well.
            const auto v = c.get<std::int64_t>();
            if (v < 0 || v > 0xFFFFFF) where.fail(what + ".colour is not a colour");
            f.colour = static_cast<std::uint32_t>(v);
        } else {
            // Anything but a whole number or a string becomes empty text, which the length check
            // refuses with the same message.
            const std::string s = c.is_string() ? c.get<std::string>() : std::string();
            if (s.size() != 7 || s[0] != '#' ||
                !std::all_of(s.begin() + 1, s.end(), [](unsigned char ch) { return std::isxdigit(ch) != 0; }))
                where.fail(what + ".colour must be \"#rrggbb\"");
            // Exactly six hex digits are left after the check, so stoul cannot throw. "#ff8000"
            // gives 0xFF8000, the same colour as the number 16744448.
            f.colour = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        }
    }
    if (j.contains("align")) {
        const std::string a = text(j["align"], what + ".align", where);
        if (a == "left") f.align = TextAlign::Left;
        else if (a == "center") f.align = TextAlign::Center;
        else if (a == "right") f.align = TextAlign::Right;
        else where.fail(what + ".align must be \"left\", \"center\" or \"right\"");
    }
    return f;
}

// The parse error's own text, without the library's bracketed tag.
std::string parseErrorText(const std::exception& e) {
    std::string text = e.what();
    // The tag looks like "[json.exception.parse_error.101] " and is cut together with the space
    // after the bracket. A message without one is left as it is.
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

// "symbol \"X\": " for a path inside one of the file's tables, else "".
std::string contextOf(const std::vector<std::string>& path) {
    // The path holds the keys from the top of the file inwards: "symbols", "hero", "children"
    // gives: symbol "hero": . A shorter path points at no definition and gives no prefix.
    if (path.size() < 2) return {};
    static const std::map<std::string, std::string> tables{{"symbols", "symbol"},
                                                           {"drawings", "drawing"},
                                                           {"bitmaps", "bitmap"},
                                                           {"sounds", "sound"},
                                                           {"formats", "format"}};
    auto table = tables.find(path[0]);
    if (table == tables.end()) return {};
    return table->second + " " + q(path[1]) + ": ";
}

// The bytes of an asset file, or none with what is wrong in `fault` ("is
// missing", "is a directory", …). Only a regular file is read: it is opened
// without blocking and checked before reading, so a named pipe or a device in
// its place is refused rather than waited on or read for ever.
std::optional<std::string> readAssetFile(const fs::path& path, std::string& fault) {
    // O_NONBLOCK keeps the opening of a named pipe from waiting for a writer, and O_NOCTTY keeps a
    // terminal from becoming the process's controlling one. O_CLOEXEC stops the descriptor from
    // leaking into programs started meanwhile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        fault = errno == ENOENT || errno == ENOTDIR ? "is missing"
                                                    : "cannot be read (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    // Closes the descriptor on each of the returns below, the failing ones included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    // Asks about the open descriptor, not the path, so what is checked is what is read even if the
    // path is replaced in between.
    if (::fstat(fd, &st) != 0) {
        fault = "cannot be read (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    if (S_ISDIR(st.st_mode)) {
        fault = "is a directory, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        fault = S_ISFIFO(st.st_mode) ? "is a named pipe, not a file" : "is not a regular file";
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        // Reads on to the end of the file instead of relying on the size fstat gave, which may
        // change during the reading.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal came before any byte was read, so asking again loses nothing.
            if (errno == EINTR) continue;
            fault = "cannot be read (" + std::string(std::strerror(errno)) + ")";
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Turns a JSON scalar into a parameter value. Null, lists and objects set ok to false, and the
// value returned then has no meaning, so a caller must look at ok first.
Value toValue(const json& j, bool& ok) {
    ok = true;
    if (j.is_boolean()) return j.get<bool>();
    // Asked before is_number_integer(), which is true of unsigned numbers as well. One beyond the
    // signed range, such as 9223372036854775808, becomes a double instead of wrapping round to a
    // negative number.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<double>(u);
        return static_cast<std::int64_t>(u);
    }
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number_float()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    ok = false;
    return false;
}

// The largest picture a bitmap may be: its pixels are held twice at load.
constexpr std::uint32_t kMaxBitmapSide = 8192;
// This is 16777216 pixels: 4096 x 4096 or 8192 x 2048 just fits, while 8192 x 8192 is refused
// although each side is within its own limit.
constexpr std::uint64_t kMaxBitmapPixels = std::uint64_t{16} << 20;

// Straight-alpha 0xAARRGGBB pixels of a PNG, or none with the reason in fault.
// The size in the picture's header is checked before anything is decoded.
std::shared_ptr<BitmapData> readPng(const fs::path& path, std::string& fault) {
    const auto bytes = readAssetFile(path, fault);
    if (!bytes) return nullptr;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // A PNG starts with 8 signature bytes, then the first chunk's length, its type IHDR at byte
    // 12, the width at 16 and the height at 20. So 24 bytes must be there before the two sizes are
    // taken.
    if (bytes->size() < 24 || std::memcmp(bytes->data(), kSignature, 8) != 0 || bytes->compare(12, 4, "IHDR") != 0) {
        fault = "cannot be read (not a PNG picture)";
        return nullptr;
    }
    auto bigEndian = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The most significant byte comes first: 00 00 01 40 gives 320. The cast keeps a byte of
        // 0x80 or more from being sign-extended over the others.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>((*bytes)[at + i]);
        return v;
    };
    const std::uint32_t headerWidth = bigEndian(16), headerHeight = bigEndian(20);
    if (headerWidth > kMaxBitmapSide || headerHeight > kMaxBitmapSide ||
        std::uint64_t{headerWidth} * headerHeight > kMaxBitmapPixels) {
        fault = "is " + std::to_string(headerWidth) + " x " + std::to_string(headerHeight) +
                " pixels, larger than a bitmap may be (" + std::to_string(kMaxBitmapSide) + " a side, " +
                std::to_string(kMaxBitmapPixels) + " pixels)";
        return nullptr;
    }
    // Feeds cairo from the bytes already in memory, so the picture decoded is the one whose header
    // was measured, and the file is not opened again.
    struct Reader {
        const std::string* bytes;
        std::size_t at = 0;
    } reader{&*bytes};
    cairo_surface_t* png = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* data, unsigned int length) {
            auto* r = static_cast<Reader*>(closure);
            // Compares with what is left rather than adding to the position. A picture that is cut
            // short thus ends in a cairo error status, not in a copy past the buffer.
            if (r->bytes->size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
            std::memcpy(data, r->bytes->data() + r->at, length);
            r->at += length;
            return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    // On failure cairo returns a surface in an error state, not null. So the status has to be
    // asked, and the surface still has to be destroyed.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        fault = std::string("cannot be read (") + cairo_status_to_string(cairo_surface_status(png)) + ")";
        cairo_surface_destroy(png);
        return nullptr;
    }
    const int width = cairo_image_surface_get_width(png);
    const int height = cairo_image_surface_get_height(png);
    // cairo uses RGB24 for a picture without transparency; its pixels get alpha 255 below.
    const bool transparent = cairo_image_surface_get_format(png) != CAIRO_FORMAT_RGB24;

    // Painting onto an ARGB32 surface gives one pixel layout whatever the PNG's.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(argb);
    // SOURCE replaces the target's pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(png);
    // cairo may hold drawing back; it must be finished before the pixels are read directly.
    cairo_surface_flush(argb);

    auto data = make<BitmapData>(width, height, transparent, 0);
    const unsigned char* pixels = cairo_image_surface_get_data(argb);
    const int stride = cairo_image_surface_get_stride(argb);
    for (int y = 0; y < data->height(); ++y) {
        // Rows lie stride bytes apart, which may be more than width * 4, so the offset is counted
        // in bytes before the cast.
        const auto* in = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* out = data->mutableRow(y);
        for (int x = 0; x < data->width(); ++x) {
            const std::uint32_t p = in[x];
            const std::uint32_t a = transparent ? p >> 24 : 0xFF;
            // Nothing of the colour is left to recover in a fully transparent pixel, and the
            // division below would be by zero.
            if (a == 0) {
                out[x] = 0;
                continue;
            }
            // ARGB32 holds colours multiplied by their alpha; this divides it out again, rounded
            // to the nearest. With a = 128 and c = 64: (64 * 255 + 64) / 128 = 128. The cap keeps
            // a channel from spilling into its neighbour.
            auto channel = [&](int shift) {
                const std::uint32_t c = (p >> shift) & 0xFF;
                return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
            };
            out[x] = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
        }
    }
    data->touch();
    cairo_surface_destroy(argb);
    return data;
}

}  // namespace

// --- Reading one symbol ---

class SymbolReader {
public:
    // Keeps references to the loader, the file and the definition, which must outlive the reader;
    // readSymbols() uses it as a temporary for one symbol. where_ is built from file_ and name_,
    // so those members must stay declared before it.
    SymbolReader(AssetLoader& loader, const AssetLoader::SourceFile& file, std::string name, const json& def)
        : loader_(loader),
          file_(file),
          name_(std::move(name)),
          def_(def),
          where_{file_.name + ": symbol " + q(name_) + ": "} {}

    Symbol read();

private:
    // An action as read, before the symbol's frame count is known. read() spreads it over its
    // frames later and settles which one wins; the key is kept for the message when two collide.
    struct PendingAction {
        int first = 1, last = 1;  // last may be kToEnd
        int rank = 0;             // 0 every frame, 1 a range, 2 one frame: a higher rank replaces
        FrameAction action;
        std::string key;
    };

    [[noreturn]] void fail(const std::string& what) const { where_.fail(what); }

    // Remembers the highest frame mentioned anywhere in the symbol. That becomes its length when
    // "frames" is absent, and is checked against it when given.
    int note(int frame) {
        maxFrame_ = std::max(maxFrame_, frame);
        return frame;
    }
    // Works only after readLabels() has filled the table, which is why read() takes the labels
    // before actions and children. A label's frame was noted there already.
    int labelFrame(const std::string& label, const std::string& what) const {
        auto found = labelFrames_.find(label);
        if (found == labelFrames_.end()) fail(what + " names the missing label " + q(label));
        return found->second;
    }
    // A frame number (1 …) or a label.
    int frameRef(const json& j, const std::string& what);
    // A frame span: a number, "a-b", "a-" (to the last frame), [a, b] of numbers
    // or labels, or a label (its stretch up to the next label).
    std::pair<int, int> span(const json& j, const std::string& what);
    void readLabels(const json& j);
    void readActions(const json& j);
    FrameAction readAction(const json& j, const std::string& what);
    Layer readLayer(const json& children, std::string layerName);
    Placement readPlacement(const json& j);
    Keyframe readPose(const json& j, Keyframe base, const std::string& what) const;
    TextFieldSpec readText(const json& j, const std::string& what) const;
    // These three members hide the free functions of the same names, hence the rt:: in front, and
    // add where_ so that a message names file and symbol.
    double number(const json& j, const std::string& what,
                  double limit = std::numeric_limits<double>::infinity()) const {
        return rt::number(j, what, where_, limit);
    }
    bool boolean(const json& j, const std::string& what) const { return rt::boolean(j, what, where_); }
    std::string text(const json& j, const std::string& what) const { return rt::text(j, what, where_); }

    AssetLoader& loader_;
    const AssetLoader::SourceFile& file_;
    std::string name_;
    const json& def_;
    Where where_;
    SymbolKind kind_ = SymbolKind::Clip;
    // The same labels twice: by name for lookups, and in labels_ sorted by frame, which span()
    // needs to find the next label.
    std::map<std::string, int> labelFrames_;
    std::vector<FrameLabel> labels_;
    std::vector<PendingAction> actions_;
    // Starts at 1, so a symbol that mentions no frame has one.
    int maxFrame_ = 1;
    // Counts children through all layers of the symbol, so that an ordinal is unique within it.
    int placementCount_ = 0;
};

int SymbolReader::frameRef(const json& j, const std::string& what) {
    std::optional<std::int64_t> n;
    if (j.is_number_unsigned()) {
        // A number beyond the limit is replaced by one just above it before it is narrowed, so
        // that it cannot wrap to a valid or negative frame. The message then shows 100001, not the
        // number in the file.
        n = j.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxFrames) ? kMaxFrames + 1 : j.get<std::int64_t>();
    } else if (j.is_number_integer()) {
        n = j.get<std::int64_t>();
    } else if (j.is_string()) {
        // Digits are tried first: "12" means frame 12, and only other text is looked up as a
        // label. Digits too many to hold come back as the largest value and fail the range check.
        n = parseWhole(j.get<std::string>());
        if (!n) return labelFrame(j.get<std::string>(), what);
    } else {
        fail(what + " must be a frame number or a label, not " + j.type_name());
    }
    if (*n < 1 || *n > kMaxFrames) fail(what + ": " + notAFrame(*n));
    return note(static_cast<int>(*n));
}

std::pair<int, int> SymbolReader::span(const json& j, const std::string& what) {
    if (j.is_array()) {
        if (j.size() != 2) fail(what + ": a frame range is [first, last]");
        // Each end may be a number or a label. Both are resolved to frames before the order is
        // compared; equal ends give a span of one frame.
        const int first = frameRef(j[0], what);
        const int last = frameRef(j[1], what);
        if (last < first)
            fail(what + ": frames " + std::to_string(first) + "-" + std::to_string(last) + " run backwards");
        return {first, last};
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const auto dash = s.find('-');
        // A dash makes a range only when digits stand before it, so a label such as "walk-left" is
        // still taken as a label.
        if (dash != std::string::npos && dash > 0 && parseWhole(s.substr(0, dash))) {
            const int first = frameRef(s.substr(0, dash), what);
            const std::string tail = s.substr(dash + 1);
            // "5-" starts at 5 and stays open, since the symbol's length is not known yet; read()
            // puts the last frame in.
            if (tail.empty()) return {first, kToEnd};
            if (!parseWhole(tail)) fail(what + ": " + q(s) + " is not a frame range");
            const int last = frameRef(tail, what);
            if (last < first) fail(what + ": frames " + s + " run backwards");
            return {first, last};
        }
        if (!parseWhole(s)) {
            // A label's stretch: from its frame up to the next label, or to the end.
            const int first = labelFrame(s, what);
            int last = kToEnd;
            // labels_ is sorted, so the first one beyond `first` is the next. With "walk" on 1 and
            // "jump" on 10, "walk" gives 1 to 9 and "jump" runs from 10 to the end.
            for (const auto& l : labels_)
                if (l.frame > first) {
                    last = l.frame - 1;
                    break;
                }
            return {first, last};
        }
    }
    const int frame = frameRef(j, what);
    return {frame, frame};
}

void SymbolReader::readLabels(const json& j) {
    // Both forms of the table go through here, so both keep the same rule: a label is on one
    // frame, and a frame has at most one label.
    auto add = [&](const std::string& label, int frame) {
        if (label.empty()) fail("a label on frame " + std::to_string(frame) + " is empty");
        if (labelFrames_.count(label)) fail("label " + q(label) + " is on two frames");
        for (const auto& l : labels_)
            if (l.frame == frame)
                fail("frame " + std::to_string(frame) + " has two labels, " + q(l.name) + " and " + q(label));
        labelFrames_[label] = frame;
        labels_.push_back({label, note(frame)});
    };
    if (j.is_array()) {
        // Frame by frame from 1; null leaves a frame without a label.
        int frame = 0;
        for (const auto& item : j) {
            ++frame;
            // Skipped before the frame is noted, so trailing nulls do not lengthen the symbol: a
            // label followed by two nulls still mentions only frame 1.
            if (item.is_null()) continue;
            if (frame > kMaxFrames) fail("labels[" + std::to_string(frame - 1) + "]: " + notAFrame(frame));
            add(text(item, "labels[" + std::to_string(frame - 1) + "]"), frame);
        }
    } else if (j.is_object()) {
        for (const auto& [label, frame] : j.items()) {
            if (!frame.is_number_integer() && !frame.is_number_unsigned())
                fail("label " + q(label) + " must be given a frame number");
            // As in frameRef(), an unsigned number over the limit is replaced by one just above
            // it, so the conversion cannot wrap.
            const auto n =
                frame.is_number_unsigned() && frame.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxFrames)
                    ? kMaxFrames + 1
                    : frame.get<std::int64_t>();
            if (n < 1 || n > kMaxFrames) fail("label " + q(label) + ": " + notAFrame(n));
            add(label, static_cast<int>(n));
        }
    } else {
        fail("labels must be an object of label: frame or a list of labels by frame");
    }
    // An object's entries come in the order of their names, not of their frames, so they have to
    // be sorted before span() searches them.
    std::sort(labels_.begin(), labels_.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
}

FrameAction SymbolReader::readAction(const json& j, const std::string& what) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "stop") return FrameAction::stop();
        if (s == "play") return FrameAction::play();
        fail(what + ": unknown action " + q(s) + " (stop, play, {\"stopAt\": …} or {\"playFrom\": …})");
    }
    if (j.is_object() && j.size() == 1) {
        const std::string kind = j.begin().key();
        const json& target = j.begin().value();
        if (kind != "stopAt" && kind != "playFrom")
            fail(what + ": unknown action " + q(kind) + " (stop, play, {\"stopAt\": …} or {\"playFrom\": …})");
        // Holds a frame number or a label. A label is checked now but kept as text in the action;
        // digits in quotes count as a number.
        std::variant<int, std::string> to = 1;
        if (target.is_string() && !parseWhole(target.get<std::string>())) {
            const std::string label = target.get<std::string>();
            (void)labelFrame(label, what);
            to = label;
        } else {
            // frameRef() notes the target too: in a symbol without "frames", {"playFrom": 40}
            // makes it at least 40 frames long.
            to = frameRef(target, what);
        }
        return kind == "stopAt" ? FrameAction::stopAt(to) : FrameAction::playFrom(to);
    }
    fail(what + ": an action is \"stop\", \"play\", {\"stopAt\": frame or label} or {\"playFrom\": frame or label}");
}

void SymbolReader::readActions(const json& j) {
    if (!j.is_object()) fail("actions must be an object of frame: action");
    for (const auto& [key, value] : j.items()) {
        PendingAction a;
        a.key = key;
        const std::string what = "the action on " + q(key);
        // Taken before anything else, so "all" means every frame even if a label has that name.
        if (key == "all") {
            a.first = 1;
            a.last = kToEnd;
            a.rank = 0;
        } else if (key.find('-') != std::string::npos && key.find('-') > 0 &&
                   parseWhole(key.substr(0, key.find('-')))) {
            std::tie(a.first, a.last) = span(json(key), what);
            a.rank = 1;
        } else {
            // A label here means the one frame it stands on, not its stretch as it does for a
            // child's "frames".
            a.first = a.last = frameRef(json(key), what);
            a.rank = 2;
        }
        a.action = readAction(value, what);
        actions_.push_back(std::move(a));
    }
}

// Replaces in `base` only what the object gives and returns the result, so it serves for a child's
// own pose as well as for keyframes that build on one another. The frame is left for the caller to
// set.
Keyframe SymbolReader::readPose(const json& j, Keyframe base, const std::string& what) const {
    if (j.contains("x")) base.x = number(j["x"], what + ".x", kMaxPosition);
    if (j.contains("y")) base.y = number(j["y"], what + ".y", kMaxPosition);
    // Comes before scaleX and scaleY, so the more exact field wins: "scale": 2 with "scaleY": 3
    // gives 2 across and 3 down.
    if (j.contains("scale")) base.scaleX = base.scaleY = number(j["scale"], what + ".scale", kMaxScale);
    if (j.contains("scaleX")) base.scaleX = number(j["scaleX"], what + ".scaleX", kMaxScale);
    if (j.contains("scaleY")) base.scaleY = number(j["scaleY"], what + ".scaleY", kMaxScale);
    // Rotation and alpha have no limit of their own and may be any finite number.
    if (j.contains("rotation")) base.rotation = number(j["rotation"], what + ".rotation");
    if (j.contains("alpha")) base.alpha = number(j["alpha"], what + ".alpha");
    if (j.contains("tween")) base.tween = boolean(j["tween"], what + ".tween");
    return base;
}

TextFieldSpec SymbolReader::readText(const json& j, const std::string& what) const {
    TextFieldSpec spec;
    // The field is known to be there: readPlacement() calls this only for a child that has "text".
    spec.text = text(j["text"], what + ".text");
    if (j.contains("html")) spec.html = boolean(j["html"], what + ".html");
    if (j.contains("format")) spec.format = readFormat(j["format"], what + ".format", loader_.formats_, where_);
    if (j.contains("width")) spec.width = number(j["width"], what + ".width", kMaxTextBox);
    if (j.contains("height")) spec.height = number(j["height"], what + ".height", kMaxTextBox);
    if (!(spec.width >= 0) || !(spec.height >= 0)) fail(what + ": a text box has no negative size");
    if (j.contains("autoSize")) {
        const std::string a = text(j["autoSize"], what + ".autoSize");
        if (a == "none") spec.autoSize = AutoSize::None;
        else if (a == "left") spec.autoSize = AutoSize::Left;
        else fail(what + ".autoSize must be \"none\" or \"left\"");
    }
    if (j.contains("multiline")) spec.multiline = boolean(j["multiline"], what + ".multiline");
    if (j.contains("wordWrap")) spec.wordWrap = boolean(j["wordWrap"], what + ".wordWrap");
    if (j.contains("selectable")) spec.selectable = boolean(j["selectable"], what + ".selectable");
    if (j.contains("mouseEnabled")) spec.mouseEnabled = boolean(j["mouseEnabled"], what + ".mouseEnabled");
    if (j.contains("editable")) spec.editable = boolean(j["editable"], what + ".editable");
    if (j.contains("maxLength")) {
        const json& m = j["maxLength"];
        // An unsigned number beyond the signed range reads as negative here and is refused with
        // the rest. The upper limit keeps the cast to int from losing anything.
        if (!(m.is_number_unsigned() || m.is_number_integer()) || m.get<std::int64_t>() < 0 ||
            m.get<std::int64_t>() > std::numeric_limits<int>::max())
            fail(what + ".maxLength must be a whole number from 0");
        spec.maxLength = static_cast<int>(m.get<std::int64_t>());
    }
    if (j.contains("restrict")) spec.restrict = text(j["restrict"], what + ".restrict");
    return spec;
}

Placement SymbolReader::readPlacement(const json& j) {
    // Counts from 1, and a child that is refused has its number too. Unnamed children are called
    // by it in messages, and inline drawings get it in their id.
    const int ordinal = ++placementCount_;
    if (!j.is_object()) fail("child " + std::to_string(ordinal) + " must be an object");
    Placement p;
    if (j.contains("name")) p.name = text(j["name"], "child " + std::to_string(ordinal) + ".name");
    const std::string what = p.name.empty() ? "child " + std::to_string(ordinal) : "child " + q(p.name);

    static const char* const contentKeys[] = {"symbol", "drawing", "svg", "text", "bitmap"};
    std::string content;
    // Finds the one thing the child shows. It goes through the whole list instead of stopping at
    // the first match, so that a second content is noticed and refused.
    for (const char* key : contentKeys) {
        if (!j.contains(key)) continue;
        if (!content.empty()) fail(what + " has both " + q(content) + " and " + q(key) + "; a child shows one thing");
        content = key;
    }
    if (content.empty()) fail(what + " shows nothing: give it a symbol, drawing, svg, text or bitmap");

    // The allowed fields depend on the content, so a field that would have no effect, such as
    // "smoothing" on a symbol, is refused as unknown.
    if (content == "text") {
        checkKeys(j, {"name",     "text",       "frames",       "x",        "y",         "scale",
                      "scaleX",   "scaleY",     "rotation",     "alpha",    "tween",     "keys",
                      "html",     "format",     "width",        "height",   "autoSize",  "multiline",
                      "wordWrap", "selectable", "mouseEnabled", "editable", "maxLength", "restrict"},
                  what, where_);
    } else if (content == "bitmap") {
        checkKeys(j,
                  {"name", "bitmap", "frames", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween",
                   "keys", "smoothing"},
                  what, where_);
    } else if (content == "symbol") {
        checkKeys(j,
                  {"name", "symbol", "frames", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween",
                   "keys", "params"},
                  what, where_);
    } else {
        // Drawing and svg take the same fields; content.c_str() lets through the one of the two
        // that was given.
        checkKeys(j,
                  {"name", content.c_str(), "frames", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha",
                   "tween", "keys"},
                  what, where_);
    }

    if (content == "symbol") {
        // Only the name is kept. The symbol may be defined further on or in a later file, so
        // checkReferences() looks for it once all have been read.
        p.content = SymbolRef{text(j["symbol"], what + ".symbol")};
        if (j.contains("params")) {
            const json& params = j["params"];
            if (!params.is_object()) fail(what + ".params must be an object of name: value");
            for (const auto& [key, value] : params.items()) {
                bool ok = false;
                Value v = toValue(value, ok);
                if (!ok) fail(what + ".params." + key + " must be a number, a string or true/false");
                p.parameters[key] = std::move(v);
            }
        }
    } else if (content == "drawing") {
        const std::string ref = text(j["drawing"], what + ".drawing");
        // A name ending in ".svg" is a file, found relative to the folder of the JSON file; other
        // names are looked up in the shared drawings. readShared() refuses shared names with that
        // ending, so the two cannot be confused.
        if (endsWith(ref, ".svg")) {
            p.content = loader_.drawingFile(file_, ref, "symbol " + q(name_) + ": " + what);
        } else {
            auto found = loader_.library_.drawings_.find(ref);
            if (found == loader_.library_.drawings_.end()) fail(what + " names the unknown drawing " + q(ref));
            p.content = std::shared_ptr<const Drawing>(found->second);
        }
    } else if (content == "svg") {
        const std::string svg = svgText(j["svg"], what + ".svg", where_);
        // An inline drawing gets an id such as "hero#3". Shared drawings may not have a '#' in
        // their names, which keeps the two kinds of id apart.
        auto drawing = makeDrawing(name_ + "#" + std::to_string(ordinal), svg);
        // Queued, not checked on the spot: a fault in the SVG surfaces when the checker finishes,
        // so the prefix has to be handed over now.
        loader_.toCheck(drawing, where_.prefix + what + ": ");
        p.content = std::shared_ptr<const Drawing>(std::move(drawing));
    } else if (content == "text") {
        p.content = readText(j, what);
    } else {
        const std::string ref = text(j["bitmap"], what + ".bitmap");
        // The bitmaps of all files are in the table by now, since the shared tables are read
        // before any symbol. The symbols themselves are not in it yet.
        auto found = loader_.library_.entries_.find(ref);
        if (found == loader_.library_.entries_.end() || found->second.kind != AssetKind::Bitmap)
            fail(what + " names the unknown bitmap " + q(ref));
        BitmapSpec spec;
        // The pointer is shared, not the pixels copied: all children showing this bitmap use the
        // same data.
        spec.data = found->second.bitmap;
        if (j.contains("smoothing")) spec.smoothing = boolean(j["smoothing"], what + ".smoothing");
        p.content = spec;
    }

    if (j.contains("frames")) {
        std::tie(p.first, p.last) = span(j["frames"], what + ".frames");
    } else {
        p.first = 1;
        p.last = kToEnd;
    }

    // The child's own pose, dated at its first frame; fields that are absent keep the defaults of
    // Keyframe. It is the starting point for the keys.
    const Keyframe base = readPose(j, Keyframe{p.first}, what);
    if (j.contains("keys")) {
        const json& keys = j["keys"];
        if (!keys.is_array() || keys.empty()) fail(what + ".keys must be a list of keyframes");
        // The keys may be written in any order. They are gathered with their frames first, since
        // what one inherits depends on which comes before it in time.
        std::vector<std::pair<int, const json*>> byFrame;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string kw = what + ".keys[" + std::to_string(i) + "]";
            const json& key = keys[i];
            if (!key.is_object() || !key.contains("frame")) fail(kw + " must be an object with a \"frame\"");
            checkKeys(key, {"frame", "x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "tween"}, kw, where_);
            byFrame.emplace_back(frameRef(key["frame"], kw + ".frame"), &key);
        }
        // Stable, so keys on the same frame stay in the order written.
        std::stable_sort(byFrame.begin(), byFrame.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Each keyframe keeps what it does not give from the one before, the
        // first from the child's own pose, which also holds until it.
        Keyframe current = base;
        // A child on frames 1 to 20 with x 10 and y 0, and keys {"frame": 5, "x": 50} and
        // {"frame": 10, "y": 3}, gets three keyframes: 1 at (10, 0), 5 at (50, 0) and 10 at (50,
        // 3). With a key on frame 1 the base would not be added.
        if (byFrame.front().first != p.first) p.keys.push_back(base);
        for (const auto& [frame, key] : byFrame) {
            // Unlike the other fields, tween is not handed on from key to key: one that does not
            // give it falls back to the child's own setting.
            current.tween = base.tween;
            current = readPose(*key, current, what + ".keys");
            current.frame = frame;
            p.keys.push_back(current);
        }
    } else {
        // Without keys the child still gets one keyframe, which holds its pose throughout.
        p.keys.push_back(base);
    }
    return p;
}

// Keeps the order of the list, which runs from bottom to top. Reading the children also raises
// maxFrame_ and queues inline drawings, so the order of the calls decides ordinals and which fault
// comes first.
Layer SymbolReader::readLayer(const json& children, std::string layerName) {
    if (!children.is_array()) fail("children must be a list");
    Layer layer;
    layer.name = std::move(layerName);
    for (const auto& child : children) layer.placements.push_back(readPlacement(child));
    return layer;
}

// Reads the parts in the order they depend on each other: labels before whatever names them, then
// actions and layers, which may both mention frames. Only then is the length settled, open ends
// are closed and the builder is fed.
Symbol SymbolReader::read() {
    if (!def_.is_object()) fail("must be an object");
    checkKeys(def_, {"kind", "frames", "labels", "actions", "class", "layers", "children", "svg", "drawing"}, "it",
              where_);

    if (def_.contains("kind")) {
        const std::string kind = text(def_["kind"], "kind");
        if (kind == "clip") kind_ = SymbolKind::Clip;
        else if (kind == "container") kind_ = SymbolKind::Container;
        else fail("kind must be \"clip\" or \"container\", not " + q(kind));
    }
    std::optional<int> frames;
    if (def_.contains("frames")) {
        const json& f = def_["frames"];
        // A number beyond the signed range reads as negative and fails the first comparison, so
        // the cast below gets a value from 1 to kMaxFrames.
        if (!(f.is_number_integer() || f.is_number_unsigned()) || f.get<std::int64_t>() < 1 ||
            f.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxFrames))
            fail("frames must be a whole number from 1 to " + std::to_string(kMaxFrames));
        frames = static_cast<int>(f.get<std::int64_t>());
    }
    if (kind_ == SymbolKind::Container) {
        if (frames && *frames != 1)
            fail("a container has one frame; make it a clip to give it " + std::to_string(*frames));
        if (def_.contains("labels")) fail("a container has no labels; make it a clip");
        if (def_.contains("actions")) fail("a container has no frame actions; make it a clip");
    }
    if (def_.contains("labels")) readLabels(def_["labels"]);
    if (def_.contains("actions")) readActions(def_["actions"]);

    std::vector<Layer> layers;
    if (def_.contains("svg") || def_.contains("drawing")) {
        // The symbol's own drawing, beneath its children on every frame.
        json own = json::object();
        // Both fields are copied when both are given, so readPlacement() refuses the pair with the
        // message it has for any child. This drawing is read first and so takes ordinal 1.
        if (def_.contains("svg")) own["svg"] = def_["svg"];
        if (def_.contains("drawing")) own["drawing"] = def_["drawing"];
        layers.push_back(readLayer(json::array({own}), ""));
    }
    if (def_.contains("layers") && def_.contains("children")) fail("give either layers or children, not both");
    if (def_.contains("children")) layers.push_back(readLayer(def_["children"], ""));
    if (def_.contains("layers")) {
        const json& ls = def_["layers"];
        if (!ls.is_array()) fail("layers must be a list, bottom first");
        for (std::size_t i = 0; i < ls.size(); ++i) {
            const json& l = ls[i];
            const std::string lw = "layers[" + std::to_string(i) + "]";
            if (!l.is_object()) fail(lw + " must be an object");
            checkKeys(l, {"name", "children"}, lw, where_);
            const std::string layerName = l.contains("name") ? text(l["name"], lw + ".name") : std::string();
            // A layer without children is allowed and stays empty, which keeps its place in the
            // order.
            layers.push_back(readLayer(l.contains("children") ? l["children"] : json::array(), layerName));
        }
    }

    // Everything that mentions a frame has been read by now. Without "frames" the length is the
    // highest frame mentioned: children reaching frame 24 give 24 frames. A given length may be
    // greater, never smaller.
    const int total = frames.value_or(maxFrame_);
    if (total < maxFrame_)
        fail("frame " + std::to_string(maxFrame_) + " is beyond its " + std::to_string(total) + " frames");

    SymbolBuilder builder(name_, kind_);
    builder.frames(total);
    for (const auto& l : labels_) builder.label(l.frame, l.name);
    if (def_.contains("class")) {
        const std::string className = text(def_["class"], "class");
        if (className.empty()) fail("class must name a class");
        builder.boundTo(className);
    }

    // Settles one action for each frame. The map holds pointers into actions_, which must not grow
    // from here on.
    std::map<int, std::pair<int, const PendingAction*>> byFrame;  // frame → rank, action
    for (const auto& a : actions_) {
        const int last = a.last == kToEnd ? total : a.last;
        for (int f = a.first; f <= last; ++f) {
            // With "all": stop, "5-10": play and "7": stop, frame 7 stops by rank 2, the rest of 5
            // to 10 plays by rank 1, and the other frames stop by rank 0.
            auto [it, fresh] = byFrame.try_emplace(f, a.rank, &a);
            if (fresh || a.rank > it->second.first) {
                it->second = {a.rank, &a};
            } else if (a.rank == it->second.first) {
                // Two of the same rank have no winner: "1-5" and "4-8" meet on frame 4 and are
                // refused, with both keys in the message.
                fail("frame " + std::to_string(f) + " has two actions, " + q(it->second.second->key) + " and " +
                     q(a.key));
            }
        }
    }
    for (const auto& [frame, ranked] : byFrame) builder.action(frame, ranked.second->action);

    for (auto& layer : layers) {
        builder.layer(layer.name);
        for (auto& p : layer.placements) {
            // An open end becomes the real last frame before the builder sees it, since kToEnd has
            // a meaning only in the reading.
            if (p.last == kToEnd) p.last = total;
            builder.place(std::move(p));
        }
    }
    try {
        return builder.build();
    } catch (const Error& e) {
        // Puts the file name in front of the builder's message; the other refusals of this class
        // get it from where_.
        throw Error(file_.name + ": " + e.what());
    }
}

// --- The loader ---

// Checks drawings (librsvg parses and measures each on its own) on a few
// threads while the loader reads on: the first on the loader's thread, where
// the libraries behind librsvg start up, the rest on helpers. A text met again
// is checked once (art repeats itself: a plate under every food).
class DrawingChecker {
public:
    DrawingChecker() = default;
    DrawingChecker(const DrawingChecker&) = delete;
    DrawingChecker& operator=(const DrawingChecker&) = delete;
    // Joins the helpers even when finish() was not called or threw. Destroying a thread that is
    // still joinable would end the process.
    ~DrawingChecker() { stop(); }

    // Called from the loader's thread alone. The first drawing is checked before this returns, and
    // only then are helpers started; later ones are just queued and a helper is woken.
    void add(std::shared_ptr<SvgDrawing> drawing, std::string prefix) {
        std::unique_lock lock(mutex_);
        // Keeps the index of the first item with this text, so a repeat gets that index as its
        // sameAs. The keys are views, so the text behind them has to outlive the map; items_ holds
        // on to the drawings.
        const auto [first, isNew] = texts_.try_emplace(drawing->svgText(), items_.size());
        items_.push_back({std::move(drawing), std::move(prefix), first->second, nullptr});
        if (items_.size() == 1) {
            // Marks item 0 as taken before the lock is let go, so that no helper picks it up
            // again.
            next_ = 1;
            lock.unlock();
            checkOne(items_.front(), 0);
            startHelpers();
            return;
        }
        // Unlocked before the call, so that the woken helper does not run straight into a held
        // lock.
        lock.unlock();
        wake_.notify_one();
    }

    // Waits for every check, helping; throws the first fault in reading order.
    void finish() {
        // work() takes what is still queued and stop() waits for the helpers' last checks. After
        // that no other thread is left and the items can be read without the lock.
        work();
        stop();
        // Goes by reading order, not by the order in which the checks ended, so the same fault is
        // reported on every run. A repeated text has no fault of its own; its first item stands
        // earlier and carries it.
        for (const Item& item : items_) {
            if (!item.fault) continue;
            // Only an Error gets the prefix of its drawing; other exceptions pass through
            // unchanged.
            try {
                std::rethrow_exception(item.fault);
            } catch (const Error& e) {
                throw Error(item.prefix + e.what());
            }
        }
        // Repeats were skipped by checkOne() and now take over the result of the first drawing
        // with the same text. This waits until the faults are ruled out, so the result taken over
        // is a good one.
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].sameAs != i) items_[i].drawing->adoptCheckOf(*items_[items_[i].sameAs].drawing);
    }

private:
    struct Item {
        std::shared_ptr<SvgDrawing> drawing;
        std::string prefix;
        std::size_t sameAs;  // the first item of the same text: this one's own index when it is the first
        std::exception_ptr fault;
    };

    void startHelpers() {
        // One less than the hardware threads, since the loader's thread goes on reading, and at
        // most three.
        const std::size_t helpers =
            std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, kMaxCheckThreads - 1);
        for (std::size_t t = 0; t < helpers; ++t) {
            try {
                threads_.emplace_back([this] { help(); });
            } catch (const std::system_error&) {
                break;  // no more threads to be had: the ones there and finish() do the work
            }
        }
    }
    // A helper: checks what comes until the end.
    void help() {
        for (;;) {
            std::unique_lock lock(mutex_);
            // Testing the condition under the lock covers both a wake-up without cause and an item
            // added before the wait began.
            wake_.wait(lock, [this] { return next_ < items_.size() || ending_; });
            // Looks at the queue and not at ending_: a helper told to end still works through what
            // is left.
            if (next_ >= items_.size()) return;
            const std::size_t i = next_++;
            Item& item = items_[i];  // a deque's items stay in place as it grows
            lock.unlock();
            checkOne(item, i);
        }
    }
    // The loader's thread at the end: checks what is left.
    void work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            // Does not wait: it is called when nothing more will be added, so an empty queue is
            // the end. Helpers may still be busy with items they took earlier.
            if (next_ >= items_.size()) return;
            const std::size_t i = next_++;
            Item& item = items_[i];
            lock.unlock();
            checkOne(item, i);
        }
    }
    // Runs without the lock. An item has been taken by one thread, so only that one writes its
    // fault, and the others leave it alone until the helpers are joined.
    static void checkOne(Item& item, std::size_t index) {
        if (item.sameAs != index) return;
        try {
            item.drawing->check();
        } catch (...) {
            // An exception leaving a helper would end the process, so it is kept and thrown again
            // in finish(), on the loader's thread.
            item.fault = std::current_exception();
        }
    }
    void stop() {
        {
            // Set under the lock, so a helper that has just found nothing to do cannot miss the
            // notification before it falls asleep.
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_) thread.join();
        // Lets stop() run twice, from finish() and then from the destructor, without joining a
        // thread again.
        threads_.clear();
    }

    // Guards the growth of items_ and the values of next_ and ending_. The check itself and the
    // writing of its fault happen outside it.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Item> items_;                                   // in reading order
    std::unordered_map<std::string_view, std::size_t> texts_;  // a text → its first item
    std::size_t next_ = 0;                                     // the next item to check
    bool ending_ = false;
    std::vector<std::thread> threads_;
};

AssetLoader::AssetLoader(AssetLibrary& library, fs::path folder, const AssetLoadOptions& options)
    : library_(library), folder_(std::move(folder)), options_(options) {}

// Defined here because DrawingChecker is complete only in this source file, and destroying
// checker_ needs the full type.
AssetLoader::~AssetLoader() = default;

void AssetLoader::run() {
    std::error_code ec;
    // The overload with an error code answers false instead of throwing, so a folder that cannot
    // be examined gets the same message as one that is not there.
    if (!fs::is_directory(folder_, ec)) throw Error("the asset folder " + q(folder_.string()) + " does not exist");
    try {
        readFiles(jsonFiles());
        decodeBitmaps();
        // Two passes, not one: the shared tables of all files must be filled before the first
        // symbol is read, so that a symbol in the first file can use a drawing or bitmap from the
        // last.
        for (const auto& file : files_) readShared(*file);
        for (const auto& file : files_) readSymbols(*file);
    } catch (...) {
        checkDrawings();  // a drawing read before this fault is the first fault
        throw;
    }
    checkDrawings();
    // Comes after the drawings are checked, since it publishes the symbols in the library; nothing
    // may fail later.
    checkReferences();
}

void AssetLoader::toCheck(std::shared_ptr<SvgDrawing> drawing, std::string prefix) {
    // Made with the first drawing, so a folder without any starts no checker and no helper
    // threads.
    if (!checker_) checker_ = std::make_unique<DrawingChecker>();
    checker_->add(std::move(drawing), std::move(prefix));
}

void AssetLoader::checkDrawings() {
    // Taken out of the member first: a second call finds nothing to do, and the checker is
    // destroyed at the end of the statement even if finish() throws.
    if (checker_) std::exchange(checker_, nullptr)->finish();
}

std::vector<fs::path> AssetLoader::jsonFiles() const {
    std::vector<fs::path> paths;
    for (const auto& item : fs::recursive_directory_iterator(folder_, fs::directory_options::skip_permission_denied)) {
        // The extension must be exactly ".json", in lower case.
        if (item.is_regular_file() && item.path().extension() == ".json") paths.push_back(item.path());
    }
    // A directory is listed in no fixed order. Sorting by the path within the folder makes the
    // reading order, and with it the first fault reported, the same on every machine.
    std::sort(paths.begin(), paths.end(), [&](const fs::path& a, const fs::path& b) {
        return a.lexically_relative(folder_).generic_string() < b.lexically_relative(folder_).generic_string();
    });
    return paths;
}

void AssetLoader::readFiles(const std::vector<fs::path>& paths) {
    // The files are parsed side by side, the largest first; the first fault in
    // reading order is the one reported, as when they were read one by one.
    std::vector<std::unique_ptr<SourceFile>> read(paths.size());
    std::vector<std::exception_ptr> faults(paths.size());
    std::vector<std::pair<std::uintmax_t, std::size_t>> bySize;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(paths[i], ec);
        // A file whose size cannot be had counts as empty and goes last; reading it then brings
        // out the real fault.
        bySize.emplace_back(ec ? 0 : size, i);
    }
    // The longest parse starts first, so it does not run on alone after the small files are done.
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    sideBySide(bySize.size(), [&](std::size_t n) {
        // n is the place in the order by size and i the place in path order. Results and faults go
        // to slot i, so the threads share no slot and the order by path is kept.
        const std::size_t i = bySize[n].second;
        try {
            read[i] = readFile(paths[i]);
        } catch (...) {
            faults[i] = std::current_exception();
        }
    });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Files before this one have been handed over already, but the exception ends the load, so
        // they are not used.
        if (faults[i]) std::rethrow_exception(faults[i]);
        files_.push_back(std::move(read[i]));
    }
}

void AssetLoader::decodeBitmaps() {
    // Every picture a bitmap table names, decoded side by side before the
    // tables are read; the reading takes each one's result (or fault) in order.
    std::vector<fs::path> paths;
    for (const auto& file : files_) {
        if (!file->content.contains("bitmaps")) continue;
        for (const auto& [name, def] : file->content["bitmaps"].items()) {
            if (!def.is_string()) continue;
            try {
                const fs::path full = resolve(*file, def.get<std::string>(), "bitmap");
                // The same picture named twice is decoded once here, since only a new path is put
                // on the list.
                if (decoded_.try_emplace(full).second) paths.push_back(full);
            } catch (const Error&) {
                // refused when its table is read
            }
        }
    }
    // The slots are looked up before the threads start, so that they write to their own slot and
    // never touch the map itself.
    std::vector<Decoded*> slots;
    for (const auto& path : paths) slots.push_back(&decoded_.at(path));
    sideBySide(paths.size(), [&](std::size_t i) {
        try {
            // A slot ends in one of three states: data, no data with a reason, or neither. The
            // last means the decoding threw, and makes readShared() try again.
            slots[i]->data = readPng(paths[i], slots[i]->fault);
        } catch (...) {
            slots[i]->data = nullptr;  // decoded again when its table is read, to fail there
            slots[i]->fault.clear();
        }
    });
}

// Runs on several threads at once, so it changes nothing in the loader: what it finds goes into
// the returned file or into an exception.
std::unique_ptr<AssetLoader::SourceFile> AssetLoader::readFile(const fs::path& path) const {
    auto file = std::make_unique<SourceFile>();
    file->name = path.lexically_relative(folder_).generic_string();
    file->directory = path.parent_path();

    std::string fault;
    const auto read = readAssetFile(path, fault);
    if (!read) throw Error(file->name + ": " + fault);
    const std::string& text = *read;

    // Tracks where the parser is, to name the symbol of a syntax error, and
    // catches keys given twice (which JSON would silently let the last win).
    struct Level {
        // One open object or list. `keys` holds what the object has given so far, and `key` the
        // one whose value is being read; both stay empty for a list.
        bool object = false;
        std::set<std::string> keys;
        std::string key;
    };
    std::vector<Level> levels;
    std::optional<std::pair<std::vector<std::string>, std::string>> twice;
    // The path to the current place, by keys alone: lists add nothing, so a child in the list of
    // symbol "hero" gives "symbols", "hero", "children".
    auto path_ = [&levels] {
        std::vector<std::string> p;
        for (const auto& l : levels)
            if (l.object && !l.key.empty()) p.push_back(l.key);
        return p;
    };
    // Reading a value walks it recursively (copies, messages that show it): a
    // file nested deeper than this is refused before it could overflow the stack.
    std::optional<std::vector<std::string>> tooDeep;
    auto opened = [&](bool object) {
        levels.push_back({object, {}, {}});
        // The top object is level 1, so 256 levels pass and the 257th is noted. Only the first
        // such place is kept, for the message after the parsing.
        if (levels.size() > kMaxJsonDepth && !tooDeep) tooDeep = path_();
    };
    json::parser_callback_t track = [&](int, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start: opened(true); break;
            case json::parse_event_t::array_start: opened(false); break;
            case json::parse_event_t::object_end:
            case json::parse_event_t::array_end:
                // Closing a level brings back the one around it, whose key is still the one that
                // held the closed value.
                if (!levels.empty()) levels.pop_back();
                break;
            case json::parse_event_t::key:
                if (!levels.empty()) {
                    Level& level = levels.back();
                    level.key = parsed.get<std::string>();
                    if (!level.keys.insert(level.key).second && !twice) {
                        auto where = path_();
                        where.pop_back();
                        twice.emplace(where, level.key);
                    }
                }
                break;
            case json::parse_event_t::value: break;
        }
        // True keeps the value; the callback only watches and filters nothing out.
        return true;
    };
    try {
        // The third argument makes a syntax error throw, and the fourth lets comments stand in the
        // files.
        file->content = json::parse(text, track, true, true);
    } catch (const json::parse_error& e) {
        // No level was closed after the fault, so path_() still tells which definition the parser
        // was in.
        throw Error(file->name + ": " + contextOf(path_()) + "not valid JSON: " + parseErrorText(e));
    }
    if (tooDeep)
        throw Error(file->name + ": " + contextOf(*tooDeep) + "it nests deeper than " + std::to_string(kMaxJsonDepth) +
                    " levels");
    if (twice) {
        const auto& [where, key] = *twice;
        // Told apart for the message: "hero" twice under "symbols" makes symbol "hero" itself the
        // double, so the trailing ": " is cut and the text reads: symbol "hero" is defined twice.
        // Deeper repeats are reported as a field.
        if (where.size() == 1 && contextOf({where[0], key}).size() > 0) {
            const std::string c = contextOf({where[0], key});
            throw Error(file->name + ": " + c.substr(0, c.size() - 2) + " is defined twice");
        }
        throw Error(file->name + ": " + contextOf(where) + "the field " + q(key) + " is given twice");
    }
    if (!file->content.is_object()) throw Error(file->name + ": must hold a JSON object");
    checkKeys(file->content, {"symbols", "drawings", "bitmaps", "sounds", "formats"}, "the file",
              Where{file->name + ": "});
    // Checked for all tables here, so the later steps can go through their entries by name without
    // asking again.
    for (const char* table : {"symbols", "drawings", "bitmaps", "sounds", "formats"}) {
        if (file->content.contains(table) && !file->content[table].is_object())
            throw Error(file->name + ": " + table + " must be an object of name: definition");
    }
    return file;
}

// Bitmaps, sounds and symbols of all files claim their names here, which makes them one namespace.
// Formats and drawings do not come here and are checked against their own tables. The map keeps
// the file that was first, for the message.
void AssetLoader::claimName(const std::string& name, const SourceFile& file, const std::string& what) {
    if (name.empty()) throw Error(file.name + ": a " + what + " has an empty name");
    auto [it, fresh] = owners_.try_emplace(name, file.name);
    if (!fresh) throw Error(file.name + ": " + what + " " + q(name) + " is already defined in " + it->second);
}

// Takes a path relative to the JSON file's own folder and refuses one that leads out of the asset
// folder. It works on the text of the paths alone and does not ask whether the file exists.
fs::path AssetLoader::resolve(const SourceFile& file, const std::string& relative, const std::string& context) const {
    const fs::path given(relative);
    const fs::path full = (file.directory / given).lexically_normal();
    // For a file in "art/ui" under the folder "art", "../img/a.png" becomes "art/img/a.png", which
    // is "img/a.png" from within and passes; "../../a.png" becomes "../a.png" and is refused.
    const fs::path inside = full.lexically_relative(folder_.lexically_normal());
    // An absolute path is refused even when it points into the folder, since joining it would drop
    // the JSON file's directory.
    if (given.is_absolute() || relative.empty() || inside.empty() || *inside.begin() == "..")
        throw Error(file.name + ": " + context + ": the path " + q(relative) + " leaves the asset folder");
    return full;
}

std::shared_ptr<const SvgDrawing> AssetLoader::drawingFile(const SourceFile& file, const std::string& relative,
                                                           const std::string& context) {
    const fs::path full = resolve(file, relative, context);
    // The normalised path within the folder is both the id and the cache key, so different
    // spellings from different folders meet in one drawing. It is read and queued for checking
    // once.
    const std::string id = full.lexically_relative(folder_.lexically_normal()).generic_string();
    auto cached = drawingFiles_.find(id);
    if (cached != drawingFiles_.end()) return cached->second;
    std::string fault;
    const auto text = readAssetFile(full, fault);
    if (!text) throw Error(file.name + ": " + context + ": the drawing file " + q(relative) + " " + fault);
    auto drawing = SvgDrawing::fromSvg(id, *text, false);
    // The drawing goes into the cache and back to the caller before its check is done. If it has a
    // fault, the message names the place that used it first.
    toCheck(drawing, file.name + ": " + context + ": ");
    drawingFiles_[id] = drawing;
    return drawing;
}

void AssetLoader::readShared(const SourceFile& file) {
    const json& content = file.content;
    if (content.contains("formats")) {
        for (const auto& [name, def] : content["formats"].items()) {
            if (formats_.count(name)) throw Error(file.name + ": format " + q(name) + " is defined twice");
            // The right side is evaluated first, so a format cannot refer to itself: its name is
            // not yet in the table while it is being read.
            formats_[name] = readFormat(def, "it", formats_, Where{file.name + ": format " + q(name) + ": "});
        }
    }
    if (content.contains("drawings")) {
        for (const auto& [name, def] : content["drawings"].items()) {
            const std::string context = "drawing " + q(name);
            // Keeps shared names apart from the two other sorts: names with a '#' are ids of
            // inline drawings, and names ending in ".svg" are files.
            if (endsWith(name, ".svg") || name.find('#') != std::string::npos || name.empty())
                throw Error(file.name + ": " + context + ": a drawing's name has no '#' and does not end in \".svg\"");
            if (library_.drawings_.count(name)) throw Error(file.name + ": " + context + " is defined twice");
            const std::string value = svgText(def, "it", Where{file.name + ": " + context + ": "});
            // Only a plain string can be a path; a list is taken as SVG text whatever it ends in.
            if (def.is_string() && endsWith(value, ".svg")) {
                library_.drawings_[name] = drawingFile(file, value, context);
                continue;
            }
            auto drawing = makeDrawing(name, value);
            toCheck(drawing, file.name + ": " + context + ": ");
            library_.drawings_[name] = std::move(drawing);
        }
    }
    if (content.contains("bitmaps")) {
        for (const auto& [name, def] : content["bitmaps"].items()) {
            const std::string context = "bitmap " + q(name);
            claimName(name, file, "bitmap");
            if (!def.is_string()) throw Error(file.name + ": " + context + " must be the path of a .png file");
            const fs::path full = resolve(file, def.get<std::string>(), context);
            std::string fault;
            std::shared_ptr<BitmapData> data;
            auto done = decoded_.find(full);
            // Uses the result decoded ahead if there is one, be it a picture or a reason. Without
            // either, the picture is read now, so that an exception such as lack of memory comes
            // up here, in reading order.
            if (done != decoded_.end() && (done->second.data || !done->second.fault.empty())) {
                data = std::move(done->second.data);
                fault = done->second.fault;
                // The data was moved out, so the slot is spent. A second name for the same picture
                // finds none and decodes it anew, which gives each name pixels of its own.
                decoded_.erase(done);
            } else {
                data = readPng(full, fault);
            }
            if (!data)
                throw Error(file.name + ": " + context + ": the picture " + q(def.get<std::string>()) + " " + fault);
            AssetLibrary::Entry entry;
            entry.kind = AssetKind::Bitmap;
            entry.file = file.name;
            entry.bitmap = std::move(data);
            library_.entries_[name] = std::move(entry);
        }
    }
    if (content.contains("sounds")) {
        for (const auto& [name, recipe] : content["sounds"].items()) {
            claimName(name, file, "sound");
            auto data = std::make_shared<SoundData>();
            // Synth::read() checks the recipe; its Error knows nothing of the file or the sound,
            // so both are put in front of it.
            try {
                // Checked now, rendered when first needed (never in a silent run).
                const SoundRecipe read = Synth::read(recipe);
                data->lengthMs = read.lengthMs();
                data->loop = read.loop();
                data->lazy = std::make_shared<LazyPcm>(read);
            } catch (const Error& e) {
                throw Error(file.name + ": sound " + q(name) + ": " + e.what());
            }
            data->name = name;
            // Effects are rendered ahead, so none is ever heard late; music
            // waits for its first play (a loop starting a moment late is not
            // noticed, and the loops not yet played hold no memory).
            if (data->lengthMs <= kLongestSoundRenderedAheadMs) SoundRenderer::instance().add(data->lazy);
            AssetLibrary::Entry entry;
            entry.kind = AssetKind::Sound;
            entry.file = file.name;
            entry.sound = std::move(data);
            library_.entries_[name] = std::move(entry);
        }
    }
}

void AssetLoader::readSymbols(const SourceFile& file) {
    if (!file.content.contains("symbols")) return;
    for (const auto& [name, def] : file.content["symbols"].items()) {
        // Claimed before it is read, so a double name is reported ahead of any fault inside the
        // second definition.
        claimName(name, file, "symbol");
        // The symbol waits here, out of the library, until checkReferences() has seen them all.
        // The pointer to the file is for the messages and stays good as long as files_ keeps it.
        pending_.push_back({SymbolReader(*this, file, name, def).read(), &file});
    }
}

void AssetLoader::checkReferences() {
    std::map<std::string, const PendingSymbol*> byName;
    // Points into pending_, which must not grow while this map is in use.
    for (const auto& p : pending_) byName[p.symbol.name] = &p;
    auto& registry = ClassRegistry::instance();

    for (const auto& p : pending_) {
        const Symbol& s = p.symbol;
        auto fail = [&](const std::string& what) { throw Error(p.file->name + ": symbol " + q(s.name) + ": " + what); };
        // The option switches off this test alone; references, parameters and loops are checked
        // either way.
        if (options_.requireRegisteredClasses && s.className && !registry.has(*s.className))
            fail("it is bound to the class " + q(*s.className) + ", which is not registered");
        for (const Placement* placement : s.placementsByDepth()) {
            const auto* ref = std::get_if<SymbolRef>(&placement->content);
            if (!ref) continue;
            const std::string who = placement->name.empty() ? "a child" : "the child " + q(placement->name);
            auto target = byName.find(ref->name);
            if (target == byName.end()) {
                // At this point the library's table holds bitmaps and sounds only, since symbols
                // are entered at the end. A hit therefore means a name that exists but cannot be
                // shown as a symbol.
                auto other = library_.entries_.find(ref->name);
                if (other != library_.entries_.end())
                    fail(who + " shows " + q(ref->name) + ", which is a " + assetKindName(other->second.kind) +
                         ", not a symbol");
                fail(who + " shows the unknown symbol " + q(ref->name));
            }
            // Parameters are meant for the bound class, so without one they would have no
            // receiver.
            if (!placement->parameters.empty() && !target->second->symbol.className)
                fail(who + " gives parameters to " + q(ref->name) + ", which is bound to no class");
        }
    }

    // A symbol that contains itself would build forever.
    enum class Mark { None, Open, Done };
    // None is not visited yet, Open is on the current trail, Done is finished with no loop below
    // it. A name without an entry reads as None, the first value.
    std::map<std::string, Mark> marks;
    std::vector<std::string> trail;
    // Goes depth first through the symbols shown by a symbol. Coming upon one that is still open
    // means the trail has led back to it.
    std::function<void(const PendingSymbol&)> visit = [&](const PendingSymbol& p) {
        marks[p.symbol.name] = Mark::Open;
        trail.push_back(p.symbol.name);
        for (const Placement* placement : p.symbol.placementsByDepth()) {
            const auto* ref = std::get_if<SymbolRef>(&placement->content);
            if (!ref) continue;
            const Mark mark = marks[ref->name];
            if (mark == Mark::Open) {
                // The message starts where the loop does, leaving out what led to it: on the trail
                // A, B, C, where C shows B, it gives "B > C > B" and is reported for B and the
                // file that defines B.
                std::string loop;
                auto from = std::find(trail.begin(), trail.end(), ref->name);
                for (auto it = from; it != trail.end(); ++it) loop += *it + " > ";
                loop += ref->name;
                const PendingSymbol& start = *byName.at(ref->name);
                throw Error(start.file->name + ": symbol " + q(ref->name) + ": it contains itself (" + loop + ")");
            }
            // A symbol already done is not entered again, so one that many others share is visited
            // once. at() finds it, because unknown names were refused in the loop above.
            if (mark == Mark::None) visit(*byName.at(ref->name));
        }
        trail.pop_back();
        // Set only when everything below has been visited, and after the symbol has left the
        // trail.
        marks[p.symbol.name] = Mark::Done;
    };
    for (const auto& p : pending_)
        if (marks[p.symbol.name] == Mark::None) visit(p);

    // Nothing is refused any more, so the symbols are published now: an entry for lookups by name
    // and kind, and the symbol itself for building.
    for (auto& p : pending_) {
        AssetLibrary::Entry entry;
        entry.kind = p.symbol.kind == SymbolKind::Clip ? AssetKind::Clip : AssetKind::Container;
        entry.file = p.file->name;
        library_.entries_[p.symbol.name] = std::move(entry);
        // Moves the symbol away, so this must come after its name and kind have been used for the
        // entry.
        library_.symbols_->add(std::move(p.symbol));
    }
    // The symbols left behind have been moved from and must not be read again.
    pending_.clear();
}

}  // namespace rt
