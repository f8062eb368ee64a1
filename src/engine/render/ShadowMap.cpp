/*
 * Owns a square depth texture and the framebuffer that draws into it. Ensure must succeed before
 * BindForDrawing; after a failure both handles are 0 and IsReady is false.
 */
#include "engine/render/ShadowMap.h"

#include "engine/core/Debug.h"
#include "engine/render/GL.h"

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    if (fbo)
        glDeleteFramebuffers(1, &fbo);
    if (texture)
        glDeleteTextures(1, &texture);
    fbo = texture = 0;
    size = 0;
}

bool ShadowMap::Ensure(int wanted) {
    // At an unchanged size the texture and the depth drawn into it are kept; another size starts
    // with undefined contents.
    if (fbo && wanted == size)
        return true;
    Release();
    size = wanted;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the outcome of "reference <= stored depth", 1 for lit, and linear filtering
    // blends neighbouring outcomes into a soft edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so colour drawing and reading are switched off; desktop GL
    // may otherwise call the framebuffer incomplete.
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Debug::LogError("Renderer: the shadow map framebuffer is incomplete; drawing without shadows");
        Release();
    }
    return ok;
}

// Also changes the viewport, which the caller has to set back for its next target.
void ShadowMap::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, size, size);
}
