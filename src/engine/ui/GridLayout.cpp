/*
 * Places the children in equal cells, row by row from the upper-left corner, and can then set its
 * own height to match. Padding is read as left, right, top, bottom.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void GridLayout::Apply() {
    auto* self = GetComponent<RectTransform>();
    if (!self)
        return;
    Rect r = self->GetRect();
    float inner = r.width - padding.x - padding.y;
    // The last cell needs no spacing after it, so one spacing is added to the width: 620 wide with
    // cells of 200 and spacing 10 gives 630 / 210 = 3.
    int perRow =
        columns > 0 ? columns
                    : std::max(1, static_cast<int>(std::floor((inner + cellSpacing.x) / (cellSize.x + cellSpacing.x))));
    auto items = Items();
    for (size_t i = 0; i < items.size(); i++) {
        int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        Vector2 corner{r.x + padding.x + col * (cellSize.x + cellSpacing.x),
                       r.y + r.height - padding.z - row * (cellSize.y + cellSpacing.y)};
        PlaceAt(items[i], corner, cellSize);
    }
    if (fitContent) {
        // Rounds up: 7 items at 3 per row make 3 rows.
        int rows = (static_cast<int>(items.size()) + perRow - 1) / perRow;
        float height = padding.z + padding.w + (rows > 0 ? rows * cellSize.y + (rows - 1) * cellSpacing.y : 0.0f);
        if (self->GetSize().y != height)
            self->SetSize(Vector2{self->GetSize().x, height});
    }
}
