#include "runtime/store/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>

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

// A temporary file of a write is "<record file>.tmp-" and ten of these.
constexpr std::string_view kTempSuffix = ".tmp-";
constexpr std::size_t kTempTagLength = 10;
constexpr std::string_view kTempAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

// What kind of thing stands at a path, for messages about things that are not
// record files.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    return "not a regular file";
}

struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// The record file's bytes; none when it does not exist. Only a regular file is
// read: it is opened without blocking (a named pipe would wait for a writer for
// ever) and checked before reading (a device could never end). Throws a message
// on anything else, or on an I/O error.
std::optional<std::string> readFile(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error(describeErrno(errno));
    }
    FileCloser closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw std::runtime_error(describeErrno(errno));
    if (!S_ISREG(st.st_mode)) throw std::runtime_error("it is " + kindOf(st.st_mode) + ", not a record file");
    std::string text;
    char buffer[kChunk];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(describeErrno(errno));
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Whether the text's lists and maps nest deeper than the cap. Counts brackets
// outside strings only; text that is not JSON fails its parse anyway.
bool nestsDeeperThan(std::string_view text, int cap) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > cap) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

fs::path asideName(const fs::path& file, int i) {
    fs::path aside = file;
    aside += i == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(i);
    return aside;
}

// Puts something at the first free ".corrupt" name beside the file: `place`
// answers 0 when it put it there, EEXIST when the name is taken, or another
// error that ends the search.
std::optional<fs::path> atFirstFreeAsideName(const fs::path& file, const std::function<int(const fs::path&)>& place) {
    for (int i = 0; i < kMaxCorruptCopies; ++i) {
        const fs::path aside = asideName(file, i);
        const int error = place(aside);
        if (error == 0) return aside;
        if (error != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Moves an unreadable record file (or whatever stands in its place) aside under
// the first free ".corrupt" name, never over an earlier copy.
std::optional<fs::path> setAside(const fs::path& file) {
    return atFirstFreeAsideName(file, [&](const fs::path& aside) {
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return 0;
        if (errno != EINVAL && errno != ENOSYS) return errno;
        // A file system that cannot refuse to replace: look first.
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) return EEXIST;
        return ::rename(file.c_str(), aside.c_str()) == 0 ? 0 : errno;
    });
}

// Writes all of text to fd; answers 0 or the error.
int writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t done = ::write(fd, text.data() + written, std::min(kChunk, text.size() - written));
        if (done < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<std::size_t>(done);
    }
    return 0;
}

// Whether a directory entry is one of the temporary files of the record file
// named fileName: exactly the suffix and a tag, so no other record's file or
// copy ever matches.
bool isTemporaryName(const std::string& entry, const std::string& fileName) {
    if (entry == fileName + ".tmp") return true;  // the fixed name earlier versions used
    const std::string prefix = fileName + std::string(kTempSuffix);
    if (entry.size() != prefix.size() + kTempTagLength || entry.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(prefix.size()), entry.end(),
                       [](char c) { return kTempAlphabet.find(c) != std::string_view::npos; });
}

// The names in the data directory that may be temporary files of some
// record, listed once for a run's opens.
std::vector<std::string> listTemporaryNames(const fs::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.find(".tmp") != std::string::npos) names.push_back(std::move(name));
    }
    return names;
}

// Removes the temporary files a killed write of the record left behind, of
// those listed (which it takes off the list). A writer holds a lock on its
// temporary file until it is renamed, so a file whose lock can be taken has no
// writer any more. Directories are left alone; links are removed as links,
// never followed.
void removeStaleTemporaryFiles(const fs::path& file, std::vector<std::string>& listed) {
    const std::string fileName = file.filename().string();
    const auto others = std::stable_partition(
        listed.begin(), listed.end(), [&](const std::string& name) { return !isTemporaryName(name, fileName); });
    const std::vector<std::string> ours(std::make_move_iterator(others), std::make_move_iterator(listed.end()));
    listed.erase(others, listed.end());
    for (const std::string& name : ours) {
        const fs::path entry = file.parent_path() / name;
        struct stat st {};
        if (::lstat(entry.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (S_ISREG(st.st_mode)) {
            const int fd = ::open(entry.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
            if (fd < 0) continue;
            FileCloser closer{fd};
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) continue;  // a save is writing it now
        }
        ::unlink(entry.c_str());
    }
}

std::string temporaryTag() {
    static std::mt19937_64 random{std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32)};
    std::string tag;
    for (std::size_t i = 0; i < kTempTagLength; ++i) tag.push_back(kTempAlphabet[random() % kTempAlphabet.size()]);
    return tag;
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
    auto fail = [&](const std::string& what) -> Error {
        return Error("cannot write the record \"" + name_ + "\": " + what);
    };

    // A fresh name each time, made only if nothing stands there and never
    // through a link, so whatever else is in the folder is never written to.
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = file_;
        temp += std::string(kTempSuffix) + temporaryTag();
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw fail("cannot create " + temp.string() + ": " + describeErrno(errno));
    // Held until the file is renamed or removed: a later start takes the file
    // for a killed save's leftover only when it can take this lock.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    auto abandon = [&](const std::string& what, bool open) -> Error {
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return fail(what);
    };
    auto tempFailed = [&](int error) { return temp.string() + ": " + describeErrno(error); };

    std::size_t written = 0;
    while (written < text.size()) {
        if (hook) {
            try {
                (*hook)(*this, written, text.size());
            } catch (const std::exception& e) {
                throw abandon(temp.string() + ": " + e.what(), true);
            }
        }
        const std::size_t n = std::min(kChunk, text.size() - written);
        const ssize_t done = ::write(fd, text.data() + written, n);
        if (done < 0) {
            if (errno == EINTR) continue;
            throw abandon(tempFailed(errno), true);
        }
        written += static_cast<std::size_t>(done);
    }
    // A file that replaces another is on the disk before it takes the old one's
    // place, so that a crash of the machine leaves one of them whole. A record's
    // first file replaces nothing: it takes its place now and the store's
    // thread syncs it just after.
    struct stat existing {};
    const bool syncLater = store_ && ::lstat(file_.c_str(), &existing) != 0 && errno == ENOENT;
    if (!syncLater && ::fsync(fd) != 0) throw abandon(tempFailed(errno), true);
    if (::rename(temp.c_str(), file_.c_str()) != 0)
        throw abandon("cannot replace " + file_.string() + " with " + temp.string() + ": " + describeErrno(errno),
                      true);
    ::close(fd);
    if (syncLater) store_->syncSoon(file_);
    else syncDirectory(file_.parent_path());
    lastWritten_ = text;
}

