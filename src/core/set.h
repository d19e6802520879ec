#pragma once
// Display operations every screen shares. Screens move clips by writing tween targets into
// fields the clips carry (xptarg, yptarg, sctarg, alphatarg, frmtarg) and calling the tweens once
// per frame; a target that was never set leaves its property alone, while 0 is a valid target.
// Around the tweens stand text boxes, placement, bitmap caching and flattening, the course art's
// temporary borders and floors, notice dots and the developer's debug texts.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/course_concepts.h"
#include "runtime/scene/geom.h"

namespace rt {
class Bitmap;
class Clip;
class Container;
class DisplayObject;
class Shape;
class TextField;
}  // namespace rt

namespace nf {

// A text for a text box: a text, or a number written as its decimal text.
struct TextValue {
    TextValue(std::string_view s) : text(s) {}
    TextValue(const char* s) : text(s) {}
    TextValue(const std::string& s) : text(s) {}
    TextValue(int n);
    TextValue(double n);
    std::string text;
};

class Set {
public:
    static constexpr int defaultTextColour = 0x444444;

    // --- text (set_text.cpp) ---
    // Writes a text into a field with the font, size, offset and alignment its language needs.
    // Marked (translated) text, or any text when `language` is given, takes the language's font;
    // `sizefactor` scales the size of the CJK, Thai and Arabic font only. Colour -1 keeps the
    // field's colour. A field already showing the text is not touched. A null field is ignored.
    static void TextBox(rt::TextField* field, const TextValue& text, int colour = defaultTextColour,
                        double cachescale = 1, int language = -1, double sizefactor = 1);
    static void TextBox(const std::shared_ptr<rt::DisplayObject>& field, const TextValue& text,
                        int colour = defaultTextColour, double cachescale = 1, int language = -1,
                        double sizefactor = 1);
    // Makes the field single-line and shrinks its text to fit the width, on the same baseline.
    static void WidthLimitAdaptText(rt::TextField* field, int widthlimit, bool setalignment = true);

    // --- tweens (set_tween.cpp) ---
    static void TweenMov(rt::DisplayObject& object, double rate = 0.3, bool withscale = true);
    // Eases the size of a possibly mirrored clip toward sctarg, keeping its mirroring.
    static void TweenMinusScaleMov(rt::DisplayObject& object, double rate = 0.3);
    static void TweenAlpha(rt::DisplayObject& object, double step = 0.12);
    static void TweenFrame(rt::Clip& clip, double rate = 0.2);
    static void PosToTarget(rt::DisplayObject& object);

    // --- placement and drawing (set_place.cpp) ---
    static void objScale(rt::DisplayObject& object, double s);
    // Places the object, in a layer whose origin is the screen centre, over the reference's origin.
    static void objPosLocToGlob(rt::DisplayObject& object, const rt::DisplayObject& reference);
    static void KeepOnScreen(rt::DisplayObject& object, double fraction, int extrax = 0, int extray = 0);
    // Lowers sctarg so that the clip fits the width; with apply the clip takes it at once.
    static void WidthLimitAdaptMov(rt::DisplayObject& clip, int widthlimit, bool apply = true);
    static void ArrayVis(const std::vector<std::shared_ptr<rt::DisplayObject>>& list, bool visible = true,
                         int exception = -1);
    // An elbowed leader line with a shadow: a horizontal or vertical run, then 45 degrees to the end.
    static void DrawInfoLine(rt::Shape& shape, double x1, double y1, double x2, double y2, int radius = 0,
                             int gap = 0, int thickness = 1);
    // Where DrawInfoLine turns and ends: {elbow, end}.
    static std::pair<rt::Point, rt::Point> InfoLinePoints(double x1, double y1, double x2, double y2,
                                                          int radius, int gap);

    // --- bitmaps (set_bitmap.cpp) ---
    // Cached as a bitmap rendered at s times its own scale, reused while it moves, scales or turns.
    static void CacheAsB(rt::DisplayObject& object, double s = 1);
    // Flattens the container's drawing into a bitmap child placed below its other children (which
    // are removed with removechildren) and returns it.
    static std::shared_ptr<rt::Bitmap> ContentsToB(rt::Container& container, double s = 1,
                                                   bool removechildren = true, int extrapixels = 6);

    // --- course art (set_course.cpp) ---
    // The collision greens and the visible greens are the course's `floors` and `visgreens`.
    static bool TempBorder(rt::Container* floors, rt::Container* visgreens, int floor, std::string_view name,
                           bool closed, int frame = 0, bool alsovisible = true);
    template <HasGreens Course>
    static bool TempBorder(Course& course, int floor, std::string_view name, bool closed, int frame = 0,
                           bool alsovisible = true) {
        return TempBorder(course.floors.get(), course.visgreens.get(), floor, name, closed, frame, alsovisible);
    }
    static void VisFloor(rt::Container* visgreens, int floor, bool visible);
    template <HasVisibleGreens Course>
    static void VisFloor(Course& course, int floor, bool visible) {
        VisFloor(course.visgreens.get(), floor, visible);
    }
    // The ball's shake offset: each a uniform random value in [-amount, amount).
    template <HasBallShake Course>
    static void BallVibrate(Course& course, double amount) {
        course.boffsetx = BallShake(amount);
        course.boffsety = BallShake(amount);
    }
    static double BallShake(double amount);

    // --- notice dots and screens (set_notice.cpp) ---
    static void DotFrame(rt::Container& holder, int frame);
    // The relic's noise; the holder's `relic` clip, when it has one, plays from frame 2.
    static void RelicTouch(int relic, rt::Container& holder);
    // Shows (value -1), sets or clears (value 0) the notice dot of a notice flag of the record.
    static void NoticeFlag(rt::Container& holder, std::string_view key, int value = -1);
    // Sizes the profile page so it grows into place; the caller then initiates the page.
    template <InitiablePage Page>
    static void SetupProfilePage(Page& page, bool whitetext = false, bool buttonsvisible = true) {
        SizeProfilePage(page);
        page.Initiate(whitetext, buttonsvisible);
        ProfilePageOpened();
    }
    static void SizeProfilePage(rt::DisplayObject& page);
    static void ProfilePageOpened();

    // --- diagnostics (set_debug.cpp) ---
    static void DebugText(std::string_view) {}
    // Appends a line to the on-screen log (test mode only); an empty text only refreshes it.
    static void OBXDebugText(std::string_view text);
};

}  // namespace nf
