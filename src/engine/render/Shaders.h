#pragma once

// GLSL bodies of the renderer's programs (the version line is added by ShaderProgram).
namespace Shaders {
extern const char* const SURFACE_VS;
extern const char* const SURFACE_FS;
extern const char* const SHADOW_VS;
extern const char* const SHADOW_FS;
extern const char* const PARTICLE_VS;
extern const char* const PARTICLE_FS;
extern const char* const OVERLAY_VS;
extern const char* const OVERLAY_FS;
} // namespace Shaders
