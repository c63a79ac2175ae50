#pragma once
// The errors of the readers of outside bytes: the data ended early, or it is not what it claims
// to be. Both carry a message that a person can act on.

#include <stdexcept>

namespace rt {

/// Bytes that do not decode: an unknown marker, a length past a limit, a corrupt stream.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data ended before what it announced.
class EOFError : public DataError {
public:
    using DataError::DataError;
};

} // namespace rt
