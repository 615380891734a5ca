// Without paging every child is placed (the first page only would leave the rest where they were).
#include "game/ui/ui_flexable_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace {

// Rounds up: 7 items in rows of 3 need 3 rows. A divisor of zero or less gives 0, which the caller
// takes as no layout.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

}  // namespace

void UiFlexableGrid::SetLayoutHorizontal() {
    auto* own = gameObject().GetComponent<engine::RectTransform>();
    const auto& children = transform().Children();
    const int count = static_cast<int>(children.size());
    if (!own || count == 0) return;
    const int n = paged ? itemPerPage : count;
    if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Height) {
        // Starts from the smallest square that holds n. For 10 items that is 4 by 4; Width then
        // trims the rows to 3, Height the columns.
        rows = columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    if (fitType == FitType::Width || fitType == FitType::FixedColumns) rows = CeilDiv(n, columns);
    if (fitType == FitType::Height || fitType == FitType::FixedRows) columns = CeilDiv(n, rows);
    if (rows <= 0 || columns <= 0) return;
    const glm::vec2 size = own->sizeDelta;
    const float c = static_cast<float>(columns), r = static_cast<float>(rows);
    // Each cell gives up its share of the gaps and padding: 320 wide with 3 columns, spacing 10
    // and no padding gives 100.
    if (fitX) cellSize.x = size.x / c - spacing.x * (c - 1.0f) / c - (padding.x + padding.y) / c;
    if (fitY) cellSize.y = size.y / r - spacing.y * (r - 1.0f) / r - (padding.z + padding.w) / r;
    const int perPage = paged ? std::max(1, itemPerPage) : count;
    const int pages = paged ? CeilDiv(count, perPage) : 1;
    for (int p = 0; p < pages; ++p) {
        for (int j = 0; j < perPage; ++j) {
            const int index = j + p * perPage;
            // The last page may be partly filled, so running out of children ends the layout.
            if (index >= count) return;
            auto* rect = children[static_cast<size_t>(index)]->gameObject().GetComponent<engine::RectTransform>();
            // A child without a rectangle still uses up its index, leaving its cell empty.
            if (!rect) continue;
            const float x = (paged ? pageShiftX * static_cast<float>(p) : 0.0f) +
                            static_cast<float>(j % columns) * (cellSize.x + spacing.x) + padding.x;
            const float y = static_cast<float>(j / columns) * (cellSize.y + spacing.y) + padding.z;
            // Anchors and pivot sit at the top left, so moving down a row means a negative y.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
            rect->anchoredPosition = {x, -y};
            rect->sizeDelta = cellSize;
        }
    }
}
