#pragma once

#include <string>
#include <vector>

// The shape of a schedule of local notifications. Nothing schedules any.
namespace gloomers {

enum class ELangguage { EN, JA };

struct LanguageAndContent {
    ELangguage code = ELangguage::EN;
};

struct PushInfor {
    int Day = 0;
    int Hour = 0;
    int Minutes = 0;
    std::string Title;
    std::string Description;
};

struct NotificationConfigSO {
    std::vector<PushInfor> pushInfors;
};

} // namespace gloomers
