// Model space as SVG. Each entity is drawn in world coordinates with y negated (SVG's y runs down),
// every coordinate written relative to one point of the drawing (its first visible entity), so that
// survey coordinates of hundreds of kilometres keep their centimetres in a viewer's single-precision
// geometry; block references are expanded by copying their block's entities through the block
// transform (each reference of model space whole, or not at all when its block goes past the
// bounds of block expansion), dimensions are drawn from their "*D" blocks, and hatch patterns are
// cut to their loops here, so the picture shows what the drawing holds without any CAD reader. A
// curve without a drawing of its own here (a spline, the older 2D and 3D polylines, a leader) is
// drawn as the curve kernel sees it; a leader adds its arrowhead. Wide lines of a dashed linetype keep their dashes,
// and entities inside a block take BYBLOCK colour and layer 0 from the entity that inserts them, as
// a CAD reader shows them. What lies on a frozen or switched-off layer is neither drawn nor counted
// in the page.
//
// Texts are drawn as the CAD shape fonts draw them, whatever the viewer: a Chinese character is one
// text height square, a Western character one text height tall (its capital) and 0.6 of it wide,
// both narrowed by the width factor. Each run of Chinese or Western characters is one <text> of its
// own font, scaled in its transform from the width that font gives it (its glyphs' advances: 1 em a
// Chinese character, Arial's widths, which Liberation Sans shares, for Western ones) to the shape
// font's width, so that a renderer that ignores `textLength`, as librsvg does, still draws it at
// its width; `textLength` corrects what another font would leave over. The shape font's bar-grade marks are drawn as the symbols it shows: "^" before a
// diameter the plain bar's Φ, "&" the ribbed bar's Φ struck through, a glyph of its own (Φ and the
// combining long stroke overlay, U+0336, so that neither a reader of the text nor of the picture takes
// one grade for the other; the stroke is drawn across its middle as well, for a renderer that does
// not lay the overlay on), "^j" the strand's Φˢ, and "(#)" the cubic metre.
//
// The page is written while the entities are: one pass over model space, the extents grown by
// every point written, and the header (the view box, and the hairline's width as the style of the
// classes "h" and "e", both known only at the end) put in front at the end. Numbers go straight
// into the one buffer.
#include "host/svg.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "platform/db/aci_palette.h"
#include "platform/db/arc.h"
#include "platform/db/block_expansion.h"
#include "platform/db/block_reference.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dimension.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/point.h"
#include "platform/db/polyline.h"
#include "platform/db/solid.h"
#include "platform/db/solid3d.h"
#include "platform/db/symbol_tables.h"
#include "platform/db/text.h"
#include "platform/text/encoding.h"

