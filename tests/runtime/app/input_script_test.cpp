/*
 * Checks how the text of an input script becomes a list of timed events, and which files are
 * accepted as scripts. Most tests hand text straight to parseInputScript, with a name that is used
 * in messages; one goes through readInputScript and real files. Each result carries either an
 * empty error and the events, or an error and no events. Events come out sorted by frame, with
 * file order kept inside a frame, so the indexes used below follow the sorted list and not the
 * lines.
 */
#include "runtime/app/input_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "test_folder.h"

namespace rt {
namespace {

TEST(InputScript, EveryEventKindIsReadAndOrderedByFrame) {
    const InputScript s = parseInputScript(R"(# a tap, then the rest
3 pointer down 100 200.5
3 pointer up 101 201   # released in the same frame
1 pointer move 5 6
4 right down
4 right up
5 wheel -3
6 touch down 7 10 20
6 touch move 7 11 21
6 touch up 7 11 21
7 key down 32
7 key up 32
8 text 42 # not a comment
9 pad add 1
9 pad down 1 start
9 pad up 1 dpleft
9 pad axis 1 righttrigger 0.75
9 pad remove 1
10 sdk overlay shown
11 sdk overlay hidden
12 sdk player p2
13 app deactivate
14 app activate
15 app close
)",
                                           "in.txt");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 23u);
    EXPECT_EQ(s.events[0].frame, 1) << "sorted by frame";
    EXPECT_EQ(s.events[0].line, 4);
    EXPECT_EQ(s.events[1].input.kind, InputKind::PointerDown);
    EXPECT_DOUBLE_EQ(s.events[1].input.position.y, 200.5);
    // Needs a stable sort: if the two frame 3 events changed places, the release would come before
    // the press.
    EXPECT_EQ(s.events[2].input.kind, InputKind::PointerUp) << "file order within a frame";
    EXPECT_DOUBLE_EQ(s.events[5].input.value, -3);
    EXPECT_EQ(s.events[6].input.id, 7);
    EXPECT_EQ(s.events[8].input.kind, InputKind::TouchUp);
    EXPECT_EQ(s.events[9].input.code, 32);
    // A # starts a comment elsewhere, but after text it belongs to the characters, as does the
    // rest of the line.
    EXPECT_EQ(s.events[11].input.text, "42 # not a comment");
    EXPECT_EQ(s.events[13].input.code, static_cast<int>(PadButton::Start));
    EXPECT_EQ(s.events[14].input.code, static_cast<int>(PadButton::DpadLeft));
    EXPECT_EQ(s.events[15].input.code, static_cast<int>(PadAxis::TriggerRight));
    EXPECT_DOUBLE_EQ(s.events[15].input.value, 0.75);
    EXPECT_EQ(s.events[16].input.kind, InputKind::PadRemoved);
    EXPECT_EQ(s.events[17].action, ScriptAction::OverlayShown);
    EXPECT_EQ(s.events[18].action, ScriptAction::OverlayHidden);
    EXPECT_EQ(s.events[19].action, ScriptAction::ChangePlayer);
    EXPECT_EQ(s.events[19].player, "p2");
    EXPECT_EQ(s.events[20].action, ScriptAction::Deactivate);
    EXPECT_EQ(s.events[22].action, ScriptAction::Close);
}

TEST(InputScript, ErrorsNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"pointer down 1 2", "f:1: a line starts with its frame"},
        {"0 key down 32", "f:1: a line starts with its frame"},
        {"\n\n2", "f:3: the frame wants an event"},
        {"1 jump", "f:1: unknown event 'jump'"},
        {"1 pointer down 1", "f:1: 'pointer' wants 3 words"},
        {"1 pointer press 1 2", "f:1: 'pointer' wants down, up or move"},
        {"1 pointer down x 2", "f:1: pointer wants X Y numbers"},
        {"1 pointer move nan 2", "f:1: pointer wants X Y numbers"},
        {"1 touch down 4 1 inf", "f:1: touch wants X Y numbers"},
        {"1 touch down a 1 2", "f:1: touch wants a whole-number ID"},
        {"1 key down 300", "f:1: key wants a key code 1 to 255"},
        {"1 key hold 3", "f:1: 'key' wants down or up"},
        {"1 wheel up", "f:1: wheel wants a number"},
        {"1 wheel -inf", "f:1: wheel wants a number"},
        {"1 text", "f:1: text wants the characters"},
        {"1 pad down 1 turbo", "f:1: unknown pad button 'turbo'"},
        {"1 pad axis 1 leftx 2", "f:1: pad axis wants a value -1 to 1"},
        {"1 pad axis 1 leftx nan", "f:1: pad axis wants a value -1 to 1"},
        {"1 pad shake 1", "f:1: unknown pad event 'shake'"},
        {"1 sdk overlay open", "f:1: sdk wants"},
        {"1 app sleep", "f:1: app wants activate"},
        {"1 key down 32\n# fine\n2 key down 32 33", "f:3: 'key' wants 2 words"},
        {"1 key down 32\n99999999999 key down 32", "f:2: frame 99999999999 is too large; frames go up to 2147483647"},
        {"\xFF\xFE" "1\0 \0", "f:1: the file is written in UTF-16"},
    };
    for (const auto& c : cases) {
        const InputScript s = parseInputScript(c.text, "f");
        // Finding the text at position 0 makes this a prefix test, so a case may give only the
        // start of a long message.
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << c.text << " gave: " << s.error;
        // Holds even when earlier lines were valid: one bad line discards the whole script.
        EXPECT_TRUE(s.events.empty());
    }
}

TEST(InputScript, OnlyARegularFileOfBoundedSizeIsRead) {
    const TestFolder dir;
    std::ofstream(dir / "ok.txt") << "3 key down 32\n";
    // One byte over the limit, all of it a comment.
    std::ofstream(dir / "huge.txt") << '#' << std::string(kMaxInputScriptBytes, ' ');
    // The device case matters because /dev/zero never ends; reading it until end of file would not
    // return.
    const struct {
        std::filesystem::path file;
        const char* error;
    } cases[] = {
        {dir / "ok.txt", ""},
        {dir / "missing.txt", ": cannot be read"},
        {dir.path(), ": not a regular file"},
        {"/dev/zero", ": not a regular file"},
        {dir / "huge.txt", ": larger than 16 MiB, the most an input file may hold"},
    };
    for (const auto& c : cases) {
        const InputScript s = readInputScript(c.file);
        // An empty error in the table means success; otherwise the message is the path followed by
        // the listed text.
        EXPECT_EQ(s.error, *c.error ? c.file.string() + c.error : "") << c.file;
    }
    EXPECT_EQ(readInputScript(dir / "ok.txt").events.size(), 1u);
}

TEST(InputScript, AUtf8ByteOrderMarkIsSkipped) {
    // The literal is split after the mark because 4 is a hex digit and would be taken into the
    // last escape.
    const InputScript s = parseInputScript("\xEF\xBB\xBF" "4 key down 13\n", "f");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 1u);
    EXPECT_EQ(s.events[0].frame, 4);
}

TEST(InputScript, WindowsLineEndsAreAccepted) {
    const InputScript s = parseInputScript("1 key down 13\r\n2 text ok\r\n", "f");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.events.size(), 2u);
    // If the carriage return were not removed, it would become part of the typed text, since text
    // takes the rest of its line.
    EXPECT_EQ(s.events[1].input.text, "ok");
}

}  // namespace
}  // namespace rt
