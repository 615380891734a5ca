// Sending the bot's touches through the platform's input, as a person's would arrive.
#include "game/autoplay/bot_finger.h"

#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"

void BotFinger::Down(glm::vec2 position) {
    if (isDown_) Lift();
    position_ = position;
    isDown_ = true;
    Send({engine::InputEvent::Kind::FingerDown, kFingerId, position.x, position.y});
}

void BotFinger::Move(glm::vec2 position) {
    if (!isDown_) return;
    position_ = position;
    Send({engine::InputEvent::Kind::FingerMove, kFingerId, position.x, position.y});
}

void BotFinger::Lift() {
    if (!isDown_) return;
    isDown_ = false;
    Send({engine::InputEvent::Kind::FingerUp, kFingerId, position_.x, position_.y});
}

void BotFinger::Send(const engine::InputEvent& event) {
    if (sink) {
        sink(event);
        return;
    }
    // Scripted for the frame under way, which was already polled: it arrives at the next poll.
    if (auto* headless = dynamic_cast<engine::HeadlessPlatform*>(engine::Platform::Current())) {
        headless->Script(headless->Frame(), event);
        return;
    }
    if (!warned_) engine::Log::Error("PlayerBot: no touch sink is set and the platform is not headless; it cannot tap");
    warned_ = true;
}
