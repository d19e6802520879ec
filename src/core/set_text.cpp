// Text boxes: the font, size, offset and alignment rules per language, and width fitting.
#include <algorithm>
#include <charconv>
#include <string>

#include "core/global_record.h"
#include "core/loc.h"
#include "core/save_stores.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "enums/platform.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace nf {
namespace {

using Align = rt::TextTemplate::Align;

// The face of the art's fonts, and the wide-coverage face every CJK, Thai and Arabic text takes.
constexpr std::string_view kTeko = "Teko Light";
constexpr std::string_view kAbel = "Abel Regular";
constexpr std::string_view kPoplar = "Poplar Std Black";
constexpr std::string_view kTempus = "Tempus Sans ITC";
constexpr std::string_view kWide = "Arial Unicode MS Regular";
// The name of Arabic in Arabic: the language page writes it in the language's own font.
constexpr std::string_view kArabicName = "العربية";

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool UsesWideFont(int lang) {
    return lang == Lang::ja || lang == Lang::ko || lang == Lang::zhhant || lang == Lang::th || lang == Lang::ar;
}

// The language tag that picks the regional glyph forms of the wide font.
std::string LanguageTag(int lang) {
    switch (lang) {
    case Lang::ja: return "ja";
    case Lang::ko: return "ko";
    case Lang::zhhant: return "zh-hant";
    case Lang::th: return "th";
    case Lang::ar: return "ar";
    default: return "";
    }
}

rt::TextField::AutoSize AutoSizeFor(Align align) {
    switch (align) {
    case Align::Center: return rt::TextField::AutoSize::Center;
    case Align::Right: return rt::TextField::AutoSize::Right;
    case Align::Left: break;
    }
    return rt::TextField::AutoSize::Left;
}

// The field's position, size, font and alignment as drawn in the art, kept on its parent under
// the field's name the first time a text is written, so later writes start again from them and
// offsets and size factors never add up. The alignment is kept too: the first write may align
// the text itself left, but the box keeps auto-sizing from the edge the art anchored it to.
struct FirstValues {
    double y;
    double size;
    std::string font;
    Align align;
};

FirstValues TakeFirstValues(rt::TextField& field) {
    rt::DisplayObject& holder = field.parent() ? static_cast<rt::DisplayObject&>(*field.parent()) : field;
    const std::string& name = field.name();
    const rt::TextFormat& f = field.format();
    if (!holder.hasField(name + "_yp")) holder.setField(name + "_yp", field.y());
    if (!holder.hasField(name + "_size")) holder.setField(name + "_size", f.size);
    if (!holder.hasField(name + "_font")) holder.setField(name + "_font", f.font);
    if (!holder.hasField(name + "_align")) holder.setField(name + "_align", static_cast<int>(f.align));
    return {holder.number(name + "_yp"), holder.number(name + "_size"), holder.field(name + "_font").text(),
            static_cast<Align>(static_cast<int>(holder.number(name + "_align")))};
}

}  // namespace

TextValue::TextValue(int n) : text(std::to_string(n)) {}

TextValue::TextValue(double n) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, n);
    text.assign(buf, res.ptr);
}

void Set::TextBox(const std::shared_ptr<rt::DisplayObject>& field, const TextValue& text, int colour,
                  double cachescale, int language, double sizefactor) {
    TextBox(dynamic_cast<rt::TextField*>(field.get()), text, colour, cachescale, language, sizefactor);
}

void Set::TextBox(rt::TextField* field, const TextValue& text, int colour, double cachescale, int language,
                  double sizefactor) {
    if (!field) return;
    const bool marked = text.text.find(Loc::marker) != std::string::npos;
    const std::string shown = ReplaceAll(text.text, Loc::marker, "");
    const std::string lines = ReplaceAll(shown, "\\n", "\n");
    // Counters and labels are written every frame: the text already shown costs one comparison.
    if (field->text() == lines) return;

    const int lang = language > -1 ? language : DeviceRecord::langID();
    const FirstValues first = TakeFirstValues(*field);
    field->setY(first.y);
    rt::TextFormat f = field->format();

    if (marked || language > -1) {
        double size = first.size;
        std::string font = f.font;
        const double scale = field->scaleX();
        if (UsesWideFont(lang)) {
            font = kWide;
            size = first.size * 0.75 * sizefactor;
            field->setY(field->y() + size * scale * (lang == Lang::ar ? 0.05 : 0.2));
        } else if (first.font == kTeko || first.font == kAbel || first.font == kPoplar || first.font == kTempus) {
            font = first.font;
        }
        if ((lang == Lang::pl || lang == Lang::tr) && first.font == kAbel) {
            font = kTeko;
            size = first.size * 1.25;
            field->setY(field->y() - size * scale * 0.1);
        }
        f.size = size;
        f.font = font;
        f.language = LanguageTag(lang);
    }
    if (colour != -1) f.color = 0xFF000000u | static_cast<uint32_t>(colour);
    f.leading = (f.font == kTeko && field->multiline()) ? -14 : 0;
    if (first.align != Align::Center)
        f.align = (lang == Lang::ar && field->multiline() && marked) ? Align::Right : Align::Left;

    field->setFormat(f);
    field->setAutoSize(AutoSizeFor(first.align));
    // Arabic is shaped and ordered by the text layout itself; a multi-line field breaks its
    // lines at the field's width.
    if (lang == Lang::ar && field->multiline() && (marked || shown == kArabicName)) field->setWordWrap(true);
    field->setText(lines);
    if (ShellState::platform != Platforms::desktop) CacheAsB(*field, cachescale);
}

void Set::WidthLimitAdaptText(rt::TextField* field, int widthlimit, bool setalignment) {
    if (!field) return;
    rt::TextFormat f = field->format();
    if (setalignment) {
        const bool arabic = GlobalRecord::integer("langID") == Lang::ar;
        f.align = arabic ? Align::Right : Align::Left;
        field->setAutoSize(arabic ? rt::TextField::AutoSize::Right : rt::TextField::AutoSize::Left);
        field->setFormat(f);
    }
    field->setMultiline(false);
    field->setWordWrap(false);
    const double k = std::max(1.0, field->width() / widthlimit);
    if (k > 1) {
        const double old = f.size;
        f.size = old / k;
        field->setFormat(f);
        field->setY(field->y() + (old - old / k) * 0.65);
    }
}

}  // namespace nf
