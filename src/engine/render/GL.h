#pragma once

// The OpenGL entry points the renderer uses: 3.3 core on the desktop, OpenGL ES 3.0 (WebGL2) in the
// browser. This header is the one place the two differ.
#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>

// WebGL2 has no timer queries: passes are timed on the CPU only.
inline constexpr bool GL_TIMER_QUERIES = false;
inline constexpr bool GL_ES_CONTEXT = true;
#define GL_TIME_ELAPSED 0x88BF
inline void glGetQueryObjectiv(GLuint, GLenum, GLint* value) {
    *value = 0;
}
inline void glGetQueryObjectui64v(GLuint, GLenum, GLuint64* value) {
    *value = 0;
}

// Nor glMultiDrawElements: the runs are drawn one by one.
inline void glMultiDrawElements(GLenum mode, const GLsizei* counts, GLenum type, const void* const* offsets,
                                GLsizei runs) {
    for (GLsizei i = 0; i < runs; i++)
        glDrawElements(mode, counts[i], type, offsets[i]);
}
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

inline constexpr bool GL_TIMER_QUERIES = true;
inline constexpr bool GL_ES_CONTEXT = false;
#endif
