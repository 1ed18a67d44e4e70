// Whether a box girder's tendons stand in its concrete, and the refusal that says where they do not.
#include "boxrebar/tendon_room.h"

#include <algorithm>
#include <cmath>

#include "draw/value_search.h"
#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/section_shape.h"
#include "boxrebar/tendon_profile.h"
#include "draw/number_text.h"
#include "project/refusals.h"
#include "superstructure/box_girder_kinds.h"
#include "tendons/tendon_bends.h"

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
    int duct = 0;  // the tendon whose duct it comes too near, 0 none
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

// A tendon as the sheet places it (carried onto the support lines): its profiles in elevation and
// plan, x along the girder from its start.
struct PlacedTendon {
    int number = 0;
    double radius = 0;
    TendonViewProfile elevation, plan;

    PlacedTendon(const BoxTendonRoomFacts& f, const BoxTendonRows& rows) : PlacedTendon(f, rows, Placed(f, rows)) {}

private:
    PlacedTendon(const BoxTendonRoomFacts& f, const BoxTendonRows& rows, const TendonRecord& placed)
        : number(rows.number), radius(rows.ductRadius),
          elevation(placed.Vertical, f.originX, f.originY, AcGePoint3d(0, 0, 0)),
          plan(placed.Horizontal, f.originX, 0.0, AcGePoint3d(0, 0, 0)) {}
    static TendonRecord Placed(const BoxTendonRoomFacts& f, const BoxTendonRows& rows) {
        TendonRecord placed;
        placed.Vertical = rows.vertical;
        placed.Horizontal = rows.horizontal;
        PlaceTendonOnSupportLines(placed, f.originX, f.supports, f.axisOffset);
        return placed;
    }

public:
    // Beyond the plan profile's ends a tendon keeps its nearer end's offset, as its spatial profile does.
    double OffsetAt(double x) const {
        if (plan.Count() == 0) return 0.0;
        const std::optional<double> z = plan.At(std::clamp(x, plan.points.front().x, plan.points.back().x));
        return z ? *z : 0.0;
    }
    // Where its duct's centre stands in a section at x (left of the centre line at −x), if it passes there.
    std::optional<AcGePoint3d> CentreAt(double x) const {
        if (!elevation.Valid() || x < elevation.points.front().x || x > elevation.points.back().x) return std::nullopt;
        const std::optional<double> y = elevation.At(x);
        if (!y) return std::nullopt;
        return AcGePoint3d(-OffsetAt(x), *y, 0);
    }
};

// The concrete a duct stands in at x: the section's there (its cells only at a section the sheet
// draws) with the ducts of the neighbours that pass there as voids; `walls` gets the tendon each void
// is the duct of (0 a cell).
DuctConcrete ConcreteAt(const BoxTendonRoomFacts& f, double x, std::size_t section, bool drawn,
                        const std::vector<PlacedTendon>& neighbours, std::vector<int>* walls = nullptr) {
    DuctConcrete concrete = f.sections[section].concrete;
    if (!drawn) concrete.voids.clear();
    if (walls) walls->assign(concrete.voids.size(), 0);
    for (const PlacedTendon& n : neighbours)
        if (const std::optional<AcGePoint3d> at = n.CentreAt(x)) {
            concrete.voids.push_back(DuctWallOf(*at, n.radius));
            if (walls) walls->push_back(n.number);
        }
    return concrete;
}

std::vector<PlacedTendon> PlacedAll(const BoxTendonRoomFacts& f, const std::vector<BoxTendonRows>& tendons) {
    std::vector<PlacedTendon> placed;
    for (const BoxTendonRows& t : tendons) placed.emplace_back(f, t);
    return placed;
}

