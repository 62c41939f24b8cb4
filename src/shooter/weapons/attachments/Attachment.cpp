/*
 * Shows an attachment and applies it to the gun while the manager's slot for its kind holds its
 * name. OnCreate looks up the gun, the manager and the kind components once, and OnUpdate compares
 * the names anew in each frame, so a changed slot shows at the next update.
 */
#include "shooter/weapons/attachments/Attachment.h"

#include "engine/scene/SceneObject.h"
#include "shooter/weapons/Firearm.h"
#include "shooter/weapons/FirearmAttachmentsManager.h"

namespace gloomers::Ferrox {

void Attachment::OnCreate() {
    firearmAttachmentsManager = GetComponentInParent<FirearmAttachmentsManager>();
    target = GetComponentInParent<Firearm>();
    sight = GetComponent<AttachmentSight>();
    magazine = GetComponent<AttachmentMagazine>();
    stock = GetComponent<AttachmentStock>();
    muzzle = GetComponent<AttachmentMuzzle>();
}

bool Attachment::IsUsed() const {
    if (!firearmAttachmentsManager)
        return false;
    const AttachmentSlots& chosen = *firearmAttachmentsManager;
    // With several kinds on one object, the first one present in this order decides alone.
    if (magazine)
        return Name == chosen.magazine;
    if (stock)
        return Name == chosen.stock;
    if (muzzle)
        return Name == chosen.muzzle;
    return sight && Name == chosen.sight;
}

void Attachment::OnUpdate() {
    if (!firearmAttachmentsManager || !(sight || muzzle || magazine || stock))
        return;
    // Of several kinds on one object, the stock has the last word on what is shown.
    const bool used = stock ? Name == firearmAttachmentsManager->stock : IsUsed();
    // Only the children are switched. This object stays as it is, so its updates can show them
    // again later.
    for (const Transform* child : GetTransform().Children())
        child->GetObject().SetActive(used);
    if (target)
        TakeEffect(*target);
}

void Attachment::TakeEffect(Firearm& firearm) const {
    const AttachmentSlots& chosen = *firearmAttachmentsManager;
    // With three presets, an index of 3 goes back to 0, and so does -1.
    if (sight && Name == chosen.sight && (sight->index < 0 || sight->index >= std::ssize(sight->presets)))
        sight->index = 0;
    if (muzzle && Name == chosen.muzzle) {
        firearm.currentFireAudio = muzzle->fireSFX;
        firearm.VFX = muzzle->muzzleEffects;
    }
    if (magazine && Name == chosen.magazine)
        firearm.magazineCapacity = magazine->capacity;
}

void AttachementBehavior::OnCreate() {
    attachment = GetComponent<Attachment>();
}

} // namespace gloomers::Ferrox
