#pragma once

#include "engine/ui/LayoutGroup.h"

// Lays the active children out in rows of `columns` cells (0: as many as fit the width), each
// child sized to `cellSize`, from the upper-left corner; `fitContent` makes this element as tall
// as its rows.
class GridLayout : public LayoutGroup {
public:
    Vector2 cellSize{200.0f};
    Vector2 cellSpacing{0.0f};
    int columns = 0;

    void Apply() override;
};
