// The SDL2 platform: window and context in the offscreen driver, event translation, clear errors.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/platform/sdl2/sdl_event_translator.h"
#include "engine/platform/sdl2/sdl_platform.h"

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

namespace {

// Feeds hand-made SDL events to the translator and opens the real SDL platform without a display.
// The helpers zero the whole event and fill in the fields the tests rely on, so no window is
// needed to check translation. Translate appends to the caller's list, which lets one test run a
// whole sequence and compare the result in one go. The platform tests choose the video driver
// through an environment variable, which has to be set before Create.
SDL_Event MouseButton(Uint32 type, Uint8 button, Sint32 x, Sint32 y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Motion(Sint32 x, Sint32 y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    e.motion.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

}  // namespace

TEST(SdlEventTranslator, PrimaryMouseAndFingersBecomePixelEvents) {
    // A high-density screen: 540 x 960 window units over 1080 x 1920 pixels.
    const engine::SdlEventTranslator t(540, 960, 1080, 1920);
    std::vector<InputEvent> out;
    // Mouse positions come in window units and are scaled by 1080 / 540 = 2, so (10, 20) becomes
    // (20, 40).
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), out);
    t.Translate(Motion(11, 21, SDL_BUTTON_LMASK), out);
    t.Translate(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 22), out);
    // SDL gives finger positions as fractions of the window, so they are multiplied by the pixel
    // size: 0.5 * 1080 = 540 and 0.25 * 1920 = 480.
    t.Translate(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), out);
    t.Translate(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), out);
    t.Translate(Finger(SDL_FINGERUP, 7, 1.0f, 1.0f), out);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    t.Translate(quit, out);
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    t.Translate(f12, out);
    f12.key.repeat = 1;  // a held key asks once
    t.Translate(f12, out);
    // The whole list is compared, so the repeated key press would show up as a second screenshot.
    const std::vector<InputEvent> expected = {
        {Kind::MouseDown, 0, 20, 40},  {Kind::MouseMove, 0, 22, 42},    {Kind::MouseUp, 0, 24, 44},
        {Kind::FingerDown, 7, 540, 480}, {Kind::FingerMove, 7, 540, 960}, {Kind::FingerUp, 7, 1080, 1920},
        {Kind::Quit, 0, 0, 0}, {Kind::Screenshot, 0, 0, 0}};
    EXPECT_EQ(out, expected);
}

TEST(SdlEventTranslator, OtherButtonsHoverAndMouseMadeFromTouchAreDropped) {
    const engine::SdlEventTranslator t(540, 960, 540, 960);
    std::vector<InputEvent> out;
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), out);
    // No button is held, so this is only hovering.
    t.Translate(Motion(5, 5, 0), out);
    // SDL also makes mouse events out of touches and marks them with this id. The same touch
    // arrives as a finger event, so keeping both would count one press twice.
    t.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), out);
    // The left button counts as held here, which leaves the touch id as the only reason to drop
    // the event.
    t.Translate(Motion(5, 5, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID), out);
    EXPECT_TRUE(out.empty());
}

TEST(SdlPlatform, OpensAPortraitWindowWithAContextOffscreen) {
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // Empty options stand for the default size, which is the 540 x 960 checked below.
    auto platform = engine::SdlPlatform::Create({}, error);
    ASSERT_NE(platform, nullptr) << error;
    EXPECT_EQ(platform->ScreenWidth(), 540);
    EXPECT_EQ(platform->ScreenHeight(), 960);
    // Zero means there is no fixed step: unlike the headless platform, this one runs on real time.
    EXPECT_EQ(platform->FixedFrameStep(), 0.0);
    EXPECT_GT(platform->Dpi(), 0.0f);
    EXPECT_NE(engine::SdlPlatform::GlProcAddress("glClear"), nullptr);
    platform->SetKeepAwake(true);
    EXPECT_TRUE(platform->KeepAwake());

    const double start = platform->Now();
    platform->WaitForNextFrame(30);
    // The first wait may return at once as there is no earlier frame to keep distance from; after
    // the second, at least one full frame of 1/30 second must have passed.
    platform->WaitForNextFrame(30);
    EXPECT_GE(platform->Now() - start, 1.0 / 30.0);
    std::vector<InputEvent> events;
    // Polling only has to work. What arrives depends on the driver, so nothing is asserted about
    // it.
    platform->PollEvents(events);
}

TEST(SdlPlatform, BadSizeOrMissingDisplayGiveAClearMessage) {
    std::string error;
    engine::SdlWindowOptions options;
    options.width = 0;
    EXPECT_EQ(engine::SdlPlatform::Create(options, error), nullptr);
    EXPECT_NE(error.find("must be positive"), std::string::npos) << error;

    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may overwrite the text that getenv points to. From here on the pointer
    // only tells whether the variable was set.
    const std::string saved = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    // EXPECT lets the test run on after a failure, so the environment is restored below in either
    // case.
    EXPECT_EQ(engine::SdlPlatform::Create({}, error), nullptr);
    EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
    if (previous) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        // A variable that was not set is removed again, since an empty value would not be the same
        // as none.
        unsetenv("SDL_VIDEODRIVER");
    }
}
