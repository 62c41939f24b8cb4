/*
 * Builds the interface of a code lock: a strip of found digits, the notes that go with them, a
 * key, and a popup with one wheel per digit. BuildCodeLock makes the UIPassword first, and the two
 * builders then fill in its references. The wheels report to a PasswordChecker inside the popup.
 * Both rows are laid out by InRow from the same count, so they keep matching when the number of
 * notes changes.
 */
#include "content/match/CodeLock.h"

#include "content/match/MatchLayout.h"
#include "content/ui/KitControls.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectMask.h"
#include "match/objectives/InfiniteScroll.h"
#include "match/objectives/PasswordChecker.h"
#include "match/objectives/UIPassword.h"

#include <string>

namespace gloomers {
namespace {

constexpr int Digits = ObjectiveLayout::NoteCount;
// Slots are 108 wide, which leaves a gap of 16.
constexpr float SlotPitch = 124;
// Wheels are 140 wide, which leaves the same gap of 16.
constexpr float WheelPitch = 156;
/// Saturated, so that the digits stand out in every grey that they blink through.
constexpr Color SlotColor = Color::Hex(0x1238ff);

/// The x of the i-th of `Digits` things in a centred row.
float InRow(int i, float pitch) {
    // The float division matters for an even count: four things at a pitch of 124 stand at -186,
    // -62, 62 and 186.
    return (static_cast<float>(i) - (Digits - 1) / 2.0f) * pitch;
}

/// The digits rise from the bottom of the column to its top, with 0 in the window at first.
void FillColumn(PasswordScroll& wheel, Kit::Host window) {
    constexpr int spare = 2; // Repeated beyond each end.
    // With a DigitCount of 10 the steps run from 12 down to -2, which is 15 rows: 2 1 0, then 9 to
    // 0, then 9 8. The repeats keep the window filled when the wheel turns past either end.
    constexpr int highest = PasswordScroll::DigitCount + spare;
    constexpr float rows = highest + spare + 1;
    Placement place = Placement::Centered({0, 0}, {InfiniteScroll::Step, rows * InfiniteScroll::Step});
    // The middle of the row that holds 0, counted from the bottom: 2.5 of 15 rows.
    place.pivot.y = (spare + 0.5f) / rows;

    VerticalLayoutGroup& column = Kit::Column(window, "Digits", place, 0);
    wheel.VLG = column;
    wheel.contentPanelTransform = RectTransform::Of(column.GetObject());
    for (int step = highest; step >= -spare; --step) {
        // DigitCount is added first because the remainder of a negative step would be negative: -1
        // becomes 9.
        const std::string digit = std::to_string((step + PasswordScroll::DigitCount) % PasswordScroll::DigitCount);
        Text& label = Kit::Label(column, digit, Placement::Centered({0, 0}, Vec2(InfiniteScroll::Step)), digit, 96);
        // The repeats are left out. The list runs from the highest digit down, so 0 is its last
        // item.
        if (step >= 0 && step < PasswordScroll::DigitCount)
            wheel.ItemList.emplace_back(label.GetRect());
    }
}

PasswordScroll& BuildWheel(Kit::Host card, int index) {
    SceneObject& object = Kit::Node(card, "Wheel" + std::to_string(index),
                                    Placement::Centered({InRow(index, WheelPitch), 20}, {140, 400}));
    auto& wheel = object.AddComponent<PasswordScroll>();
    wheel.tweenTime = 0.12f;
    wheel.audioClip = AudioClip::Load("sounds/level/Dial");

    Image& well = Kit::Well(object, "Well", Placement::Centered({0, 0}, {140, 156}));
    SceneObject& window = Kit::Node(well, "Window", Placement::Fill(8));
    // Clips the column, which is far taller than the window, to what lies inside the well.
    window.AddComponent<RectMask>();
    FillColumn(wheel, window);

    // The well takes the middle 156 of 400, so an arrow has 122 above or below it before the two
    // overlap.
    const Vec2 arrowSize{140, Kit::TouchSize};
    Kit::IconButton(object, "Up", Placement::At(Anchor::Top, {0, 0}, arrowSize), "up")
        .onClick.Add(&wheel, &PasswordScroll::OnClickUp);
    Kit::IconButton(object, "Down", Placement::At(Anchor::Bottom, {0, 0}, arrowSize), "down")
        .onClick.Add(&wheel, &PasswordScroll::OnClickDown);
    return wheel;
}

void BuildLocker(UIPassword& password) {
    const Kit::Popup popup = Kit::MakePopup(password, "Locker", "ENTER THE CODE", {900, 620});
    // Under the row of found digits, which stays in sight.
    RectTransform::Of(popup.content).SetAnchoredPosition({0, -120});
    Kit::CloseButton(popup.card).onClick.Add(&password, &UIPassword::HideLocker);
    password.Locker = popup.root;

    auto& checker = Kit::Node(popup.root, "Checker").AddComponent<PasswordChecker>();
    // Added from left to right, so a wheel's index in the checker is its digit's place in the
    // code.
    for (int i = 0; i < Digits; ++i)
        checker.passwordScrolls.emplace_back(BuildWheel(popup.card, i));
    // The bolt is 380 long and 65 left of centre, which leaves 25 of the track free on its left
    // and 155 on its right.
    Image& track = Kit::Well(popup.card, "Track", Placement::At(Anchor::Bottom, {0, 50}, {560, 44}));
    checker.LockSpite =
        Kit::Picture(track, "Bolt", Placement::Centered({-65, 0}, {380, 87}), Sprite("sprites/match/Bolt"))
            .GetTransform();
}

void BuildFoundDigits(UIPassword& password) {
    SceneObject& strip = Kit::Node(password, "Code", Placement::At(Anchor::Top, {0, -130}, {700, 130}));
    SceneObject& group = Kit::Node(strip, "NumberGroup");
    password.NumberGroup = group;
    // Adds one entry to `texts` and one to `flyingTexts` on each pass, so a note and its slot
    // share an index.
    for (int i = 0; i < Digits; ++i) {
        const Placement slotPlace = Placement::Centered({InRow(i, SlotPitch), 0}, {108, 120});
        Image& slot = Kit::Box(group, "Slot" + std::to_string(i), slotPlace, SlotColor, 22);
        slot.shape.outlineWidth = 4;
        slot.shape.outlineColor = Palette::Ink;
        Text& digit = Kit::Label(slot, "Digit", Placement::Fill(), "?", 88);
        digit.style.outlineWidth = 0; // It would run together with the digit as that blinks to black.
        password.texts.emplace_back(digit);

        // A child of the panel and not of its slot, so it starts near the middle, hidden and
        // without a digit.
        Image& note = Kit::Picture(password, "FlyingNote", Placement::Centered({0, -60}, {190, 226}),
                                   Sprite("sprites/match/Note"));
        password.flyingTexts.emplace_back(Kit::Label(note, "Digit", Placement::Fill(), "", 130, Palette::Red));
        Kit::Hide(note);
    }

    // The key's node is what UIPassword holds, while the animator sits on the icon inside it and
    // starts disabled. The wobble and any movement of the key thus work on separate transforms.
    SceneObject& key = Kit::Hide(Kit::Node(password, "Key", Placement::Centered({0, -60}, Vec2(150))));
    Kit::Icon(key, "key", Placement::Fill())
        .GetObject()
        .AddComponent<Animator>(AnimatorController::Load("animations/KeyWobble"))
        .SetEnabled(false);
    password.Key = key.GetTransform();
}

} // namespace

void BuildCodeLock(SceneObject& mapLayer) {
    auto& password = Kit::Node(mapLayer, "CodeLock").AddComponent<UIPassword>();
    BuildLocker(password);
    BuildFoundDigits(password);
}

} // namespace gloomers
