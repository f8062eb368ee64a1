#pragma once

#include "engine/core/OverlayBatch.h"

#include <memory>
#include <unordered_map>

// GL textures of CPU images: uploaded on first use and again when the image's version changes.
class GpuTextureCache {
public:
    ~GpuTextureCache();
    unsigned Get(const std::shared_ptr<const Texture2D>& image);
    void Purge();
    void Clear();

private:
    struct Entry {
        unsigned texture = 0;
        uint64_t version = 0;
        std::weak_ptr<const Texture2D> owner;
    };
    std::unordered_map<const Texture2D*, Entry> entries;
};
