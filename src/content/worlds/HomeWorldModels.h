#pragma once

class GameObject;

// Each world's model for the home screen, a small round diorama of the world's props, at
// "HomeWorlds/{world}". About 16 metres across, standing on y = 0 around the origin, where the home
// screen's hole sits.
namespace HomeWorldModels {
void RegisterTemplates();
} // namespace HomeWorldModels
