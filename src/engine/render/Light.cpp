/*
 * Looks the sun up afresh on each call, keeping no pointer.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"

Light* Light::Sun() {
    return FindObjectOfType<Light>();
}
