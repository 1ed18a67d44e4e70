// Whether a box girder's tendons stand in its concrete, and the refusal that says where they do not.
#include "boxrebar/tendon_room.h"

#include <algorithm>
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/section_shape.h"
#include "boxrebar/tendon_profile.h"
#include "draw/number_text.h"
#include "superstructure/box_girder_kinds.h"

namespace {

constexpr double kRoomStep = 10;        // cm between the places a tendon is checked at along the girder
constexpr double kAnchorTolerance = 0.5;  // cm an anchor may stand beyond its end face: the tables' rounding
constexpr double kReach = 1000;           // cm a row's value is searched over for the change that mends it

// A place a tendon's duct stands at: x along the girder (cm from its start, as the sheet places the
// tendon), its height and its offset (left positive) there, and the section whose concrete holds it:
// with its cells at a section the sheet draws, its outer faces alone between them.
struct Place {
    double x = 0, height = 0, offset = 0;
    std::size_t section = 0;
    bool drawn = false;
};

struct Miss {
    Place place;
    DuctBreach breach;
};

enum class Table { Vertical, Horizontal };

// A row of a bend table a miss is laid to: the row nearest to it along the girder.
struct RowKey {
    Table table = Table::Vertical;
    std::size_t row = 0;
    bool operator==(const RowKey&) const = default;
};

std::size_t NearestSection(const std::vector<BoxTendonSection>& sections, double x) {
    std::size_t nearest = 0;
    for (std::size_t s = 1; s < sections.size(); ++s)
        if (std::fabs(x - sections[s].station) < std::fabs(x - sections[nearest].station)) nearest = s;
    return nearest;
}

// The tendon placed as the sheet places it (carried onto the support lines) and checked at every
// section it passes and every kRoomStep between its anchors.
std::vector<Miss> MissesOf(const BoxTendonRoomFacts& f, const BoxTendonRows& rows) {
    std::vector<Miss> misses;
    if (f.sections.empty()) return misses;
    TendonRecord placed;
    placed.Vertical = rows.vertical;
    placed.Horizontal = rows.horizontal;
    PlaceTendonOnSupportLines(placed, f.originX, f.supports, f.axisOffset);
    const AcGePoint3d origin(0, 0, 0);
    const TendonViewProfile elevation(placed.Vertical, f.originX, f.originY, origin);
    const TendonViewProfile plan(placed.Horizontal, f.originX, 0.0, origin);
    if (!elevation.Valid()) return misses;
    // Beyond the plan profile's ends a tendon keeps its nearer end's offset, as its spatial profile does.
    const auto offsetAt = [&](double x) {
        if (plan.Count() == 0) return 0.0;
        const std::optional<double> z = plan.At(std::clamp(x, plan.points.front().x, plan.points.back().x));
        return z ? *z : 0.0;
    };
    const auto check = [&](double x, std::size_t section, bool drawn) {
        const std::optional<double> y = elevation.At(x);
        if (!y) return;
        const Place place{x, *y, offsetAt(x), section, drawn};
        DuctConcrete concrete = f.sections[section].concrete;
        if (!drawn) concrete.voids.clear();
        if (const std::optional<DuctBreach> breach =
                DuctOutOfConcrete(AcGePoint3d(-place.offset, place.height, 0), rows.ductRadius, concrete))
            misses.push_back({place, *breach});
    };
    for (std::size_t s = 0; s < f.sections.size(); ++s) check(f.sections[s].station, s, true);
    const double x0 = elevation.points.front().x, xn = elevation.points.back().x;
    for (double x = x0; x < xn; x += kRoomStep) check(x, NearestSection(f.sections, x), false);
    check(xn, NearestSection(f.sections, xn), false);
    return misses;
}

// The row a miss is laid to: for a duct too high or too low its vertical bend row, for one beside a
// face its horizontal bend row, the one nearest to the place along the girder.
RowKey KeyOf(const BoxTendonRoomFacts& f, const BoxTendonRows& rows, const Miss& miss) {
    const bool height = miss.breach.exit != DuctExit::Beside;
    const std::vector<TendonControlPoint>& points = height ? rows.vertical : rows.horizontal;
    RowKey key{height ? Table::Vertical : Table::Horizontal, 0};
    double best = 1e300;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double d = std::fabs((points[k].X - f.originX) * 100 - miss.place.x);
        if (d < best) best = d, key.row = k;
    }
    return key;
}

