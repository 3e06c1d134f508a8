#pragma once
// The local store: named records kept on this machine, one file each in the
// data directory.
//
// A record maps keys, in first-set order, to values: plain values (texts,
// numbers with whole numbers kept exact, booleans, null, lists, maps) carried
// as ordered JSON, and typed objects of classes registered under a class alias.
// A typed object is held live: the record serialises it each time it writes, so
// whatever changed in it since it was read or set goes out with the next flush,
// or at exit.
//
// Writes are atomic: the text goes to a temporary file of a fresh name beside
// the record file ("<record file>.tmp-" and a random tag, made exclusively and
// never through a link), is synced, then renamed over the record file, so a
// failed or killed write leaves the previous file whole. The leftovers of a
// killed write are removed when the record is next opened. A record's first
// file replaces nothing: it is renamed into place at once and synced to the
// disk just after, on the store's own thread, so the frame that wrote it does
// not wait for the disk.
//
//     rt::Store::registerAlias<UserProfile>("mirel.data.UserProfile");  // before opening
//     auto record = rt::Store::instance().open("ZodideDozav_marvesta_UserData");
//     if (!record) rt::log("create error");
//     record->set("lastProfileName", "default");
//     record->setObject("default", profile);
//     record->flush();  // "flushed"; throws rt::Error when the write fails
#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Object.h"

namespace rt {

// A plain stored value. Maps keep their keys in insertion order.
using StoreValue = nlohmann::ordered_json;

// A class whose objects a record keeps as typed objects. The class must be
// default-constructible and registered with Store::registerAlias<T>(alias).
class Storable {
public:
    virtual ~Storable() = default;
    // The object's fields as they are now; called at every write.
    [[nodiscard]] virtual StoreValue toValue() const = 0;
    // Takes the fields of a stored object, once, on a newly made object when its
    // record is read. An exception here leaves the object stored as it was, as
    // one of an unregistered class.
    virtual void fromValue(const StoreValue& fields) = 0;
};

class Store;

// One named record. Made only by Store::open; dispatches the StatusEvent of a
// pending flush (see Store::setPendingFlush).
class Record : public EventDispatcher {
public:
    // What flush() answers.
    static inline const std::string FLUSHED = "flushed";
    static inline const std::string PENDING = "pending";
    // Codes of the StatusEvent (type StatusEvent::STATUS) that ends a pending flush.
    static inline const std::string FLUSH_SUCCESS = "SharedObject.Flush.Success";
    static inline const std::string FLUSH_FAILED = "SharedObject.Flush.Failed";

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

    // Keys in first-set order: setting a key again keeps its place, a removed
    // key set again goes last.
    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] bool has(const std::string& key) const;

    // The plain value under key, to read or to change in place (nested changes
    // included); none when the key is missing or holds a typed object. The
    // pointer stays valid until the key is removed.
    [[nodiscard]] StoreValue* get(const std::string& key);
    [[nodiscard]] const StoreValue* get(const std::string& key) const;
    void set(const std::string& key, StoreValue value);

    // The live typed object under key; none when the key is missing, holds a
    // plain value, or holds an object whose alias was not registered when the
    // record was opened (such an object is kept as stored and written back).
    [[nodiscard]] std::shared_ptr<Storable> getObject(const std::string& key) const;
    template <class T>
    [[nodiscard]] std::shared_ptr<T> getObject(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(getObject(key));
    }
    // Holds the object live under key. Throws ArgumentError when its class has no
    // registered alias or the object is none.
    void setObject(const std::string& key, std::shared_ptr<Storable> object);
    // The class alias of the typed object under key, registered or not.
    [[nodiscard]] std::optional<std::string> aliasOf(const std::string& key) const;

    // Returns whether the key was there.
    bool remove(const std::string& key);

    // Writes the record now and answers FLUSHED; throws Error naming the record
    // and the file that failed (the temporary file, or the record file it was
    // to replace) when the write fails (the previous file stays whole, the
    // values stay in memory). With a pending-flush double set on the store, answers PENDING and
    // dispatches the outcome in a later tick.
    std::string flush();

    // Copies the record file as it is on disk now to the first free
    // "<file>.corrupt" name (".corrupt.1", … when taken), for whoever is about
    // to replace something read from it. None when there is no file or the
    // copy fails (logged).
    [[nodiscard]] std::optional<std::filesystem::path> keepCopy() const;

    // The text a write puts in the file now.
    [[nodiscard]] std::string serialized() const;
    // Whether serialized() differs from what the file was last read or written with.
    [[nodiscard]] bool hasUnwrittenChanges() const;

    // Internal to Store: only it can make the key.
    class Key {
        Key() = default;
        friend class Store;
    };
    Record(Key, Store* store, std::string name, std::string path, std::filesystem::path file);

private:
    friend class Store;
    struct Slot {
        std::string key;
        StoreValue value;                  // a plain value, when alias is empty
        std::string alias;                 // a typed object's class alias
        std::shared_ptr<Storable> object;  // the live object; none for an unregistered alias
        StoreValue storedFields;           // the fields as read: written back for an unregistered
                                           // alias, fields the class does not write kept otherwise
    };

    [[nodiscard]] Slot* find(const std::string& key);
    [[nodiscard]] const Slot* find(const std::string& key) const;
    Slot& slotFor(const std::string& key);
    // Loads the parsed file; throws on a shape that is not a record.
    void load(const StoreValue& document);
    // Writes text atomically; throws Error naming the record and the file.
    void write(const std::string& text);
    void answerPending(bool succeed);