std::optional<fs::path> Record::keepCopy() const {
    std::optional<std::string> bytes;
    try {
        bytes = readFile(file_);
    } catch (const std::exception& e) {
        log("store: no copy of the record file " + file_.string() + " could be kept (" + e.what() + ")");
        return std::nullopt;
    }
    if (!bytes) return std::nullopt;
    int error = 0;
    auto copy = atFirstFreeAsideName(file_, [&](const fs::path& aside) {
        const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd < 0) return error = errno;
        error = writeAll(fd, *bytes);
        if (error == 0 && ::fsync(fd) != 0) error = errno;
        ::close(fd);
        if (error != 0) {
            ::unlink(aside.c_str());
            return error == EEXIST ? EIO : error;
        }
        return 0;
    });
    if (!copy) {
        log("store: no copy of the record file " + file_.string() + " could be kept (" +
            (error != 0 && error != EEXIST ? describeErrno(error) : std::string("every copy name is taken")) + ")");
        return std::nullopt;
    }
    syncDirectory(file_.parent_path());
    return copy;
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

// Syncs record files written for the first time to the disk, in turn, on a
// thread of its own. What fails is kept for the main thread to log.
class Store::Syncer {
public:
    Syncer() = default;
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;
    // Syncs what is left, then ends the thread.
    ~Syncer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    void start() {
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    void add(fs::path file) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(file));
        }
        start();
        wake_.notify_one();
    }
    // What failed since the last call; with `wait`, once nothing is left to sync.
    std::vector<std::string> failures(bool wait) {
        std::unique_lock lock(mutex_);
        if (wait) idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
        return std::exchange(failures_, {});
    }
    [[nodiscard]] std::size_t waiting() const {
        std::lock_guard lock(mutex_);
        return queue_.size() + (busy_ ? 1 : 0);
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const fs::path file = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            std::string failure = sync(file);
            lock.lock();
            busy_ = false;
            if (!failure.empty()) failures_.push_back(std::move(failure));
            if (queue_.empty()) idle_.notify_all();
        }
    }
    // Empty when the file and its name are on the disk, or the file is gone
    // (a later write replaced it and synced its own).
    static std::string sync(const fs::path& file) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return errno == ENOENT ? std::string() : file.string() + ": " + describeErrno(errno);
        const int error = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        if (error != 0) return file.string() + ": " + describeErrno(error);
        syncDirectory(file.parent_path());
        return {};
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<fs::path> queue_;
    std::vector<std::string> failures_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Store::~Store() {
    for (auto& [key, record] : records_) record->store_ = nullptr;
}

Store::Syncer& Store::syncer() {
    if (!syncer_) syncer_ = std::make_unique<Syncer>();
    return *syncer_;
}

void Store::logSyncFailures(bool wait) {
    for (const std::string& failure : syncer().failures(wait))
        log("store: a record file could not be synced to the disk: " + failure);
}

void Store::syncSoon(fs::path file) {
    logSyncFailures(false);
    syncer().add(std::move(file));
}

void Store::startSyncThread() { syncer().start(); }

void Store::finishSyncs() {
    if (syncer_) logSyncFailures(true);
}

std::size_t Store::syncsWaiting() const { return syncer_ ? syncer_->waiting() : 0; }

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
    temporaryNames_.reset();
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
    // Leftovers are of earlier runs: the folder is listed at the run's first
    // open, not at each.
    if (!temporaryNames_) temporaryNames_ = listTemporaryNames(dataDir_);
    removeStaleTemporaryFiles(file, *temporaryNames_);
    try {
        if (auto text = readFile(file)) {
            // Reading and writing a value walk it recursively: a record nested
            // deeper than this would overflow the stack at every start.
            if (nestsDeeperThan(*text, kMaxNesting))
                throw std::runtime_error("it nests deeper than " + std::to_string(kMaxNesting) + " levels");
            record->load(StoreValue::parse(*text));
            record->lastWritten_ = record->serialized();
        }
    } catch (const std::exception& e) {
        // The game starts with defaults and can save again; the bad file is kept
        // for whoever wants to look at it.
        const auto aside = setAside(file);
        log("store: the record file " + file.string() + " is unreadable (" + e.what() + "); " +
            (aside ? "moved aside to " + aside->string()
                   : std::string("it could not be moved aside and is left as it is")) +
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
    finishSyncs();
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
