// The rule between a box girder's mid-span and support thicknesses, and its words.
#include "boxrebar/box_thickness_rule.h"

#include "draw/number_text.h"
#include "superstructure/box_girder_drawer.h"
#include "superstructure/span_rows.h"

namespace {

bool ContinuousVariable(const CString& structureType) { return structureType == "连续变截面箱梁桥"; }
// Left counts chars, and the two Chinese characters fill four of them in a double-byte code page
// such as GBK. Only the prefix is compared, so whatever follows it in the kind's name does not
// matter.
bool SimplySupported(const CString& structureType) { return structureType.Left(4) == "简支"; }

// A length as the table holds it, written as every message writes a size.
CString Cm(const BoxThicknessFacts& f, double value) { return TableSizeText(f.scale > 0 ? value / f.scale : value); }

CString SectionTable(const BoxThicknessFacts& f) { return "[" + f.transectType + "箱梁横断面信息表]"; }

// Gives the table name in brackets. A structure type that FindBoxKind does not know stands in for
// the table name itself, so a message can still be written without a kind.
CString GirderTable(const BoxThicknessFacts& f) {
    const BoxKind* kind = FindBoxKind(f.structureType);
    return CString("[") + (kind ? kind->girderTable : static_cast<const char*>(f.structureType)) + "]";
}

// The haunch's column of the girder table: "CavityTopHeight", "CavityTopHeight1" for the continuous
// variable-depth kind (its first end's).
CString HaunchColumn(const BoxThicknessFacts& f, const char* name) {
    return CString(name) + (ContinuousVariable(f.structureType) ? "1" : "");
}

// The single quotes are part of the text: span 2 at the support gives '2_支点', the key
// ReadBoxThicknessRefusal looks the section up by, there without quotes.
CString Position(const BoxThicknessFacts& f, const char* where) {
    CString text;
    text.Format("'%d_%s'", f.span, where);
    return text;
}

// "第2跨箱梁支点顶板厚度不等于跨中顶板厚度加承托高度：…"
CString SlabThicknessText(const BoxThicknessFacts& f, const char* slab, const char* plyColumn, double mid, double support,
                          const char* haunchColumn, double haunch) {
    const CString column = HaunchColumn(f, haunchColumn);
    CString text;
    // With mid 25, haunch 20 and support 50 (scale 1) this prints 25+20=45, not equal to 50, and
    // asks for the support to become 45. The sum is taken on the scaled values and only then
    // turned back by Cm. Format takes variable arguments, so each CString is cast to a char
    // pointer; the temporaries live until the call returns.
    text.Format("第%d跨箱梁支点%s厚度不等于跨中%s厚度加承托高度：%s中Position为%s的%s厚度%s为%s，%s的%s为%s；"
                "%s中第%d跨的%s承托高度%s为%s，%s+%s=%s，不等于%s。请将支点的%s改为%s，或改正跨中的%s或%s",
                f.span, slab, slab, static_cast<const char*>(SectionTable(f)),
                static_cast<const char*>(Position(f, "支点")), slab, plyColumn, static_cast<const char*>(Cm(f, support)),
                static_cast<const char*>(Position(f, "跨中")), plyColumn, static_cast<const char*>(Cm(f, mid)),
                static_cast<const char*>(GirderTable(f)), f.span, slab, static_cast<const char*>(column),
                static_cast<const char*>(Cm(f, haunch)), static_cast<const char*>(Cm(f, mid)),
                static_cast<const char*>(Cm(f, haunch)), static_cast<const char*>(Cm(f, mid + haunch)),
                static_cast<const char*>(Cm(f, support)), plyColumn, static_cast<const char*>(Cm(f, mid + haunch)),
                plyColumn, static_cast<const char*>(column));
    return text;
}

// The length is written as a literal 0 because BoxThicknessRefusal calls this only when it is
// zero. The closing hint follows from the slab rule: with the haunch height at 0, the support slab
// has to equal the mid-span slab.
CString HaunchLengthText(const BoxThicknessFacts& f, const char* slab, const char* heightColumn, double height,
                         const char* lengthColumn) {
    const CString h = HaunchColumn(f, heightColumn), a = HaunchColumn(f, lengthColumn);
    CString text;
    text.Format("第%d跨箱梁%s承托有高度而无长度：%s中第%d跨的%s承托高度%s为%s，承托长度%s为0。请填写%s，"
                "或将%s改为0（支点的%s厚度随之等于跨中的）",
                f.span, slab, static_cast<const char*>(GirderTable(f)), f.span, slab, static_cast<const char*>(h),
                static_cast<const char*>(Cm(f, height)), static_cast<const char*>(a), static_cast<const char*>(a),
                static_cast<const char*>(h), slab);
    return text;
}

CString WebChangeText(const BoxThicknessFacts& f) {
    // The centre web's thickness is worded only for this section type; for the others the message
    // gives WebPly alone.
    const bool centre = f.transectType == "单箱多室";
    const auto webs = [&](const BoxSectionDims& s) {
        CString text = "WebPly为" + Cm(f, s.WebPly);
        if (centre) text += "、CenterWebPly为" + Cm(f, s.CenterWebPly);
        return text;
    };
    CString changes;
    // Simply supported kinds have a single column for the stretch, which BoxThicknessFactsOf
    // copies into both facts, so webChange1 speaks for the two.
    if (SimplySupported(f.structureType))
        changes = "WebChangeSect为" + Cm(f, f.webChange1);
    else
        changes = "WebChangeSect1为" + Cm(f, f.webChange1) + "、WebChangeSect2为" + Cm(f, f.webChange2);
    CString text;
    text.Format("第%d跨箱梁支点与跨中的腹板厚度不同而无腹板变厚段：%s中%s的%s，%s的%s；%s中第%d跨的腹板变厚段长度%s。"
                "请将腹板变厚段长度填为大于0，或使支点与跨中的腹板厚度相同",
                f.span, static_cast<const char*>(SectionTable(f)), static_cast<const char*>(Position(f, "支点")),
                static_cast<const char*>(webs(f.support)), static_cast<const char*>(Position(f, "跨中")),
                static_cast<const char*>(webs(f.mid)), static_cast<const char*>(GirderTable(f)), f.span,
                static_cast<const char*>(changes));
    return text;
}

}  // namespace