namespace host {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxHatchLines = 4000;  // per pattern family: a hatch far too dense for its area stops here

// A number with four decimals at most, trailing zeros cut, appended to the buffer.
void appendNum(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
    char* end = r.ec == std::errc() ? r.ptr : buf;
    if (end == buf) {
        // Beyond what fixed notation holds in the buffer (no drawing's number is): written plainly.
        end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    } else {
        while (end > buf && end[-1] == '0') --end;
        if (end > buf && end[-1] == '.') --end;
    }
    std::string_view s(buf, static_cast<size_t>(end - buf));
    if (s == "-0") s = "0";
    out.append(s);
}

void appendEscaped(std::string& out, std::string_view s) {
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters are not allowed in XML text.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
}

// The colours of the ACI indexes as #rrggbb, on a white sheet: white (7 and 255) is drawn black.
struct AciColors {
    AciColors() {
        for (int i = 0; i < 256; ++i) {
            db::Rgb c = (i == 7 || i == 255) ? db::Rgb{} : db::aciRgb(i);
            std::snprintf(names[i], sizeof names[i], "#%02x%02x%02x", c.r, c.g, c.b);
        }
    }
    std::string_view operator[](int i) const { return names[i >= 0 && i < 256 ? i : 7]; }
    char names[256][8];
};
const AciColors& aciColors() {
    static const AciColors colors;
    return colors;
}

// One run of a text: its characters as UTF-8, whether they are Chinese (double-byte), how many
// characters wide the shape font draws it, and how far the viewer's font advances over it, in ems
// (the cubic metre is one character of the shape font and "m³" in the viewer's).
struct TextRun {
    std::string utf8;
    bool chinese = false;
    int characters = 0;
    double advance = 0;
    std::vector<int> ribbed;  // the characters that are the ribbed bar's Φ, struck through when drawn
};

// The advances of the Western font, in thousandths of an em: Liberation Sans, whose widths are
// Arial's (so a Windows viewer's Arial draws the same widths), for the printable ASCII characters,
// and for the symbols the writer puts in.
constexpr short kAsciiAdvance[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,  556,
    556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611, 778,
    722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278,
    278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
double WesternAdvance(unsigned char c) { return c >= 32 && c < 127 ? kAsciiAdvance[c - 32] / 1000.0 : 0.556; }

bool startsDigit(std::string_view s, size_t i) {
    return i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.');
}

// A character a drawing keeps in the "\U+XXXX" notation (one code page 936 cannot hold; a
// surrogate pair, one above U+FFFF) read at s[i]: the bytes the notation takes, 0 when none stands
// there. A surrogate alone stands for a byte that was no character of its file: U+FFFD.
size_t unicodeEscapeAt(std::string_view s, size_t i, char32_t& cp) {
    auto hex4 = [&](size_t at, unsigned& v) {
        if (at + 7 > s.size() || s.compare(at, 3, "\\U+") != 0) return false;
        v = 0;
        for (size_t k = at + 3; k < at + 7; ++k) {
            const char c = s[k];
            const int d = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return false;
            v = v << 4 | static_cast<unsigned>(d);
        }
        return true;
    };
    unsigned high = 0, low = 0;
    if (!hex4(i, high)) return 0;
    if (high >= 0xD800 && high <= 0xDBFF && hex4(i + 7, low) && low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
        return 14;
    }
    cp = high >= 0xD800 && high <= 0xDFFF ? 0xFFFD : high;
    return 7;
}

// Whether a character is as wide as a Chinese one: the East Asian wide ranges (Hangul, CJK,
// full-width forms, pictographs).
bool wideCharacter(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x1F300 && cp <= 0x1F64F) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The code page 936 bytes of a character, "" when that code page has none for it.
std::string cp936Of(char32_t cp) {
    std::vector<char32_t> unheld;
    std::string bytes = text::fromUtf8Escaping(text::utf8Of(cp), unheld);
    return unheld.empty() ? bytes : std::string();
}

// The code page 936 text of a TEXT or MTEXT as runs of what the shape fonts show: %%c, %%d, %%p
// turned into their symbols, the bar-grade and strand marks before a number into theirs, "(#)" into
// the cubic metre, %%u and %%o dropped, a character in the "\U+XXXX" notation drawn as itself.
void textRuns(std::string_view cp936, std::vector<TextRun>& runs) {
    runs.clear();
    std::string pending;  // code page 936 bytes of the current run, converted when it ends
    std::string converted;  // of a Chinese run, its UTF-8 before the pending bytes
    bool chinese = false;
    int characters = 0;
    double advance = 0;
    std::vector<int> ribbed;
    auto flush = [&] {
        if (pending.empty() && characters == 0) return;
        // Western bytes are ASCII (and placeholders), the same in UTF-8, or already UTF-8.
        runs.push_back({chinese ? converted + text::toUtf8(pending) : pending, chinese, characters, advance, std::move(ribbed)});
        pending.clear();
        converted.clear();
        ribbed.clear();
        characters = 0;
        advance = 0;
    };
    // Placeholder bytes below 0x20 survive the conversion and are swapped for their symbols after it.
    auto western = [&](std::string_view ascii, int shown, double ems) {
        if (chinese) flush();
        chinese = false;
        pending.append(ascii);
        characters += shown;
        advance += ems;
    };
    auto plain = [&](char ch) { western(std::string_view(&ch, 1), 1, WesternAdvance(static_cast<unsigned char>(ch))); };
    auto wide = [&](std::string_view gbk, std::string_view utf8) {
        if (!chinese) flush();
        chinese = true;
        if (!utf8.empty()) {
            converted += text::toUtf8(pending);
            pending.clear();
            converted.append(utf8);
        }
        pending.append(gbk);
        ++characters;
        advance += 1;
    };
    for (size_t i = 0; i < cp936.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(cp936[i]);
        if (text::isLeadByte(c) && i + 1 < cp936.size()) {
            wide(cp936.substr(i, 2), {});
            ++i;
            continue;
        }
        char32_t cp = 0;
        if (const size_t n = c == '\\' ? unicodeEscapeAt(cp936, i, cp) : 0) {
            i += n - 1;
            const std::string gbk = cp936Of(cp);
            if (gbk.size() == 2) wide(gbk, {});
            else if (gbk.size() == 1) plain(gbk[0]);
            else if (wideCharacter(cp)) wide({}, text::utf8Of(cp));
            else western(text::utf8Of(cp), 1, WesternAdvance(0x80));
            continue;
        }
        if (c == '%' && i + 2 < cp936.size() && cp936[i + 1] == '%') {
            const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(cp936[i + 2])));
            i += 2;
            if (k == 'c') western("\x01", 1, 0.778);
            else if (k == 'd') western("\x02", 1, 0.4);
            else if (k == 'p') western("\x03", 1, 0.549);
            else if (k == '%') plain('%');
            else if (k != 'u' && k != 'o') i -= 2, plain('%');
            continue;
        }
        if (c == '^' && i + 1 < cp936.size() && (cp936[i + 1] == 'j' || cp936[i + 1] == 'J') && startsDigit(cp936, i + 2)) {
            western("\x04", 2, 0.798 + 0.34);
            ++i;
            continue;
        }
        if (c == '^' && startsDigit(cp936, i + 1)) {
            western("\x05", 1, 0.798);
            continue;
        }
        if (c == '&' && startsDigit(cp936, i + 1)) {
            if (chinese) flush();
            chinese = false;
            ribbed.push_back(characters);
            western("\x06", 1, 0.798);
            continue;
        }
        if (c == '(' && cp936.substr(i, 3) == "(#)") {
            western("(\x07)", 3, 0.333 + 0.833 + 0.333 + 0.333);
            i += 2;
            continue;
        }
        plain(cp936[i]);
    }
    flush();
    for (TextRun& run : runs) {
        if (run.chinese) continue;
        std::string out;
        for (char ch : run.utf8) {
            switch (ch) {
            case '\x01': out += "\xC3\x98"; break;                  // Ø
            case '\x02': out += "\xC2\xB0"; break;                  // °
            case '\x03': out += "\xC2\xB1"; break;                  // ±
            case '\x04': out += "\xCE\xA6\xCB\xA2"; break;          // Φˢ
            case '\x05': out += "\xCE\xA6"; break;                  // Φ
            case '\x06': out += "\xCE\xA6\xCC\xB6"; break;          // Φ struck through (U+0336)
            case '\x07': out += "m\xC2\xB3"; break;                 // m³
            default: out += ch;
            }
        }
        run.utf8 = std::move(out);
    }
}

// Paragraphs of multiline text contents, with formatting codes dropped.
std::vector<std::string> mtextLines(const std::string& contents) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < contents.size(); ++i) {
        char c = contents[i];
        char32_t cp = 0;
        if (text::isLeadByte(static_cast<unsigned char>(c)) && i + 1 < contents.size()) {
            lines.back() += c;
            lines.back() += contents[++i];
        } else if (const size_t n = c == '\\' ? unicodeEscapeAt(contents, i, cp) : 0) {
            lines.back().append(contents, i, n);  // a character, drawn as itself
            i += n - 1;
        } else if (c == '\\' && i + 1 < contents.size()) {
            char k = contents[++i];
            if (k == 'P') lines.emplace_back();
            else if (k == '\\' || k == '{' || k == '}') lines.back() += k;
            else if (k == 'f' || k == 'F' || k == 'H' || k == 'W' || k == 'C' || k == 'T' || k == 'Q' || k == 'A' ||
                     k == 'p') {
                while (i + 1 < contents.size() && contents[i + 1] != ';') ++i;
                ++i;  // the ';'
            }
        } else if (c != '{' && c != '}') {
            lines.back() += c;
        }
    }
    return lines;
}

