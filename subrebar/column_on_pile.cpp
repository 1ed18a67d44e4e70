#include "subrebar/column_on_pile.h"

#include <algorithm>
#include <cmath>

#include "platform/ge/short_pi.h"
#include "rebar/bar_sheet.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "rebarsheet/rebar_view_marks.h"
#include "substructure/member_rows.h"
#include "substructure/placement_rows.h"
#include "rebarsheet/bar_room.h"
#include "subrebar/pile_rebar.h"
#include "subrebar/rebar_layout_rows.h"
#include "subrebar/rect_column_rebar.h"

namespace {

std::optional<Refusal> RefusalBeforeCrossing(const ColumnOnPile& m);

// The crank of the pile's bars from their circle below the head in to the one over it.
constexpr double kCrankSlope = 6;  // rise per unit of run

// Outer diameter, cm.
double OuterOf(double diameter, int grade) { return 0.1 * RebarSpecOfGrade(diameter, grade).outerDiameter; }

std::string Bracketed(const char* table) { return "[" + std::string(table) + "]"; }

// What the column's rebar row gives of the pier's column, the body's type saying which table.
ColumnCage ReadColumnCage(CDaoDatabase* db, const std::string& body, int pier) {
    ColumnCage cage;
    if (body == "圆形截面柱式墩身") {
        cage.table = CircularColumnRebarRecord::kTable;
        CircularColumnRebarRecord c;
        if (!ReadFirstRow(db, c, RowQuery::Where(CircularColumnRebarRecord::kTable, "PierNo", pier))) return cage;
        cage.ring = c.MainBarCount;
        cage.across = c.ColumnDiameter;
        cage.nearest = c.ColumnDiameter / 2 - c.MainBarCover;
        cage.outer = OuterOf(c.MainBarDiameter, c.MainBarGrade);
        cage.diameter = 0.1 * c.MainBarDiameter;
        cage.reach = kFlareHeight;
        cage.flare = std::tan(c.BottomFlareAngle * ge::kDegToRad);
    } else if (body == "矩形截面柱式墩身") {
        cage.table = RectColumnRebarRecord::kTable;
        RectColumnRebarRecord c;
        if (!ReadFirstRow(db, c, RowQuery::Where(RectColumnRebarRecord::kTable, "PierNo", pier))) return cage;
        // The cage's bars stand on a rectangle k1 s1 by k2 s2: the faces nearer the axis hold them
        // (N1 on the width faces, N2 on the depth faces; both on a square cage's).
        const double across = c.WidthBarIntervals * c.WidthBarSpacing, deep = c.DepthBarIntervals * c.DepthBarSpacing;
        for (int i = 0; i <= c.WidthBarIntervals; ++i)
            for (double y : {-deep / 2, deep / 2}) cage.bars.emplace_back(-across / 2 + i * c.WidthBarSpacing, y);
        for (int j = 1; j < c.DepthBarIntervals; ++j)
            for (double x : {-across / 2, across / 2}) cage.bars.emplace_back(x, -deep / 2 + j * c.DepthBarSpacing);
        const RectColumnOuterDiameters od = RectColumnOuterDiametersOf(c);
        cage.nearest = std::min(across, deep) / 2;
        cage.outer = 0.1 * (deep < across ? od.od1 : across < deep ? od.od2 : std::max(od.od1, od.od2));
        cage.diameter = 0.1 * (deep < across   ? c.MainBarDiameter
                               : across < deep ? c.SideBarDiameter
                                               : std::max(c.MainBarDiameter, c.SideBarDiameter));
        cage.reach = c.BottomAnchorage;
    }
    return cage;
}

}  // namespace

double ColumnOnPile::BarsOuterFace() const {
    double farthest = 0;
    for (const AcGePoint2d& at : bars) farthest = std::max(farthest, std::hypot(at.x, at.y));
    // Leaning out, a bar stands farthest at its foot; leaning in, at the pile head.
    return farthest + std::max(0.0, flare * reach) + outer / 2;
}

double PileStiffenerRing(const PileRebarRecord& p) {
    return p.D / 2 - p.Cover - OuterOf(p.MainDiameter, p.MainGrade) - OuterOf(p.StiffenerDiameter, p.StiffenerGrade) / 2;
}

