// A perspective camera component: what the renderer draws from, and screen/world conversions.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"

namespace engine {

class Camera : public Behaviour {
public:
    // The first enabled camera, or null.
    static Camera* Main();
    // Whether any picture is drawn from the cameras: false while a headless renderer runs, so
    // work done only for the look can be left out.
    static bool PicturesDrawn() { return picturesDrawn_; }
    static void SetPicturesDrawn(bool drawn) { picturesDrawn_ = drawn; }

    // Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    // What shows where nothing is drawn.
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }
    // A sky drawn behind the scene (a gradient up from the horizon, soft clouds) instead of the
    // flat background colour; the renderer decides how.
    bool SkyGradient() const { return skyGradient_; }
    void SetSkyGradient(bool on) { skyGradient_ = on; }

    // The screen the camera fills, in pixels. The renderer sets it every frame; before that it is
    // the current platform's screen, or 1080 x 1920.
    int PixelWidth() const;
    int PixelHeight() const;
    void SetPixelSize(int width, int height);
    float Aspect() const;

    // Both are kept while the camera's pose and settings stay the same.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // x, y in pixels from the bottom-left corner; z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // The world point at pixel (x, y) from the bottom-left, z units in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    bool skyGradient_ = false;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    // What the kept matrices were made from, compared bit for bit.
    struct ViewKey {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    struct ProjectionKey {
        float fieldOfView = 0.0f;
        float aspect = 0.0f;
        float nearPlane = 0.0f;
        float farPlane = 0.0f;
    };
    mutable ViewKey viewKey_;
    mutable glm::mat4 view_{1.0f};
    mutable bool viewKept_ = false;
    mutable ProjectionKey projectionKey_;
    mutable glm::mat4 projection_{1.0f};
    mutable bool projectionKept_ = false;
    static inline bool picturesDrawn_ = true;
};

}  // namespace engine
