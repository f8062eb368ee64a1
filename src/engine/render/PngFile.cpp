/*
 * Checks that the image holds enough pixels, then has stb_image_write encode it to the given path.
 */
#include "engine/render/PngFile.h"

#include "engine/core/Debug.h"

#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

bool WritePng(const Texture2D& image, const std::string& path) {
    // The encoder reads width * height * 4 bytes without knowing the buffer's size, so a shorter
    // buffer must be turned away here.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Debug::LogError(fmt::format("Screenshot {} not written: the image is empty", path));
        return false;
    }
    // The last argument is the row length in bytes: four per pixel, no padding.
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        Debug::LogError(fmt::format("Screenshot {} not written: the file cannot be created", path));
        return false;
    }
    return true;
}