namespace {

// The two rings of bars where the crank carries the pile's past the column's.
PileColumnCages CagesOf(const ColumnOnPile& m) {
    PileColumnCages cages;
    cages.count = m.pileBars;
    cages.top = m.top;
    cages.axis = m.pileAxis;
    cages.rise = m.rise;
    cages.outer = m.pileOuter;
    cages.column = m.bars;
    cages.reach = m.reach;
    cages.flare = m.flare;
    cages.columnOuter = m.outer;
    return cages;
}

// The two as they meet, without the counts that would pass; the turn that leaves the most room
// between the rings searched only where `turned`.
ColumnOnPile MeetingOf(const PileRebarRecord& pile, double width, const char* columnTable, const ColumnCage& cage,
                       bool turned = true) {
    ColumnOnPile m;
    m.pier = pile.PierNo;
    m.pileD = pile.D;
    m.pileBars = pile.MainCount;
    m.pileOuter = OuterOf(pile.MainDiameter, pile.MainGrade);
    m.pileDiameter = 0.1 * pile.MainDiameter;
    m.pileAxis = pile.D / 2 - pile.Cover - m.pileOuter / 2;
    m.top = m.pileAxis;
    m.spiralInner = pile.D / 2 - pile.Cover;
    m.spiralDiameter = 0.1 * pile.SpiralDiameter;
    m.hoopOuter = OuterOf(pile.AnchorHoopDiameter, pile.AnchorHoopGrade);
    m.stiffenerRing = PileStiffenerRing(pile);
    m.stiffenerOuter = OuterOf(pile.StiffenerDiameter, pile.StiffenerGrade);
    m.stiffenerDiameter = 0.1 * pile.StiffenerDiameter;
    if (!(width > 0)) return m;
    m.width = width;
    m.columnTables = Bracketed(columnTable);
    int ring = cage.ring;
    if (ring > 0 || !cage.bars.empty()) {
        m.columnTables += "、" + Bracketed(cage.table);
        if (ring > 0) m.columnRebarTable = cage.table;
        m.outer = cage.outer;
        m.diameter = cage.diameter;
        // The bars inside the column's face as its own table gives it, where the rebar row gives a
        // wider column.
        m.nearest = std::min(cage.nearest, width / 2 - cage.outer / 2);
        m.bars = cage.bars;
        m.reach = cage.reach > 0 ? cage.reach : kFlareHeight;
        m.flare = cage.flare;
        if (ring > 0) {
            m.round = true;
            m.cover = cage.across / 2 - cage.nearest;
            m.flareAngle = std::atan(cage.flare) / ge::kDegToRad;
        }
    } else {
        // As many bars as the pile's, of its size, at its cover from the column's face.
        ring = pile.MainCount;
        m.outer = m.pileOuter;
        m.diameter = m.pileDiameter;
        m.nearest = width / 2 - pile.Cover - m.pileOuter / 2;
        m.reach = kFlareHeight;
        m.round = std::string(columnTable) == CircularColumnBodyRow::kTable;
        m.cover = pile.Cover;
        CString said;
        said.Format("%d号墩台：%s中没有该墩，立于桩顶的立柱主筋按桩基主筋的直径和保护层计。", m.pier, cage.table);
        m.said = static_cast<LPCTSTR>(said);
    }
    for (int j = 0; j < ring; ++j)
        m.bars.emplace_back(m.nearest * std::cos(2 * ge::kPiShort * j / ring),
                            m.nearest * std::sin(2 * ge::kPiShort * j / ring));
    // The pile's bars a hoop's width inside the column's bars, cranked in to there where that is
    // narrower than their own circle.
    m.top = std::min(m.pileAxis, m.nearest - m.outer / 2 - m.hoopOuter - m.pileOuter / 2);
    m.rise = kCrankSlope * m.Run();

    m.crossing = turned ? CrossingOf(CagesOf(m)) : CrossingBand(CagesOf(m));

    // The first stiffening hoop at the crank's foot, clear of the column's bars reaching down to it
    // by a bar's room; else set below their ends by that room.
    m.firstHoop = m.rise;
    if (m.rise < m.reach && !m.bars.empty()) {
        double least = 1e300;
        for (const AcGePoint2d& at : m.bars) {
            const double r = std::hypot(at.x, at.y) + m.flare * m.rise;
            const double clear = std::fabs(r - m.stiffenerRing) - (m.stiffenerOuter + m.outer) / 2;
            if (clear < least) least = clear, m.hoopBarRadius = r;
        }
        const double room = BarRoomNeeded(m.stiffenerDiameter, m.diameter);
        if (least < room - 1e-9) {
            m.hoopMoved = true;
            m.hoopClear = least;
            m.firstHoop = std::ceil((m.reach + m.stiffenerOuter / 2 + room) / 10 - 1e-9) * 10;
        }
    }
    return m;
}

// The room the pile's bars and the column's need where they pass.
double CrossingRoom(const ColumnOnPile& m) { return BarRoomNeeded(m.pileDiameter, m.diameter) - 1e-9; }

// Whether the crank carries the pile's bars past the column's bars with less than a bar's room.
bool RingsClash(const ColumnOnPile& m) {
    return m.Standing() && m.crossing.meets && m.crossing.clear < CrossingRoom(m);
}

// Whether the two meet as the sheets draw them (ColumnOnPileRefusal), the turn searched only as far
// as it must.
bool Meets(const PileRebarRecord& pile, double width, const char* columnTable, const ColumnCage& cage) {
    const ColumnOnPile m = MeetingOf(pile, width, columnTable, cage, false);
    return !RefusalBeforeCrossing(m) && CagesPassClear(CagesOf(m), CrossingRoom(m));
}

// A ring of `count` bars of the nominal and outer diameters (cm) round a member `across` wide, on a
// circle `axis` from its axis: as many as stand side by side round the member, a bar's room apart.
bool RingStands(int count, double across, double axis, double diameter, double outer) {
    return count >= 1 && count * diameter <= ge::kPiShort * across &&
           RingClear(count, axis, outer) >= BarRoomNeeded(diameter, diameter) - 1e-9;
}

// Whether the pile's bars, `count` of them, pass the column's as the sheets draw them: their ring in
// the pile and inside the column's bars, then the two where they meet.
bool PileCountPasses(const PileRebarRecord& pile, int count, double width, const char* columnTable,
                     const ColumnCage& cage, const ColumnOnPile& as) {
    if (count < 2 || !RingStands(count, pile.D, as.pileAxis, as.pileDiameter, as.pileOuter)) return false;
    // Inside the column's bars: the circle over the head does not change with the count.
    if (!(count * as.pileOuter <= 2 * ge::kPiShort * as.top) ||
        !(RingClear(count, as.top, as.pileOuter) >= as.pileDiameter - 1e-9))
        return false;
    PileRebarRecord other = pile;
    other.MainCount = count;
    return Meets(other, width, columnTable, cage);
}

// Whether a round column's bars, `count` of them, stand round it and pass the pile's.
bool ColumnCountPasses(const PileRebarRecord& pile, int count, double width, const char* columnTable,
                       const ColumnCage& cage) {
    if (!RingStands(count, cage.across, cage.nearest, cage.diameter, cage.outer)) return false;
    ColumnCage other = cage;
    other.ring = count;
    return Meets(pile, width, columnTable, other);
}

}  // namespace

