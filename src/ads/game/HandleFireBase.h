#pragma once

#include "match/base/Singleton.h"

#include <string>

namespace gloomers {

/// The screens' short way to send an analytics event with text parameters.
class HandleFireBase : public yonta_base::Singleton<HandleFireBase> {
public:
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey,
                                     const std::string& paramValue);
    /// Throws std::invalid_argument, and sends nothing, unless the three keys differ.
    void LogEventWithParameterString(const std::string& eventName, const std::string& paramKey1,
                                     const std::string& paramValue1, const std::string& paramKey2,
                                     const std::string& paramValue2, const std::string& paramKey3,
                                     const std::string& paramValue3);
};

} // namespace gloomers
