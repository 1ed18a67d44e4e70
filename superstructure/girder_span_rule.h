// A girder stands in its span from support to support. Every drawing of a span's girders (the layout
// elevation and sections, the girders' general drawings, the box girder's sheets) hangs it between the
// span's two support lines: a simply supported girder (T-beams, hollow slabs, simply supported boxes)
// with the span's gap at its ends, a continuous box's end span with the gap at its free end and running
// onto the pier at the other, a continuous box's middle span through from pier to pier. A girder longer
// than its span stands past its support on the next span's; one shorter than its span by more than
// kWidestSpanGap stops short of its bearings and stands on nothing; a middle span's box whose BoxLength
// is not its span's is drawn along the span in the elevation and at its BoxLength on the rebar sheets.
// Such rows are refused before anything is drawn, in one form naming the girder's row and length and
// the span, with the type or the length that fits. This is the one check of that rule.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"

// The most a girder may be shorter than its span (cm): the gap its ends leave at the supports, the
// joints included.
inline constexpr double kWidestSpanGap = 10;
// The gap a length advised to fit a span leaves (cm): 2 at each end of a simply supported girder.
inline constexpr double kAdvisedSpanGap = 4;

// One girder of a span as its rows give it.
struct GirderInSpan {
    CString name;          // "T20中梁", "箱梁"
    const char* table;     // the table holding its length: "中梁尺寸信息表", "连续等截面箱梁立面、平面信息表"
    const char* column;    // its length's column: "TBeamLength", "SlabLength", "BoxLength"
    double length = 0;     // cm
    // A precast girder's type is chosen by the span's layout row (table and column: "T梁布置信息表",
    // "InsideTBeamType"); a box's row is the span's own (choiceTable null, keyColumn "InWhichSpan").
    const char* choiceTable = nullptr;
    const char* choiceColumn = nullptr;
    const char* keyColumn = nullptr;  // the length table's key: "TBeamType", "SlabType", "InWhichSpan"
    // Every type of the length table with its length (precast girders), in the table's order.
    struct Type {
        CString name;
        double length = 0;
    };
    std::vector<Type> types;
    // The spans whose layout row chooses this type, with their lengths (m).
    struct Use {
        int span = 0;
        double spanLength = 0;
    };
    std::vector<Use> usedBy;
};

// A span's girders: its number (from 1), its [上构布置明细表].SpanLength (m), and whether its girder runs
// through from pier to pier (a continuous box's middle span), which leaves it no gap.
struct SpanGirders {
    int span = 0;
    double spanLength = 0;
    bool throughSpan = false;
    std::vector<GirderInSpan> girders;
};

// Whether a girder of the length (cm) fits a span of the length (m).
bool GirderFitsSpan(double girderLength, double spanLength, bool throughSpan);

// The refusal of the girders that do not fit their spans, empty where all do. `onlySpan` (from 1)
// refuses only where that span's girders do not fit; the words are the whole bridge's either way, so
// that every command says one slip in the same words.
std::optional<Refusal> GirderSpanRefusal(const std::vector<SpanGirders>& spans, int onlySpan = 0);

// The girders of every span of the project (or of one half bridge's project) as the drawings read
// them, nothing said: a span whose rows cannot be read is left out (its drawings say why).
std::vector<SpanGirders> ReadSpanGirders(CDaoDatabase* db);

// Reads them and tells the refusal once in a message box (a refusal of the command), giving false;
// true where every girder fits (or `onlySpan`'s do).
bool GirdersFitTheirSpans(CDaoDatabase* db, int onlySpan = 0);
