// Laying out a brick line and taking bricks from its front.
#include "game/site/brick_line.h"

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
    const int count = engine::Random::Range(1, 4);
    BrickColon colon;
    CreateBricks(count, posX, transform(), colon);
    brickColons.push_back(std::move(colon));
}

void BrickLine::CreateBricks(int brickAmount, int posX, engine::Transform& parent, BrickColon& colon) {
    for (int i = 0; i < brickAmount; ++i) {
        BrickController* brick = ObjectPooler::GetPooledObject<BrickController>();
        if (!brick) {
            engine::Log::Error("BrickLine: no brick from the pool");
            return;
        }
        // Scale, place and turn are all set here, so the old world placement need not be kept.
        brick->transform().SetParent(&parent, false);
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
        engine::Ref<BrickController> top = front.bricks.back();
        front.bricks.pop_back();
        if (BrickController* brick = top.Get(); brick && brick->IsActive()) brick->Deactivate();
    }
    if (!front.IsEmpty()) return;
    brickColons.erase(brickColons.begin());
    for (BrickColon& colon : brickColons) colon.Move();
    CreateColon(static_cast<int>(brickColons.size()) + 1);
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
