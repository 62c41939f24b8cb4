#pragma once

#include "engine/core/Event.h"
#include "shooter/util/SceneInstance.h"
#include "shooter/weapons/attachments/AttachmentSlots.h"

namespace gloomers::Ferrox {

/// For a menu's controls: tells every shown gun which attachment has been chosen.
class AttachmentSwitching : public SceneInstance<AttachmentSwitching>, public AttachmentSlots {
public:
    struct Notices {
        Event<> OnSwitch; ///< For any slot, before the slot's own.
        Event<> OnSightSwitch;
        Event<> OnMuzzleSwitch;
        Event<> OnMagazineSwitch;
        Event<> OnStockSwitch;
        Event<> OnLaserSwitch;
    };

    /// They belong to the World, so guns may listen before there is an instance.
    static Notices& Events() { return World::Current().Slot<Notices>(); }

    void SwitchSight(std::string name) { Choose(sight, std::move(name), Events().OnSightSwitch); }
    void SwitchMuzzle(std::string name) { Choose(muzzle, std::move(name), Events().OnMuzzleSwitch); }
    void SwitchMagazine(std::string name) { Choose(magazine, std::move(name), Events().OnMagazineSwitch); }
    void SwitchStock(std::string name) { Choose(stock, std::move(name), Events().OnStockSwitch); }
    void SwitchLaser(std::string name) { Choose(laser, std::move(name), Events().OnLaserSwitch); }

private:
    static void Choose(std::string& slot, std::string name, const Event<>& notice) {
        slot = std::move(name);
        Events().OnSwitch.Raise();
        notice.Raise();
    }
};

} // namespace gloomers::Ferrox
