#pragma once

// The OpenGL entry points the renderer uses (3.3 core, all of them also in OpenGL ES 3.0).
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
