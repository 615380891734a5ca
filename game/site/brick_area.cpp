// Opening the lines of a brick area and shrinking it away at the end.
#include "game/site/brick_area.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/site/brick_line.h"

// Opens the first lines of the area for a level and later shrinks the whole pile out of sight. A
// request beyond the lines the scene has is logged and cut down: 5 asked of 3 opens 3, and a
// negative number opens none.
void BrickArea::Init(int lineAmount, float brickDistance) {
    const int lines = static_cast<int>(brickLines.size());
    const int open = std::clamp(lineAmount, 0, lines);
    if (open < lineAmount) {
        engine::Log::Error("BrickArea: the level opens " + std::to_string(lineAmount) + " lines (LineAmount); the area '" +
                           gameObject().Name() + "' has " + std::to_string(lines));
    }
    openedBrickLines.assign(brickLines.begin(), brickLines.begin() + open);
    if (engine::Transform* parent = brickParent.Get()) {
        glm::vec3 local = parent->LocalPosition();
        // Behind the building is negative z, so a distance of 4 puts the bricks at -4; x and y
        // stay as the scene set them.
        local.z = -brickDistance;
        parent->SetLocalPosition(local);
    }
    for (int j = 0; j < lines; ++j) {
        if (BrickLine* line = brickLines[static_cast<size_t>(j)].Get()) line->gameObject().SetActive(j < lineAmount);
    }
    for (int j = 0; j < open; ++j) {
        // Only the last open line gets true, which makes it show its side piece.
        if (BrickLine* line = openedBrickLines[static_cast<size_t>(j)].Get()) line->Init(colonAmount, j == open - 1);
    }
}

void BrickArea::CloseVisual() {
    engine::Ref<engine::Transform> pivot = brickPivot;
    if (!pivot) return;
    engine::Tweens::Scale(pivot, glm::vec3(0.0f), kShrinkTime)
        .SetEase(engine::Ease::InBack)
        .OnComplete([pivot] {
            // Looked up again through the captured reference, since the pivot may be gone by the
            // time the tween ends.
            if (engine::Transform* t = pivot.Get()) t->gameObject().SetActive(false);
        });
}