// The shape fonts' character boxes: a Chinese character is one height wide, a Western one 0.6.
constexpr double kChineseWidthPerHeight = 1.0;
constexpr double kWesternWidthPerHeight = 0.6;
// The viewer's fonts: a Chinese glyph fills its em; a Western capital of Liberation Sans (Arial)
// stands 0.716 em, so the Western font size is 1/0.716 of the height.
constexpr double kWesternEmPerHeight = 1.0 / 0.716;
constexpr const char* kChineseFonts = "SimSun, 'Noto Sans CJK SC', 'WenQuanYi Micro Hei', 'WenQuanYi Zen Hei', sans-serif";
constexpr const char* kWesternFonts = "'Liberation Sans', Arial, 'DejaVu Sans', sans-serif";

// A paragraph of a multiline text broken into the lines a reader of the drawing shows in its column
// `width` wide: a Chinese character is as wide as the text is tall, a Western one 0.6 of it, both
// narrowed by the width factor; a line breaks before a Chinese character (not before the punctuation
// that closes a phrase, which stays with the character before it) or after a space, and a word
// wider than the column where it must. No column (width 0): the paragraph is one line.
std::vector<std::string> wrapParagraph(const std::string& cp936, double height, double widthFactor, double width) {
    if (!(width > 0) || !(height > 0) || !(widthFactor > 0)) return {cp936};
    struct Piece {
        size_t at, bytes;
        double wide;
        bool chinese;
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i < cp936.size();) {
        bool chinese = text::isLeadByte(static_cast<unsigned char>(cp936[i])) && i + 1 < cp936.size();
        char32_t cp = 0;
        size_t n = chinese ? 2 : cp936[i] == '\\' ? unicodeEscapeAt(cp936, i, cp) : 0;
        if (n > 2) chinese = cp936Of(cp).size() == 2 || wideCharacter(cp);
        if (n == 0) n = 1;
        pieces.push_back({i, n, height * widthFactor * (chinese ? kChineseWidthPerHeight : kWesternWidthPerHeight),
                          chinese});
        i += n;
    }
    // The phrase-closing punctuation of code page 936: ， 。 、 ； ： ！ ？ ） 」 》.
    auto closes = [&](const Piece& p) {
        static constexpr const char* kClosing[] = {"\xa3\xac", "\xa1\xa3", "\xa1\xa2", "\xa3\xbb", "\xa3\xba",
                                                   "\xa3\xa1", "\xa3\xbf", "\xa3\xa9", "\xa1\xb9", "\xa1\xb7"};
        if (!p.chinese) return false;
        for (const char* c : kClosing)
            if (cp936.compare(p.at, 2, c) == 0) return true;
        return false;
    };
    // Whether a line may end before piece k (k > 0).
    auto breakable = [&](size_t k) {
        if (closes(pieces[k])) return false;
        return pieces[k].chinese || pieces[k - 1].chinese || cp936[pieces[k - 1].at] == ' ';
    };
    std::vector<std::string> lines;
    size_t first = 0;
    while (first < pieces.size()) {
        double used = 0;
        size_t end = first;
        while (end < pieces.size() && (end == first || used + pieces[end].wide <= width + 1e-9)) used += pieces[end++].wide;
        if (end < pieces.size()) {
            // Back to the last place a line may end; a word wider than the column breaks where it must.
            size_t k = end;
            while (k > first + 1 && !breakable(k)) --k;
            if (k > first + 1 || breakable(k)) end = k;
        }
        const size_t from = pieces[first].at, to = end < pieces.size() ? pieces[end].at : cp936.size();
        std::string line = cp936.substr(from, to - from);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        first = end;
        while (first < pieces.size() && !pieces[first].chinese && cp936[pieces[first].at] == ' ') ++first;
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// A dot of a linetype or hatch pattern (a dash of no length) drawn as a short dash: a fiftieth of its
// pattern.
double DotLength(double pattern) { return pattern > 0 ? pattern / 50 : 0; }

struct Style {
    std::string_view color;
    const std::string* dash = nullptr;  // stroke-dasharray, none for continuous
};

// What an entity inside a block takes from the entity that inserts it: its colour for BYBLOCK, and
// its layer for an entity on layer 0 (an arrowhead drawn on layer 0 shows in its dimension's layer).
struct Inherited {
    int color = 7;
    AcDbObjectId layer;  // null at the top of model space
};

// What the writer needs of a layer, read once.
struct LayerLook {
    bool visible = true;
    int color = 7;
    AcDbObjectId linetype;
};

class Writer {
public:
    Writer(AcDbDatabase& db, std::string& out) : db_(db), out_(out) {}

    // Whether anything was written, the extents of what was (world coordinates) and the point every
    // written coordinate is measured from.
    bool empty() const { return !origin_; }
    double left() const { return x0_; }
    double bottom() const { return y0_; }
    double right() const { return x1_; }
    double top() const { return y1_; }
    double originX() const { return ox_; }
    double originY() const { return oy_; }
    // Why references were not drawn, each once ("block \"B9\" expands to more than … entities").
    const std::vector<std::string>& notDrawn() const { return notDrawn_; }

    // Whether the entity shows (its layer, as it inherits it, is on and thawed, and it is visible).
    bool shows(const AcDbEntity* e, const Inherited& from) {
        return e->visibility() == AcDb::kVisible && look(effectiveLayer(e, from)).visible;
    }

    void entity(const AcDbEntity* e, const Inherited& from, int depth) {
        const AcDbObjectId layer = effectiveLayer(e, from);
        const LayerLook& lk = look(layer);
        if (!lk.visible || e->visibility() != AcDb::kVisible) return;
        int aci = e->colorIndex();
        if (aci == 256) aci = lk.color;
        else if (aci == 0) aci = from.color;
        Style st{aciColors()[aci], dashArray(e, lk)};
        Inherited inner{aci, layer};
        if (auto* l = AcDbLine::cast(e)) {
            AcGePoint3d a = l->startPoint(), b = l->endPoint();
            path_.clear();
            moveTo(path_, a.x, a.y);
            lineTo(path_, b.x, b.y);
            stroke(path_, st);
        } else if (auto* arc = AcDbArc::cast(e)) {
            AcGePoint3d c = arc->center();
            arcPath(c.x, c.y, arc->radius(), arc->startAngle(), arc->totalAngle(), st);
        } else if (auto* circle = AcDbCircle::cast(e)) {
            AcGePoint3d c = circle->center();
            const double r = circle->radius();
            grow(c.x - r, c.y - r);
            grow(c.x + r, c.y + r);
            out_ += "<circle class=\"h\" cx=\"";
            appendNum(out_, c.x - ox_);
            out_ += "\" cy=\"";
            appendNum(out_, oy_ - c.y);
            out_ += "\" r=\"";
            appendNum(out_, r);
            out_ += "\" stroke=\"";
            out_ += st.color;
            out_ += '"';
            dashAttr(st);
            out_ += "/>\n";
        } else if (auto* pl = AcDbPolyline::cast(e)) {
            polyline(pl, st);
        } else if (auto* curve = AcDbCurve::cast(e)) {
            kernelCurve(curve, st);
            if (auto* leader = AcDbLeader::cast(e))
                if (auto head = leader->arrowHead()) entity(head.get(), inner, depth + 1);
        } else if (auto* text = AcDbText::cast(e)) {
            textEntity(text, st);
        } else if (auto* mtext = AcDbMText::cast(e)) {
            mtextEntity(mtext, st);
        } else if (auto* solid = AcDbSolid::cast(e)) {
            AcGePoint3d p[4];
            for (int i = 0; i < 4; ++i) solid->getPointAt(i, p[i]);
            path_.clear();
            moveTo(path_, p[0].x, p[0].y);
            lineTo(path_, p[1].x, p[1].y);
            lineTo(path_, p[3].x, p[3].y);
            lineTo(path_, p[2].x, p[2].y);
            fill(path_, st.color, false);
        } else if (auto* body = AcDb3dSolid::cast(e)) {
            // A solid shows its edges, seen from above.
            const ge::Polyhedron& p = body->body();
            path_.clear();
            for (auto [a, b] : ge::edges(p)) {
                moveTo(path_, p.vertices[a].x, p.vertices[a].y);
                lineTo(path_, p.vertices[b].x, p.vertices[b].y);
            }
            if (!path_.empty()) stroke(path_, st);
        } else if (auto* hatch = AcDbHatch::cast(e)) {
            hatchEntity(hatch, st);
        } else if (auto* point = AcDbPoint::cast(e)) {
            // A dot two hairlines across: a path of no length with round ends.
            AcGePoint3d p = point->position();
            path_.clear();
            moveTo(path_, p.x, p.y);
            out_ += "<path class=\"p\" d=\"";
            out_ += path_;
            out_ += " h0\" stroke=\"";
            out_ += st.color;
            out_ += "\"/>\n";
        } else if (auto* ref = AcDbBlockReference::cast(e)) {
            // An array draws every copy; a reference of model space is admitted with all of them.
            const std::uint64_t copies = ref->copyCount();
            if (depth == 0 && !admitted(ref->blockTableRecord(), copies)) return;
            for (std::uint64_t k = 0; k < copies; ++k) {
                AcGeMatrix3d m = ref->copyTransform(k);
                block(ref->blockTableRecord(), &m, inner, depth, true);
            }
        } else if (auto* dim = AcDbDimension::cast(e)) {
            if (!dim->dimBlockId().isNull()) {
                block(dim->dimBlockId(), nullptr, inner, depth);
            } else {
                for (const auto& part : dim->buildGeometry()) entity(part.get(), inner, depth + 1);
            }
        }
    }

private:
    AcDbObjectId effectiveLayer(const AcDbEntity* e, const Inherited& from) const {
        AcDbObjectId layer = e->layerId();
        if (!from.layer.isNull() && (layer.isNull() || layer == db_.layerZero())) layer = from.layer;
        return layer;
    }

    const LayerLook& look(AcDbObjectId id) {
        auto found = layers_.find(id);
        if (found != layers_.end()) return found->second;
        LayerLook lk;
        AcDbLayerTableRecord* layer = nullptr;
        if (!id.isNull() && acdbOpenObject(layer, id, AcDb::kForRead) == Acad::eOk) {
            lk.visible = !layer->isOff() && !layer->isFrozen();
            int c = std::abs(layer->color().colorIndex());
            lk.color = c == 0 || c > 255 ? 7 : c;
            lk.linetype = layer->linetypeObjectId();
            layer->close();
        }
        return layers_.emplace(id, lk).first->second;
    }

    // A reference of model space is drawn whole or not at all: what its block reaches (for each of
    // its copies) is known before it is drawn, and it stays within the bounds of block expansion.
    bool admitted(AcDbObjectId blockId, std::uint64_t copies) {
        const db::ExpansionRefusal refused = expansion_.admit(blockId, copies);
        if (!refused) return true;
        const std::string why = refused.text();
        if (std::find(notDrawn_.begin(), notDrawn_.end(), why) == notDrawn_.end()) notDrawn_.push_back(why);
        return false;
    }

    void block(AcDbObjectId blockId, const AcGeMatrix3d* m, const Inherited& from, int depth, bool admittedAlready = false) {
        if (depth == 0 && !admittedAlready && !admitted(blockId, 1)) return;
        if (depth >= db::kDeepestNesting) return;
        AcDbBlockTableRecord* rec = nullptr;
        if (acdbOpenObject(rec, blockId, AcDb::kForRead) != Acad::eOk) return;
        std::vector<AcDbObjectId> ids = rec->entityIds();
        rec->close();
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* ent = nullptr;
            if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
            // What does not show is not copied through the transform either.
            if (!shows(ent, from)) {
                ent->close();
                continue;
            }
            if (!m) {
                entity(ent, from, depth + 1);
            } else {
                std::unique_ptr<AcDbObject> copy(ent->clone());
                auto* c = AcDbEntity::cast(copy.get());
                // A copy in no database looks its layer and linetype up in the working database.
                if (c && c->transformBy(*m) == Acad::eOk) entity(c, from, depth + 1);
            }
            ent->close();
        }
    }

    // The entity's dashes (its own linetype, else its layer's) at the drawing's and its own scale;
    // none for a continuous line. Kept per linetype and scale.
    const std::string* dashArray(const AcDbEntity* e, const LayerLook& lk) {
        AcDbObjectId lt = e->linetypeId();
        if (lt.isNull() || lt == db_.byLayerLinetype()) lt = lk.linetype;
        if (lt.isNull()) return nullptr;
        const double scale = db_.ltscale() * e->linetypeScale();
        auto key = std::make_pair(static_cast<const void*>(lt.stub()), scale);
        for (const auto& [k, dash] : dashes_)
            if (k == key) return dash.empty() ? nullptr : &dash;
        std::string dash;
        AcDbLinetypeTableRecord* rec = nullptr;
        if (acdbOpenObject(rec, lt, AcDb::kForRead) == Acad::eOk) {
            double pattern = 0;
            for (int i = 0; i < rec->numDashes(); ++i) pattern += std::fabs(rec->dashLengthAt(i)) * scale;
            for (int i = 0; i < rec->numDashes(); ++i) {
                // A dot (zero length) shows as a short dash.
                double d = std::fabs(rec->dashLengthAt(i)) * scale;
                if (d == 0) d = DotLength(pattern);
                if (!dash.empty()) dash += ',';
                appendNum(dash, d);
            }
            if (rec->numDashes() % 2) dash += "," + std::string(dash);  // SVG wants dash and gap pairs
            rec->close();
        }
        dashes_.emplace_back(key, std::move(dash));
        const std::string& kept = dashes_.back().second;
        return kept.empty() ? nullptr : &kept;
    }
    void dashAttr(const Style& st) {
        if (!st.dash) return;
        out_ += " stroke-dasharray=\"";
        out_ += *st.dash;
        out_ += '"';
    }

    // The extents grow by the point; the first point written is the origin (whole units).
    void grow(double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        if (!origin_) {
            origin_ = true;
            ox_ = std::floor(x), oy_ = std::floor(y);
            x0_ = x1_ = x, y0_ = y1_ = y;
            return;
        }
        x0_ = std::min(x0_, x), x1_ = std::max(x1_, x);
        y0_ = std::min(y0_, y), y1_ = std::max(y1_, y);
    }
    // The extents grow by an arc: its ends and the points where it is furthest left, right, up or down.
    void growArc(double cx, double cy, double r, double a0, double sweep) {
        const double a1 = a0 + sweep, lo = std::min(a0, a1), hi = std::max(a0, a1);
        grow(cx + r * std::cos(a0), cy + r * std::sin(a0));
        grow(cx + r * std::cos(a1), cy + r * std::sin(a1));
        for (double q = std::ceil(lo / (kPi / 2)) * (kPi / 2); q <= hi; q += kPi / 2)
            grow(cx + r * std::cos(q), cy + r * std::sin(q));
    }
    void point(std::string& d, double x, double y) {
        grow(x, y);
        appendNum(d, x - ox_);
        d += ',';
        appendNum(d, oy_ - y);
    }
    void moveTo(std::string& d, double x, double y) {
        if (!d.empty()) d += ' ';
        d += 'M';
        point(d, x, y);
    }
    void lineTo(std::string& d, double x, double y) {
        d += " L";
        point(d, x, y);
    }

    void stroke(const std::string& d, const Style& st, double width = 0) {
        // A hairline's width is the class "h"'s, a wide line's (class "s") its own.
        out_ += width > 0 ? "<path class=\"s\" d=\"" : "<path class=\"h\" d=\"";
        out_ += d;
        out_ += "\" stroke=\"";
        out_ += st.color;
        out_ += '"';
        if (width > 0) {
            out_ += " stroke-width=\"";
            appendNum(out_, width);
            out_ += '"';
        }
        dashAttr(st);
        out_ += "/>\n";
    }
    // The closed outline filled; with a hairline edge of its colour where `edged`.
    void fill(const std::string& d, std::string_view color, bool edged) {
        out_ += edged ? "<path class=\"e\" d=\"" : "<path d=\"";
        out_ += d;
        out_ += " Z\" fill=\"";
        out_ += color;
        if (edged) {
            out_ += "\" stroke=\"";
            out_ += color;
            out_ += "\"/>\n";
        } else {
            out_ += "\" stroke=\"none\"/>\n";
        }
    }

    // An arc counter-clockwise from angle a0 through sweep, as a path segment from its start.
    void arcTo(std::string& d, double cx, double cy, double r, double a0, double sweep) {
        double a1 = a0 + sweep;
        // Seen on screen the turn is the same; in SVG's downward y it is the negative direction.
        d += " A";
        appendNum(d, r);
        d += ',';
        appendNum(d, r);
        d += sweep > kPi ? " 0 1 0 " : " 0 0 0 ";
        point(d, cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
    void arcPath(double cx, double cy, double r, double a0, double sweep, const Style& st) {
        if (sweep >= 2 * kPi - 1e-9) sweep = 2 * kPi - 1e-6;
        growArc(cx, cy, r, a0, sweep);
        path_.clear();
        moveTo(path_, cx + r * std::cos(a0), cy + r * std::sin(a0));
        arcTo(path_, cx, cy, r, a0, sweep);
        stroke(path_, st);
    }

    // The piece of a polyline from vertex i as sample points (two for a line, more for an arc).
    static void piecePoints(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, std::vector<AcGePoint2d>& out) {
        out.clear();
        // A bulge that is not a finite number draws as a straight piece (a NaN would leave no count
        // of arc points).
        if (!(std::fabs(bulge) >= 1e-12 && std::isfinite(bulge)) || a.isEqualTo(b)) {
            out.push_back(a);
            out.push_back(b);
            return;
        }
        double sweep = 4 * std::atan(bulge), chord = a.distanceTo(b);
        AcGeVector2d u = (b - a) / chord;
        AcGePoint2d center = a + (b - a) * 0.5 + u.perpVector() * (chord / 2 / std::tan(sweep / 2));
        double r = center.distanceTo(a), a0 = std::atan2(a.y - center.y, a.x - center.x);
        int n = std::max(4, static_cast<int>(std::ceil(std::fabs(sweep) / (kPi / 90))));
        for (int k = 0; k <= n; ++k) {
            double t = a0 + sweep * k / n;
            out.emplace_back(center.x + r * std::cos(t), center.y + r * std::sin(t));
        }
        out.back() = b;
    }

    // The piece from a to b onto the path: a line, or for a bulge the arc it makes (its circle's box
    // counted in the page).
    void pieceTo(std::string& d, const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
        // An arc whose rise over its chord is below a millionth of a unit is drawn straight: its
        // radius would be past what a viewer's geometry holds.
        if (!(std::fabs(bulge) * a.distanceTo(b) >= 2e-6 && std::isfinite(bulge))) {
            lineTo(d, b.x, b.y);
            return;
        }
        const double sweep = 4 * std::atan(bulge), chord = a.distanceTo(b);
        const double r = std::fabs(chord / 2 / std::sin(sweep / 2));
        const AcGeVector2d u = (b - a) / chord;
        const AcGePoint2d center = a + (b - a) * 0.5 + u.perpVector() * (chord / 2 / std::tan(sweep / 2));
        growArc(center.x, center.y, r, std::atan2(a.y - center.y, a.x - center.x), sweep);
        // Counter-clockwise in the drawing is the negative direction in SVG's downward y.
        d += " A";
        appendNum(d, r);
        d += ',';
        appendNum(d, r);
        d += std::fabs(sweep) > kPi ? " 0 1 " : " 0 0 ";
        d += sweep > 0 ? "0 " : "1 ";
        point(d, b.x, b.y);
    }

    // One constant width over every piece, or 0 when the widths vary or there are none.
    static double constantWidth(const AcDbPolyline* pl, unsigned pieces) {
        double width = -1;
        for (unsigned i = 0; i < pieces; ++i) {
            double w0 = 0, w1 = 0;
            pl->getWidthsAt(i, w0, w1);
            if (std::fabs(w0 - w1) > 1e-9 || (width >= 0 && std::fabs(w0 - width) > 1e-9)) return 0;
            width = w0;
        }
        return std::max(width, 0.0);
    }

    void polyline(const AcDbPolyline* pl, const Style& st) {
        unsigned n = pl->numVerts();
        if (n == 0) return;
        unsigned pieces = pl->isClosed() ? n : n - 1;
        // A line of one width is stroked at its width (mitred at its corners, as a CAD host joins
        // the pieces of a wide polyline); a wide line of a dashed linetype (hidden piles, buried
        // parts) so keeps its dashes.
        if (double width = constantWidth(pl, pieces); width > 0) {
            path_.clear();
            for (unsigned i = 0; i < pieces; ++i) {
                AcGePoint2d a, b;
                pl->getPointAt(i, a);
                pl->getPointAt((i + 1) % n, b);
                if (path_.empty()) moveTo(path_, a.x, a.y);
                pieceTo(path_, a, b, pl->getBulgeAt(i));
            }
            if (pl->isClosed()) path_ += " Z";
            stroke(path_, st, width);
            return;
        }
        std::string& thin = path_;
        thin.clear();
        for (unsigned i = 0; i < pieces; ++i) {
            AcGePoint2d a, b;
            pl->getPointAt(i, a);
            pl->getPointAt((i + 1) % n, b);
            double bulge = pl->getBulgeAt(i), w0 = 0, w1 = 0;
            pl->getWidthsAt(i, w0, w1);
            w0 = std::max(w0, 0.0);
            w1 = std::max(w1, 0.0);
            if (w0 <= 0 && w1 <= 0) {
                if (thin.empty()) moveTo(thin, a.x, a.y);
                pieceTo(thin, a, b, bulge);
                continue;
            }
            piecePoints(a, b, bulge, pts_);
            // A wide piece is an outline filled: its sides offset by half the width, tapering.
            left_.clear();
            right_.clear();
            for (size_t k = 0; k < pts_.size(); ++k) {
                AcGeVector2d d = k + 1 < pts_.size() ? pts_[k + 1] - pts_[k] : pts_[k] - pts_[k - 1];
                if (d.isZeroLength()) d = AcGeVector2d(1, 0);
                AcGeVector2d nrm = d.normal().perpVector();
                double w = (w0 + (w1 - w0) * k / (pts_.size() - 1)) / 2;
                left_.push_back(pts_[k] + nrm * w);
                right_.push_back(pts_[k] - nrm * w);
            }
            wide_.clear();
            moveTo(wide_, left_[0].x, left_[0].y);
            for (size_t k = 1; k < left_.size(); ++k) lineTo(wide_, left_[k].x, left_[k].y);
            for (size_t k = right_.size(); k-- > 0;) lineTo(wide_, right_[k].x, right_[k].y);
            fill(wide_, st.color, true);
            if (!thin.empty()) {
                stroke(thin, st);
                thin.clear();
            }
        }
        if (!thin.empty()) stroke(thin, st);
    }

    void kernelCurve(const AcDbCurve* curve, const Style& st) {
        ge::Curve c;
        if (!curve->toGeCurve(c)) return;
        if (c.kind == ge::Curve::Kind::Circle) {
            arcPath(c.center.x, c.center.y, c.radius, 0, 2 * kPi, st);
            return;
        }
        path_.clear();
        for (int i = 0; i < c.numPieces(); ++i) {
            ge::Piece pc = c.piece(i);
            if (path_.empty()) moveTo(path_, pc.start.x, pc.start.y);
            pieceTo(path_, pc.start, pc.end, pc.bulge);
        }
        if (!path_.empty()) stroke(path_, st);
    }

    // A text as the shape fonts draw it: from its anchor along its direction, each run at its width
    // (see the file's head), its baseline `baselineDrop` below the anchor point.
    void textAt(double x, double y, double rotation, double height, double widthFactor, double baselineDrop,
                const char* anchor, std::string_view cp936, const Style& st) {
        if (height <= 0 || cp936.empty()) return;
        if (!(widthFactor > 0)) widthFactor = 1;
        std::vector<TextRun>& runs = runs_;
        textRuns(cp936, runs);
        double total = 0;
        for (const TextRun& r : runs)
            total += r.characters * height * widthFactor * (r.chinese ? kChineseWidthPerHeight : kWesternWidthPerHeight);
        if (total <= 0) return;
        double along = std::string_view(anchor) == "middle" ? -total / 2 : std::string_view(anchor) == "end" ? -total : 0;
        const double c = std::cos(rotation), s = std::sin(rotation);
        for (const TextRun& r : runs) {
            const double width =
                r.characters * height * widthFactor * (r.chinese ? kChineseWidthPerHeight : kWesternWidthPerHeight);
            if (r.utf8.empty() || width <= 0 || r.advance <= 0) {
                along += width;
                continue;
            }
            // The run's font size and the x scale that gives its glyphs the shape font's width.
            const double em = r.chinese ? height : height * kWesternEmPerHeight;
            const double natural = r.advance * em;
            const double sx = width / natural;
            // The run's box, from a fifth of the height under its baseline to one height over it.
            for (double u : {along, along + width})
                for (double v : {-baselineDrop - height / 5, -baselineDrop + height})
                    grow(x + u * c - v * s, y + u * s + v * c);
            out_ += r.chinese ? "<text class=\"c\" transform=\"translate(" : "<text class=\"t\" transform=\"translate(";
            point(out_, x + along * c, y + along * s);
            out_ += ") rotate(";
            appendNum(out_, -rotation * 180 / kPi);
            out_ += ") scale(";
            appendNum(out_, sx);
            out_ += ",1)\" y=\"";
            appendNum(out_, baselineDrop);
            out_ += "\" font-size=\"";
            appendNum(out_, em);
            out_ += "\" fill=\"";
            out_ += st.color;
            out_ += "\" textLength=\"";
            appendNum(out_, natural);
            out_ += "\" lengthAdjust=\"spacingAndGlyphs\">";
            appendEscaped(out_, r.utf8);
            out_ += "</text>\n";
            // The ribbed bar's stroke: across the middle of its character's box, as thick as a
            // glyph's stem.
            const double cell = width / r.characters;
            for (int k : r.ribbed) {
                const double u0 = along + (k + 0.15) * cell, u1 = along + (k + 0.85) * cell;
                const double v = -baselineDrop + height / 2;
                path_.clear();
                moveTo(path_, x + u0 * c - v * s, y + u0 * s + v * c);
                lineTo(path_, x + u1 * c - v * s, y + u1 * s + v * c);
                stroke(path_, Style{st.color, nullptr}, height / 12);
            }
            along += width;
        }
    }

    void textEntity(const AcDbText* t, const Style& st) {
        AcGePoint3d p = t->isDefaultAlignment() ? t->position() : t->alignmentPoint();
        const char* anchor = "start";
        switch (t->horizontalMode()) {
        case AcDb::kTextCenter: case AcDb::kTextMid: anchor = "middle"; break;
        case AcDb::kTextRight: anchor = "end"; break;
        // Aligned and fitted texts run from their position, as their extents do.
        case AcDb::kTextAlign: case AcDb::kTextFit: p = t->position(); break;
        default: break;
        }
        double h = t->height() > 0 ? t->height() : 2.5, drop = 0;
        if (t->horizontalMode() == AcDb::kTextMid || t->verticalMode() == AcDb::kTextVertMid) drop = h / 2;
        else if (t->verticalMode() == AcDb::kTextTop) drop = h;
        textAt(p.x, p.y, t->rotation(), h, t->widthFactor(), drop, anchor, t->textString(), st);
    }

    // Drawn as a reader of the drawing shows it: in its style's width factor, each paragraph broken
    // into lines at the text's column width.
    void mtextEntity(const AcDbMText* m, const Style& st) {
        double h = m->textHeight() > 0 ? m->textHeight() : 2.5, step = h * 5 / 3;
        double wf = 1;
        AcDbTextStyleTableRecord* style = nullptr;
        if (!m->textStyle().isNull() && acdbOpenObject(style, m->textStyle(), AcDb::kForRead) == Acad::eOk) {
            if (style->xScale() > 0) wf = style->xScale();
            style->close();
        }
        std::vector<std::string> lines;
        for (const std::string& paragraph : mtextLines(m->contents()))
            for (std::string& line : wrapParagraph(paragraph, h, wf, m->width())) lines.push_back(std::move(line));
        int a = m->attachment();
        const char* anchor = (a - 1) % 3 == 0 ? "start" : (a - 1) % 3 == 1 ? "middle" : "end";
        double total = step * static_cast<double>(lines.size() - 1) + h;
        // Where the block's top lies above the location: lines hang from the top, centre on the
        // middle or stand on the bottom.
        double top = a <= 3 ? 0 : a <= 6 ? total / 2 : total;
        double rot = m->rotation(), c = std::cos(rot), s = std::sin(rot);
        AcGePoint3d o = m->location();
        for (size_t i = 0; i < lines.size(); ++i) {
            double dy = top - h - step * static_cast<double>(i);
            double x = o.x - s * dy, y = o.y + c * dy;
            textAt(x, y, rot, h, wf, 0, anchor, lines[i], st);
        }
    }

    // Hatch: a solid fill is the loops filled (even-odd); a pattern is its line families cut to the loops.
    void hatchEntity(const AcDbHatch* h, const Style& st) {
        std::vector<std::vector<AcGePoint2d>> loops;
        for (int i = 0; i < h->numLoops(); ++i) {
            int type = 0;
            AcGePoint2dArray v;
            AcGeDoubleArray b;
            if (h->getLoopAt(i, type, v, b) != Acad::eOk || v.length() < 2) continue;
            std::vector<AcGePoint2d> ring;
            for (int k = 0; k < v.length(); ++k) {
                piecePoints(v[k], v[(k + 1) % v.length()], k < b.length() ? b[k] : 0.0, pts_);
                ring.insert(ring.end(), pts_.begin(), pts_.end() - 1);
            }
            loops.push_back(ring);
        }
        if (loops.empty()) return;
        if (h->isSolidFill()) {
            std::string d;
            for (const auto& ring : loops) {
                moveTo(d, ring[0].x, ring[0].y);
                for (size_t k = 1; k < ring.size(); ++k) lineTo(d, ring[k].x, ring[k].y);
                d += " Z";
            }
            out_ += "<path d=\"";
            out_ += d;
            out_ += "\" fill=\"";
            out_ += st.color;
            out_ += "\" fill-rule=\"evenodd\" stroke=\"none\"/>\n";
            return;
        }
        std::string d;
        for (const db::PatternLine& l : h->patternLines()) familyLines(l, loops, d);
        if (!d.empty()) stroke(d, Style{st.color, nullptr});
    }

    void familyLines(const db::PatternLine& l, const std::vector<std::vector<AcGePoint2d>>& loops, std::string& d) {
        double a = l.angle * kPi / 180;
        AcGeVector2d u(std::cos(a), std::sin(a)), n(-std::sin(a), std::cos(a)), off(l.offsetX, l.offsetY);
        AcGePoint2d base(l.baseX, l.baseY);
        double spacing = off.dotProduct(n);
        if (std::fabs(spacing) < 1e-9) return;
        double lo = 1e300, hi = -1e300;
        for (const auto& ring : loops)
            for (const AcGePoint2d& p : ring) {
                double s = (p - base).dotProduct(n);
                lo = std::min(lo, s);
                hi = std::max(hi, s);
            }
        long k0 = static_cast<long>(std::ceil(std::min(lo / spacing, hi / spacing)));
        long k1 = static_cast<long>(std::floor(std::max(lo / spacing, hi / spacing)));
        if (k1 - k0 > kMaxHatchLines) return;
        double patternLength = 0;
        for (double x : l.dashes) patternLength += std::fabs(x);
        for (long k = k0; k <= k1; ++k) {
            AcGePoint2d o = base + off * static_cast<double>(k);
            std::vector<double> ts;
            for (const auto& ring : loops)
                for (size_t i = 0; i < ring.size(); ++i) {
                    AcGePoint2d p = ring[i], q = ring[(i + 1) % ring.size()];
                    double sp = (p - o).dotProduct(n), sq = (q - o).dotProduct(n);
                    if ((sp > 0) == (sq > 0)) continue;  // both on one side (a touching end counts once)
                    AcGePoint2d x = p + (q - p) * (sp / (sp - sq));
                    ts.push_back((x - o).dotProduct(u));
                }
            std::sort(ts.begin(), ts.end());
            for (size_t i = 0; i + 1 < ts.size(); i += 2) dashes(o, u, ts[i], ts[i + 1], l.dashes, patternLength, d);
        }
    }

    void dashes(const AcGePoint2d& o, const AcGeVector2d& u, double t0, double t1, const std::vector<double>& pattern,
                double length, std::string& d) {
        auto seg = [&](double a, double b) {
            AcGePoint2d p = o + u * a, q = o + u * b;
            moveTo(d, p.x, p.y);
            lineTo(d, q.x, q.y);
        };
        if (pattern.empty() || length <= 0) {
            seg(t0, t1);
            return;
        }
        double t = std::floor(t0 / length) * length;
        int guard = 0;
        while (t < t1 && guard++ < 10000) {
            for (double x : pattern) {
                double len = x == 0 ? DotLength(length) : std::fabs(x);
                if (x >= 0) {
                    double a = std::max(t, t0), b = std::min(t + len, t1);
                    if (b > a) seg(a, b);
                }
                t += std::fabs(x);
                if (t >= t1) break;
            }
        }
    }

    AcDbDatabase& db_;
    std::string& out_;
    db::BlockExpansion expansion_;
    std::vector<std::string> notDrawn_;
    bool origin_ = false;
    double ox_ = 0, oy_ = 0;
    double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    std::unordered_map<AcDbObjectId, LayerLook> layers_;
    std::vector<std::pair<std::pair<const void*, double>, std::string>> dashes_;
    // Buffers used again entity after entity.
    std::string path_, wide_;
    std::vector<TextRun> runs_;
    std::vector<AcGePoint2d> pts_, left_, right_;
};

}  // namespace

SvgPicture modelSpaceSvgParts(AcDbDatabase& db) {
    db::updateDimensionBlocks(db);
    AcDbBlockTableRecord* ms = nullptr;
    std::vector<AcDbObjectId> ids;
    if (acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
        ids = ms->entityIds();
        ms->close();
    }
    std::string body;
    body.reserve(ids.size() * 160 + 4096);
    Writer writer(db, body);
    for (const AcDbObjectId& id : ids) {
        AcDbEntity* e = nullptr;
        if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
        writer.entity(e, Inherited{}, 0);
        e->close();
    }
    double x0 = 0, y0 = 0, x1 = 100, y1 = 100, ox = 0, oy = 0;
    if (!writer.empty()) {
        x0 = writer.left(), y0 = writer.bottom(), x1 = writer.right(), y1 = writer.top();
        ox = writer.originX(), oy = writer.originY();
    }
    double span = std::max({x1 - x0, y1 - y0, 1e-6});
    double margin = span * 0.05;
    x0 -= margin, y0 -= margin, x1 += margin, y1 += margin;
    double w = x1 - x0, h = y1 - y0;
    // The picture is 1200 pixels across; a hairline is one pixel of it.
    double pixels = 1200, hairline = w / pixels;
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    appendNum(svg, pixels);
    svg += "\" height=\"";
    appendNum(svg, pixels * h / w);
    svg += "\" viewBox=\"";
    appendNum(svg, x0 - ox);
    svg += ' ';
    appendNum(svg, oy - y1);
    svg += ' ';
    appendNum(svg, w);
    svg += ' ';
    appendNum(svg, h);
    // Where the coordinates are measured from, in the drawing's own.
    svg += "\" data-origin=\"";
    appendNum(svg, ox);
    svg += ',';
    appendNum(svg, oy);
    svg += "\">\n<style>.h{fill:none;stroke-width:";
    appendNum(svg, hairline);
    svg += "}.s{fill:none;stroke-linecap:butt;stroke-linejoin:miter;stroke-miterlimit:10}.c{font-family:";
    svg += kChineseFonts;
    svg += "}.t{font-family:";
    svg += kWesternFonts;
    svg += "}.e{stroke-width:";
    appendNum(svg, hairline / 2);
    svg += "}.p{stroke-width:";
    appendNum(svg, 2 * hairline);
    svg += ";stroke-linecap:round;fill:none}</style>\n<rect x=\"";
    appendNum(svg, x0 - ox);
    svg += "\" y=\"";
    appendNum(svg, oy - y1);
    svg += "\" width=\"";
    appendNum(svg, w);
    svg += "\" height=\"";
    appendNum(svg, h);
    svg += "\" fill=\"white\"/>\n";
    body += "</svg>\n";
    return {std::move(svg), std::move(body), writer.notDrawn()};
}

std::string modelSpaceSvg(AcDbDatabase& db) {
    SvgPicture picture = modelSpaceSvgParts(db);
    picture.head += picture.body;
    return std::move(picture.head);
}

}  // namespace host