int LeastMainBars(MainBarMember member, double across, double diameter) {
    if (member == MainBarMember::kPile) return kFewestPileMainBars;
    constexpr int kFewestColumnBars = 6;
    constexpr double kLeastColumnRatio = 0.005;
    if (!(across > 0) || !(diameter > 0)) return kFewestColumnBars;
    const double forRatio = kLeastColumnRatio * (across / diameter) * (across / diameter);
    return std::max(kFewestColumnBars, static_cast<int>(std::ceil(forRatio - 1e-9)));
}

ColumnOnPile ColumnOnPileOf(const PileRebarRecord& pile, double width, const char* columnTable,
                            const ColumnCage& cage) {
    ColumnOnPile m = MeetingOf(pile, width, columnTable, cage);
    if (!RingsClash(m)) return m;
    // From the fewest main bars a member of its kind is given up to as many as stand side by side
    // round the member; a count both share is one each may have.
    const int leastPile = m.leastPileBars = LeastMainBars(MainBarMember::kPile, pile.D, m.pileDiameter);
    const int mostPile = static_cast<int>(ge::kPiShort * pile.D / m.pileDiameter);
    for (int n = leastPile; n <= mostPile; ++n)
        if (n != pile.MainCount && PileCountPasses(pile, n, width, columnTable, cage, m)) m.pileCountsClear.push_back(n);
    if (cage.ring > 0) {
        const int leastColumn = m.leastColumnBars = LeastMainBars(MainBarMember::kRoundColumn, cage.across, cage.diameter);
        const int mostColumn = static_cast<int>(ge::kPiShort * cage.across / cage.diameter);
        for (int n = leastColumn; n <= mostColumn; ++n)
            if (n != cage.ring && ColumnCountPasses(pile, n, width, columnTable, cage))
                m.columnCountsClear.push_back(n);
        if (m.pileCountsClear.empty() && m.columnCountsClear.empty())
            for (int n = std::max(leastPile, leastColumn); n <= std::min(mostPile, mostColumn); ++n) {
                ColumnCage other = cage;
                other.ring = n;
                if (RingStands(n, cage.across, cage.nearest, cage.diameter, cage.outer) &&
                    PileCountPasses(pile, n, width, columnTable, other, m))
                    m.sharedCountsClear.push_back(n);
            }
    }
    return m;
}

