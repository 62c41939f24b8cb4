/*
 * Feeds raw bytes to the parser of remote values, checks that an accepted set survives being
 * formatted and parsed again, and then reads each entry as a boolean, a double, a float and a
 * long.
 */
#include "ads/remote/ZovConfigValue.h"
#include "fuzz/FuzzWorld.h"
#include "services/RemoteConfig.h"

namespace {

template <class Result>
void TryToRead(const gloomers::ZovConfigValue& value, Result (gloomers::ZovConfigValue::*reader)() const) {
    // Only the format error is swallowed, and each reader has its own try, so a text that is no
    // boolean is still tried as a number.
    try {
        (value.*reader)();
    } catch (const gloomers::ConfigFormatError&) {
    }
}

} // namespace

/// A remote set is either refused or survives the cache, and each value reads or gives its format error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gloomers;
    services::RemoteValues values;
    try {
        values = services::ParseRemoteValues(AsText(data, size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    Require(services::ParseRemoteValues(services::FormatRemoteValues(values)) == values, "the cache reads back");
    for (const auto& [key, text] : values) {
        const ZovConfigValue value(text, key);
        TryToRead(value, &ZovConfigValue::BooleanValue);
        TryToRead(value, &ZovConfigValue::DoubleValue);
        TryToRead(value, &ZovConfigValue::FloatValue);
        TryToRead(value, &ZovConfigValue::LongValue);
    }
    return 0;
}
