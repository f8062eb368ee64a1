#pragma once

#include "content/kit/MeshBuilder.h"

#include <functional>
#include <memory>
#include <string>

// Props are built once per kind and variant and then shared, so equal props draw as one batch.
std::shared_ptr<Mesh> CachedProp(const std::string& key, const std::function<void(MeshBuilder&)>& build);
