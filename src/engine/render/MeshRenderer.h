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
    // Set by the level for things that stand still until something moves them: the renderer may merge
    // them with the others of the same group (a block of the town) into one mesh. -1: never merged.
    int staticGroup = -1;

    // The materials as shared with other renderers.
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);
    std::shared_ptr<Material> GetSharedMaterial() const; // slot 0, or none
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // Slot 0 as this renderer's own copy: the first call replaces a shared material by a private instance,
    // so changing it affects only this renderer.
    std::shared_ptr<Material> GetMaterial();
    int GetMaterialCount() const { return static_cast<int>(materials.size()); }
    // Rises whenever the material slots are set or replaced.
    uint64_t GetMaterialsVersion() const { return materialsVersion; }
    // Whether it is listed for drawing (enabled on an active object).
    bool IsListed() const { return registryIndex != SIZE_MAX; }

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
    uint64_t materialsVersion = 0;
};
