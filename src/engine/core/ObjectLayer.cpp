/*
 * Stores the new layer before notifying the owner's Transform, and skips the notification when
 * nothing changed.
 */
#include "engine/core/ObjectLayer.h"

#include "engine/core/GameObject.h"

ObjectLayer& ObjectLayer::operator=(int layer) {
    if (layer == value)
        return *this;
    value = layer;
    if (Transform* t = owner ? owner->GetTransform() : nullptr)
        t->NotifyLayerChanged();
    return *this;
}
