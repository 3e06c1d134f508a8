#include "runtime/store/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "runtime/core/Clock.h"
#include "runtime/core/Error.h"
#include "runtime/core/Event.h"
#include "runtime/core/Log.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunk = 64 * 1024;
// Longest file name most file systems take, less room for ".corrupt.NNN".
constexpr std::size_t kMaxFileName = 255 - 16;
constexpr int kMaxCorruptCopies = 1000;

// Letters, digits and "-_." stay; every other byte becomes %XX. '%', '/', '@',
// control characters and non-ASCII bytes are all escaped, so the result is one
// harmless path component and the encoding is one-to-one.
std::string encode(const std::string& text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
    }
    return out;
}

std::string describeErrno(int error) { return std::system_category().message(error); }

// The record file's bytes; none when it does not exist. Throws a message on any
// other failure (a directory in its place, an I/O error).
std::optional<std::string> readFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error(describeErrno(errno));
    }
    std::string text;
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw std::runtime_error(describeErrno(error));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Moves an unreadable record file aside under the first free ".corrupt" name.
std::optional<fs::path> setAside(const fs::path& file) {
    for (int i = 0; i < kMaxCorruptCopies; ++i) {
        fs::path aside = file;
        aside += i == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(i);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        return std::nullopt;
    }
    return std::nullopt;
}

void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

struct AliasEntry {
    std::type_index type;
    std::function<std::shared_ptr<Storable>()> make;
};
std::map<std::string, AliasEntry>& aliasTable() {
    static std::map<std::string, AliasEntry> table;
    return table;
}
// The alias a class is written under: the one it was registered with last.
std::map<std::type_index, std::string>& typeAliases() {
    static std::map<std::type_index, std::string> table;
    return table;
}

}  // namespace

// ---- Record -------------------------------------------------------------

Record::Record(Key, Store* store, std::string name, std::string path, std::filesystem::path file)
    : store_(store), name_(std::move(name)), path_(std::move(path)), file_(std::move(file)) {
    lastWritten_ = serialized();
}

Record::Slot* Record::find(const std::string& key) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.key == key; });
    return it == slots_.end() ? nullptr : &*it;
}

const Record::Slot* Record::find(const std::string& key) const {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.key == key; });
    return it == slots_.end() ? nullptr : &*it;
}

Record::Slot& Record::slotFor(const std::string& key) {
    if (Slot* slot = find(key)) return *slot;
    slots_.push_back(Slot{key, nullptr, {}, nullptr, nullptr});
    return slots_.back();
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> out;
    out.reserve(slots_.size());
    for (const auto& slot : slots_) out.push_back(slot.key);
    return out;
}

bool Record::has(const std::string& key) const { return find(key) != nullptr; }

StoreValue* Record::get(const std::string& key) {
    Slot* slot = find(key);
    return slot && slot->alias.empty() ? &slot->value : nullptr;
}

const StoreValue* Record::get(const std::string& key) const {
    const Slot* slot = find(key);
    return slot && slot->alias.empty() ? &slot->value : nullptr;
}

void Record::set(const std::string& key, StoreValue value) {
    Slot& slot = slotFor(key);
    slot.value = std::move(value);
    slot.alias.clear();
    slot.object.reset();
    slot.storedFields = nullptr;
}

std::shared_ptr<Storable> Record::getObject(const std::string& key) const {
    const Slot* slot = find(key);
    return slot ? slot->object : nullptr;
}

void Record::setObject(const std::string& key, std::shared_ptr<Storable> object) {
    if (!object) throw ArgumentError("a typed object for the record key \"" + key + "\" must not be none");
    auto alias = Store::aliasOfType(typeid(*object));
    if (!alias)
        throw ArgumentError("the class of the object for the record key \"" + key + "\" has no registered alias");
    Slot& slot = slotFor(key);
    if (slot.object == object && slot.alias == *alias) return;
    slot.value = nullptr;
    slot.alias = *alias;
    slot.object = std::move(object);
    slot.storedFields = nullptr;
}

std::optional<std::string> Record::aliasOf(const std::string& key) const {
    const Slot* slot = find(key);
    if (!slot || slot->alias.empty()) return std::nullopt;
    return slot->alias;
}

