/*
 * Forwards each key unchanged to the bridge's remote lookup and caches nothing.
 */
#include "ads/remote/FirebaseKeys.h"

#include "ads/remote/FireBaseBridge.h"

namespace gloomers {

ZovConfigValue FirebaseKeys::Get(const char* key) {
    return KEVO::FireBaseBridge::GetValueRemote(key);
}

} // namespace gloomers
