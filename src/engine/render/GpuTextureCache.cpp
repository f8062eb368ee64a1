/*
 * Maps CPU images, keyed by address, to GL textures and uploads their pixels when the stored
 * version differs from the image's. The weak owner pointer tells a living image from a dead one
 * whose address has been taken over, and lets Purge free textures nobody can ask for again.
 */
#include "engine/render/GpuTextureCache.h"

#include "engine/render/GL.h"

GpuTextureCache::~GpuTextureCache() {
    Clear();
}

unsigned GpuTextureCache::Get(const std::shared_ptr<const Texture2D>& image) {
    // Missing, empty or short images give 0, which callers read as no texture; a 2 x 2 image needs
    // at least 16 bytes, so GL never reads past the array.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4)
        return 0;
    Entry& e = entries[image.get()];
    // Image versions start at 1, so resetting to 0 forces an upload into the existing texture
    // name.
    if (e.texture != 0 && e.owner.expired()) // the address was reused by a new image
        e.version = 0;
    if (e.texture == 0)
        glGenTextures(1, &e.texture);
    if (e.version != image->version) {
        glBindTexture(GL_TEXTURE_2D, e.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->rgba.data());
        GLint filter = image->smooth ? GL_LINEAR : GL_NEAREST;
        // GL's default minifying filter expects mipmaps; as only level 0 is uploaded, the texture
        // would be incomplete without this.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        e.version = image->version;
        e.owner = image;
    }
    return e.texture;
}

void GpuTextureCache::Purge() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuTextureCache::Clear() {
    for (auto& [key, e] : entries)
        glDeleteTextures(1, &e.texture);
    entries.clear();
}
