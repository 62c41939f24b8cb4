#pragma once

#include <stdexcept>
#include <string>

namespace gloomers::KEVO {

/// An operation that a network or a format does not support, such as hiding a full-screen ad.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& operation) : logic_error(operation + " is not implemented") {}
};

} // namespace gloomers::KEVO