// The way the row's value moves the duct back into the concrete: a height down from a face above
// it, up from one below; an offset (left positive, drawn at −x) left from a face on its right.
int DirectionOf(const DuctBreach& breach) {
    switch (breach.exit) {
        case DuctExit::Above: return -1;
        case DuctExit::Below: return 1;
        case DuctExit::Beside: return breach.outward.x > 0 ? 1 : -1;
    }
    return 1;
}

std::vector<TendonControlPoint>& RowsOf(BoxTendonRows& rows, Table table) {
    return table == Table::Vertical ? rows.vertical : rows.horizontal;
}
const std::vector<TendonControlPoint>& RowsOf(const BoxTendonRows& rows, Table table) {
    return table == Table::Vertical ? rows.vertical : rows.horizontal;
}

// The value the row's field takes so that no duct laid to it leaves the concrete, moving the way the
// miss asks.
std::optional<double> Mended(const BoxTendonRoomFacts& f, const BoxTendonRows& rows, const RowKey& key,
                             const DuctBreach& breach) {
    const double from = RowsOf(rows, key.table)[key.row].YorZ;
    return NearestSoundValue(from, DirectionOf(breach), 0.001, kReach * 0.01, [&](double value) {
        BoxTendonRows changed = rows;
        RowsOf(changed, key.table)[key.row].YorZ = value;
        for (const Miss& m : MissesOf(f, changed))
            if (KeyOf(f, changed, m) == key) return false;
        return true;
    });
}

CString TableOf(int number, Table table) {
    CString name;
    name.Format(table == Table::Vertical ? "第%d号钢束竖弯几何参数表" : "第%d号钢束平弯几何参数表", number);
    return name;
}

CString FieldOf(const BoxTendonRows& rows, const RowKey& key) {
    const TendonControlPoint& c = RowsOf(rows, key.table)[key.row];
    CString field;
    field.Format(key.table == Table::Vertical ? "导线点%d的Y坐标" : "导线点%d的Z坐标", c.Number);
    return field;
}

CString PositionOf(const BoxTendonSection& s) {
    CString text;
    text.Format("'%d_%s'", s.span, s.position == 0 ? "跨中" : "支点");
    return text;
}

// The face a duct leaves by, and the row that sizes it: "伸出梁顶3.2cm（[…]中第3跨的BoxHeight（梁高）为
// 150）".
CString FaceOf(const BoxTendonRoomFacts& f, const Miss& miss) {
    const BoxTendonSection& s = f.sections[miss.place.section];
    const DuctBreach& b = miss.breach;
    const CString by = FigureText(b.by) + "cm";
    const CString section = "[" + f.sectionTable + "]中Position为" + PositionOf(s) + "的";
    const CString webs = section + "WebPly（腹板厚）为" + TableSizeText(s.dims.WebPly) +
                         (f.sectionTable.Find("多室") >= 0 ? "、CenterWebPly（中腹板厚）为" + TableSizeText(s.dims.CenterWebPly) : CString());
    if (b.face >= 0) {
        switch (b.exit) {
            case DuctExit::Above:
                return "穿过底板顶面伸入箱室" + by + "（" + section + "BottomDeckPly（底板厚）为" + TableSizeText(s.dims.BottomDeckPly) + "）";
            case DuctExit::Below:
                return "穿过顶板底面伸入箱室" + by + "（" + section + "TopDeckPly（顶板厚）为" + TableSizeText(s.dims.TopDeckPly) + "）";
            case DuctExit::Beside: return "穿过腹板内侧面伸入箱室" + by + "（" + webs + "）";
        }
    }
    double lowest = 1e300, widest = 0;
    for (const AcGePoint3d& p : s.concrete.outline) lowest = std::min(lowest, p.y), widest = std::max(widest, std::fabs(p.x));
    switch (b.exit) {
        case DuctExit::Above: {
            // The deck over the duct, on the face it leaves by: lower than BoxHeight under a crossfall.
            const double x = -miss.place.offset, run = b.to.x - b.from.x;
            const double deck = std::fabs(run) > 1e-9 ? b.from.y + (b.to.y - b.from.y) * (x - b.from.x) / run
                                                      : std::max(b.from.y, b.to.y);
            CString girder;
            girder.Format("伸出梁顶%s（该处梁顶高%s，[%s]中第%d跨的BoxHeight（梁高）为%s）", static_cast<LPCTSTR>(by),
                          static_cast<LPCTSTR>(FigureText(deck)), static_cast<LPCTSTR>(f.girderTable), s.span,
                          static_cast<LPCTSTR>(TableSizeText(s.boxHeight)));
            return girder;
        }
        case DuctExit::Below:
            return (std::min(b.from.y, b.to.y) <= lowest + 0.01 ? "伸出梁底" : "伸出翼缘板底面") + by;
        case DuctExit::Beside:
            if (std::fabs(b.from.x) >= widest - 0.01 && std::fabs(b.to.x) >= widest - 0.01) return "伸出翼缘板端面" + by;
            return "伸出腹板外侧面" + by + "（" + webs + "）";
    }
    return by;
}