CString MovedHoopNote(const ColumnOnPile& m) {
    if (!m.Standing() || !m.hoopMoved) return "";
    CString note;
    note.Format("%d号墩台：桩基第一道加劲箍筋（中心距桩轴%.1fcm）设于桩顶以下%.0fcm，在立柱伸入桩内%.0fcm的%d根主筋（中心距桩轴%.1fcm）"
                "以下；设于主筋弯折以下（桩顶以下%.1fcm）则与之净距仅%.1fcm%s。",
                m.pier, m.stiffenerRing, m.firstHoop, m.reach, static_cast<int>(m.bars.size()), m.hoopBarRadius, m.rise,
                m.hoopClear, m.hoopClear < 0 ? "（两筋相交）" : "");
    return note;
}

double PileHeadColumnWidth(CDaoDatabase* db, int pier) {
    SubstructureRow row;
    if (!ReadFirstRow(db, row, SubstructureRowOf(pier))) return 0;
    // A cap over the piles (承台, 桩帽) takes their bars; a tie beam (系梁) or nothing leaves the
    // column standing on the pile.
    const std::string connect = static_cast<LPCTSTR>(row.ConnectType), body = static_cast<LPCTSTR>(row.BodyType);
    if (connect.find("承台") != std::string::npos || connect.find("桩帽") != std::string::npos) return 0;
    if (body == "圆形截面柱式墩身") {
        CircularColumnBodyRow column;
        if (ReadFirstRow(db, column, RowQuery::Where(CircularColumnBodyRow::kTable, "PierAbutmentNum", pier)))
            return column.D > 0 ? column.D : 0;
    } else if (body == "矩形截面柱式墩身") {
        // A round pile's bars in a rectangular column: inside the circle its narrower side holds.
        RectColumnBodyRow column;
        if (ReadFirstRow(db, column, RowQuery::Where(RectColumnBodyRow::kTable, "PierAbutmentNum", pier)))
            return std::min(column.A, column.B) > 0 ? std::min(column.A, column.B) : 0;
    }
    return 0;
}

ColumnOnPile ReadColumnOnPile(CDaoDatabase* db, const PileRebarRecord& pile) {
    const double width = PileHeadColumnWidth(db, pile.PierNo);
    if (!(width > 0)) return ColumnOnPileOf(pile, 0, "", {});
    SubstructureRow row;
    ReadFirstRow(db, row, SubstructureRowOf(pile.PierNo));
    const std::string body = static_cast<LPCTSTR>(row.BodyType);
    return ColumnOnPileOf(pile, width, body == "矩形截面柱式墩身" ? RectColumnBodyRow::kTable : CircularColumnBodyRow::kTable,
                          ReadColumnCage(db, body, pile.PierNo));
}

ColumnOnPile ReadColumnOnPile(CDaoDatabase* db, int pier) {
    PileRebarRecord pile;
    if (!ReadFirstRow(db, pile, RowQuery::Where(PileRebarRecord::kTable, "墩台号", pier)) || !(pile.D > 0)) return {};
    return ReadColumnOnPile(db, pile);
}

namespace {

// Counts as a message lists them: runs of three or more as "2～9", the last after "或": "2～9、13或26".
std::string CountsText(const std::vector<int>& counts) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < counts.size();) {
        std::size_t j = i;
        while (j + 1 < counts.size() && counts[j + 1] == counts[j] + 1) ++j;
        if (j - i >= 2) {
            items.push_back(std::to_string(counts[i]) + "～" + std::to_string(counts[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k) items.push_back(std::to_string(counts[k]));
        }
        i = j + 1;
    }
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? "或" : "、") + items[i];
    return text;
}