// The tendon checked at every section it passes and every kRoomStep between its anchors, against the
// concrete there and the ducts of the tendons before it as they stand (`others`; each pair of ducts is
// the later one's to keep apart).
std::vector<Miss> MissesOf(const BoxTendonRoomFacts& f, const BoxTendonRows& rows,
                           const std::vector<BoxTendonRows>& others) {
    std::vector<Miss> misses;
    if (f.sections.empty()) return misses;
    const PlacedTendon tendon(f, rows);
    if (!tendon.elevation.Valid()) return misses;
    const std::vector<PlacedTendon> neighbours = PlacedAll(f, others);
    const auto check = [&](double x, std::size_t section, bool drawn) {
        const std::optional<AcGePoint3d> centre = tendon.CentreAt(x);
        if (!centre) return;
        const Place place{x, centre->y, -centre->x, section, drawn};
        std::vector<int> walls;
        const DuctConcrete concrete = ConcreteAt(f, x, section, drawn, neighbours, &walls);
        if (std::optional<DuctBreach> breach = DuctOutOfConcrete(*centre, rows.ductRadius, concrete)) {
            const int wall = breach->face >= 0 ? walls[static_cast<std::size_t>(breach->face)] : 0;
            // A duct's wall is no cell: the miss names the tendon.
            if (wall != 0) breach->face = -1;
            misses.push_back({place, *breach, wall});
        }
    };
    for (std::size_t s = 0; s < f.sections.size(); ++s) check(f.sections[s].station, s, true);
    const double x0 = tendon.elevation.points.front().x, xn = tendon.elevation.points.back().x;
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

// Where a duct stands beside a cell at a height: under its floor (the bottom slab), over its ceiling
// (the top slab) or between them (a web).
enum class Band { Below, Between, Above };
Band BandOf(const std::vector<AcGePoint3d>& cell, double height) {
    double low = 1e300, high = -1e300;
    for (const AcGePoint3d& p : cell) low = std::min(low, p.y), high = std::max(high, p.y);
    return height < low ? Band::Below : height > high ? Band::Above : Band::Between;
}

// The value the row's field takes so that no duct laid to it leaves the concrete or its cover, moving
// the way the miss asks; a height never takes a duct that came into a cell from a web into a slab, or
// one from a slab into a web, and no change carries a duct across a face, a cell or a neighbour's
// duct.
std::optional<double> Mended(const BoxTendonRoomFacts& f, const BoxTendonRows& rows, const RowKey& key,
                             const Miss& miss, const std::vector<BoxTendonRows>& others) {
    const DuctBreach& breach = miss.breach;
    const double from = RowsOf(rows, key.table)[key.row].YorZ;
    const std::vector<AcGePoint3d>* cell =
        key.table == Table::Vertical && breach.face >= 0
            ? &f.sections[miss.place.section].concrete.voids[static_cast<std::size_t>(breach.face)]
            : nullptr;
    const std::vector<PlacedTendon> neighbours = PlacedAll(f, others);
    const auto sound = [&](double value) {
        BoxTendonRows changed = rows;
        RowsOf(changed, key.table)[key.row].YorZ = value;
        std::vector<AcGePoint3d> points;
        std::vector<double> radii;
        for (const TendonControlPoint& p : RowsOf(changed, key.table)) points.emplace_back(p.X, p.YorZ, 0), radii.push_back(p.R);
        if (!TendonBendsFit(points, radii)) return false;
        // The duct moved where the miss stood keeps to the concrete it comes into.
        const std::optional<AcGePoint3d> to = PlacedTendon(f, changed).CentreAt(miss.place.x);
        if (!to || !DuctPathStaysIn(AcGePoint3d(-miss.place.offset, miss.place.height, 0), *to,
                                    ConcreteAt(f, miss.place.x, miss.place.section, miss.place.drawn, neighbours)))
            return false;
        if (cell && BandOf(*cell, to->y) != BandOf(*cell, miss.place.height)) return false;
        for (const Miss& m : MissesOf(f, changed, others))
            if (KeyOf(f, changed, m) == key) return false;
        return true;
    };
    if (const std::optional<double> value = NearestSoundValue(from, DirectionOf(breach), 0.001, kReach * 0.01, sound)) return value;
    // Beside another duct either way may part them: their centres may all but meet.
    if (miss.duct != 0) return NearestSoundValue(from, -DirectionOf(breach), 0.001, kReach * 0.01, sound);
    return std::nullopt;
}

// One row to change: the tendon, the row, the miss the refusal says and the value that mends it.
using RowChange = DuctChange<RowKey, Miss>;

// Where no one row of a plan mends it (a straight run across a leaning web: its two ends move it
// together), the whole plan moved across by the nearest amount that keeps every duct laid to it in
// the web with its cover and puts no duct out by its height that was not before (a web tendon never
// moved out under a cantilever or into a slab): every row of it then asked for, those already asked
// for mended too.
void ShiftPlanAcross(const BoxTendonRoomFacts& f, std::size_t tendon, const Miss& miss, BoxTendonRows& mended,
                     const std::vector<BoxTendonRows>& others, std::vector<RowChange>& changes) {
    struct MissCount {
        std::size_t plan = 0, height = 0;
    };
    const auto count = [&](const BoxTendonRows& rows) {
        MissCount n;
        for (const Miss& m : MissesOf(f, rows, others)) ++(KeyOf(f, rows, m).table == Table::Horizontal ? n.plan : n.height);
        return n;
    };
    const std::size_t before = count(mended).height;
    const std::vector<PlacedTendon> neighbours = PlacedAll(f, others);
    const std::optional<double> shift =
        NearestSoundValue(0, DirectionOf(miss.breach), 0.001, kReach * 0.01, [&](double by) {
            BoxTendonRows changed = mended;
            for (TendonControlPoint& p : changed.horizontal) p.YorZ += by;
            const std::optional<AcGePoint3d> to = PlacedTendon(f, changed).CentreAt(miss.place.x);
            if (!to || !DuctPathStaysIn(AcGePoint3d(-miss.place.offset, miss.place.height, 0), *to,
                                        ConcreteAt(f, miss.place.x, miss.place.section, miss.place.drawn, neighbours)))
                return false;
            const MissCount n = count(changed);
            return n.plan == 0 && n.height <= before;
        });
    if (!shift) return;
    for (std::size_t k = 0; k < mended.horizontal.size(); ++k) {
        const RowKey key{Table::Horizontal, k};
        const double value = std::round((mended.horizontal[k].YorZ + *shift) * 1000) / 1000;
        mended.horizontal[k].YorZ = value;
        const auto asked = std::find_if(changes.begin(), changes.end(),
                                        [&](const RowChange& c) { return c.member == tendon && c.key == key; });
        if (asked != changes.end())
            asked->value = value;
        else
            changes.push_back({tendon, key, miss, value});
    }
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
    if (miss.duct != 0) {
        const CString duct = "N" + FormatNumber("%d", miss.duct) + "号钢束的孔道";
        return DuctAtFace(b, "穿入" + duct, "N" + FormatNumber("%d", miss.duct) + "号钢束孔道");
    }
    const CString section = "[" + f.sectionTable + "]中Position为" + PositionOf(s) + "的";
    const CString webs = section + "WebPly（腹板厚）为" + TableSizeText(s.dims.WebPly) +
                         (f.sectionTable.Find("多室") >= 0 ? "、CenterWebPly（中腹板厚）为" + TableSizeText(s.dims.CenterWebPly) : CString());
    if (b.face >= 0) {
        switch (b.exit) {
            case DuctExit::Above:
                return DuctAtFace(b, "穿过底板顶面伸入箱室", "底板顶面") + "（" + section + "BottomDeckPly（底板厚）为" + TableSizeText(s.dims.BottomDeckPly) + "）";
            case DuctExit::Below:
                return DuctAtFace(b, "穿过顶板底面伸入箱室", "顶板底面") + "（" + section + "TopDeckPly（顶板厚）为" + TableSizeText(s.dims.TopDeckPly) + "）";
            case DuctExit::Beside: return DuctAtFace(b, "穿过腹板内侧面伸入箱室", "腹板内侧面") + "（" + webs + "）";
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
            girder.Format("%s（该处梁顶高%s，[%s]中第%d跨的BoxHeight（梁高）为%s）",
                          static_cast<LPCTSTR>(DuctAtFace(b, "伸出梁顶", "梁顶")),
                          static_cast<LPCTSTR>(FigureText(deck)), static_cast<LPCTSTR>(f.girderTable), s.span,
                          static_cast<LPCTSTR>(TableSizeText(s.boxHeight)));
            return girder;
        }
        case DuctExit::Below:
            return std::min(b.from.y, b.to.y) <= lowest + 0.01 ? DuctAtFace(b, "伸出梁底", "梁底")
                                                               : DuctAtFace(b, "伸出翼缘板底面", "翼缘板底面");
        case DuctExit::Beside:
            if (std::fabs(b.from.x) >= widest - 0.01 && std::fabs(b.to.x) >= widest - 0.01)
                return DuctAtFace(b, "伸出翼缘板端面", "翼缘板端面");
            return DuctAtFace(b, "伸出腹板外侧面", "腹板外侧面") + "（" + webs + "）";
    }
    return DuctAtFace(b, "伸出", "混凝土表面");
}

CString PlaceOf(const BoxTendonRoomFacts& f, const Place& place) {
    if (place.drawn) {
        const BoxTendonSection& s = f.sections[place.section];
        return BoxSectionName(s.span, s.position) + "处";
    }
    return "距箱梁起点" + FigureText(place.x) + "cm处";
}

// An anchor beyond the girder's end face (its x, along the girder from the start, less than 0 or more
// than the girder's length at the tendon's offset: the tendons are carried onto skewed ends alike):
// the first said, with the change that puts every such anchor of every tendon on its end face.
struct AnchorBeyond {
    const BoxTendonRows* tendon;
    const TendonControlPoint* point;
    bool start;
    double beyond;
    BoxTendonRowChange onTheFace;
};
std::vector<AnchorBeyond> AnchorsBeyond(const BoxTendonRoomFacts& f) {
    std::vector<AnchorBeyond> out;
    for (const BoxTendonRows& t : f.tendons) {
        if (t.vertical.empty()) continue;
        for (const bool start : {true, false}) {
            const TendonControlPoint& c = start ? t.vertical.front() : t.vertical.back();
            const double x = (c.X - f.originX) * 100;
            const double beyond = start ? -x : x - f.length;
            if (!(beyond > kAnchorTolerance)) continue;
            out.push_back({&t, &c, start, beyond,
                           {TableOf(t.number, Table::Vertical), c.Number, "X坐标", f.originX + (start ? 0 : f.length * 0.01)}});
        }
    }
    return out;
}
std::optional<BoxTendonRefusal> AnchorRefusal(const BoxTendonRoomFacts& f) {
    const std::vector<AnchorBeyond> anchors = AnchorsBeyond(f);
    if (anchors.empty()) return std::nullopt;
    const AnchorBeyond& first = anchors.front();
    CString why, change, field;
    why.Format("N%d号钢束的锚点在箱梁%s端面以外%scm（箱梁长%s），孔道伸出混凝土", first.tendon->number,
               first.start ? "起点" : "终点", static_cast<LPCTSTR>(FigureText(first.beyond)),
               static_cast<LPCTSTR>(TableSizeText(f.length)));
    change.Format("请将导线点%d的X坐标改为%s", first.point->Number, static_cast<LPCTSTR>(TableSizeText(first.onTheFace.value)));
    BoxTendonRefusal refusal{Refusal(), {first.onTheFace}, {}};
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        const AnchorBeyond& a = anchors[i];
        CString other;
        other.Format("%s[%s]导线点%d的X坐标改为%s", i == 1 ? "；另将" : "、", static_cast<LPCTSTR>(a.onTheFace.table),
                     a.point->Number, static_cast<LPCTSTR>(TableSizeText(a.onTheFace.value)));
        change += other;
        refusal.changes.push_back(a.onTheFace);
    }
    change += anchors.size() > 1 ? "，使各锚点在端面上" : "，使锚点在端面上";
    field.Format("导线点%d的X坐标", first.point->Number);
    refusal.said = BadValueText(f.girder, first.onTheFace.table, field, TableSizeText(first.point->X), why, change);
    return refusal;
}

