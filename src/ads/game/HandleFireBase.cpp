/*
 * Packs one or three pairs of key and value into an event table and hands it to the Firebase
 * bridge.
 */
#include "ads/game/HandleFireBase.h"

#include "ads/remote/FireBaseBridge.h"

#include <stdexcept>

namespace gloomers {

// A single pair cannot repeat a key, so this overload has nothing to check.
void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                                 const std::string& paramValue) {
    KEVO::FireBaseBridge::Instant().LogEventWithParameterAsync(eventName, KEVO::EventTable{{paramKey, paramValue}});
}

void HandleFireBase::LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                                 const std::string& paramValue1, const std::string& paramKey2,
                                                 const std::string& paramValue2, const std::string& paramKey3,
                                                 const std::string& paramValue3) {
    // The keys are compared before the bridge is touched. With the keys a, b, a the second
    // comparison holds, and the exception leaves before any part of the event is handed over.
    if (paramKey1 == paramKey2 || paramKey1 == paramKey3 || paramKey2 == paramKey3)
        throw std::invalid_argument("the event \"" + eventName + "\" names a parameter twice");
    KEVO::FireBaseBridge::Instant().LogEventWithParameterAsync(
        eventName, KEVO::EventTable{{paramKey1, paramValue1}, {paramKey2, paramValue2}, {paramKey3, paramValue3}});
}

} // namespace gloomers
