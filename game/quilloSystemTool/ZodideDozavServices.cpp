/*
 * Runs a portal inside the game, with its behaviour chosen by a JSON settings file. The first
 * getInstance() reads that file from the data directory and installs a LocalPortal, which later
 * calls share unless install() replaces it. connect() reports its result as an event, while album
 * and avatar calls go through answerLater(), which takes an id, waits, stores the files and then
 * runs the callback. Awards are a text file with one id per line, or a list in memory when there
 * is no folder. Failures to write reach the log, and for pictures the callback too.
 */
#include "game/quilloSystemTool/ZodideDozavServices.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "game/Trace.h"
#include "game/utils/SharedObjectUtil.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/Encode.h"
#include "runtime/render/Renderer.h"

namespace mirel {

namespace {

using Json = nlohmann::json;
using Connection = PortalSettings::Connection;
using Answer = PortalSettings::Answer;

// The keys are the exact spellings the settings file may use for "answer"; the lookup is
// case-sensitive, so "Success" is refused. A new Answer value can't be chosen from the file until
// it has a name here.
const std::map<std::string, Answer>& answerNames() {
    static const std::map<std::string, Answer> names{
        {"success", Answer::Success},    {"failure", Answer::Failure}, {"broken xml", Answer::BrokenXml},
        {"another id", Answer::OtherId}, {"never", Answer::Never},     {"throws", Answer::Throws},
    };
    return names;
}

// Writes the bytes as the file; false (and a log line) when it can't.
bool writeFile(const std::filesystem::path& file, const std::string& bytes) {
    // The error code keeps create_directories from throwing. If the folder could not be made, the
    // stream fails to open and the test below reports it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only at that point, as on a full disk,
    // still counts in the test that follows.
    out.close();
    if (out) return true;
    Trace("||MFW||", "the local portal could not write", file.filename().string());
    return false;
}
bool writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    return writeFile(file, std::string(bytes.begin(), bytes.end()));
}

const std::map<std::string, Connection>& connectionNames() {
    static const std::map<std::string, Connection> names{
        {"ready", Connection::Ready},
        {"service error", Connection::ServiceError},
        {"configuration failed", Connection::ConfigurationFailed},
        {"initialization failed", Connection::InitializationFailed},
        {"throws", Connection::Throws},
        {"never answers", Connection::NeverAnswers},
    };
    return names;
}

// Reads one field into the settings; false when the value does not fit.
using FieldReader = std::function<bool(const Json&, PortalSettings&)>;

// The type is tested before get(), which throws on a mismatch. The test is strict: 1 or "true" is
// refused where true is meant.
FieldReader flag(bool PortalSettings::*field) {
    return [field](const Json& v, PortalSettings& s) {
        if (!v.is_boolean()) return false;
        s.*field = v.get<bool>();
        return true;
    };
}
FieldReader text(std::string PortalSettings::*field) {
    return [field](const Json& v, PortalSettings& s) {
        if (!v.is_string()) return false;
        s.*field = v.get<std::string>();
        return true;
    };
}
// Milliseconds of virtual time, 0 to one hour.
FieldReader milliseconds(double PortalSettings::*field) {
    return [field](const Json& v, PortalSettings& s) {
        if (!v.is_number()) return false;
        const double ms = v.get<double>();
        // Both ends are allowed: 0 and 3600000 pass, -1 and 3600001 are refused.
        if (!std::isfinite(ms) || ms < 0 || ms > 3'600'000) return false;
        s.*field = ms;
        return true;
    };
}

// Maps each JSON key to the reader that checks and stores its value. fromText() refuses a whole
// file over one key that is not here, so a new setting needs an entry before a file may mention
// it.
const std::map<std::string, FieldReader>& fields() {
    static const std::map<std::string, FieldReader> readers{
        {"player",
         [](const Json& v, PortalSettings& s) {
             if (!v.is_string()) return false;
             const auto name = v.get<std::string>();
             // Each name sets both flags, so the result does not depend on what they held before.
             // "offline" also sets guest, though isGuest() would already be true from offline
             // alone.
             if (name == "local") s.offline = s.guest = false;
             else if (name == "guest") s.guest = true, s.offline = false;
             else if (name == "offline") s.offline = true, s.guest = true;
             else return false;
             return true;
         }},
        {"connection",
         [](const Json& v, PortalSettings& s) {
             if (!v.is_string()) return false;
             const auto found = connectionNames().find(v.get<std::string>());
             if (found == connectionNames().end()) return false;
             s.connection = found->second;
             return true;
         }},
        {"answer",
         [](const Json& v, PortalSettings& s) {
             if (!v.is_string()) return false;
             const auto found = answerNames().find(v.get<std::string>());
             if (found == answerNames().end()) return false;
             s.answer = found->second;
             return true;
         }},
        {"connectDelayMs", milliseconds(&PortalSettings::connectDelayMs)},
        {"answerDelayMs", milliseconds(&PortalSettings::answerDelayMs)},
        {"userName", text(&PortalSettings::userName)},
        {"siteId", text(&PortalSettings::siteId)},
        {"itemId", text(&PortalSettings::itemId)},
        {"awardsAvailable", flag(&PortalSettings::awardsAvailable)},
        {"scoreAvailable", flag(&PortalSettings::scoreAvailable)},
        {"albumAvailable", flag(&PortalSettings::albumAvailable)},
        {"avatarAvailable", flag(&PortalSettings::avatarAvailable)},
        {"showAvatarDialog", flag(&PortalSettings::showAvatarDialog)},
        {"showAlbumDialog", flag(&PortalSettings::showAlbumDialog)},
        {"showAvatarBranding", flag(&PortalSettings::showAvatarBranding)},
        {"showAlbumBranding", flag(&PortalSettings::showAlbumBranding)},
    };
    return readers;
}

}  // namespace

