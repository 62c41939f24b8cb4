#pragma once

#include "ads/remote/FirebaseKeys.h"

namespace gloomers {

/// Typed readers of the remote values. A value of the wrong form is logged and the configuration's own default is
/// read in its place, so that a typo on a server cannot stop the boot or a match.
class FirebaseRemoteData {
public:
    /// For example `Flag(FirebaseKeys::isShowAllHint())`.
    static bool Flag(const ZovConfigValue& value);
    /// Truncated toward zero and clamped to the type's range.
    static int Integer(const ZovConfigValue& value);

    static int INTER_ADS_TIME() { return Integer(FirebaseKeys::inter_ad_capping_time()); }
    static bool USE_OPEN_ADS() { return Flag(FirebaseKeys::open_ad_on_off()); }
    static bool USE_OPEN_ADS_IOS() { return Flag(FirebaseKeys::open_ad_on_off_IOS()); }
    static int OPEN_ADS_TIME() { return Integer(FirebaseKeys::open_ad_capping_time()); }
    static bool NEWATKABOTONOFF() { return Flag(FirebaseKeys::new_bot_atk_on_off()); }
    static int GLOOMERDMGREMOTE() { return Integer(FirebaseKeys::gloomer_dmg_remote()); }
};

} // namespace gloomers
