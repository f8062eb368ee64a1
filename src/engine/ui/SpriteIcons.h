#pragma once

#include "engine/ui/SpritePainter.h"
#include "engine/ui/SpriteSheet.h"

// Draws one built-in picture into its cell.
void PaintSprite(SpriteId id, SpritePainter& paint);
