// The room each girder of a layout cross-section has over its support's cap, and the word on it.
#include "layout/bearing_room.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/view_title.h"
#include "platform/ed/print.h"
#include "substructure/component_drawer.h"
#include "superstructure/support_pedestals.h"

namespace {

// A figure as the messages show it: to 0.1 cm (or 0.01 %), without trailing zeros.
CString Figure(double value, double step) {
    CString text;
    const double rounded = std::round(value / step) * step;
    text.Format("%g", rounded == 0 ? 0.0 : rounded);
    return text;
}

CString MemberName(const BearingRoom& r) {
    CString name;
    name.Format("%s%d号%s", r.side < 0 ? "左半桥" : r.side > 0 ? "右半桥" : "", r.pier, r.abutment ? "桥台" : "桥墩");
    return name;
}

const char* CapName(const BearingRoom& r) { return r.abutment ? "台帽" : "墩帽"; }

// "左起第1片梁（中线左侧480cm）"
CString BeamName(const BeamRoom& b) {
    CString name;
    if (std::fabs(b.offset) < 0.5)
        name.Format("左起第%d片梁（中线处）", b.beam);
    else
        name.Format("左起第%d片梁（中线%s侧%.0fcm）", b.beam, b.offset < 0 ? "左" : "右", std::fabs(b.offset));
    return name;
}

// "PierAbutGradient由2改为0（…），DeckToCapTop由170加大到179.6（…）"
CString Mend(const BearingRoom& r) {
    CString mend;
    if (Figure(r.suggestedGradient, 0.01) != Figure(r.gradient, 0.01)) {
        mend.Format("PierAbutGradient由%s改为%s（%s）", static_cast<const char*>(Figure(r.gradient, 0.01)),
                    static_cast<const char*>(Figure(r.suggestedGradient, 0.01)),
                    r.suggestedGradient == 0 ? "双向横坡下帽顶水平" : "帽顶顺桥面单向横坡");
    }
    if (r.suggestedDeckToCapTop > r.deckToCapTop) {
        CString lower;
        lower.Format("DeckToCapTop由%s加大到%s（帽顶降低%scm）", static_cast<const char*>(Figure(r.deckToCapTop, 0.1)),
                     static_cast<const char*>(Figure(r.suggestedDeckToCapTop, 0.1)),
                     static_cast<const char*>(Figure(r.suggestedDeckToCapTop - r.deckToCapTop, 0.1)));
        if (!mend.IsEmpty()) mend += "，";
        mend += lower;
    }
    return mend;
}

}  // namespace

bool BeamRoom::Short() const { return std::round(room * 10) / 10 < kLeastBearingRoom - 1e-9; }

bool BearingRoom::Short() const {
    return std::any_of(beams.begin(), beams.end(), [](const BeamRoom& b) { return b.Short(); });
}

