#pragma once
// The runtime's error types. Each carries its message unchanged: what() returns
// exactly the text it was made with, no prefix, so callers and tests compare it.
#include <stdexcept>
#include <string>

namespace rt {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

class ArgumentError : public Error {
public:
    using Error::Error;
};

class VerifyError : public Error {
public:
    using Error::Error;
};

class TypeError : public Error {
public:
    using Error::Error;
};

}  // namespace rt
