/*
 * Looks both components up each frame and does nothing while either one is missing.
 */
#include "content/skins/HoleRimColor.h"

#include "engine/render/HoleOpening.h"
#include "world/hole/HoleController.h"

void HoleRimColor::LateUpdate() {
    HoleController* hole = GetComponent<HoleController>();
    HoleOpening* opening = GetComponent<HoleOpening>();
    if (hole && opening)
        opening->rimColor = hole->holeColor;
}
