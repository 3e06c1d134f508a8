#pragma once
// The class registry: classes known by their full names ("mirel.ui.UILoading",
// "Main"), created by name, tested for derivation by name, with typed static
// constants read by name and type, and named property setters used when art
// places a program component with parameters.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Object.h"

namespace rt {

// A typed constant or parameter: Int, Number, String or Boolean.
using Value = std::variant<std::int64_t, double, std::string, bool>;
enum class ValueKind { Int = 0, Number = 1, String = 2, Boolean = 3 };
[[nodiscard]] inline ValueKind kindOf(const Value& v) { return static_cast<ValueKind>(v.index()); }
[[nodiscard]] const char* kindName(ValueKind kind);

using CreateArgs = std::vector<std::any>;

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Object>(const CreateArgs&)>;
    using Check = std::function<bool(const Object&)>;
    using Setter = std::function<void(Object&, const Value&)>;

    static ClassRegistry& instance();

    // A creatable class: made with rt::make<T>() (init() runs).
    template <class T>
    void registerClass(const std::string& name) {
        add(
            name, [](const CreateArgs&) -> std::shared_ptr<Object> { return make<T>(); }, checkFor<T>());
    }
    template <class T>
    void registerClass(const std::string& name, Factory factory) {
        add(name, std::move(factory), checkFor<T>());
    }
    // A class known only for derivation tests (an abstract base).
    template <class T>
    void registerBase(const std::string& name) {
        add(name, nullptr, checkFor<T>());
    }
    void unregister(const std::string& name);

    [[nodiscard]] bool has(const std::string& name) const;
    // A new object, or none when the name is unknown or the class is not creatable.
    [[nodiscard]] std::shared_ptr<Object> create(const std::string& name, const CreateArgs& args = {}) const;
    // Whether the object derives from (or is) the class registered as baseName.
    [[nodiscard]] bool isA(const Object& object, const std::string& baseName) const;

    // Static constants.
    void setConstant(const std::string& className, const std::string& name, Value value);
    void removeConstant(const std::string& className, const std::string& name);
    [[nodiscard]] std::optional<Value> constant(const std::string& className, const std::string& name) const;
    template <class T>
    [[nodiscard]] std::optional<T> constantAs(const std::string& className, const std::string& name) const {
        auto v = constant(className, name);
        if (!v || !std::holds_alternative<T>(*v)) return std::nullopt;
        return std::get<T>(*v);
    }

    // Parameters that art sets on placed components.
    template <class T>
    void registerSetter(const std::string& className, const std::string& property,
                        std::function<void(T&, const Value&)> set) {
        setters_[className][property] = [set = std::move(set)](Object& o, const Value& v) {
            if (auto* t = dynamic_cast<T*>(&o)) set(*t, v);
        };
    }
    // Sets a parameter through the setter registered for the class; false when none.
    bool setProperty(Object& object, const std::string& className, const std::string& property,
                     const Value& value) const;

    // Everything registered (classes, constants, setters), taken whole and put
    // back whole: the tests put the registry back to how a test found it.
    struct Snapshot;
    [[nodiscard]] Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

private:
    ClassRegistry() = default;
    template <class T>
    static Check checkFor() {
        return [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    }
    void add(const std::string& name, Factory factory, Check check);

    struct Entry {
        Factory factory;
        Check check;
        std::uint64_t order;
    };
    std::map<std::string, Entry> classes_;
    std::map<std::string, std::map<std::string, Value>> constants_;
    std::map<std::string, std::map<std::string, Setter>> setters_;
    std::uint64_t nextOrder_ = 0;
};

struct ClassRegistry::Snapshot {
    std::map<std::string, Entry> classes;
    std::map<std::string, std::map<std::string, Value>> constants;
    std::map<std::string, std::map<std::string, Setter>> setters;
};

}  // namespace rt
