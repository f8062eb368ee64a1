#pragma once

// The home screen's 3D view: the template loader (with the skin table and the worlds' home models),
// a light, the camera looking down on the chosen world's model and the player's hole in its skin.
class HoleGameResources;

namespace HomeShowcaseLayout {
void Build();
// What every template loader is given by its scene: the skin table, the names and the home models.
void FillLoader(HoleGameResources& loader);
} // namespace HomeShowcaseLayout
