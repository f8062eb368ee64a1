/*
 * Merges the meshes of an object and its children into a single mesh when C is pressed in
 * developer mode. Combine records each part's mesh and world matrix, switches the parts off and
 * moves the object; Bake then converts the recorded vertices into the object's new local space.
 * The result is drawn by the object's own renderer, with one material for the whole mesh.
 */
#include "world/ambience/CombineMeshes.h"

#include "engine/core/Debug.h"
#include "engine/core/DeveloperMode.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {
// Every entry's vertices in the space of `into`: the parts keep drawing where they drew.
std::shared_ptr<Mesh> Bake(const std::vector<CombineMeshes::CombineInstance>& entries, const Matrix4x4& worldToLocal) {
    auto mesh = std::make_shared<Mesh>();
    for (const CombineMeshes::CombineInstance& e : entries) {
        if (!e.mesh)
            continue;
        Matrix4x4 m = worldToLocal * e.transform;
        // The inverse transpose keeps normals perpendicular to their surface when a part is scaled
        // unevenly.
        glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(m)));
        // Taken before this part's vertices are added: if 4 are already there, the part's index 0
        // becomes 4.
        uint32_t base = static_cast<uint32_t>(mesh->positions.size());
        const Mesh& part = *e.mesh;
        for (size_t i = 0; i < part.positions.size(); i++) {
            mesh->positions.push_back(Vector3(m * Vector4(part.positions[i], 1.0f)));
            Vector3 n = i < part.normals.size() ? normals * part.normals[i] : Vec3::up;
            mesh->normals.push_back(glm::length(n) > 0.0f ? glm::normalize(n) : Vec3::up);
            mesh->colors.push_back(i < part.colors.size() ? part.colors[i] : Colors::white);
            if (!part.uvs.empty())
                mesh->uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vector2{0.0f});
        }
        for (uint32_t index : part.indices)
            mesh->indices.push_back(base + index);
    }
    // One part without texture coordinates drops them for the whole mesh, for example 4
    // coordinates against 7 vertices, because they would no longer line up.
    if (mesh->uvs.size() != mesh->positions.size())
        mesh->uvs.clear();
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}
} // namespace

void CombineMeshes::Update() {
    if (!DeveloperMode::IsOn() || !Input::GetKeyDown(KeyCode::C))
        return;
    Debug::LogDebug("Combine");
    Combine();
}

void CombineMeshes::Combine() {
    GameObject* self = GetGameObject();
    std::vector<MeshRenderer*> parts = self->GetComponentsInChildren<MeshRenderer>();
    meshFilters.assign(parts.begin(), parts.end());
    combine.clear();
    Vector3 sum = GetTransform()->GetPosition();
    std::shared_ptr<Material> material;
    for (MeshRenderer* part : parts) {
        // The world matrix has to be recorded before the object moves below, since moving it
        // carries its children along.
        combine.push_back({part->mesh, part->GetTransform()->LocalToWorldMatrix()});
        // The first part that has a material supplies it for the combined mesh.
        if (!material)
            material = part->GetSharedMaterial();
        part->GetGameObject()->SetActive(false);
        sum += part->GetTransform()->GetPosition();
    }
    // Moved first, then baked in its new place, so the combined mesh lies where its parts were.
    if (!parts.empty())
        GetTransform()->SetPosition(sum / static_cast<float>(parts.size()));
    MeshRenderer* own = self->GetComponent<MeshRenderer>();
    if (!own)
        own = self->AddComponent<MeshRenderer>();
    for (MeshRenderer* part : parts)
        if (part != own)
            part->SetEnabled(false);
    own->mesh = Bake(combine, glm::inverse(GetTransform()->LocalToWorldMatrix()));
    if (material)
        own->SetSharedMaterial(material);
    // The object may itself be one of the parts switched off in the loop, so its renderer and the
    // object are turned on again.
    own->SetEnabled(true);
    self->SetActive(true);
    auto* box = self->AddComponent<BoxCollider>();
    // Bake has already recalculated the bounds, in the object's local space.
    box->SetSize(own->mesh->GetBounds().Size());
    box->center = own->mesh->GetBounds().Center();
    Object::Destroy(this);
}
