#pragma once
// The two kinds of error that the framework throws on misuse: a bad argument, and any other
// misuse. Their messages are the texts that the game's developers read.

#include <stdexcept>

namespace orvane {

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace orvane
