/*
 * Gives each remote key a named accessor, which hands its own spelling as a string to the private
 * Get. Nothing is stored here, so each call looks the key up again, and two calls can differ when
 * a fetch completes between them. The text is not parsed until a reader such as BooleanValue or
 * FirebaseRemoteData::Integer is applied to the result, so a badly formed value shows up there and
 * not in these accessors.
 */
#pragma once

#include "ads/remote/ZovConfigValue.h"

namespace gloomers {

/// The game's remote keys. Each answers at once with the value in force, which may change when a fetch completes.
/// Read booleans and numbers through FirebaseRemoteData, which survives a value of the wrong form.
class FirebaseKeys {
public:
    // The string is what is looked up. Renaming only the function keeps the same remote value,
    // while changing the string reads a different key, and the compiler notices neither.
    static ZovConfigValue Reward_armor_on_off() { return Get("Reward_armor_on_off"); }
    static ZovConfigValue Reward_coin_numberofcoins() { return Get("Reward_coin_numberofcoins"); }
    static ZovConfigValue Reward_coin_on_off() { return Get("Reward_coin_on_off"); }
    static ZovConfigValue Reward_gun_on_off() { return Get("Reward_gun_on_off"); }
    static ZovConfigValue Reward_pointrank_on_off() { return Get("Reward_pointrank_on_off"); }
    static ZovConfigValue Reward_shield_on_off() { return Get("Reward_shield_on_off"); }
    static ZovConfigValue can_show_inter_second() { return Get("can_show_inter_second"); }
    static ZovConfigValue can_show_reward_second() { return Get("can_show_reward_second"); }
    // FirebaseRemoteData::INTER_ADS_TIME reads this key as a whole number, so a remote "30.9"
    // counts as 30.
    static ZovConfigValue inter_ad_capping_time() { return Get("inter_ad_capping_time"); }
    // A key and its _IOS twin are separate lookups. Neither falls back to the other here, so the
    // caller has to pick the one for its platform.
    static ZovConfigValue inter_ad_capping_time_IOS() { return Get("inter_ad_capping_time_IOS"); }
    static ZovConfigValue inter_ad_capping_time_d0_IOS() { return Get("inter_ad_capping_time_d0_IOS"); }
    static ZovConfigValue inter_ad_push_click_on_off() { return Get("inter_ad_push_click_on_off"); }
    static ZovConfigValue isShowAllHint() { return Get("isShowAllHint"); }
    static ZovConfigValue isShowAllHintOffer() { return Get("isShowAllHintOffer"); }
    static ZovConfigValue is_first_install_show_aoa() { return Get("is_first_install_show_aoa"); }
    static ZovConfigValue is_show_cross_mkt() { return Get("is_show_cross_mkt"); }
    static ZovConfigValue is_show_inter_from_session_2() { return Get("is_show_inter_from_session_2"); }
    static ZovConfigValue is_show_inter_hide_app() { return Get("is_show_inter_hide_app"); }
    static ZovConfigValue is_show_native_home() { return Get("is_show_native_home"); }
    static ZovConfigValue is_show_native_select_map() { return Get("is_show_native_select_map"); }
    static ZovConfigValue is_show_native_shop() { return Get("is_show_native_shop"); }
    static ZovConfigValue level_show_rate() { return Get("level_show_rate"); }
    static ZovConfigValue level_show_rate_IOS() { return Get("level_show_rate_IOS"); }
    static ZovConfigValue map_id_ads() { return Get("map_id_ads"); }
    static ZovConfigValue mrec_ad_capping_time() { return Get("mrec_ad_capping_time"); }
    static ZovConfigValue mrec_item_offer() { return Get("mrec_item_offer"); }
    static ZovConfigValue mrec_loading() { return Get("mrec_loading"); }
    static ZovConfigValue mrec_lose() { return Get("mrec_lose"); }
    static ZovConfigValue mrec_lose_survival() { return Get("mrec_lose_survival"); }
    static ZovConfigValue mrec_new_weapon() { return Get("mrec_new_weapon"); }
    static ZovConfigValue mrec_rate_us() { return Get("mrec_rate_us"); }
    static ZovConfigValue mrec_setting() { return Get("mrec_setting"); }
    static ZovConfigValue mrec_spin() { return Get("mrec_spin"); }
    static ZovConfigValue mrec_win() { return Get("mrec_win"); }
    static ZovConfigValue mrec_win_survival() { return Get("mrec_win_survival"); }
    static ZovConfigValue new_bot_atk_on_off() { return Get("new_bot_atk_on_off"); }
    // FirebaseRemoteData::GLOOMERDMGREMOTE truncates this value, so "1.5" arrives as 1.
    static ZovConfigValue gloomer_dmg_remote() { return Get("gloomer_dmg_remote"); }
    static ZovConfigValue noti_capping_time() { return Get("noti_capping_time"); }
    static ZovConfigValue noti_capping_time_IOS() { return Get("noti_capping_time_IOS"); }
    static ZovConfigValue offline_play_on_off() { return Get("offline_play_on_off"); }
    static ZovConfigValue offline_play_on_off_IOS() { return Get("offline_play_on_off_IOS"); }
    // FirebaseRemoteData::OPEN_ADS_TIME reads this key and not the _IOS one, which has to go
    // through FirebaseRemoteData::Integer.
    static ZovConfigValue open_ad_capping_time() { return Get("open_ad_capping_time"); }
    static ZovConfigValue open_ad_capping_time_IOS() { return Get("open_ad_capping_time_IOS"); }
    static ZovConfigValue open_ad_on_off() { return Get("open_ad_on_off"); }
    static ZovConfigValue open_ad_on_off_IOS() { return Get("open_ad_on_off_IOS"); }
    static ZovConfigValue show_rate_off_country() { return Get("show_rate_off_country"); }

private:
    // Private, so that the accessors above stay the one list of keys this class can ask for. Its
    // body is in the source file, which keeps the bridge's header out of this one.
    static ZovConfigValue Get(const char* key);
};

} // namespace gloomers
