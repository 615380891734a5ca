// The game in the browser: the page's store, canvas and content, wired into the frame order and
// run from the page's animation frames.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/web/web_platform.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/ui_gl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/snapshot_store.h"
#include "game/scenes/game_content.h"

namespace app {

class WebSession {
public:
    // Where the page's data file puts the content.
    static constexpr const char* kAssets = "/assets";
    static constexpr const char* kFonts = "/fonts";
    // localStorage keys: the save, and the player's own model (kept apart, so the save's one
    // write per frame stays small).
    static constexpr const char* kSaveKey = "voxel-crew.save";
    static constexpr const char* kOwnModelKey = "voxel-crew.own-model";

    // Opens everything and starts the loop; false (said on the page) when the game cannot run.
    bool Start();
    // Checks a model the page was given and keeps it for the page's reload to play; empty when it
    // was kept, else the reason it was refused. Nothing saved is touched by a refusal.
    std::string KeepOwnModel(const std::vector<uint8_t>& bytes, const std::string& name);
    // The running game's state for the page's test hook, as JSON.
    std::string State() const;

private:
    bool Open(std::string& error);
    void OpenAudio();
    bool LoadContent(std::string& error);
    void LoadOwnModel();
    void Wire();
    void ReadInput();
    void Render();
    void Frame(double seconds);

    std::unique_ptr<engine::SnapshotStore> store_;
    std::unique_ptr<engine::WebPlatform> platform_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::UiGlRenderer> ui_;
    std::unique_ptr<engine::AudioMixer> mixer_;
    std::unique_ptr<engine::AudioDevice> audio_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::Runtime> runtime_;
    GameContent content_;
    std::vector<engine::InputEvent> events_;
    // What the page's test hook reads: the last frame's own time and the frames run.
    double frameWorkMs_ = 0.0;
    double frameSeconds_ = 0.0;
    std::optional<std::string> ownModelName_;
    bool saveProblemTold_ = false;
};

}  // namespace app
