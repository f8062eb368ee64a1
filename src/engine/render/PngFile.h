#pragma once

#include "engine/core/OverlayBatch.h"

#include <string>

// Writes an RGBA image (top row first) as a PNG; on failure logs why and returns false.
bool WritePng(const Texture2D& image, const std::string& path);