// What a designer changes where the rings cannot pass each other: the counts that pass, each count
// alone or both alike. A larger pile changes nothing: its bars go up into the column whatever its
// size.
std::string CountsThatPass(const ColumnOnPile& m) {
    const std::string pileCount = "桩基主筋根数（" + Bracketed(PileRebarRecord::kTable) + "的主筋根数，" +
                                  std::to_string(m.pileBars) + "）";
    const std::string columnCount = "立柱主筋根数（" + Bracketed(m.columnRebarTable.c_str()) +
                                    "的MainBarCount（主筋根数），" + std::to_string(m.bars.size()) + "）";
    std::vector<std::string> ways;
    if (!m.pileCountsClear.empty()) ways.push_back("将" + pileCount + "改为" + CountsText(m.pileCountsClear));
    if (!m.columnCountsClear.empty()) ways.push_back("将" + columnCount + "改为" + CountsText(m.columnCountsClear));
    if (!m.sharedCountsClear.empty())
        ways.push_back("将" + pileCount + "与" + columnCount + "同改为" + CountsText(m.sharedCountsClear));
    // No count each may have passes: the bars' size is what is left to change.
    const std::string leastPile = "不少于" + std::to_string(m.leastPileBars) + "根";
    if (ways.empty()) {
        const std::string column = m.leastColumnBars > 0 ? "、立柱主筋根数不少于" + std::to_string(m.leastColumnBars) +
                                                               "根（主筋配筋率不小于0.5%）"
                                                         : "";
        return "桩基主筋根数" + leastPile + column + "时无论多少根都不能相错穿过，请减小桩基或立柱的主筋直径。";
    }
    std::string change = "请";
    // Only the column's count left: the pile's counts are said not to serve.
    if (m.pileCountsClear.empty() && m.sharedCountsClear.empty())
        change = "桩基主筋根数改为" + leastPile + "的任何根数都不能相错穿过，请";
    for (std::size_t i = 0; i < ways.size(); ++i) change += (i == 0 ? "" : "，或") + ways[i];
    return change + "，两圈方可相错穿过。";
}

