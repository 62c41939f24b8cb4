#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gloomers::Ferrox {

/// A kind of ammunition. Two kinds are the same only if they are the same object.
struct AmmoProfileData {
    /// The name of the stock that a weapon makes for itself when it is given none.
    static constexpr std::string_view NoAmmoData = "No Ammo Data";

    std::string Name;
};

using AmmoKind = std::shared_ptr<const AmmoProfileData>;

/// The rounds of one kind, shared by an inventory and its weapons of that kind.
struct AmmoProfile {
    AmmoKind data;
    int amount = 0;

    /// A stock of a new "No Ammo Data" kind.
    static std::shared_ptr<AmmoProfile> Fallback(int amount) {
        const AmmoProfileData kind{std::string(AmmoProfileData::NoAmmoData)};
        return std::make_shared<AmmoProfile>(AmmoProfile{std::make_shared<AmmoProfileData>(kind), amount});
    }
};

using AmmoStock = std::shared_ptr<AmmoProfile>;

} // namespace gloomers::Ferrox
