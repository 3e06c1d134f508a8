/*
 * Keeps classes, constants and property setters in separate maps, keyed by exact name. A class
 * entry pairs an optional factory, used to create objects, with a check, used to test derivation.
 * The maps are independent: a constant or setter can exist for a name with no class, and
 * unregistering a class leaves both in place. Lookups report an unknown name through their result.
 */
#include "runtime/core/ClassRegistry.h"

namespace rt {

const char* kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Int: return "Int";
        case ValueKind::Number: return "Number";
        case ValueKind::String: return "String";
        case ValueKind::Boolean: return "Boolean";
    }
    return "?";
}

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

// Adding a name again replaces its factory and check, and the entry takes a new, higher order
// number.
void ClassRegistry::add(const std::string& name, Factory factory, Check check) {
    classes_[name] = Entry{std::move(factory), std::move(check), ++nextOrder_};
}

void ClassRegistry::unregister(const std::string& name) { classes_.erase(name); }

bool ClassRegistry::has(const std::string& name) const { return classes_.count(name) != 0; }

std::shared_ptr<Object> ClassRegistry::create(const std::string& name, const CreateArgs& args) const {
    auto found = classes_.find(name);
    // A class registered only as a base has an empty factory, so it yields null just as an unknown
    // name does.
    if (found == classes_.end() || !found->second.factory) return nullptr;
    return found->second.factory(args);
}

bool ClassRegistry::isA(const Object& object, const std::string& baseName) const {
    auto found = classes_.find(baseName);
    return found != classes_.end() && found->second.check(object);
}

void ClassRegistry::setConstant(const std::string& className, const std::string& name, Value value) {
    constants_[className][name] = std::move(value);
}

void ClassRegistry::removeConstant(const std::string& className, const std::string& name) {
    auto found = constants_.find(className);
    if (found != constants_.end()) found->second.erase(name);
}

std::optional<Value> ClassRegistry::constant(const std::string& className, const std::string& name) const {
    auto c = constants_.find(className);
    if (c == constants_.end()) return std::nullopt;
    auto v = c->second.find(name);
    if (v == c->second.end()) return std::nullopt;
    return v->second;
}

// True means a setter was found and called under exactly this class name; base classes are not
// searched. The setter does its own cast and leaves an object of another type unchanged.
bool ClassRegistry::setProperty(Object& object, const std::string& className, const std::string& property,
                                const Value& value) const {
    auto c = setters_.find(className);
    if (c == setters_.end()) return false;
    auto s = c->second.find(property);
    if (s == c->second.end()) return false;
    s->second(object, value);
    return true;
}

ClassRegistry::Snapshot ClassRegistry::snapshot() const { return Snapshot{classes_, constants_, setters_}; }

void ClassRegistry::restore(const Snapshot& snapshot) {
    classes_ = snapshot.classes;
    constants_ = snapshot.constants;
    setters_ = snapshot.setters;
}

}  // namespace rt