    Store* store_;  // none once the store is gone: the record then writes plainly
    std::string name_;
    std::string path_;
    std::filesystem::path file_;
    std::list<Slot> slots_;    // a list, so that get() pointers survive later sets
    std::string lastWritten_;  // serialised form of what the file holds
};

class Store {
public:
    // Flushes that wait for the player's answer, for tests: Succeed writes in a
    // later tick and reports success (or failure when that write fails); Fail
    // writes nothing and reports failure.
    enum class PendingFlush { Off, Succeed, Fail };
    // Called before each chunk of a record's temporary file is written, with the
    // bytes written so far and the total; for tests, to fail a write by throwing
    // or to pause one so the process can be killed in the middle.
    using WriteHook = std::function<void(const Record& record, std::size_t written, std::size_t total)>;

    // The program's store: the hosts set its data directory (--data-dir) and call
    // its flushAllAtExit() at normal exit, SIGINT and SIGTERM.
    static Store& instance();

    // Starts on defaultDataDirectory().
    Store();
    // Records still held elsewhere stay usable and keep writing to their files.
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // $XDG_DATA_HOME/marvesta (when set and absolute), else
    // $HOME/.local/share/marvesta; empty when neither is known.
    [[nodiscard]] static std::filesystem::path defaultDataDirectory();
    // Applies to records opened afterwards; a relative path is made absolute now.
    void setDataDirectory(const std::filesystem::path& dir);
    [[nodiscard]] const std::filesystem::path& dataDirectory() const { return dataDir_; }

    // Deepest nesting of lists and maps a record file may have, counting the
    // file's own levels; a deeper file is unreadable.
    static constexpr int kMaxNesting = 256;

    // The record of that name and path, the same object for the same pair: read
    // from its file, or empty when there is none (nothing is written before a
    // flush). Only a regular file is read. An unreadable file (not JSON, not a
    // record, nested too deep) or anything else in its place (a directory, a
    // named pipe, a device) is moved aside to "<file>.corrupt" (or
    // ".corrupt.1", ... when taken), logged once, and the record starts empty;
    // what cannot be moved is left alone and logged. None
    // when the store cannot hold the record: an empty name, a name too long for
    // a file name, or a data directory that is unset or cannot be made.
    [[nodiscard]] std::shared_ptr<Record> open(const std::string& name, const std::string& path = "/");

    // Writes every open record whose serialised form differs from what its file
    // was last read or written with. Failures are logged, not thrown. Returns
    // how many records were written.
    std::size_t flushAllAtExit();

    // Waits until every record file written for the first time is synced to the
    // disk, and logs those that could not be. The exit flush ends with it.
    void finishSyncs();
    // First files still waiting for their sync (tests).
    [[nodiscard]] std::size_t syncsWaiting() const;
    // Starts the thread that syncs first files now, so that the first save
    // (the first start's profile, as the main menu opens) does not start it.
    // The hosts call it as they start; harmless when it runs already.
    void startSyncThread();

    // Class aliases, for the whole program. An object stored under an alias
    // reads back as T when the alias is registered before its record is opened.
    template <class T>
    static void registerAlias(const std::string& alias) {
        static_assert(std::is_base_of_v<Storable, T>, "a typed object's class implements rt::Storable");
        addAlias(alias, typeid(T), []() -> std::shared_ptr<Storable> {
            if constexpr (std::is_base_of_v<Object, T>) return make<T>();
            else return std::make_shared<T>();
        });
    }
    static void unregisterAlias(const std::string& alias);
    [[nodiscard]] static bool hasAlias(const std::string& alias);

    void setPendingFlush(PendingFlush mode) { pending_ = mode; }
    [[nodiscard]] PendingFlush pendingFlush() const { return pending_; }
    void setWriteHook(WriteHook hook) { writeHook_ = std::move(hook); }

    // The file name of a record: "<name>.json" for the path "/", else
    // "<name>@<path>.json", each part percent-encoded except letters, digits and
    // "-_.", so that no name or path can reach outside the data directory and
    // distinct pairs never share a file.
    [[nodiscard]] static std::string fileNameFor(const std::string& name, const std::string& path);

private:
    friend class Record;
    class Syncer;
    // Has a record's first file synced to the disk on the store's thread.
    void syncSoon(std::filesystem::path file);
    Syncer& syncer();  // made at its first use
    // Logs the syncs that failed; with `wait`, once every one waiting is done.
    void logSyncFailures(bool wait);
    using Factory = std::function<std::shared_ptr<Storable>()>;
    static void addAlias(const std::string& alias, std::type_index type, Factory factory);
    [[nodiscard]] static std::optional<std::string> aliasOfType(std::type_index type);
    [[nodiscard]] static std::shared_ptr<Storable> makeObject(const std::string& alias);

    std::filesystem::path dataDir_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<Record>> records_;  // by (name, path)
    PendingFlush pending_ = PendingFlush::Off;
    WriteHook writeHook_;
    // What in the data directory may be a killed write's temporary file, from
    // the run's first open; each open takes its record's off.
    std::optional<std::vector<std::string>> temporaryNames_;
    std::unique_ptr<Syncer> syncer_;  // started by startSyncThread or the first first file
};

}  // namespace rt