// Why the two cannot meet before the pile's bars pass the column's: the column wider than the pile
// or its bars past the pile's face, in the spiral or too close; the pile's bars too many or too close
// round their circle in the column.
std::optional<Refusal> RefusalBeforeCrossing(const ColumnOnPile& m) {
    if (!m.Standing()) return std::nullopt;
    const std::string member = static_cast<LPCTSTR>(RebarMemberLabel(m.pier));
    const std::string pileTable = Bracketed(PileRebarRecord::kTable);
    const char* column = m.columnTables.c_str();
    const double face = m.BarsOuterFace();
    CString message;
    // The column's bars in the pile: inside its spiral by a bar's room, the column no wider than the
    // pile. Said with what each field would have to be: a wider pile, a narrower column, its bars
    // further in or leaning out less (where they lean out at all).
    const double room = BarRoomNeeded(m.diameter, m.spiralDiameter), limit = m.spiralInner - room;
    const bool wider = m.width > m.pileD + 1e-6;
    if (wider || face > limit + 1e-9) {
        const double in = face - limit;  // how far the bars must come in
        const double pileCover = m.pileD / 2 - m.spiralInner;
        std::vector<std::string> ways;
        ways.push_back("将桩径（" + pileTable + "的桩径）加大到不小于" +
                       std::string(TableSizeText(FigureAtLeast(std::max(m.width, 2 * (face + room + pileCover)), false))));
        if (m.round) {
            const double across = std::min(m.pileD, m.width - 2 * std::max(in, 0.0));
            if (across > 0)
                ways.push_back("将立柱直径（" + std::string(column) + "的立柱直径）减小到不大于" +
                               std::string(TableSizeText(FigureAtMost(across, false))));
            if (!wider && !m.columnRebarTable.empty())
                ways.push_back("将立柱主筋保护层厚度（" + Bracketed(m.columnRebarTable.c_str()) + "的MainBarCover）加大到不小于" +
                               std::string(TableSizeText(FigureAtLeast(m.cover + in, false))));
            const double lean = m.flare - in / m.reach;
            if (!wider && m.flare > 0 && lean >= 0)
                ways.push_back("将其主筋伸入桩内的扩散角（" + Bracketed(m.columnRebarTable.c_str()) + "的BottomFlareAngle，" +
                               std::string(FigureText(m.flareAngle)) + "°）减小到不大于" +
                               std::string(FigureText(std::floor(std::atan(lean) / ge::kDegToRad * 10 + 1e-9) / 10)) + "°");
        }
        std::string change = "请";
        for (std::size_t i = 0; i < ways.size(); ++i) change += (i ? "，或" : "") + ways[i];
        message.Format("数据错误：%d号墩台的立柱（%s）宽%.1fcm，直接立于桩径%.1fcm的桩（%s）顶，%s其主筋伸入桩内%.0fcm，"
                       "外缘距桩轴%.1fcm，桩螺旋筋内缘距桩轴%.1fcm，两者之间须留出一个钢筋直径%.1fcm（主筋外缘距桩轴不大于%.1fcm），"
                       "不能绘图。%s，使立柱主筋在桩的螺旋筋以内。",
                       m.pier, column, m.width, m.pileD, pileTable.c_str(), wider ? "宽于桩身，" : "", m.reach, face,
                       m.spiralInner, room, limit, change.c_str());
        return Refusal(message);
    }
    CString what;
    what.Format("的立柱（%s，宽%.1fcm）伸入桩（%s）内的%d根主筋（外径%.1fmm）相邻两根之间", column, m.width,
                pileTable.c_str(), static_cast<int>(m.bars.size()), 10 * m.outer);
    if (std::optional<Refusal> refusal =
            BarRoomRefusal(member, static_cast<LPCTSTR>(what), LeastClear(m.bars, m.outer), m.diameter, m.diameter))
        return refusal;
    // The pile's bars in the column: round their circle there, apart by a bar's room, and apart from
    // the column's bars where the crank carries them past.
    const double inner = m.nearest - m.outer / 2;
    if (!(m.pileBars * m.pileOuter <= 2 * ge::kPiShort * m.top)) {
        message.Format("数据错误：%d号墩台的立柱（%s）直接立于桩顶，其宽%.1fcm，主筋内侧距柱轴%.1fcm，其内放不下"
                       "%s的%d根桩基主筋（外径%.1fmm）和其外的锚固箍筋（外径%.1fmm），不能绘图。请减少桩基主筋根数或减小其直径，或加大立柱直径。",
                       m.pier, column, m.width, inner, pileTable.c_str(), m.pileBars, 10 * m.pileOuter,
                       10 * m.hoopOuter);
        return Refusal(message);
    }
    what.Format("的%d根桩基主筋（%s，主筋直径%.0fmm，外径%.1fmm）伸入立柱（%s，宽%.1fcm），立于其主筋（内侧距柱轴%.1fcm）"
                "和锚固箍筋（外径%.1fmm）以内距柱轴%.1fcm的圆周上，相邻两根之间",
                m.pileBars, pileTable.c_str(), 10 * m.pileDiameter, 10 * m.pileOuter, column, m.width, inner,
                10 * m.hoopOuter, m.top);
    return BarRoomRefusal(member, static_cast<LPCTSTR>(what), RingClear(m.pileBars, m.top, m.pileOuter), m.pileDiameter,
                          m.pileDiameter);
}

}  // namespace

std::optional<Refusal> ColumnOnPileRefusal(const ColumnOnPile& m) {
    if (std::optional<Refusal> before = RefusalBeforeCrossing(m); before || !m.crossing.meets) return before;
    const std::string member = static_cast<LPCTSTR>(RebarMemberLabel(m.pier));
    const std::string pileTable = Bracketed(PileRebarRecord::kTable);
    CString what;
    what.Format("的桩基主筋（%s，%d根，外径%.1fmm）在桩顶以下%.1f～%.1fcm处须从立柱（%s）伸入桩内的%d根主筋（外径%.1fmm）"
                "之间穿过，两圈钢筋无论怎样相错",
                pileTable.c_str(), m.pileBars, 10 * m.pileOuter, m.crossing.from, m.crossing.to, m.columnTables.c_str(),
                static_cast<int>(m.bars.size()), 10 * m.outer);
    return BarRoomRefusal(member, static_cast<LPCTSTR>(what), m.crossing.clear, m.pileDiameter, m.diameter,
                          CountsThatPass(m).c_str());
}
