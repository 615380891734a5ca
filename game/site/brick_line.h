// One line of the brick pile: columns of 1 to 3 bricks that slide forward as the front one empties.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class BrickController;

class BrickLine : public engine::Behaviour {
public:
    // A column of the line; bricks bottom first.
    struct BrickColon {
        std::vector<engine::Ref<BrickController>> bricks;
        bool IsEmpty() const { return bricks.empty(); }
        // One place forward, unless already at the front.
        void Move();
    };

    // Shown only on the last open line of an area; set in the scene.
    engine::Ref<engine::GameObject> side;
    // Front first.
    std::vector<BrickColon> brickColons;

    void Init(int colonAmount, bool isLastLine);
    // Takes the top brick of the front column; an emptied column is replaced at the back.
    void RemoveLastBrick();
    void CreateColon(int posX);
    void CreateBricks(int brickAmount, int posX, engine::Transform& parent, BrickColon& colon);

private:
    // Bricks taken off this line, switched off but still handed out, for its next columns: a
    // round trip through the pool (parent changes, hooks, the free-copy search) cost far more.
    std::vector<engine::Ref<BrickController>> spareBricks_;

    void FillColon(BrickColon& colon, int posX);
    void PutAside(const engine::Ref<BrickController>& ref);
    bool StillSpare(const BrickController* brick) const;
    // A spare brick back on, or a fresh one from the pool; null when the pool has none.
    BrickController* NextBrick();
};
