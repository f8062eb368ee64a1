/*
 * Lowers the offset from 0 to about -1, then resets it; a repeating texture looks alike at both
 * ends.
 */
#include "world/ambience/ChangeMaterialOffset.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

void ChangeMaterialOffset::Update() {
    if (!mat)
        return;
    if (offset > -1.0f)
        offset -= Time::deltaTime / TILE_SECONDS;
    else
        offset = 0.0f;
    mat->SetTextureOffset(Material::MAIN_TEX, {0.0f, offset});
}
