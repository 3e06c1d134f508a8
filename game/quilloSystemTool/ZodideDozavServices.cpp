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
#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "game/utils/SharedObjectUtil.h"

namespace mirel {

namespace {

using Json = nlohmann::json;
using Connection = PortalSettings::Connection;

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
        if (!std::isfinite(ms) || ms < 0 || ms > 3'600'000) return false;
        s.*field = ms;
        return true;
    };
}

const std::map<std::string, FieldReader>& fields() {
    static const std::map<std::string, FieldReader> readers{
        {"player",
         [](const Json& v, PortalSettings& s) {
             if (!v.is_string()) return false;
             const auto name = v.get<std::string>();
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

PortalSettings PortalSettings::fromText(const std::string& source) {
    PortalSettings settings;
    const Json json = Json::parse(source, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Trace("||error||", "portal settings: not a JSON object; the defaults hold");
        return {};
    }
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
    if (!in && !in.eof()) {
        Trace("||error||", "portal settings: " + file.filename().string() + " can't be read; the defaults hold");
        return {};
    }
    return fromText(text.str());
}

std::shared_ptr<ZodideDozavServices> ZodideDozavServices::getInstance() {
    if (!instance_) {
        const auto dir = SharedObjectUtil::dataDirectory();
        LocalPortal::use(dir.empty() ? PortalSettings{} : PortalSettings::fromFile(dir / PortalSettings::FILE_NAME));
    }
    return instance_;
}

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
        rt::delay(this, 0, [this] {
            dispatchEvent(rt::ErrorEvent(CONFIGURATION_FAILED, false, false, ":offline"));
        });
        return;
    }
    switch (settings_.connection) {
    case Connection::Throws:
        throw rt::Error("the local portal refused the connection");
    case Connection::NeverAnswers:
        return;
    default:
        break;
    }
    rt::delay(this, settings_.connectDelayMs, [this] {
        switch (settings_.connection) {
        case Connection::Ready: dispatchEvent(rt::Event(SERVICES_READY)); break;
        case Connection::ServiceError: dispatchEvent(rt::ErrorEvent(SERVICE_ERROR, false, false, ":service_Error")); break;
        case Connection::ConfigurationFailed:
            dispatchEvent(rt::ErrorEvent(CONFIGURATION_FAILED, false, false, ":configuration_Failed"));
            break;
        default:
            dispatchEvent(rt::ErrorEvent(INITIALIZATION_FAILED, false, false, ":initialization_Failed"));
            break;
        }
    });
}

std::string LocalPortal::getUserHash() const {
    if (isGuest()) return "";
    std::ostringstream out;
    out << std::hex << std::hash<std::string>{}(settings_.userName);
    return out.str();
}

std::optional<std::filesystem::path> LocalPortal::awardsFile() const {
    if (folder_) return *folder_ / "awards.txt";
    const auto dir = SharedObjectUtil::dataDirectory();
    if (dir.empty()) return std::nullopt;
    return dir / FOLDER_NAME / "awards.txt";
}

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

}  // namespace mirel
