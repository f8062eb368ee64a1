#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

// Draws a mesh with one material per sub-mesh. Plain data: it exists and can be inspected headless.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;
    bool castShadows = true;
    bool receiveShadows = true;

    // The materials as shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);
    std::shared_ptr<Material> GetSharedMaterial() const; // slot 0, or none
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // Slot 0 as this renderer's own copy: the first call replaces a shared material by a private instance,
    // so changing it affects only this renderer.
    std::shared_ptr<Material> GetMaterial();
    int GetMaterialCount() const { return static_cast<int>(materials.size()); }

    // World bounds of the mesh (a point at the object's position when there is no mesh).
    Bounds GetBounds() const;

    // Every enabled renderer on an active object, for the renderer to walk without searching the scene.
    static const std::vector<MeshRenderer*>& All();
    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

private:
    size_t registryIndex = SIZE_MAX;
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> ownInstance; // the private copy made by GetMaterial
};
