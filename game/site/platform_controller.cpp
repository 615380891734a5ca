// Building a platform from pooled pieces, its fly-in, its blow-up and the clean-up after.
#include "game/site/platform_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/platform_part.h"

std::string_view PlatformController::PoolKey(PlatformPartType type) {
    switch (type) {
        case PlatformPartType::Diagonal: return "PlatDia";
        case PlatformPartType::Wood:
        case PlatformPartType::WoodColon: return "PlatWood";
        default: return "PlatTop";
    }
}

bool PlatformController::IsTopPlate(PlatformPartType type) {
    return type != PlatformPartType::Wood && type != PlatformPartType::WoodColon;
}

void PlatformController::Init(const std::vector<PlatformPartData>& partsData) {
    for (const PlatformPartData& data : partsData) {
        PlatformPart* part = ObjectPooler::GetPooledObject<PlatformPart>(PoolKey(data.PartType));
        if (!part) {
            engine::Log::Error("PlatformController: no pooled piece for key " + std::string(PoolKey(data.PartType)));
            continue;
        }
        if (IsTopPlate(data.PartType)) topParts.emplace_back(part);
        part->transform().SetParent(&transform());
        part->Set(data);
        parts.emplace_back(part);
    }
}

void PlatformController::Activate() {
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->NormalActivate();
    }
    ShowLadders(true);
}

void PlatformController::FastActivate() {
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->FastActivate();
    }
    ShowLadders(true);
}

void PlatformController::ShowLadders(bool shown) {
    for (const auto& ref : ladders) {
        if (engine::GameObject* ladder = ref.Get()) ladder->SetActive(shown);
    }
}

void PlatformController::ExplodePlatform() {
    ShowLadders(false);
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->ThrowPiece();
    }
    StartRoutine(DisableTopParts(kTopPartsDelay));
}

engine::Routine PlatformController::DisableTopParts(float delay) {
    co_await engine::WaitSeconds(delay);
    for (const auto& ref : topParts) {
        if (engine::Random::Range(0.0f, 10.0f) >= 9.0f) continue;
        std::erase(parts, ref);
        if (PlatformPart* part = ref.Get()) part->DestroyPiece();
    }
}

void PlatformController::DestroyExplodedPieces() {
    for (const auto& ref : parts) {
        if (PlatformPart* part = ref.Get()) part->DestroyPiece();
    }
}