CString PlaceOf(const BoxTendonRoomFacts& f, const Place& place) {
    if (place.drawn) {
        const BoxTendonSection& s = f.sections[place.section];
        return BoxSectionName(s.span, s.position) + "处";
    }
    return "距箱梁起点" + FigureText(place.x) + "cm处";
}

// An anchor beyond the girder's end face (its x, along the girder from the start, less than 0 or more
// than the girder's length at the tendon's offset: the tendons are carried onto skewed ends alike).
std::optional<BoxTendonRoomRefusal> AnchorFault(const BoxTendonRoomFacts& f, const BoxTendonRows& t) {
    if (t.vertical.empty()) return std::nullopt;
    for (const bool start : {true, false}) {
        const TendonControlPoint& c = start ? t.vertical.front() : t.vertical.back();
        const double x = (c.X - f.originX) * 100;
        const double beyond = start ? -x : x - f.length;
        if (!(beyond > kAnchorTolerance)) continue;
        const BoxTendonRowChange onTheFace{TableOf(t.number, Table::Vertical), c.Number, "X坐标",
                                           f.originX + (start ? 0 : f.length * 0.01)};
        CString why, change, field;
        why.Format("N%d号钢束的锚点在箱梁%s端面以外%scm（箱梁长%s），孔道伸出混凝土", t.number, start ? "起点" : "终点",
                   static_cast<LPCTSTR>(FigureText(beyond)), static_cast<LPCTSTR>(TableSizeText(f.length)));
        change.Format("请将导线点%d的X坐标改为%s，使锚点在端面上", c.Number,
                      static_cast<LPCTSTR>(TableSizeText(onTheFace.value)));
        field.Format("导线点%d的X坐标", c.Number);
        return BoxTendonRoomRefusal{DuctRefusal(f.girder, onTheFace.table, field, c.X, why, change), {onTheFace}, {}};
    }
    return std::nullopt;
}

// One row to change: the tendon, the row, the miss the refusal says and the value that mends it.
using RowChange = DuctChange<RowKey, Miss>;

CString ChangeOf(const BoxTendonRoomFacts& f, const RowChange& c, bool named) {
    const BoxTendonRows& t = f.tendons[c.member];
    const CString where = named ? CString() : "[" + TableOf(t.number, c.key.table) + "]";
    if (!c.value) return where + FieldOf(t, c.key) + "须修改，使孔道全在混凝土内";
    return where + FieldOf(t, c.key) + "改为" + TableSizeText(*c.value);
}

}  // namespace

BoxTendonRoomFacts BoxTendonRoomFactsOf(const CString& girder, const CString& structureType,
                                        const std::vector<BoxSectionRecord>& spans, int firstSpan, double originX,
                                        double originY, const std::vector<BoxTendonRows>& tendons, double axisOffset) {
    BoxTendonRoomFacts f;
    f.girder = girder;
    const BoxKind* kind = FindBoxKind(structureType);
    f.girderTable = kind ? kind->girderTable : static_cast<const char*>(structureType);
    f.originX = originX;
    f.originY = originY;
    f.tendons = tendons;
    f.axisOffset = axisOffset;
    if (spans.empty()) return f;
    f.sectionTable = spans.front().TransectType + "箱梁横断面信息表";
    f.length = (spans.back().GirderEndStake - spans.front().GirderStartStake) * 100;
    f.supports = GirderSupportLines(spans);
    std::vector<TendonSpan> stations;
    for (const BoxSectionRecord& r : spans) stations.push_back({r.GirderStartStake, r.GirderEndStake, r.DistToBearing});
    const std::vector<double> at = TendonSectionStations(stations);
    for (std::size_t j = 0; j < spans.size(); ++j)
        for (const int position : {-1, 0, 1}) {
            // The sheet draws a support between two spans once, with the span before it.
            if (position == -1 && j > 0) continue;
            const BoxSectionShape shape = BuildBoxSectionShape(spans[j], position, AcGePoint3d(0, 0, 0));
            BoxTendonSection s;
            s.span = firstSpan + static_cast<int>(j);
            s.position = position;
            s.station = at[2 * j + 1 + static_cast<std::size_t>(position)];
            s.concrete.outline = shape.outline;
            for (const SectionCell& cell : shape.cells)
                if (cell.Built()) s.concrete.voids.push_back(cell.outline);
            s.boxHeight = position == 0 ? spans[j].CenterHeight : position < 0 ? spans[j].EndHeightL : spans[j].EndHeightR;
            s.dims = spans[j].Section[position == 0 ? 0 : 1];
            f.sections.push_back(s);
        }
    return f;
}