bool Record::remove(const std::string& key) {
    auto it = std::find_if(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.key == key; });
    if (it == slots_.end()) return false;
    slots_.erase(it);
    return true;
}

// The file: {"name": …, "path": …, "data": {key: {"value": v} or
// {"class": alias, "fields": {…}}, …}}. Tagging every entry keeps plain maps
// free to use any key.
std::string Record::serialized() const {
    StoreValue data = StoreValue::object();
    for (const auto& slot : slots_) {
        if (slot.alias.empty()) {
            data[slot.key] = StoreValue{{"value", slot.value}};
            continue;
        }
        StoreValue fields = slot.object ? slot.object->toValue() : slot.storedFields;
        if (slot.object && fields.is_object() && slot.storedFields.is_object()) {
            // Fields read from the file that this class does not write (an older
            // or newer version's) are kept.
            for (const auto& [name, value] : slot.storedFields.items())
                if (!fields.contains(name)) fields[name] = value;
        }
        data[slot.key] = StoreValue{{"class", slot.alias}, {"fields", std::move(fields)}};
    }
    const StoreValue document{{"name", name_}, {"path", path_}, {"data", std::move(data)}};
    return document.dump(2, ' ', false, StoreValue::error_handler_t::replace) + "\n";
}

bool Record::hasUnwrittenChanges() const { return serialized() != lastWritten_; }

void Record::load(const StoreValue& document) {
    if (!document.is_object() || !document.contains("data") || !document["data"].is_object())
        throw std::runtime_error("not a record");
    std::list<Slot> slots;
    for (const auto& [key, entry] : document["data"].items()) {
        if (!entry.is_object()) throw std::runtime_error("the entry \"" + key + "\" is not a stored value");
        Slot slot{key, nullptr, {}, nullptr, nullptr};
        if (entry.contains("class")) {
            if (!entry["class"].is_string() || entry["class"].get_ref<const std::string&>().empty() ||
                !entry.contains("fields"))
                throw std::runtime_error("the entry \"" + key + "\" is not a typed object");
            slot.alias = entry["class"].get<std::string>();
            slot.storedFields = entry["fields"];
            if (auto object = Store::makeObject(slot.alias)) {
                try {
                    object->fromValue(slot.storedFields);
                    slot.object = std::move(object);
                } catch (const std::exception& e) {
                    log("store: the object \"" + key + "\" of the record \"" + name_ + "\" could not be read as " +
                        slot.alias + " (" + e.what() + "); it is kept as stored");
                }
            }
        } else if (entry.contains("value")) {
            slot.value = entry["value"];
        } else {
            throw std::runtime_error("the entry \"" + key + "\" is not a stored value");
        }
        slots.push_back(std::move(slot));
    }
    slots_ = std::move(slots);
}

void Record::write(const std::string& text) {
    const Store::WriteHook* hook = store_ && store_->writeHook_ ? &store_->writeHook_ : nullptr;
    fs::path temp = file_;
    temp += ".tmp";
    auto fail = [&](const std::string& reason) -> Error {
        return Error("cannot write the record \"" + name_ + "\" to " + file_.string() + ": " + reason);
    };

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw fail(describeErrno(errno));
    auto abandon = [&](const std::string& reason, bool open) -> Error {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return fail(reason);
    };

    std::size_t written = 0;
    while (written < text.size()) {
        if (hook) {
            try {
                (*hook)(*this, written, text.size());
            } catch (const std::exception& e) {
                throw abandon(e.what(), true);
            }
        }
        const std::size_t n = std::min(kChunk, text.size() - written);
        const ssize_t done = ::write(fd, text.data() + written, n);
        if (done < 0) {
            if (errno == EINTR) continue;
            throw abandon(describeErrno(errno), true);
        }
        written += static_cast<std::size_t>(done);
    }
    if (::fsync(fd) != 0) throw abandon(describeErrno(errno), true);
    if (::close(fd) != 0) throw abandon(describeErrno(errno), false);
    if (::rename(temp.c_str(), file_.c_str()) != 0) throw abandon(describeErrno(errno), false);
    syncDirectory(file_.parent_path());
    lastWritten_ = text;
}

