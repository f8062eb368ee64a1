/*
 * Manages a renderer's material slots and its place in the global list of renderers to draw. Each
 * renderer remembers its own index in that list, which makes removal constant-time but means the
 * index and the list must change together. Slot changes raise a version number so that others can
 * notice them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace {
std::vector<MeshRenderer*>& Registry() {
    // Built on first use, so it exists however early a renderer is enabled.
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
} // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh(std::move(mesh)) {
    if (material)
        materials.push_back(std::move(material));
}

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials = std::move(value);
    materialsVersion++;
}

std::shared_ptr<Material> MeshRenderer::GetSharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    materialsVersion++;
    if (materials.empty())
        materials.push_back(std::move(value));
    else
        materials.front() = std::move(value);
}

std::shared_ptr<Material> MeshRenderer::GetMaterial() {
    if (materials.empty()) {
        materials.push_back(std::make_shared<Material>("Default"));
        materialsVersion++;
    }
    // True for a shared material and also after SetSharedMaterial has put another one in slot 0,
    // so a new clone is made then; otherwise repeated calls return the same instance.
    if (materials.front() != ownInstance) {
        ownInstance = materials.front()->Clone();
        materials.front() = ownInstance;
        materialsVersion++;
    }
    return ownInstance;
}

Bounds MeshRenderer::GetBounds() const {
    const Transform* t = GetTransform();
    Vector3 p = t ? t->GetPosition() : Vec3::zero;
    if (!mesh || !t)
        return Bounds{p, p};
    return TransformBounds(mesh->GetBounds(), t->LocalToWorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    // A second enable must not list the renderer twice, as only one index is remembered.
    if (registryIndex != SIZE_MAX)
        return;
    registryIndex = Registry().size();
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    if (registryIndex == SIZE_MAX)
        return;
    auto& all = Registry();
    // Swap with the last one: removal stays cheap when many objects are swallowed in one frame.
    all[registryIndex] = all.back();
    // Removing A from A, B, C leaves C, B with C's index now 0, so list order is not kept. When
    // this renderer is itself the last, the line rewrites its own index, which is why SIZE_MAX is
    // set only afterwards.
    all[registryIndex]->registryIndex = registryIndex;
    all.pop_back();
    registryIndex = SIZE_MAX;
}

MeshRenderer::~MeshRenderer() {
    // Keeps the list from holding a dangling pointer; it does nothing if the renderer was already
    // disabled.
    OnDisable();
}