std::optional<BoxTendonRoomRefusal> BoxTendonRoomFault(const BoxTendonRoomFacts& f) {
    for (const BoxTendonRows& t : f.tendons)
        if (const std::optional<BoxTendonRoomRefusal> anchor = AnchorFault(f, t)) return anchor;
    // Every row some duct leaves the concrete by, in the tendons' order, with the first miss laid to
    // it and the value that mends it. A tendon's plan first: a duct beside a web may stand under a
    // cantilever too, and comes back into the web by its offset, not up into the cantilever; then its
    // heights, the plan's changes made.
    std::vector<RowChange> changes;
    double deepest = 0;  // the girder's depth that would clear every duct over its deck
    bool overTheTop = true;
    for (std::size_t i = 0; i < f.tendons.size(); ++i) {
        BoxTendonRows mended = f.tendons[i];
        for (const bool plan : {true, false})
            for (const Miss& m : MissesOf(f, mended)) {
                const RowKey key = KeyOf(f, mended, m);
                if ((key.table == Table::Horizontal) != plan || RowsOf(mended, key.table).empty()) continue;
                if (m.breach.face < 0 && m.breach.exit == DuctExit::Above)
                    deepest = std::max(deepest, f.sections[m.place.section].boxHeight + m.breach.by);
                else
                    overTheTop = false;
                if (!FirstMissOf(changes, i, key, m)) continue;
                RowChange change{i, key, m, Mended(f, mended, key, m.breach)};
                if (change.value) RowsOf(mended, key.table)[key.row].YorZ = *change.value;
                changes.push_back(change);
            }
    }
    if (changes.empty()) return std::nullopt;

    const RowChange& first = changes.front();
    const BoxTendonRows& t = f.tendons[first.member];
    CString why;
    const Place& at = first.miss.place;
    why.Format("N%d号钢束的孔道（直径%scm）在%s中心高%s、距中线%s，", t.number,
               static_cast<LPCTSTR>(FigureText(2 * t.ductRadius)), static_cast<LPCTSTR>(PlaceOf(f, at)),
               static_cast<LPCTSTR>(FigureText(at.height)), static_cast<LPCTSTR>(FigureText(at.offset)));
    why += FaceOf(f, first.miss);
    std::vector<CString> asked;
    for (const RowChange& c : changes) asked.push_back(ChangeOf(f, c, &c == &first));
    CString change = DuctChangesAsked(asked);
    BoxTendonRoomRefusal refusal;
    for (const RowChange& c : changes) {
        if (!c.value) continue;
        const BoxTendonRows& of = f.tendons[c.member];
        refusal.changes.push_back({TableOf(of.number, c.key.table), RowsOf(of, c.key.table)[c.key.row].Number,
                                   c.key.table == Table::Vertical ? "Y坐标" : "Z坐标", *c.value});
    }
    // Ducts over the deck alone clear it as well in a deeper girder.
    if (overTheTop) {
        refusal.boxHeight = std::ceil(deepest);
        change += "；或将各跨的BoxHeight（梁高）加大到" + TableSizeText(*refusal.boxHeight);
    }
    const TendonControlPoint& row = RowsOf(t, first.key.table)[first.key.row];
    refusal.text = DuctRefusal(f.girder, TableOf(t.number, first.key.table), FieldOf(t, first.key), row.YorZ, why, change);
    return refusal;
}
