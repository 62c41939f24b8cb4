/*
 * Gives the input actions of one asset typed names and routes their notices to listener
 * interfaces. Building a Controls loads the asset, then builds a view for each of four maps, and
 * each view looks up its actions by their names in the file. When an action fires, the view calls
 * the matching handler on its registered listeners. Consumers can also skip the listeners and poll
 * an action or subscribe to it directly, as CharacterInput and PauseMenu do. The views cannot be
 * copied or moved, so neither can a Controls.
 */
#pragma once

#include "engine/input/InputActionAsset.h"
#include "shooter/input/ActionMapView.h"

namespace gloomers::Ferrox {

/// One consumer's own copy of the actions in data/Controls.json, by their C++ names. Every map starts disabled.
/// Making one throws an AssetError when the file lacks a map or an action.
class Controls {
public:
    using Context = const InputAction::CallbackContext&;

    /// First, because the views below look their actions up in it.
    InputActionAsset asset{Document()};

    // A listener overrides the handlers that it cares about. Each hears its action start, perform and cancel.
    struct IPlayerActions {
        virtual ~IPlayerActions() = default;
        // The empty bodies let a listener override just what it needs, and a new handler here does
        // not break existing listeners. It is called only once a Bind line in PlayerActions names
        // it.
        virtual void OnMove(Context) {}
        virtual void OnLook(Context) {}
        virtual void OnJump(Context) {}
        virtual void OnSprint(Context) {}
        virtual void OnTacticalSprint(Context) {}
        virtual void OnCrouch(Context) {}
        virtual void OnIntract(Context) {}
        virtual void OnPickup(Context) {}
        virtual void OnSwitchItem(Context) {}
        // The nine item handlers get no number as an argument, so a listener tells them apart by
        // which one was called.
        virtual void OnItem1(Context) {}
        virtual void OnItem2(Context) {}
        virtual void OnItem3(Context) {}
        virtual void OnItem4(Context) {}
        virtual void OnItem5(Context) {}
        virtual void OnItem6(Context) {}
        virtual void OnItem7(Context) {}
        virtual void OnItem8(Context) {}
        virtual void OnItem9(Context) {}
        virtual void OnLeanRight(Context) {}
        virtual void OnLeanLeft(Context) {}
        virtual void OnNextItem(Context) {}
    };

    // Drop exists here and in IThrowableActions. A class that implements both interfaces with a
    // single OnDrop overrides both, and hears the action of each map it is registered with.
    struct IFirearmActions {
        virtual ~IFirearmActions() = default;
        virtual void OnFire(Context) {}
        virtual void OnAim(Context) {}
        virtual void OnReload(Context) {}
        virtual void OnDrop(Context) {}
        virtual void OnFireModeSwich(Context) {}
        virtual void OnSightModeSwitch(Context) {}
    };

    struct IThrowableActions {
        virtual ~IThrowableActions() = default;
        virtual void OnThrow(Context) {}
        virtual void OnDrop(Context) {}
    };

    // Handlers for the UI map, which is enabled separately from Player: a pause menu can listen
    // here while its own copy of the gameplay maps stays off.
    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnNavigate(Context) {}
        virtual void OnSubmit(Context) {}
        virtual void OnCancel(Context) {}
        virtual void OnPoint(Context) {}
        virtual void OnClick(Context) {}
        virtual void OnScrollWheel(Context) {}
        virtual void OnMiddleClick(Context) {}
        virtual void OnRightClick(Context) {}
        virtual void OnTrackedDevicePosition(Context) {}
        virtual void OnTrackedDeviceOrientation(Context) {}
        virtual void OnPause(Context) {}
    };

    // A new action needs three matching parts: an entry in the file, a handler in the interface
    // and a Bind line here. The handlers are pointers to virtual functions, so a call through them
    // reaches the listener's override.
    struct PlayerActions : ActionMapView<IPlayerActions> {
        using ActionMapView::ActionMapView;
        // These initialisers run after the base class is built, so Bind can already use its map
        // and listener list. A press of Move goes from the action's notice through the function
        // added by Bind to OnMove of each listener.
        InputAction& Move = Bind("Move", &Listener::OnMove);
        InputAction& Look = Bind("Look", &Listener::OnLook);
        InputAction& Jump = Bind("Jump", &Listener::OnJump);
        InputAction& Sprint = Bind("Sprint", &Listener::OnSprint);
        // The strings must match the file exactly, spaces included, while the members are C++
        // names. Changing one without the file makes construction throw.
        InputAction& TacticalSprint = Bind("Tactical Sprint", &Listener::OnTacticalSprint);
        InputAction& Crouch = Bind("Crouch", &Listener::OnCrouch);
        InputAction& Intract = Bind("Intract", &Listener::OnIntract);
        InputAction& Pickup = Bind("Pickup", &Listener::OnPickup);
        InputAction& SwitchItem = Bind("Switch Item", &Listener::OnSwitchItem);
        InputAction& Item1 = Bind("Item 1", &Listener::OnItem1);
        InputAction& Item2 = Bind("Item 2", &Listener::OnItem2);
        InputAction& Item3 = Bind("Item 3", &Listener::OnItem3);
        InputAction& Item4 = Bind("Item 4", &Listener::OnItem4);
        InputAction& Item5 = Bind("Item 5", &Listener::OnItem5);
        InputAction& Item6 = Bind("Item 6", &Listener::OnItem6);
        InputAction& Item7 = Bind("Item 7", &Listener::OnItem7);
        InputAction& Item8 = Bind("Item 8", &Listener::OnItem8);
        InputAction& Item9 = Bind("Item 9", &Listener::OnItem9);
        InputAction& LeanRight = Bind("Lean Right", &Listener::OnLeanRight);
        InputAction& LeanLeft = Bind("Lean Left", &Listener::OnLeanLeft);
        InputAction& NextItem = Bind("Next Item", &Listener::OnNextItem);
    };