// All or nothing: the fields are read into a local object, and the first bad one drops it for
// fresh defaults. With a good "userName" and a "siteId" of 5, the user name is lost as well. An
// empty object is valid and gives the defaults without a log line.
PortalSettings PortalSettings::fromText(const std::string& source) {
    PortalSettings settings;
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const Json json = Json::parse(source, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Trace("||error||", "portal settings: not a JSON object; the defaults hold");
        return {};
    }
    // The library keeps object keys sorted, so of two bad fields the log names the alphabetically
    // first, not the first in the file.
    for (const auto& [key, value] : json.items()) {
        const auto reader = fields().find(key);
        if (reader == fields().end()) {
            Trace("||error||", "portal settings: unknown field \"" + key + "\"; the defaults hold");
            return {};
        }
        if (!reader->second(value, settings)) {
            Trace("||error||", "portal settings: the value of \"" + key + "\" is not allowed; the defaults hold");
            return {};
        }
    }
    return settings;
}

PortalSettings PortalSettings::fromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    if (!std::filesystem::is_regular_file(file, ec)) {
        Trace("||error||", "portal settings: " + file.filename().string() + " is not a file; the defaults hold");
        return {};
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Reading through rdbuf() leaves the state of the input stream alone, so this catches a file
    // that could not be opened. An empty file passes and is turned down by fromText() as not being
    // JSON.
    if (!in && !in.eof()) {
        Trace("||error||", "portal settings: " + file.filename().string() + " can't be read; the defaults hold");
        return {};
    }
    return fromText(text.str());
}

std::shared_ptr<ZodideDozavServices> ZodideDozavServices::getInstance() {
    if (!instance_) {
        const auto dir = SharedObjectUtil::dataDirectory();
        // use() sets instance_ through install(), so the return below has an object. An empty
        // directory path means there is no place to look for a file, hence plain defaults.
        LocalPortal::use(dir.empty() ? PortalSettings{} : PortalSettings::fromFile(dir / PortalSettings::FILE_NAME));
    }
    return instance_;
}

// Whoever still holds the old pointer keeps the old object, with the listeners added to it; the
// static faces ask the new one from their next call on.
void ZodideDozavServices::install(std::shared_ptr<ZodideDozavServices> services) { instance_ = std::move(services); }

LocalPortal::LocalPortal(PortalSettings settings, std::optional<std::filesystem::path> folder)
    : settings_(std::move(settings)), folder_(std::move(folder)) {}

std::shared_ptr<LocalPortal> LocalPortal::use(PortalSettings settings) {
    auto portal = rt::make<LocalPortal>(std::move(settings));
    install(portal);
    return portal;
}

void LocalPortal::connect(rt::Stage*, const std::string&) {
    ++connectCalls_;
    // The game's identifier is taken and never written anywhere.
    if (settings_.offline) {
        rt::delay(this, 0, [this] { dispatchEvent(rt::ErrorEvent(CONFIGURATION_FAILED, false, false, ":offline")); });
        return;
    }
    // These two cases are settled before any delay is set up: one throws to the caller, the other
    // leaves without an event, so the caller needs its own time limit.
    switch (settings_.connection) {
        case Connection::Throws: throw rt::Error("the local portal refused the connection");
        case Connection::NeverAnswers: return;
        default: break;
    }
    rt::delay(this, settings_.connectDelayMs, [this] {
        switch (settings_.connection) {
            case Connection::Ready: dispatchEvent(rt::Event(SERVICES_READY)); break;
            case Connection::ServiceError:
                dispatchEvent(rt::ErrorEvent(SERVICE_ERROR, false, false, ":service_Error"));
                break;
            case Connection::ConfigurationFailed:
                dispatchEvent(rt::ErrorEvent(CONFIGURATION_FAILED, false, false, ":configuration_Failed"));
                break;
            // Only InitializationFailed gets here, since Throws and NeverAnswers have left
            // connect() already.
            default:
                dispatchEvent(rt::ErrorEvent(INITIALIZATION_FAILED, false, false, ":initialization_Failed"));
                break;
        }
    });
}

