#pragma once

// A depth texture seen from the sun, compared on sampling (for soft edges with linear filtering), with
// the framebuffer that draws into it. Needs a current GL context.
class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // (Re)creates the texture at `size` texels a side; false (and logged) when the driver refuses.
    bool Ensure(int size);
    bool IsReady() const { return fbo != 0; }
    int Size() const { return size; }
    unsigned Texture() const { return texture; }
    // Binds its framebuffer and viewport for drawing depth.
    void BindForDrawing() const;

private:
    void Release();
    unsigned fbo = 0;
    unsigned texture = 0;
    int size = 0;
};
