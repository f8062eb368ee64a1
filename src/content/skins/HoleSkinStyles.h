#pragma once

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

class GameObject;
class Transform;

// The twelve hole skins: a rim model around the opening and the skin's colour, by skin id. The model is
// built for a hole of scale 1 (opening radius 0.5) and is placed as a child of the hole, so it grows with
// it. Each model is also a template at "HoleSkins/<id>".
namespace HoleSkinStyles {
inline constexpr int COUNT = 12;
std::string Name(int id); // "" when out of range
Color GetColor(int id);   // opaque white when out of range
std::shared_ptr<Mesh> RimMesh(int id);
// The model object under `parent`, named "Skin<Name>"; null (and an error line) when out of range.
GameObject* CreateModel(int id, Transform* parent);
std::string TemplatePath(int id);
void RegisterTemplates();
} // namespace HoleSkinStyles
