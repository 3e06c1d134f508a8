#pragma once
// Setters for the parameters art gives the placed portal pieces: each takes the
// kinds a parameter may come in (a number as a whole or a fractional value) and
// refuses any other kind with an rt::ArgumentError naming the parameter.
#include <functional>
#include <string>
#include <variant>

#include "runtime/core/ClassRegistry.h"
#include "runtime/core/Error.h"

namespace mirel::component_parameters {

template <class T>
std::function<void(T&, const rt::Value&)> numberSetter(std::string name, void (T::*set)(double)) {
    return [name = std::move(name), set](T& piece, const rt::Value& value) {
        if (const auto* i = std::get_if<std::int64_t>(&value)) return (piece.*set)(static_cast<double>(*i));
        if (const auto* n = std::get_if<double>(&value)) return (piece.*set)(*n);
        throw rt::ArgumentError("the parameter " + name + " takes a number");
    };
}

template <class T>
std::function<void(T&, const rt::Value&)> textSetter(std::string name, void (T::*set)(const std::string&)) {
    return [name = std::move(name), set](T& piece, const rt::Value& value) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text) throw rt::ArgumentError("the parameter " + name + " takes a text");
        (piece.*set)(*text);
    };
}

template <class T>
std::function<void(T&, const rt::Value&)> booleanSetter(std::string name, void (T::*set)(bool)) {
    return [name = std::move(name), set](T& piece, const rt::Value& value) {
        const auto* flag = std::get_if<bool>(&value);
        if (!flag) throw rt::ArgumentError("the parameter " + name + " takes true or false");
        (piece.*set)(*flag);
    };
}

}  // namespace mirel::component_parameters
