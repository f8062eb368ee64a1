/*
 * Holds the scene's buffer and, for a multisampled or scaled scene, a second full-size one. A
 * frame runs through Ensure, Bind, the scene, BeginOverlay, the overlay, Present and then, if
 * wanted, Read. An unscaled frame gets its overlay in the scene's buffer and is resolved, if need
 * be, in Present; a scaled one is enlarged in BeginOverlay, into the window or into the second
 * buffer.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Debug.h"
#include "engine/render/GL.h"

#include <algorithm>
#include <vector>

RenderTarget::~RenderTarget() {
    Release();
}

void RenderTarget::Release() {
    unsigned fbos[2] = {drawFbo, resolveFbo};
    unsigned rbs[3] = {colorRb, depthRb, resolveRb};
    // GL ignores names that are 0, so this also serves buffers that were never made or only partly
    // made.
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    drawFbo = colorRb = depthRb = resolveFbo = resolveRb = 0;
    width = height = sceneWidth = sceneHeight = 0;
}

bool RenderTarget::Ensure(int w, int h, int s, float sceneScale) {
    int maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    sceneScale = std::clamp(sceneScale, 0.25f, 1.0f);
    // Scaling up while resolving samples is not allowed: a smaller scene is drawn without them.
    s = sceneScale < 1.0f ? 0 : std::clamp(s, 0, maxSamples);
    // The clamped values are compared: asking for 16 samples where the driver allows 8 does not
    // rebuild the buffers each frame.
    if (drawFbo && w == width && h == height && s == samples && sceneScale == scale)
        return true;
    Release();
    generation++;
    width = w;
    height = h;
    samples = s;
    scale = sceneScale;
    // At a scale of 0.75, 1366 x 768 becomes 1025 x 576, as lround takes 1024.5 up.
    sceneWidth = std::max(1, static_cast<int>(std::lround(w * sceneScale)));
    sceneHeight = std::max(1, static_cast<int>(std::lround(h * sceneScale)));
    // Judged by the rounded sizes: 10 x 10 at 0.99 is still 10 x 10 and needs no scaling copy.
    scaled = sceneWidth != w || sceneHeight != h;
    glGenFramebuffers(1, &drawFbo);
    glGenRenderbuffers(1, &colorRb);
    glGenRenderbuffers(1, &depthRb);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
    // With 0 samples this makes ordinary single-sampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, sceneWidth, sceneHeight);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, sceneWidth, sceneHeight);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // This buffer has colour only, so nothing drawn into it can use depth or stencil.
    if (samples > 0 || scaled) {
        glGenFramebuffers(1, &resolveFbo);
        glGenRenderbuffers(1, &resolveRb);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveRb);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb);
        ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Debug::LogError("Renderer: the frame buffer cannot be created");
        // Clearing `drawFbo` makes a later Ensure build again instead of taking the failed buffers
        // for current ones.
        Release();
    }
    return ok;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
}

void RenderTarget::BeginOverlay(bool readBack) {
    inWindow = false;
    // The overlay goes on into the buffer the scene was drawn in, with the viewport as it stands.
    if (!scaled)
        return;
    if (windowSamples < 0) {
        // A copy that scales may not go into a multisampled buffer.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // GL answers for the framebuffer bound at the time, hence the window's is bound first. The
        // answer is kept, so this is asked once.
        glGetIntegerv(GL_SAMPLE_BUFFERS, &windowSamples);
    }
    // Read-backs come from the offscreen buffer, which does not depend on the window being visible.
    inWindow = !readBack && windowSamples == 0;
    unsigned into = inWindow ? 0 : resolveFbo;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    // The scene was drawn at its own smaller size; the overlay needs the whole frame.
    glViewport(0, 0, width, height);
}

void RenderTarget::Present() const {
    if (inWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    unsigned source = drawFbo;
    if (scaled) {
        source = resolveFbo; // the scene was scaled into it and the overlay drawn there
    } else if (resolveFbo) {
        // The samples are resolved offscreen first and copied to the window in a second step,
        // which leaves the resolved frame for Read.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture2D RenderTarget::Read() const {
    Texture2D image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<size_t>(width) * height * 4);
    std::vector<uint8_t> rows(image.rgba.size());
    // For a multisampled frame this holds the picture only after Present, and for a scaled one
    // only when BeginOverlay was told of the read-back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo ? resolveFbo : drawFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom to top.
    size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, image row 0 comes from GL row 2.
    for (int y = 0; y < height; y++)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * stride, stride, image.rgba.data() + y * stride);
    // Blending may leave other alpha values in the buffer; the image is made opaque throughout.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}
