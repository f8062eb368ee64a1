#pragma once

class Button;

// A weapon button's glyph: the projectile kind's shape in its colour on a dark disc at the button's
// left, with the shot count moved to its right.
void AddWeaponIcon(Button& button, int kind);
