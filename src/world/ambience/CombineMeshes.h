#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

class Mesh;
class MeshRenderer;

// Development aid: on key C, bakes the meshes of the object and its children into one mesh on the
// object, hides the parts, gives the object a box collider and removes itself.
class CombineMeshes : public Component {
public:
    struct CombineInstance {
        std::shared_ptr<Mesh> mesh;
        Matrix4x4 transform{1.0f}; // the part's local-to-world matrix
    };
    std::vector<Ref<MeshRenderer>> meshFilters;
    std::vector<CombineInstance> combine;

    void Update() override;
    void Combine();
};
