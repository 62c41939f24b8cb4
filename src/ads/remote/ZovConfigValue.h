#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace gloomers {

/// A remote value's text does not have the form that was asked for.
class ConfigFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One remote value, with readers that do not depend on the player's locale.
/// A value without data reads as false, 0 and the empty text.
class ZovConfigValue {
public:
    ZovConfigValue() = default;
    ZovConfigValue(std::string data, std::string key) : data(std::move(data)), key(std::move(key)) {}

    /// 1, true, t, yes, y, on; or 0, false, f, no, n, off, nothing; in any case. Throws ConfigFormatError.
    bool BooleanValue() const;
    /// Allows a sign, thousands commas, a decimal point and an exponent. Throws ConfigFormatError.
    double DoubleValue() const;
    float FloatValue() const;
    /// Whole numbers only, clamped to the type's range. Throws ConfigFormatError.
    std::int64_t LongValue() const;

    std::string StringValue() const { return data.value_or(""); }
    const std::string& Name() const { return key; }

private:
    std::optional<std::string> data;
    std::string key;
};

} // namespace gloomers