BearingRoom MeasureBearingRoom(const std::vector<SectionSoffit>& soffits, AcGePoint3d capTop,
                               const PierPlacement& placement, int side, double m) {
    BearingRoom r;
    r.pier = placement.PierNumber;
    r.abutment = placement.BentCapType.Find("台帽") >= 0;
    r.side = side;
    r.deckToCapTop = r.suggestedDeckToCapTop = placement.DeckToCapTop;
    r.gradient = r.suggestedGradient = placement.Gradient;
    if (soffits.empty() || !(m > 0)) return r;
    std::vector<SectionSoffit> sorted = soffits;
    std::sort(sorted.begin(), sorted.end(), [](const SectionSoffit& a, const SectionSoffit& b) { return a.left < b.left; });
    const auto middle = [](const SectionSoffit& s) { return (s.left + s.right) / 2; };
    const auto roomOver = [&](const SectionSoffit& s, double gradient) {
        return (s.y - SectionCapTopAt(capTop, gradient * 0.01, middle(s))) / m;
    };
    for (const SectionSoffit& s : sorted)
        r.beams.push_back({static_cast<int>(r.beams.size()) + 1, (middle(s) - capTop.x) / m, roomOver(s, r.gradient)});
    if (!r.Short()) return r;

    // The girders' undersides on one line fall one way with the deck: the cap is sloped with them.
    // Under a crowned deck the cap is level and each girder's pedestal graded to it.
    double slope = 0;
    const SectionSoffit &first = sorted.front(), &last = sorted.back();
    if (middle(last) - middle(first) > 0) {
        const double k = (last.y - first.y) / (middle(last) - middle(first));
        const bool oneLine = std::all_of(sorted.begin(), sorted.end(), [&](const SectionSoffit& s) {
            return std::fabs(first.y + k * (middle(s) - middle(first)) - s.y) < 0.05 * m;
        });
        if (oneLine) slope = std::round(k * 100 / 0.01) * 0.01;
    }
    r.suggestedGradient = slope;
    double least = 1e300;
    for (const SectionSoffit& s : sorted) least = std::min(least, roomOver(s, slope));
    const double lower = std::ceil((kLeastBearingRoom - least) * 10 - 1e-6) / 10;
    if (lower > 0) r.suggestedDeckToCapTop = r.deckToCapTop + lower;
    return r;
}

std::vector<CString> BearingRoomNoteLines(const BearingRoom& r) {
    std::vector<CString> lines;
    CString head;
    head.Format("注：%s处梁底距%s顶不足支座及垫石所需的%scm：", static_cast<const char*>(MemberName(r)), CapName(r),
                static_cast<const char*>(Figure(kLeastBearingRoom, 0.1)));
    lines.push_back(head);
    for (const BeamRoom& b : r.beams)
        if (b.Short()) lines.push_back(BeamName(b) + "梁底距" + CapName(r) + "顶" + Figure(b.room, 0.1) + "cm；");
    lines.push_back("请将" + Mend(r) + "。");
    return lines;
}

void SayBearingRoom(const std::vector<BearingRoom>& rooms, const CString& title, const CString& group,
                    const DrawingParameters& dp) {
    std::vector<CString> note;
    for (const BearingRoom& r : rooms) {
        if (!r.Short()) continue;
        CString said;
        said.Format("\n横断面%s：%s上的梁底距%s顶不足支座及垫石所需的%scm：", static_cast<const char*>(title),
                    static_cast<const char*>(MemberName(r)), CapName(r),
                    static_cast<const char*>(Figure(kLeastBearingRoom, 0.1)));
        bool first = true;
        for (const BeamRoom& b : r.beams) {
            if (!b.Short()) continue;
            if (!first) said += "，";
            said += BeamName(b) + "只有" + Figure(b.room, 0.1) + "cm";
            first = false;
        }
        CString mend;
        mend.Format("。请将[下构布置信息表]中%d号%s的", r.pier, r.abutment ? "桥台" : "桥墩");
        said += mend + Mend(r) + "。";
        acutPrintf("%s", static_cast<const char*>(said));
        for (const CString& line : BearingRoomNoteLines(r)) note.push_back(line);
    }
    if (note.empty()) return;
    // Under everything the section's groups hold (what the sheet makes its block of), centred.
    AcDbObjectIdArray ids;
    for (const std::string& name : GroupNames())
        if (name.find(static_cast<const char*>(group)) != std::string::npos)
            for (const AcDbObjectId& id : GroupEntityIds(name.c_str())) ids.append(id);
    AcDbExtents extents;
    GetEntitiesExtents(&extents, ids);
    if (extents.isEmpty()) return;
    const double h = TextStyleHeightOrDefault(dp.NoteTextStyle);
    const double x = (extents.minPoint().x + extents.maxPoint().x) / 2;
    double y = extents.minPoint().y - 2 * h;
    ScopedCurrentLayer layer("注释");
    for (const CString& line : note) {
        y -= 1.6 * h;
        AddText(AcGePoint3d(x, y, 0), line, dp.NoteTextStyle, group, -1, -1, -1, -1);
    }
}