// The hash comes from the user name alone, written in hexadecimal. std::hash promises equal
// results only within one run, so don't use the text as a key for stored data.
std::string LocalPortal::getUserHash() const {
    if (isGuest()) return "";
    std::ostringstream out;
    out << std::hex << std::hash<std::string>{}(settings_.userName);
    return out.str();
}

std::optional<std::filesystem::path> LocalPortal::folder() const {
    // A folder given to the constructor wins. Otherwise the data directory is asked on each call,
    // so a change of it takes effect at once.
    if (folder_) return *folder_;
    const auto dir = SharedObjectUtil::dataDirectory();
    if (dir.empty()) return std::nullopt;
    return dir / FOLDER_NAME;
}

std::optional<std::filesystem::path> LocalPortal::awardsFile() const {
    const auto dir = folder();
    if (!dir) return std::nullopt;
    return *dir / "awards.txt";
}

// With a folder the file is the only record and is read afresh each time; a missing file simply
// gives an empty list. awards_ counts only without a folder.
std::vector<std::string> LocalPortal::acceptedAwards() const {
    const auto file = awardsFile();
    if (!file) return awards_;
    std::vector<std::string> ids;
    std::ifstream in(*file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) ids.push_back(line);
    return ids;
}

void LocalPortal::submitAward(const std::string& id) {
    if (!awardsAvailable()) return;
    const auto known = acceptedAwards();
    // An award already accepted is dropped silently, so sending the same id twice leaves one line.
    if (std::find(known.begin(), known.end(), id) != known.end()) return;
    const auto file = awardsFile();
    if (!file) {
        awards_.push_back(id);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(file->parent_path(), ec);
    std::ofstream out(*file, std::ios::app);
    out << id << '\n';
    if (!out) Trace("||MFW||", "the local portal could not keep the award", id);
}

void LocalPortal::submitScore(double score) {
    if (scoreAvailable()) scores_.push_back(score);
}

int ZodideDozavServices::addAlbumItem(const rt::BitmapData&, const rt::BitmapData&, ServiceCallback,
                                      const AlbumItemOptions&) {
    throw rt::Error("this connection has no album service");
}
int ZodideDozavServices::saveAvatarBitmapData(const rt::BitmapData&, ServiceCallback) {
    throw rt::Error("this connection has no avatar service");
}
int ZodideDozavServices::saveAvatarDrawable(const rt::DisplayObject&, ServiceCallback) {
    throw rt::Error("this connection has no avatar service");
}

// Looks through both picture folders because avatars and album items share one id sequence. With
// avatars/3.png and album/12.jpg it gives 12, and the next call gets 13. With nothing kept it
// gives 0, so ids start at 1.
int LocalPortal::highestKeptId() const {
    const auto dir = folder();
    if (!dir) return 0;
    int highest = 0;
    for (const auto& sub : {AVATAR_FOLDER, ALBUM_FOLDER}) {
        std::error_code ec;
        // A folder that does not exist yet sets the error code and gives an empty loop instead of
        // an exception.
        for (const auto& entry : std::filesystem::directory_iterator(*dir / sub, ec)) {
            const std::string stem = entry.path().stem().string();
            // Other names are passed over. Nine digits at most keeps std::stoi in range: 999999999
            // fits an int, while a ten-digit name might not.
            if (stem.empty() || stem.size() > 9 || !std::all_of(stem.begin(), stem.end(), ::isdigit)) continue;
            highest = std::max(highest, std::stoi(stem));
        }
    }
    return highest;
}

int LocalPortal::answerLater(const std::string& type, std::function<bool(const std::filesystem::path*, int)> keep,
                             ServiceCallback callback) {
    // Counted before the refusal below, so a call that throws raises calls() but uses up no id.
    ++calls_;
    if (settings_.answer == Answer::Throws) throw rt::Error("the local portal refused the " + type + " call");
    // The folders are scanned once, at the first call that gets this far; after that the counter
    // alone gives the ids.
    if (lastCallId_ < 0) lastCallId_ = highestKeptId();
    const int id = ++lastCallId_;
    // The caller gets a valid id, but keep is not run either, so nothing is stored.
    if (settings_.answer == Answer::Never) return id;
    // The answer waits for the clock so that the caller has the returned id before the callback
    // names it. Files are written at that later moment too.
    rt::delay(this, settings_.answerDelayMs, [this, id, type, keep = std::move(keep), callback = std::move(callback)] {
        ServiceAnswer answer;
        // A refusal comes before keep, so no file appears and the active avatar stays as it was.
        if (settings_.answer == Answer::Failure) {
            answer.errorMessage = "the local portal turned the " + type + " down";
            if (callback) callback(id, answer);
            return;
        }
        const auto dir = folder();
        // keep gets a null folder when there is none and decides itself what that means; false
        // turns the answer into a failure.
        if (!keep(dir ? &*dir : nullptr, id)) {
            answer.errorMessage = "the " + type + " could not be saved on this computer";
            if (callback) callback(id, answer);
            return;
        }
        answer.success = true;
        const std::string idText = std::to_string(id);
        // BrokenXml still reports success and has stored the files; its text just stops after the
        // opening type tag, which tests how the caller handles XML it can't parse.
        answer.xml = settings_.answer == Answer::BrokenXml
                         ? "<answer><result><id>" + idText + "</id><type>"
                         : "<answer><result><id>" + idText + "</id><type>" + type + "</type></result></answer>";
        // Only the reported id is shifted: call 13 is answered as 1013, while its files are named
        // 13.
        if (callback) callback(settings_.answer == Answer::OtherId ? id + 1000 : id, answer);
    });
    return id;
}

int LocalPortal::saveAvatarBitmapData(const rt::BitmapData& bitmap, ServiceCallback callback) {
    // Thrown before answerLater(), so an empty bitmap takes no id and is not counted.
    if (bitmap.isEmpty()) throw rt::Error("the local portal takes no empty avatar");
    // The pixels as they are now: the caller may change its bitmap meanwhile.
    auto png = std::make_shared<const std::vector<std::uint8_t>>(rt::encodePng(bitmap));
    return answerLater(
        "avatar",
        [this, png](const std::filesystem::path* dir, int id) {
            if (dir && !writeFile(*dir / AVATAR_FOLDER / (std::to_string(id) + ".png"), *png)) return false;
            // Reached only after the file was written, or when there is no folder, so a failed
            // save leaves the previous avatar active.
            activeAvatar_ = std::to_string(id);
            return true;
        },
        std::move(callback));
}

int LocalPortal::saveAvatarDrawable(const rt::DisplayObject& drawable, ServiceCallback callback) {
    const auto bounds = drawable.getBounds(&drawable);
    rt::BitmapData bitmap(bounds.width, bounds.height, true, 0);
    // Moves the drawing's top left corner to 0,0: with bounds starting at -20,-30 it is shifted by
    // 20,30. Without this, the parts at negative coordinates would be cut off. Empty bounds skip
    // the drawing, and the call below then throws.
    if (!bitmap.isEmpty()) rt::drawInto(bitmap, drawable, rt::Matrix::translation(-bounds.x, -bounds.y));
    return saveAvatarBitmapData(bitmap, std::move(callback));
}

int LocalPortal::addAlbumItem(const rt::BitmapData& rendering, const rt::BitmapData& preview, ServiceCallback callback,
                              const AlbumItemOptions& options) {
    if (rendering.isEmpty() || preview.isEmpty()) throw rt::Error("the local portal takes no empty album picture");
    // Limits the quality to 1 to 100 and drops the fraction: 0 becomes 1, 85.7 becomes 85, 250
    // becomes 100. The JSON records this final value.
    const int quality = static_cast<int>(std::clamp(options.encodingQuality, 1.0, 100.0));
    auto jpeg = std::make_shared<const std::vector<std::uint8_t>>(rt::encodeJpeg(rendering, quality));
    // The title and description go into JSON, which escapes them; they never name a file.
    auto about = std::make_shared<const std::string>(
        Json{{"title", options.title}, {"description", options.description}, {"quality", quality}}.dump(
            1, ' ', false, Json::error_handler_t::replace));
    return answerLater(
        "album",
        [jpeg, about](const std::filesystem::path* dir, int id) {
            // Without a folder nothing is written, yet the call still counts as a success.
            if (!dir) return true;
            const auto base = *dir / ALBUM_FOLDER / std::to_string(id);
            // The picture goes first; if it can't be written, the JSON is not tried.
            return writeFile(base.string() + ".jpg", *jpeg) && writeFile(base.string() + ".json", *about + "\n");
        },
        std::move(callback));
}

}  // namespace mirel
