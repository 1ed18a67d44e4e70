// The room each girder of a layout cross-section has over its support's cap, and the word on it.
#include "layout/bearing_room.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "substructure/component_drawer.h"
#include "superstructure/support_pedestals.h"

namespace {

CString MemberName(const BearingRoom& r) {
    CString name;
    name.Format("%s%d号%s", r.side < 0 ? "左半桥" : r.side > 0 ? "右半桥" : "", r.pier, r.abutment ? "桥台" : "桥墩");
    return name;
}

const char* CapName(const BearingRoom& r) { return r.abutment ? "台帽" : "墩帽"; }

// "左起第1片梁（中线左侧480cm）", "左起第1个箱梁（中线处）"
CString BeamName(const BeamRoom& b) {
    CString name;
    const char* word = b.box ? "个箱梁" : "片梁";
    if (std::fabs(b.offset) < 0.5)
        name.Format("左起第%d%s（中线处）", b.beam, word);
    else
        name.Format("左起第%d%s（中线%s侧%.0fcm）", b.beam, word, b.offset < 0 ? "左" : "右", std::fabs(b.offset));
    return name;
}

// "梁底距台帽顶不足支座及垫石所需的10cm", "梁底距垫石顶不足支座所需的10cm": the short girders'
// base as the head of the message names it.
CString ShortOfRoom(const BearingRoom& r) {
    const bool pedestal = std::any_of(r.beams.begin(), r.beams.end(),
                                      [](const BeamRoom& b) { return b.Short() && b.onPedestal; });
    CString text;
    text.Format("梁底距%s顶不足%s所需的%scm", pedestal ? "垫石" : CapName(r), pedestal ? "支座" : "支座及垫石",
                static_cast<const char*>(FigureText(kLeastBearingRoom, 0.1)));
    return text;
}

// The girder's room with the cap sloped `gradient` %.
double RoomAt(const BearingRoom& r, const BeamRoom& b, double gradient) {
    double room = 1e300;
    for (const BeamRoom::Bearing& at : b.bearings) room = std::min(room, at.height - at.x * gradient * 0.01);
    return r.pedestalRoom ? std::min(room, *r.pedestalRoom) : room;
}

// How far (cm, to 0.1 up) the cap must come down for every girder of the rooms to keep its room
// with the cap sloped `gradient` %; 0 where none needs it.
double Lowering(const std::vector<const BearingRoom*>& rooms, double gradient) {
    double least = 1e300;
    for (const BearingRoom* r : rooms)
        for (const BeamRoom& b : r->beams) least = std::min(least, RoomAt(*r, b, gradient));
    const double lower = FigureAtLeast(kLeastBearingRoom - least);
    return lower > 0 ? lower : 0;
}

// The slope (%) of the line the bearings of every girder lie on, rounded to 0.01 %, where they lie
// on one (and not all at one point).
std::optional<double> OneLineSlope(const BearingRoom& r) {
    std::vector<BeamRoom::Bearing> all;
    for (const BeamRoom& b : r.beams) all.insert(all.end(), b.bearings.begin(), b.bearings.end());
    if (all.size() < 2) return std::nullopt;
    const auto [first, last] = std::minmax_element(
        all.begin(), all.end(), [](const BeamRoom::Bearing& a, const BeamRoom::Bearing& b) { return a.x < b.x; });
    if (!(last->x - first->x > 0)) return std::nullopt;
    const double k = (last->height - first->height) / (last->x - first->x);
    for (const BeamRoom::Bearing& at : all)
        if (std::fabs(first->height + k * (at.x - first->x) - at.height) >= 0.05) return std::nullopt;
    return std::round(k * 100 / 0.01) * 0.01;
}

// Of the row's own slope, the slopes the rooms would take alone and a level cap, the first that
// needs the least lowering for all the rooms; every room takes it.
void MendTogether(const std::vector<BearingRoom*>& rooms) {
    std::vector<const BearingRoom*> all(rooms.begin(), rooms.end());
    std::vector<double> slopes{rooms.front()->gradient};
    for (const BearingRoom* r : rooms)
        if (const std::optional<double> slope = OneLineSlope(*r)) slopes.push_back(*slope);
    slopes.push_back(0);
    double best = slopes.front(), lower = Lowering(all, best);
    for (const double slope : slopes)
        if (const double l = Lowering(all, slope); l < lower - 1e-9) best = slope, lower = l;
    for (BearingRoom* r : rooms) {
        r->suggestedGradient = best;
        r->suggestedDeckToCapTop = r->deckToCapTop + lower;
    }
}

// The mend, by the columns a designer types into ("PierAbutGradient由2改为0（…），DeckToCapTop由170加大到
// 179.6（…）").
CString Mend(const BearingRoom& r) {
    CString mend;
    if (FigureText(r.suggestedGradient, 0.01) != FigureText(r.gradient, 0.01)) {
        mend.Format("PierAbutGradient由%s改为%s（%s）",
                    static_cast<const char*>(FigureText(r.gradient, 0.01)),
                    static_cast<const char*>(FigureText(r.suggestedGradient, 0.01)),
                    r.suggestedGradient == 0 ? "双向横坡下帽顶水平" : "帽顶顺桥面单向横坡");
    }
    if (r.suggestedDeckToCapTop > r.deckToCapTop) {
        CString lower;
        lower.Format("DeckToCapTop由%s加大到%s（帽顶降低%scm）",
                     static_cast<const char*>(FigureText(r.deckToCapTop, 0.1)),
                     static_cast<const char*>(FigureText(r.suggestedDeckToCapTop, 0.1)),
                     static_cast<const char*>(FigureText(r.suggestedDeckToCapTop - r.deckToCapTop, 0.1)));
        if (!mend.IsEmpty()) mend += "，";
        mend += lower;
    }
    return mend;
}

// "左起第5片梁（中线右侧480cm）只有5.6cm。请将[下构布置信息表]中3号桥台的PierAbutGradient由0改为-3（…）。"
CString ShortGirdersAndMend(const BearingRoom& r) {
    CString said;
    bool first = true;
    for (const BeamRoom& b : r.beams) {
        if (!b.Short()) continue;
        if (!first) said += "，";
        said += BeamName(b) + "只有" + FigureText(b.room, 0.1) + "cm";
        first = false;
    }
    CString mend;
    mend.Format("。请将[下构布置信息表]中%d号%s的", r.pier, r.abutment ? "桥台" : "桥墩");
    return said + mend + Mend(r) + "。";
}

}  // namespace

