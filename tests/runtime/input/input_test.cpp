/*
 * Checks how pushed events become the state a game reads in a frame. Events wait after push until
 * beginFrame delivers them in order; it then updates what is held (pointer, keys, touches,
 * gamepads) and starts the lists, counts and text of the frame afresh. So the tests push first,
 * call beginFrame, and only then read.
 */
#include "runtime/input/input.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

// Reduces the frame's events to their kinds, so that order and number can be compared without
// positions or codes.
std::vector<InputKind> kinds(const Input& input) {
    std::vector<InputKind> out;
    for (const InputEvent& e : input.events()) out.push_back(e.kind);
    return out;
}

TEST(Input, PressAndReleaseBetweenTwoFramesStayTwoEventsOfOneFrame) {
    Input input;
    input.push(makeInputEvent(InputKind::PointerDown, {10, 20}));
    input.push(makeInputEvent(InputKind::PointerUp, {12, 22}));
    EXPECT_TRUE(input.events().empty()) << "nothing reaches the game before its frame";
    input.beginFrame();
    EXPECT_EQ(kinds(input), (std::vector{InputKind::PointerDown, InputKind::PointerUp}));
    EXPECT_EQ(input.pointerPresses(), 1);
    EXPECT_EQ(input.pointerReleases(), 1);
    // The held state is the one after the frame's last event. A click shorter than a frame
    // therefore shows only in the events and the two counts, never here.
    EXPECT_FALSE(input.pointerDown());
    EXPECT_DOUBLE_EQ(input.pointer().x, 12);
    // With nothing pushed in between, this frame is empty, which shows that the counts belong to
    // one frame and do not add up.
    input.beginFrame();
    EXPECT_TRUE(input.events().empty());
    EXPECT_EQ(input.pointerPresses(), 0);
    EXPECT_EQ(input.pointerReleases(), 0);
}

TEST(Input, HeldStateCarriesOverFrames) {
    Input input;
    input.push(makeInputEvent(InputKind::PointerDown, {1, 1}));
    input.push(makeInputEvent(InputKind::RightDown));
    // The arguments after the kind are position, id, code and value; here the key code is 32 and
    // the id is unused.
    input.push(makeInputEvent(InputKind::KeyDown, {}, 0, 32));
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed(32));
    // A second frame without new events: what is held stays held, while keyPressed turns false.
    input.beginFrame();
    EXPECT_TRUE(input.pointerDown());
    EXPECT_TRUE(input.rightDown());
    EXPECT_TRUE(input.keyDown(32));
    EXPECT_FALSE(input.keyPressed(32)) << "pressed only on the frame it went down";
    input.push(makeInputEvent(InputKind::KeyUp, {}, 0, 32));
    input.beginFrame();
    EXPECT_FALSE(input.keyDown(32));
    EXPECT_TRUE(input.keyReleased(32));
}

// An event is delivered only if it changes something: two downs and an up of key 65 give one down
// and one up. Key codes 0 and 256 lie outside the accepted range, as does PadButton::Count, which
// is one past the last button.
TEST(Input, EventsThatRepeatTheHeldStateAreDropped) {
    struct Case {
        const char* what;
        std::vector<InputEvent> pushed;
        std::vector<InputKind> delivered;
    };
    const std::vector<Case> cases{
        {"key repeat",
         {makeInputEvent(InputKind::KeyDown, {}, 0, 65), makeInputEvent(InputKind::KeyDown, {}, 0, 65), makeInputEvent(InputKind::KeyUp, {}, 0, 65)},
         {InputKind::KeyDown, InputKind::KeyUp}},
        {"key up never down", {makeInputEvent(InputKind::KeyUp, {}, 0, 65)}, {}},
        {"key code out of range", {makeInputEvent(InputKind::KeyDown, {}, 0, 0), makeInputEvent(InputKind::KeyDown, {}, 0, 256)}, {}},
        {"second pointer down",
         {makeInputEvent(InputKind::PointerDown), makeInputEvent(InputKind::PointerDown), makeInputEvent(InputKind::PointerUp), makeInputEvent(InputKind::PointerUp)},
         {InputKind::PointerDown, InputKind::PointerUp}},
        {"right up never down", {makeInputEvent(InputKind::RightUp)}, {}},
        {"touch move of an unknown finger", {makeInputEvent(InputKind::TouchMove, {}, 7), makeInputEvent(InputKind::TouchUp, {}, 7)}, {}},
        {"same finger down twice",
         {makeInputEvent(InputKind::TouchDown, {}, 3), makeInputEvent(InputKind::TouchDown, {}, 3)},
         {InputKind::TouchDown}},
        {"pad button out of range", {makeInputEvent(InputKind::PadButtonDown, {}, 1, static_cast<int>(PadButton::Count))}, {}},
        {"empty text", {makeInputEvent(InputKind::Text)}, {}},
    };
    for (const Case& c : cases) {
        // A new Input for each case, since a key or finger left down by one case would change what
        // the next one drops.
        Input input;
        for (const InputEvent& e : c.pushed) input.push(e);
        input.beginFrame();
        EXPECT_EQ(kinds(input), c.delivered) << c.what;
    }
}