    // The same pattern for the Firearm map. Its notices hold a pointer to this view, which is why
    // the view must stay where it was built.
    struct FirearmActions : ActionMapView<IFirearmActions> {
        using ActionMapView::ActionMapView;
        InputAction& Fire = Bind("Fire", &Listener::OnFire);
        InputAction& Aim = Bind("Aim", &Listener::OnAim);
        InputAction& Reload = Bind("Reload", &Listener::OnReload);
        InputAction& Drop = Bind("Drop", &Listener::OnDrop);
        // The spelling is part of the lookup, so it can be changed only together with the file.
        InputAction& FireModeSwich = Bind("Fire Mode Swich", &Listener::OnFireModeSwich);
        InputAction& SightModeSwitch = Bind("Sight Mode Switch", &Listener::OnSightModeSwitch);
    };

    struct ThrowableActions : ActionMapView<IThrowableActions> {
        using ActionMapView::ActionMapView;
        InputAction& Throw = Bind("Throw", &Listener::OnThrow);
        // A different action from the firearm's Drop, because each view searches its own map.
        InputAction& Drop = Bind("Drop", &Listener::OnDrop);
    };

    struct UIActions : ActionMapView<IUIActions> {
        using ActionMapView::ActionMapView;
        InputAction& Navigate = Bind("Navigate", &Listener::OnNavigate);
        InputAction& Submit = Bind("Submit", &Listener::OnSubmit);
        InputAction& Cancel = Bind("Cancel", &Listener::OnCancel);
        InputAction& Point = Bind("Point", &Listener::OnPoint);
        InputAction& Click = Bind("Click", &Listener::OnClick);
        // The names in this map are written without spaces, unlike "Switch Item" in Player.
        InputAction& ScrollWheel = Bind("ScrollWheel", &Listener::OnScrollWheel);
        InputAction& MiddleClick = Bind("MiddleClick", &Listener::OnMiddleClick);
        InputAction& RightClick = Bind("RightClick", &Listener::OnRightClick);
        InputAction& TrackedDevicePosition = Bind("TrackedDevicePosition", &Listener::OnTrackedDevicePosition);
        InputAction& TrackedDeviceOrientation = Bind("TrackedDeviceOrientation", &Listener::OnTrackedDeviceOrientation);
        // Direct subscribers such as PauseMenu add to the same notices that Bind uses, so both
        // ways work side by side.
        InputAction& Pause = Bind("Pause", &Listener::OnPause);
    };

    // Members are built in order of declaration and destroyed in reverse, so the asset exists
    // before these views take references to its maps and outlives them.
    PlayerActions Player{asset.GetMap("Player")};
    FirearmActions Firearm{asset.GetMap("Firearm")};
    ThrowableActions Throwable{asset.GetMap("Throwable")};
    UIActions UI{asset.GetMap("UI")};

    // Schemes are looked up on each call and not during construction, so one that is missing from
    // the file shows up only when it is asked for, as an exception.
    const ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& TouchScheme() const { return Scheme("Touch"); }
    const ControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    const ControlScheme& XRScheme() const { return Scheme("XR"); }

    // Works on the whole asset. To switch a single map, call Enable on its view, as CharacterInput
    // does with Player.
    void Enable() { asset.Enable(); }
    void Disable() { asset.Disable(); }
    bool Contains(const InputAction& action);
    /// By name, "Map/Action" or id. When there is none it is null, or an AssetError is thrown if that is asked for.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false);
    /// Those of every action, in the file's order.
    std::vector<const InputBinding*> bindings();
    /// The first action that has a binding like `mask`, and that binding. Both are null when there is none.
    std::pair<InputAction*, const InputBinding*> FindBinding(const BindingMask& mask);

private:
    /// Read once for each World.
    static const JsonNode& Document();
    const ControlScheme& Scheme(std::string_view name) const;
};

} // namespace gloomers::Ferrox
