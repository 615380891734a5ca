// Per-frame touch readings for the whole game: plain ones ignore touches over the interface,
// "Regardless" ones count every touch; split into the left and right halves of the screen.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/input/touch.h"
#include "game/flow/scene_singleton.h"
#include "game/flow/touch_input.h"

class InputManager : public SceneSingleton<InputManager> {
public:
    // Whether a finger at a screen position is over an interface element; the interface installs
    // it. Without one, nothing is.
    using OverInterfaceTest = std::function<bool(int64_t fingerId, glm::vec2 position)>;
    static void SetOverInterfaceTest(OverInterfaceTest test) { overInterface_ = std::move(test); }

    float flickThreshold = 100.0f;
    // The axes: a phone has no stick or keys, so the held plain touch is the stick. A drag of
    // stickRadiusCm from where the touch began is a full reading along that axis; the smoothed
    // reading follows the raw one at axisSensitivity per real second.
    bool IsHorizontalActive = true;
    bool IsVerticalActive = true;
    float stickRadiusCm = 1.5f;
    float axisSensitivity = 3.0f;

    static bool LeftSideTouchDown() { return Read(&InputManager::leftSideTouchDownReading); }
    static bool RightSideTouchDown() { return Read(&InputManager::rightSideTouchDownReading); }
    static bool LeftSideTouching() { return Read(&InputManager::leftSideTouchingReading); }
    static bool RightSideTouching() { return Read(&InputManager::rightSideTouchingReading); }
    static bool LeftSideTouchUp() { return Read(&InputManager::leftSideTouchUpReading); }
    static bool RightSideTouchUp() { return Read(&InputManager::rightSideTouchUpReading); }
    static bool ScreenTouchDown() { return LeftSideTouchDown() || RightSideTouchDown(); }
    static bool ScreenTouching() { return LeftSideTouching() || RightSideTouching(); }
    static bool ScreenTouchUp() { return LeftSideTouchUp() || RightSideTouchUp(); }

    static bool LeftSideTouchDownRegardless() { return Read(&InputManager::leftSideTouchDownReadingRegardless); }
    static bool RightSideTouchDownRegardless() { return Read(&InputManager::rightSideTouchDownReadingRegardless); }
    static bool LeftSideTouchingRegardless() { return Read(&InputManager::leftSideTouchingReadingRegardless); }
    static bool RightSideTouchingRegardless() { return Read(&InputManager::rightSideTouchingReadingRegardless); }
    static bool LeftSideTouchUpRegardless() { return Read(&InputManager::leftSideTouchUpReadingRegardless); }
    static bool RightSideTouchUpRegardless() { return Read(&InputManager::rightSideTouchUpReadingRegardless); }
    static bool ScreenTouchDownRegardless() { return LeftSideTouchDownRegardless() || RightSideTouchDownRegardless(); }
    static bool ScreenTouchingRegardless() { return LeftSideTouchingRegardless() || RightSideTouchingRegardless(); }
    static bool ScreenTouchUpRegardless() { return LeftSideTouchUpRegardless() || RightSideTouchUpRegardless(); }
    // This frame's readings for the managers that take them.
    static TouchInput Readings() { return {&ScreenTouchDown, &ScreenTouchUpRegardless}; }

    static glm::vec2 DragDelta() { return ReadVector(&InputManager::dragDeltaReading); }
    static glm::vec2 DragTotal() { return ReadVector(&InputManager::dragTotalReading); }
    static glm::vec2 TouchPos() { return ReadVector(&InputManager::touchPosReading); }
    static glm::vec2 DragDeltaCm() { return DragDelta() * ScreenToCm(); }
    static glm::vec2 DragTotalCm() { return DragTotal() * ScreenToCm(); }
    static float ScreenToCm();
    static glm::vec2 TouchPosRate();

    // In -1..1, right and up positive; 0 for a switched-off axis.
    static float Horizontal() { return ReadFloat(&InputManager::horizontalReading); }
    static float Vertical() { return ReadFloat(&InputManager::verticalReading); }
    static glm::vec2 Direction() { return {Horizontal(), Vertical()}; }
    static float HorizontalRaw() { return ReadFloat(&InputManager::horizontalRawReading); }
    static float VerticalRaw() { return ReadFloat(&InputManager::verticalRawReading); }
    static glm::vec2 DirectionRaw() { return {HorizontalRaw(), VerticalRaw()}; }

    static bool UpFlick() { return Read(&InputManager::upFlickReading); }
    static bool DownFlick() { return Read(&InputManager::downFlickReading); }
    static bool LeftFlick() { return Read(&InputManager::leftFlickReading); }
    static bool RightFlick() { return Read(&InputManager::rightFlickReading); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    static bool Read(bool InputManager::*reading);
    static glm::vec2 ReadVector(glm::vec2 InputManager::*reading);
    static float ReadFloat(float InputManager::*reading);
    void ReadAxes();
    void ResetTouchReadings();
    void ReadTouch(const engine::Touch& touch);
    void ReadFirstTouch(const engine::Touch& touch);
    void ReadFlick();

    static inline OverInterfaceTest overInterface_;

    bool leftSideTouchDownReading = false, rightSideTouchDownReading = false;
    bool leftSideTouchingReading = false, rightSideTouchingReading = false;
    bool leftSideTouchUpReading = false, rightSideTouchUpReading = false;
    bool leftSideTouchDownReadingRegardless = false, rightSideTouchDownReadingRegardless = false;
    bool leftSideTouchingReadingRegardless = false, rightSideTouchingReadingRegardless = false;
    bool leftSideTouchUpReadingRegardless = false, rightSideTouchUpReadingRegardless = false;
    glm::vec2 dragDeltaReading{0.0f};
    glm::vec2 touchPosReading{0.0f};
    glm::vec2 dragTotalCenterReading{0.0f};
    glm::vec2 dragTotalReading{0.0f};
    glm::vec2 flickReading{0.0f};
    bool upFlickReading = false, downFlickReading = false, leftFlickReading = false, rightFlickReading = false;
    float horizontalReading = 0.0f, verticalReading = 0.0f;
    float horizontalRawReading = 0.0f, verticalRawReading = 0.0f;
    bool isFlickInProgress = false;
    bool isFlickEnded = false;
    bool firstFrameDone_ = false;
};
