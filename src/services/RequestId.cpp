/*
 * Fills a fixed pattern with random hexadecimal digits; the hyphens and the version digit 4 stay
 * as they are, and v becomes one of the four variant digits.
 */
#include "services/RequestId.h"

#include <random>
#include <string_view>

namespace gloomers::services {

std::string NewRequestId() {
    constexpr std::string_view Digits = "0123456789abcdef";
    constexpr std::string_view VariantDigits = "89ab";
    std::random_device source;
    std::string id = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : id)
        if (digit == 'x')
            digit = Digits[source() % Digits.size()];
        else if (digit == 'v')
            digit = VariantDigits[source() % VariantDigits.size()];
    return id;
}

} // namespace gloomers::services
