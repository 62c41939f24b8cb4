#pragma once

#include "content/hud/Hud.h"
#include "content/hud/HudControls.h"
#include "engine/core/Event.h"
#include "match/base/GameMod.h"

/// The steps of BuildHud. Each adds its objects to `parent`, and hands the controller its references.
namespace gloomers::HudParts {

struct Context {
    UIController& hud;
    StandInFingers& keys;
    CharacterStats& player;
    const HudSettings& settings;
    GameMod mod;
    bool monsterSide;
};

/// Tells when its object is shown (true) and hidden, so that other parts of a screen can follow it.
class ShownNotice : public Component {
public:
    Event<bool> changed;

    void OnEnable() override { changed.Raise(true); }
    void OnDisable() override { changed.Raise(false); }
};

/// Has `follower` shown and hidden together with `leader`.
void ShowWith(Kit::Host leader, Kit::Host follower);

/// A popup for the end of the match, over the HUD's own backdrop and beside an ad slot.
Kit::Popup MakeEndPopup(const Context& context, Kit::Host parent, std::string name, std::string title, Vec2 size,
                        bool won);

void AddReadouts(const Context& context, Kit::Host parent);
void AddNotices(const Context& context, Kit::Host parent);
void AddIndicator(const Context& context, Kit::Host parent);
void AddActionButtons(const Context& context, Kit::Host parent);
void AddHints(const Context& context, Kit::Host parent);
void AddPresentPopups(const Context& context, Kit::Host parent);
void AddSettings(const Context& context, Kit::Host parent);
void AddDeathScreen(const Context& context, Kit::Host parent);
/// After the death screen, whose restart they share.
void AddResultScreens(const Context& context, Kit::Host parent);

} // namespace gloomers::HudParts