// Lifting finger 11 closes the gap without reordering the rest, so 22 moves to index 0 and 33 to
// index 1. An index is thus no lasting name for a finger; the id is.
TEST(Input, TouchesKeepTheirIdsOrderAndStart) {
    Input input;
    input.push(makeInputEvent(InputKind::TouchDown, {1, 1}, 11));
    input.push(makeInputEvent(InputKind::TouchDown, {5, 5}, 22));
    input.push(makeInputEvent(InputKind::TouchDown, {9, 9}, 33));
    input.push(makeInputEvent(InputKind::TouchUp, {1, 1}, 11));
    input.push(makeInputEvent(InputKind::TouchMove, {6, 7}, 22));
    input.beginFrame();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].id, 22);
    EXPECT_DOUBLE_EQ(input.touches()[0].position.y, 7);
    // A move changes the position to 7 but leaves the start at 5, so the distance dragged can be
    // worked out.
    EXPECT_DOUBLE_EQ(input.touches()[0].start.y, 5);
    EXPECT_EQ(input.touches()[1].id, 33);
}

// Several events in one frame are combined: wheel steps add up, 1 + 2.5 = 3.5, and texts are
// joined in the order pushed.
TEST(Input, WheelAndTextAreCountedPerFrame) {
    Input input;
    input.push(makeInputEvent(InputKind::Wheel, {}, 0, 0, 1));
    input.push(makeInputEvent(InputKind::Wheel, {}, 0, 0, 2.5));
    InputEvent typed = makeInputEvent(InputKind::Text);
    typed.text = "4";
    input.push(typed);
    // The same event object is changed and pushed again, so "42" comes out only if push kept its
    // own copy of the first text.
    typed.text = "2";
    input.push(typed);
    input.beginFrame();
    EXPECT_DOUBLE_EQ(input.wheel(), 3.5);
    EXPECT_EQ(input.typed(), "42");
    input.beginFrame();
    EXPECT_DOUBLE_EQ(input.wheel(), 0);
    EXPECT_EQ(input.typed(), "");
}

// A pad has to be added before its events count, though both may fall in the same frame. The press
// from pad 9 neither creates a pad nor reaches pad 4, whose A button stays up.
TEST(Input, GamepadsComeAndGoWithTheirState) {
    Input input;
    input.push(makeInputEvent(InputKind::PadAdded, {}, 4));
    input.push(makeInputEvent(InputKind::PadButtonDown, {}, 4, static_cast<int>(PadButton::Start)));
    input.push(makeInputEvent(InputKind::PadAxis, {}, 4, static_cast<int>(PadAxis::LeftY), -0.5));
    input.push(makeInputEvent(InputKind::PadButtonDown, {}, 9, static_cast<int>(PadButton::A)));  // not plugged in
    input.beginFrame();
    ASSERT_EQ(input.gamepads().size(), 1u);
    EXPECT_TRUE(input.gamepads()[0].button(PadButton::Start));
    EXPECT_FALSE(input.gamepads()[0].button(PadButton::A));
    EXPECT_DOUBLE_EQ(input.gamepads()[0].axis(PadAxis::LeftY), -0.5);
    // Removal takes the whole pad away, even with Start still held and the axis off centre.
    input.push(makeInputEvent(InputKind::PadRemoved, {}, 4));
    input.beginFrame();
    EXPECT_TRUE(input.gamepads().empty());
}

}  // namespace
}  // namespace rt
