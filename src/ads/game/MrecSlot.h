#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace gloomers {

/// Sits in a popup. Each time the popup is shown it asks for a medium rectangle and a native ad, and makes room for
/// whichever comes; when the popup is hidden, so is the rectangle.
class MrecSlot : public Component {
public:
    // How far a placed object stands right of its parent's middle, before `offset`.
    static constexpr float WideScreenShift = 480;
    static constexpr float NarrowScreenShift = 330; ///< Below 16:9.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Added to the shift in x, and in y and z to where the object stood before it was first placed.
    Vec3 offset;
    /// The remote boolean that switches the slot. An empty key switches it off.
    std::string firebaseKey;
    bool useFireBaseKey = true;
    int mrecID = 0;
    /// The native ad's parent; without one, this object.
    Ref<Transform> nativeHolder;

protected:
    /// May run several times in one opening.
    virtual void MakeRoom() = 0;
    virtual void OnHide() = 0;
    void Place(Transform& object);

private:
    bool IsSwitchedOn() const;
    void OnShow();
    void ShowDefaultNative();

    bool requested = false;
    std::map<std::uint64_t, Vec3> restPositions; ///< By the transform's id.
};

/// Moves the popup's content aside.
class MrecPopupMove final : public MrecSlot {
public:
    void OnDisable() override;

    Ref<Transform> moveObject;

private:
    void MakeRoom() override { Place(*moveObject); }
    void OnHide() override;
};

/// Swaps one layout for another. The objects stay as they are until the next opening decides again.
class MrecPopupSetActive final : public MrecSlot {
public:
    std::vector<Ref<Transform>> onObjects;
    std::vector<Ref<Transform>> offObjects;

private:
    void MakeRoom() override;
    void OnHide() override { Switch(false); }
    void Switch(bool adShown);
};

} // namespace gloomers
