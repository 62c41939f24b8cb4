/*
 * Applies a strict reader to a remote value and, if the text has the wrong form, retries with the
 * default configured under the same key.
 */
#include "ads/remote/FirebaseRemoteData.h"

#include "ads/bridge/AdLog.h"
#include "ads/bridge/KEVO_Data.h"

namespace gloomers {
namespace {

template <class T>
T ReadOrDefault(const ZovConfigValue& value, T (ZovConfigValue::*read)() const) {
    try {
        return (value.*read)();
    } catch (const ConfigFormatError& error) {
        KEVO::AdLog::Error("==> Remote key {} falls back to its default: {} <==", value.Name(), error.what());
    }
    const std::string* fallback = KEVO::KEVO_Data::Current().remoteDefaults.Find(value.Name());
    // The second test ends the recursion: a malformed default comes back here as the value itself,
    // equals the fallback, and yields false or 0.
    if (!fallback || *fallback == value.StringValue())
        return T{};
    return ReadOrDefault(ZovConfigValue(*fallback, value.Name()), read);
}

} // namespace

bool FirebaseRemoteData::Flag(const ZovConfigValue& value) {
    return ReadOrDefault(value, &ZovConfigValue::BooleanValue);
}

int FirebaseRemoteData::Integer(const ZovConfigValue& value) {
    return Math::TruncateToInt(ReadOrDefault(value, &ZovConfigValue::DoubleValue));
}

} // namespace gloomers
