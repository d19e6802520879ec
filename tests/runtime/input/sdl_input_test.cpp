/*
 * Feeds hand-built SDL events through SdlInput::translate into an Input and checks the kind, order
 * and stage position of what comes out. The helpers zero an SDL_Event and fill in the fields a
 * case needs. A whole sequence goes through one SdlInput, so state such as which finger is primary
 * carries over from event to event.
 */
#include "runtime/input/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace rt {
namespace {

// A window of 200 x 100 pixels showing the stage at half size.
const Matrix kToStage = Matrix::scaling(2, 2);
constexpr int kWidth = 200, kHeight = 100;

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

// SDL reports touches as fractions of the window, not in pixels, which is why translate needs the
// window's size: x 0.5 of 200 pixels is 100, and kToStage doubles it to 200.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The expectation holds for dropped events too: a key repeat or a mouse copy of a touch adds
// nothing to the input, yet translate still returns true for it.
std::vector<InputEvent> run(const std::vector<SDL_Event>& events) {
    SdlInput sdl;
    Input input;
    for (const SDL_Event& e : events) EXPECT_TRUE(sdl.translate(e, kToStage, kWidth, kHeight, input));
    input.beginFrame();
    return input.events();
}

TEST(SdlInput, MouseButtonsBecomePointerAndRightButtonInStageCoordinates) {
    const auto out = run({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
                          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20),
                          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 10, 20),
                          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40)});
    // Four events go in and three come out, as the middle button's release produces nothing.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, InputKind::PointerDown);
    EXPECT_DOUBLE_EQ(out[0].position.x, 20);
    EXPECT_DOUBLE_EQ(out[0].position.y, 40);
    EXPECT_EQ(out[1].kind, InputKind::RightDown);
    EXPECT_EQ(out[2].kind, InputKind::PointerUp);
    EXPECT_DOUBLE_EQ(out[2].position.x, 60);
}

TEST(SdlInput, TheFirstFingerDrivesThePointerAndMouseCopiesOfTouchesAreDropped) {
    const auto out = run({finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f),
                          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50, SDL_TOUCH_MOUSEID),
                          finger(SDL_FINGERDOWN, 6, 0.25f, 0.25f),
                          finger(SDL_FINGERUP, 5, 0.5f, 0.5f),
                          finger(SDL_FINGERMOTION, 6, 0.75f, 0.25f)});
    // A primary finger gives a pointer event followed by its touch event, any other finger a touch
    // alone. Finger 6 was already down when finger 5 lifted and is not promoted, so its later move
    // is a plain TouchMove.
    const std::vector<InputKind> expected{InputKind::PointerDown, InputKind::TouchDown, InputKind::TouchDown,
                                          InputKind::PointerUp, InputKind::TouchUp, InputKind::TouchMove};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].kind, expected[i]) << i;
    EXPECT_DOUBLE_EQ(out[0].position.x, 200) << "half the window's 200 pixels, at half size";
    EXPECT_DOUBLE_EQ(out[0].position.y, 100);
    EXPECT_EQ(out[2].id, 6);
    EXPECT_DOUBLE_EQ(out[5].position.x, 300);
}

TEST(SdlInput, AFingerAfterThePrimaryLiftedBecomesTheNextPrimary) {
    const auto out = run({finger(SDL_FINGERDOWN, 1, 0, 0), finger(SDL_FINGERUP, 1, 0, 0),
                          finger(SDL_FINGERDOWN, 2, 0.5f, 0)});
    // All three steps come from a primary finger and yield two events each; index 4 is the pointer
    // half of finger 2's press.
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[4].kind, InputKind::PointerDown);
}

TEST(SdlInput, KeyRepeatsAndKeysWithoutACodeAreDropped) {
    const auto out = run({keyEvent(SDL_KEYDOWN, SDLK_SPACE), keyEvent(SDL_KEYDOWN, SDLK_SPACE, true),
                          keyEvent(SDL_KEYDOWN, SDLK_VOLUMEUP), keyEvent(SDL_KEYUP, SDLK_SPACE)});
    // The repeated space and the volume key, whose code is 0, are gone.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, InputKind::KeyDown);
    EXPECT_EQ(out[0].code, 32);
    EXPECT_EQ(out[1].kind, InputKind::KeyUp);
}

TEST(SdlInput, TypedTextAndWheelPassThrough) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "7");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = -2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto out = run({text, wheel});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].text, "7");
    EXPECT_DOUBLE_EQ(out[1].value, 2) << "a flipped wheel counts the other way";
}

TEST(SdlInput, OtherEventsAreNotInput) {
    SdlInput sdl;
    Input input;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(sdl.translate(quit, kToStage, kWidth, kHeight, input));
}

}  // namespace
}  // namespace rt
