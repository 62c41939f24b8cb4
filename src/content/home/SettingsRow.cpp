/*
 * Builds the row of audio and vibration switches and hands each one to the SettingBoard on the
 * row. A switch is a button whose click goes to its own SettingButton, which holds the lit face as
 * its iconObject.
 */
#include "content/home/SettingsRow.h"

#include "content/ui/KitControls.h"
#include "match/audio/SettingBoard.h"

namespace gloomers {
namespace {

/// A grey "OFF" button under a green "ON" face, which is what the setting shows and hides.
SettingButton& AddSwitch(Kit::Host row, const std::string& name, std::string_view icon, std::string caption,
                         TypeAudio which) {
    Button& button = Kit::BlankButton(row, name, Placement::Centered({0, 0}, {210, 230}), Palette::Grey);
    const Placement statePlace = Placement::At(Anchor::Bottom, {0, 22}, {180, 50});
    Kit::Label(button, "Off", statePlace, "OFF", 42, Palette::Mist);

    // Added after "Off" and before the caption and icon, so the lit face covers the grey state but
    // not those two.
    Image& lit = Kit::Box(button, "On", Placement::Fill(), Palette::Green);
    // Takes the button's own shape, so no grey corner shows around the green.
    lit.shape = button.GetComponent<Image>()->shape;
    Kit::Label(lit, "State", statePlace, "ON", 42);

    Kit::Label(button, "Label", Placement::At(Anchor::Top, {0, -12}, {180, 40}), std::move(caption), 32);
    Kit::Icon(button, icon, Placement::Centered({0, 10}, {104, 104}));

    auto& setting = button.GetObject().AddComponent<SettingButton>();
    setting.AuType = which;
    setting.iconObject = lit.GetObject();
    button.onClick.Add(&setting, &SettingButton::HandlerButtonClick);
    return setting;
}

} // namespace

SceneObject& AddSettingSwitches(Kit::Host parent, const Placement& place) {
    // Three switches of 210 and two gaps of 36 take 702 of the default 720.
    SceneObject& row = Kit::Row(parent, "Switches", place, 36).GetObject();
    auto& board = row.AddComponent<SettingBoard>();
    board.musicBtn = AddSwitch(row, "Music", "music", "MUSIC", TypeAudio::Music);
    board.soundBtn = AddSwitch(row, "Sound", "sound", "SOUND", TypeAudio::Sound);
    board.vibBtn = AddSwitch(row, "Vibration", "vibration", "VIBRATION", TypeAudio::Vibrate);
    return row;
}

} // namespace gloomers
