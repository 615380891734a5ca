// Laying out a brick line and taking bricks from its front.
#include "game/site/brick_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/brick_controller.h"

void BrickLine::Init(int colonAmount, bool isLastLine) {
    if (engine::GameObject* sidePiece = side.Get()) sidePiece->SetActive(isLastLine);
    for (int p = 1; p <= colonAmount; ++p) CreateColon(p);
}

void BrickLine::CreateColon(int posX) {
    brickColons.emplace_back();
    FillColon(brickColons.back(), posX);
}

void BrickLine::FillColon(BrickColon& colon, int posX) {
    const int count = engine::Random::Range(1, 4);
    CreateBricks(count, posX, transform(), colon);
}

void BrickLine::CreateBricks(int brickAmount, int posX, engine::Transform& parent, BrickColon& colon) {
    for (int i = 0; i < brickAmount; ++i) {
        BrickController* brick = NextBrick();
        if (!brick) {
            engine::Log::Error("BrickLine: no brick from the pool");
            return;
        }
        // Scale, place and turn are all set here, so the old world placement need not be kept.
        if (brick->transform().Parent() != &parent) brick->transform().SetParent(&parent, false);
        brick->transform().SetLocalScale(glm::vec3(1.0f));
        colon.bricks.emplace_back(brick);
        brick->transform().SetLocalPosition(glm::vec3(static_cast<float>(posX), static_cast<float>(i), 0.0f));
        brick->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void BrickLine::RemoveLastBrick() {
    if (brickColons.empty()) return;
    BrickColon& front = brickColons.front();
    if (!front.bricks.empty()) {
        PutAside(front.bricks.back());
        front.bricks.pop_back();
    }
    if (!front.IsEmpty()) return;
    // The emptied column goes to the back and is refilled there, keeping its storage.
    std::rotate(brickColons.begin(), brickColons.begin() + 1, brickColons.end());
    for (auto colon = brickColons.begin(); colon + 1 != brickColons.end(); ++colon) colon->Move();
    FillColon(brickColons.back(), static_cast<int>(brickColons.size()));
}

void BrickLine::PutAside(const engine::Ref<BrickController>& ref) {
    BrickController* brick = ref.Get();
    // One the pool has taken back (a scene change) is no longer this line's to hide or keep.
    if (!brick || !brick->IsActive() || brick->transform().Parent() != &transform()) return;
    brick->gameObject().SetActive(false);
    spareBricks_.push_back(ref);
}

bool BrickLine::StillSpare(const BrickController* brick) const {
    // Given back in a scene change and perhaps handed out again since: no longer this line's.
    return brick && brick->IsActive() && brick->transform().Parent() == &transform() &&
           !brick->gameObject().ActiveSelf();
}

BrickController* BrickLine::NextBrick() {
    while (!spareBricks_.empty()) {
        BrickController* brick = spareBricks_.back().Get();
        spareBricks_.pop_back();
        if (!StillSpare(brick)) continue;
        brick->gameObject().SetActive(true);
        return brick;
    }
    return ObjectPooler::GetPooledObject<BrickController>();
}

void BrickLine::BrickColon::Move() {
    const BrickController* first = bricks.empty() ? nullptr : bricks.front().Get();
    if (first && std::abs(first->transform().LocalPosition().x - 1.0f) <= 0.01f) return;
    for (const auto& ref : bricks) {
        if (BrickController* brick = ref.Get()) {
            brick->transform().SetLocalPosition(brick->transform().LocalPosition() - glm::vec3(1.0f, 0.0f, 0.0f));
        }
    }
}
