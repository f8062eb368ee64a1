#pragma once

#include "engine/core/OverlayBatch.h"

// A plain rectangle as the whole overlay, like a still menu or a dialog's button; its colour and place
// may change between frames.
class OverlayPanel : public IOverlaySource {
public:
    glm::vec4 color{1.0f, 0.5f, 0.0f, 1.0f};
    glm::vec2 from{10, 10};
    glm::vec2 to{60, 40};
    void FillOverlay(OverlayBatch& batch, int, int) override {
        uint32_t first = static_cast<uint32_t>(batch.vertices.size());
        OverlayVertex v[4] = {{from, {0, 0}, color},
                              {{to.x, from.y}, {0, 0}, color},
                              {to, {0, 0}, color},
                              {{from.x, to.y}, {0, 0}, color}};
        for (int k : {0, 1, 2, 0, 2, 3})
            batch.vertices.push_back(v[k]);
        OverlayDraw draw;
        draw.firstVertex = first;
        draw.vertexCount = 6;
        batch.draws.push_back(draw);
    }
};