// One row to change: the tendon, the row, the miss the refusal says and the value that mends it.
using RowChange = DuctChange<RowKey, Miss>;

// The row's field as a change names it: the refused table's own rows by the field alone.
CString ChangedFieldOf(const BoxTendonRoomFacts& f, const RowChange& c, bool named) {
    const BoxTendonRows& t = f.tendons[c.member];
    return (named ? CString() : "[" + TableOf(t.number, c.key.table) + "]") + FieldOf(t, c.key);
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

std::optional<BoxTendonRefusal> BoxTendonRoomRefusal(const BoxTendonRoomFacts& f) {
    if (const std::optional<BoxTendonRefusal> anchor = AnchorRefusal(f)) return anchor;
    // Where the tendons as given leave the concrete over its deck alone, a deeper girder clears them.
    double deepest = 0;  // the girder's depth that would clear every duct over its deck
    bool overTheTop = true;
    for (std::size_t i = 0; i < f.tendons.size(); ++i)
        for (const Miss& m : MissesOf(f, f.tendons[i], {f.tendons.begin(), f.tendons.begin() + static_cast<long>(i)})) {
            if (m.breach.face < 0 && m.duct == 0 && m.breach.exit == DuctExit::Above)
                deepest = std::max(deepest, f.sections[m.place.section].boxHeight + m.breach.by);
            else
                overTheTop = false;
        }
    // Every row some duct leaves the concrete by, in the tendons' order, with the first miss laid to
    // it and the value that mends it. A tendon's plan first: a duct beside a web may stand under a
    // cantilever too, and comes back into the web by its offset, not up into the cantilever; then its
    // heights, the plan's changes made. Each tendon against the ducts of those before it, with their
    // changes made; in rounds on the tendons so changed.
    const std::vector<RowChange> changes = DuctChangesInRounds<RowKey, Miss>(
        f.tendons, [&](std::size_t i, BoxTendonRows& mended, const std::vector<BoxTendonRows>& others,
                       std::vector<RowChange>& found) {
            for (const bool plan : {true, false})
                for (const Miss& m : MissesOf(f, mended, others)) {
                    const RowKey key = KeyOf(f, mended, m);
                    if ((key.table == Table::Horizontal) != plan || RowsOf(mended, key.table).empty()) continue;
                    if (!FirstMissOf(found, i, key, m)) continue;
                    RowChange change{i, key, m, Mended(f, mended, key, m, others)};
                    if (change.value) RowsOf(mended, key.table)[key.row].YorZ = *change.value;
                    found.push_back(change);
                    if (!change.value && plan) ShiftPlanAcross(f, i, m, mended, others, found);
                }
        });
    if (changes.empty()) return std::nullopt;

    const RowChange& first = changes.front();
    const BoxTendonRows& t = f.tendons[first.member];
    CString why;
    const Place& at = first.miss.place;
    why.Format("N%d号钢束的孔道（直径%scm）在%s中心高%s、距中线%s，", t.number,
               static_cast<LPCTSTR>(FigureText(2 * t.ductRadius)), static_cast<LPCTSTR>(PlaceOf(f, at)),
               static_cast<LPCTSTR>(FigureText(at.height)), static_cast<LPCTSTR>(FigureText(at.offset)));
    why += FaceOf(f, first.miss);
    std::vector<CString> asked, unmendable;
    bool plan = false;
    for (const RowChange& c : changes) {
        const CString field = ChangedFieldOf(f, c, &c == &first);
        if (c.value) asked.push_back(field + "改为" + TableSizeText(*c.value));
        else unmendable.push_back(field), plan = plan || c.key.table == Table::Horizontal;
    }
    // A plan row no offset of which serves: its straight run keeps one offset over heights where the
    // web's faces do not (a leaning web), or the web is thinner than the duct with its cover.
    CString change = DuctChangesAsked(
        asked, unmendable,
        plan ? "因孔道所经各高度处腹板的横向位置或厚度不能容下直线平弯的孔道及其保护层；须增设平弯导线点使孔道随腹板，"
               "或修改箱梁横断面（腹板厚、底板宽）"
             : "须修改该钢束其余导线点的位置，或箱梁横断面");
    BoxTendonRefusal refusal;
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
    refusal.said = BadValueText(f.girder, TableOf(t.number, first.key.table), FieldOf(t, first.key), TableSizeText(row.YorZ), why, change);
    return refusal;
}