// Brings the kinds' differing columns to one set of facts, so that the rule itself needs no case
// by kind. Lengths are copied as they come: girder, mid and support must already carry the given
// scale, which is kept only for the messages to divide by.
BoxThicknessFacts BoxThicknessFactsOf(int span, double scale, const CString& structureType,
                                      const CString& transectType, const BoxGirderSpanData& g,
                                      const BoxSectionDims& mid, const BoxSectionDims& support) {
    BoxThicknessFacts f;
    f.span = span;
    f.scale = scale;
    f.structureType = structureType;
    f.transectType = transectType;
    f.mid = mid;
    f.support = support;
    if (ContinuousVariable(structureType)) {
        f.topHaunchHeight = g.CavityTopHeight1, f.topHaunchLength = g.CavityTopWidth1;
        f.bottomHaunchHeight = g.CavityBotHeight1, f.bottomHaunchLength = g.CavityBotWidth1;
    } else {
        f.topHaunchHeight = g.CavityTopHeight, f.topHaunchLength = g.CavityTopWidth;
        f.bottomHaunchHeight = g.CavityBotHeight, f.bottomHaunchLength = g.CavityBotWidth;
    }
    // One stretch serves both ends here. Filling both facts lets the zero test in
    // BoxThicknessRefusal work alike for every kind.
    if (SimplySupported(structureType))
        f.webChange1 = f.webChange2 = g.WebChangeSect;
    else
        f.webChange1 = g.WebChangeSect1, f.webChange2 = g.WebChangeSect2;
    return f;
}

// The checks run in a fixed order and the first that fails is the one reported, so a span with
// several faults shows them one at a time as they are corrected. Slab thicknesses come before
// haunch lengths.
std::optional<Refusal> BoxThicknessRefusal(const BoxThicknessFacts& f) {
    // Compared exactly: the support's slab is the mid-span slab plus the haunch.
    if (f.topHaunchHeight + f.mid.TopDeckPly != f.support.TopDeckPly)
        return Refusal(SlabThicknessText(f, "顶板", "TopDeckPly", f.mid.TopDeckPly, f.support.TopDeckPly, "CavityTopHeight",
                                         f.topHaunchHeight));
    if (f.mid.BottomDeckPly + f.bottomHaunchHeight != f.support.BottomDeckPly)
        return Refusal(SlabThicknessText(f, "底板", "BottomDeckPly", f.mid.BottomDeckPly, f.support.BottomDeckPly,
                                         "CavityBotHeight", f.bottomHaunchHeight));
    // Equal webs need no stretch, so zeros pass then. With webs of 40 at mid-span and 60 at the
    // support, a zero in either stretch is enough to refuse.
    if ((f.mid.WebPly != f.support.WebPly || f.mid.CenterWebPly != f.support.CenterWebPly) &&
        (f.webChange1 == 0 || f.webChange2 == 0))
        return Refusal(WebChangeText(f));
    // Only a height without a length is refused; a length beside a zero height passes.
    if (f.topHaunchHeight != 0 && f.topHaunchLength == 0)
        return Refusal(HaunchLengthText(f, "顶板", "CavityTopHeight", f.topHaunchHeight, "CavityTopWidth"));
    if (f.bottomHaunchHeight != 0 && f.bottomHaunchLength == 0)
        return Refusal(HaunchLengthText(f, "底板", "CavityBotHeight", f.bottomHaunchHeight, "CavityBotWidth"));
    return std::nullopt;
}

// Reads at scale 1.0, so the messages print the values as read. A failed read and a span that
// keeps the rule both give nullopt, and the caller cannot tell them apart from the result.
std::optional<Refusal> ReadBoxThicknessRefusal(CDaoDatabase* db, int span) {
    SpanRow row;
    if (!ReadFirstRow(db, row, SpanRowOf(span))) return std::nullopt;
    const BoxKind* kind = FindBoxKind(row.StructureType);
    if (!kind) return std::nullopt;
    BoxGirderSpanData girder;
    CString transectType;
    // The girder row has to be read before the sections: it yields transectType, which both
    // ReadBoxSection calls need.
    if (!kind->readGirderRow(db, span, 1.0, &girder, &transectType)) return std::nullopt;
    BoxSectionDims mid, support;
    CString position;
    position.Format("%d_跨中", span);
    if (!ReadBoxSection(db, transectType, position, 1.0, &mid)) return std::nullopt;
    position.Format("%d_支点", span);
    if (!ReadBoxSection(db, transectType, position, 1.0, &support)) return std::nullopt;
    return BoxThicknessRefusal(BoxThicknessFactsOf(span, 1.0, row.StructureType, transectType, girder, mid, support));
}
