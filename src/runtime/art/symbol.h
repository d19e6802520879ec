#pragma once
// What the art library knows about one symbol: its kind, its content and, for clips, its timeline.
// Symbols are immutable once the library is loaded; instances point at them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/draw/vector.h"
#include "runtime/scene/color_transform.h"
#include "runtime/scene/geom.h"

namespace rt {

enum class SymbolKind { Clip, Shape, Bitmap, Text };

// A text field's template as the art places it.
struct TextTemplate {
    std::string font;         // the name the art asks for, such as "Teko Light"
    double size = 12;
    uint32_t color = 0xFF000000;  // 0xAARRGGBB
    enum class Align { Left, Center, Right } align = Align::Left;
    Rect box{0, 0, 100, 20};  // field position and size in the symbol's space
    bool multiline = false;
    bool wordWrap = false;
    double leading = 0;
    std::string text;
};

// One frame action of a timeline, run when the playhead enters its frame.
struct FrameAction {
    enum class Op { Stop, Play, GotoAndStop, GotoAndPlay } op = Op::Stop;
    int frame = 0;        // target frame for the goto forms (0 when `label` is used)
    std::string label;    // target label for the goto forms
};

struct SymbolDef;

// A child placed by the timeline over frames [firstFrame, lastFrame] (1-based, inclusive).
// Over its span it is one instance; leaving the span removes it, re-entering makes a fresh one.
struct Placement {
    int firstFrame = 1;
    int lastFrame = 1;
    std::string symbol;        // the library symbol to instantiate
    std::shared_ptr<const SymbolDef> def;  // that symbol, resolved when the library loads
    std::string instanceName;  // may be empty
    int depth = 0;             // stacking order among the timeline's placements, low first
    // Transform and colour per frame of the span: keys[0] holds for the first frame; a later key
    // holds from its frame on. With `tween`, values between keys are interpolated linearly.
    struct Key {
        int frame = 1;
        Matrix matrix;
        ColorTransform color;
        bool visible = true;
    };
    std::vector<Key> keys;
    bool tween = false;
};

struct FrameLabel {
    int frame = 1;
    std::string name;
};

struct SymbolDef {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::string sourceFile;  // for messages

    // Clip
    int totalFrames = 1;
    std::vector<FrameLabel> labels;  // sorted by frame
    std::vector<Placement> placements;  // sorted by depth
    std::vector<std::pair<int, FrameAction>> actions;  // (frame, action), sorted by frame

    // Shape
    VectorShape shape;

    // Bitmap
    std::string bitmapFile;  // path of the PNG: the library folder joined with the name in the file

    // Text
    TextTemplate text;
};

}  // namespace rt