std::string Record::flush() {
    const Store::PendingFlush mode = store_ ? store_->pending_ : Store::PendingFlush::Off;
    if (mode == Store::PendingFlush::Off) {
        write(serialized());
        return FLUSHED;
    }
    // The answer comes in step (1) of a later tick, like a player's reply.
    const bool succeed = mode == Store::PendingFlush::Succeed;
    rt::delay(this, 0, [this, succeed] { answerPending(succeed); });
    return PENDING;
}

void Record::answerPending(bool succeed) {
    bool ok = succeed;
    if (ok) {
        try {
            write(serialized());
        } catch (const Error&) {
            ok = false;
        }
    }
    StatusEvent event(StatusEvent::STATUS, ok ? FLUSH_SUCCESS : FLUSH_FAILED, ok ? "status" : "error");
    dispatchEvent(event);
}

// ---- Store --------------------------------------------------------------

Store& Store::instance() {
    static Store store;
    return store;
}

Store::Store() : dataDir_(defaultDataDirectory()) {}

Store::~Store() {
    for (auto& [key, record] : records_) record->store_ = nullptr;
}

fs::path Store::defaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "marvesta";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "marvesta";
    return {};
}

void Store::setDataDirectory(const fs::path& dir) {
    std::error_code ec;
    fs::path absolute = dir.empty() ? dir : fs::absolute(dir, ec);
    dataDir_ = ec ? dir : absolute;
}

std::string Store::fileNameFor(const std::string& name, const std::string& path) {
    return encode(name) + (path == "/" ? std::string() : "@" + encode(path)) + ".json";
}

std::shared_ptr<Record> Store::open(const std::string& name, const std::string& path) {
    if (name.empty() || dataDir_.empty()) return nullptr;
    const auto key = std::make_pair(name, path);
    if (auto found = records_.find(key); found != records_.end()) return found->second;

    const std::string fileName = fileNameFor(name, path);
    if (fileName.size() > kMaxFileName) return nullptr;
    std::error_code ec;
    fs::create_directories(dataDir_, ec);
    if (!fs::is_directory(dataDir_, ec)) return nullptr;

    const fs::path file = dataDir_ / fileName;
    auto record = make<Record>(Record::Key{}, this, name, path, file);
    try {
        if (auto text = readFile(file)) {
            record->load(StoreValue::parse(*text));
            record->lastWritten_ = record->serialized();
        }
    } catch (const std::exception& e) {
        // The game starts with defaults and can save again; the bad file is kept
        // for whoever wants to look at it.
        const auto aside = setAside(file);
        log("store: the record file " + file.string() + " is unreadable (" + e.what() + "); " +
            (aside ? "moved aside to " + aside->string() : std::string("it could not be moved aside")) +
            ", the record starts empty");
        record->slots_.clear();
        record->lastWritten_ = record->serialized();
    }
    records_.emplace(key, record);
    return record;
}

std::size_t Store::flushAllAtExit() {
    std::size_t written = 0;
    for (auto& [key, record] : records_) {
        const std::string text = record->serialized();
        if (text == record->lastWritten_) continue;
        try {
            record->write(text);
            ++written;
        } catch (const Error& e) {
            log(std::string("store: at exit, ") + e.what());
        }
    }
    return written;
}

void Store::addAlias(const std::string& alias, std::type_index type, Factory factory) {
    unregisterAlias(alias);
    aliasTable().insert_or_assign(alias, AliasEntry{type, std::move(factory)});
    typeAliases().insert_or_assign(type, alias);
}

void Store::unregisterAlias(const std::string& alias) {
    auto found = aliasTable().find(alias);
    if (found == aliasTable().end()) return;
    const std::type_index type = found->second.type;
    aliasTable().erase(found);
    if (auto written = typeAliases().find(type); written != typeAliases().end() && written->second == alias) {
        typeAliases().erase(written);
        // The class may still be known under an earlier alias.
        for (const auto& [other, entry] : aliasTable())
            if (entry.type == type) typeAliases().insert_or_assign(type, other);
    }
}

bool Store::hasAlias(const std::string& alias) { return aliasTable().count(alias) != 0; }

std::optional<std::string> Store::aliasOfType(std::type_index type) {
    auto found = typeAliases().find(type);
    if (found == typeAliases().end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<Storable> Store::makeObject(const std::string& alias) {
    auto found = aliasTable().find(alias);
    return found == aliasTable().end() ? nullptr : found->second.make();
}

}  // namespace rt
