#include "services/RequestId.h"

#include <random>
#include <string_view>

namespace gloomers::services {

std::string NewRequestId() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    constexpr std::string_view kVariantDigits = "89ab";
    std::random_device source;
    std::string id = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x')
            digit = kDigits[source() % kDigits.size()];
        else if (digit == 'v')
            digit = kVariantDigits[source() % kVariantDigits.size()];
    }
    return id;
}

} // namespace gloomers::services