bool BeamRoom::Short() const { return std::round(room * 10) / 10 < kLeastBearingRoom - 1e-9; }

bool BearingRoom::Short() const {
    return std::any_of(beams.begin(), beams.end(), [](const BeamRoom& b) { return b.Short(); });
}

BearingRoom MeasureBearingRoom(const std::vector<SectionSoffit>& soffits, AcGePoint3d capTop,
                               const PierPlacement& placement, int side, double m,
                               std::optional<double> pedestalRoom) {
    BearingRoom r;
    r.pier = placement.PierNumber;
    r.abutment = placement.BentCapType.Find("台帽") >= 0;
    r.side = side;
    r.deckToCapTop = r.suggestedDeckToCapTop = placement.DeckToCapTop;
    r.gradient = r.suggestedGradient = placement.Gradient;
    r.pedestalRoom = pedestalRoom;
    if (soffits.empty() || !(m > 0)) return r;
    std::vector<SectionSoffit> sorted = soffits;
    std::sort(sorted.begin(), sorted.end(), [](const SectionSoffit& a, const SectionSoffit& b) { return a.left < b.left; });
    for (const SectionSoffit& s : sorted) {
        BeamRoom b;
        b.beam = static_cast<int>(r.beams.size()) + 1;
        b.offset = ((s.left + s.right) / 2 - capTop.x) / m;
        b.box = s.box;
        const auto at = [&](double x, double y) { return BeamRoom::Bearing{(x - capTop.x) / m, (y - capTop.y) / m}; };
        if (s.box)
            b.bearings = {at(s.left, s.y), at(s.right, s.rightY)};
        else
            b.bearings = {at((s.left + s.right) / 2, s.y)};
        b.room = RoomAt(r, b, r.gradient);
        b.onPedestal = pedestalRoom && b.room >= *pedestalRoom - 1e-9;
        r.beams.push_back(b);
    }
    if (r.Short()) MendTogether({&r});
    return r;
}

void MendSharedRows(std::vector<BearingRoom>* rooms) {
    std::vector<bool> done(rooms->size());
    for (size_t i = 0; i < rooms->size(); ++i) {
        if (done[i]) continue;
        std::vector<BearingRoom*> row;
        bool short_ = false;
        for (size_t j = i; j < rooms->size(); ++j) {
            BearingRoom& r = (*rooms)[j];
            if (r.project != (*rooms)[i].project || r.pier != (*rooms)[i].pier) continue;
            done[j] = true;
            row.push_back(&r);
            short_ = short_ || r.Short();
        }
        if (short_ && row.size() > 1) MendTogether(row);
    }
}

CString SupportRoomLine(const BearingRoom& r) {
    CString head;
    if (r.span > 0)
        head.Format("%s上第%d孔的%s", static_cast<const char*>(MemberName(r)), r.span, static_cast<const char*>(r.girder));
    else
        head = MemberName(r);
    return head + "：" + ShortOfRoom(r) + "：" + ShortGirdersAndMend(r);
}

void SayBearingRoom(const std::vector<BearingRoom>& rooms, const CString& title, bool onTerminal) {
    if (!onTerminal) return;
    for (const BearingRoom& r : rooms) {
        if (!r.Short()) continue;
        CString said;
        said.Format("\n横断面%s：%s上的%s：", static_cast<const char*>(title), static_cast<const char*>(MemberName(r)),
                    static_cast<const char*>(ShortOfRoom(r)));
        acutPrintf("%s", static_cast<const char*>(said + ShortGirdersAndMend(r)));
    }
}
