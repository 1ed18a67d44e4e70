// Whether a T-beam type's tendons stand in its beam, and the refusal that says where they do not.
#include "tendons/tbeam_tendon_room.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "draw/value_search.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "draw/number_text.h"
#include "project/refusals.h"
#include "superstructure/tbeam_section_shape.h"
#include "tendons/duct_room.h"
#include "tendons/tbeam_tendon_geometry.h"

namespace {

constexpr double kBeamStep = 10;            // cm between the places a duct is checked at along the beam
constexpr double kBeamAnchorSlack = 0.5;    // cm an anchor may stand beyond the beam end: the table's rounding
constexpr double kBeamReach = 500;          // cm a column's value is searched over for the change that mends it

// The columns a duct's place is read from, by their place in the tendon table.
constexpr int kAnchorHeight = 8, kEndOffset = 9, kMidHeight = 10, kMidOffset = 11, kAnchorDistance = 12;

const char* MeaningOf(int column) {
    switch (column) {
        case kAnchorHeight: return "锚固点高";
        case kEndOffset: return "梁端横向位置";
        case kMidHeight: return "跨中高";
        case kMidOffset: return "跨中横向位置";
        default: return "锚固点距梁端";
    }
}

double& ValueOf(TBeamTendonRow& row, int column) {
    switch (column) {
        case kAnchorHeight: return row.AnchorHeight;
        case kEndOffset: return row.EndOffset;
        case kMidHeight: return row.MidHeight;
        case kMidOffset: return row.MidOffset;
        default: return row.AnchorDistance;
    }
}
double ValueOf(const TBeamTendonRow& row, int column) { return ValueOf(const_cast<TBeamTendonRow&>(row), column); }

// A place a duct stands at: its distance from the beam end, its lateral place (right positive) and
// its height there; the beam-end section is the layout sheet's, which draws the anchor's height at
// the lateral place the table gives for the beam end.
struct Place {
    double d = 0, a = 0, y = 0;
    bool endSection = false;
};

struct Miss {
    Place place;
    DuctBreach breach;
    TBeamSectionWidths widths;
    int duct = 0;  // the tendon whose duct it comes too near, 0 none
};

// Where a row's duct stands at a distance from the beam end: its lateral place and height, the
// beam-end section's at the anchor's height and the end's lateral place; none where it does not pass.
struct DuctPlace {
    double a = 0, y = 0;
};
struct RowDucts {
    const TBeamTendonRow* row;
    std::unique_ptr<AcDbPolyline> profile;
    std::optional<DuctPlace> At(double d, bool endSection, double L) const {
        if (endSection) return DuctPlace{row->EndOffset, row->AnchorHeight};
        AcDbLine vertical(AcGePoint3d(d, 0, 0), AcGePoint3d(d, 1, 0));
        AcGePoint3dArray met;
        vertical.intersectWith(profile.get(), AcDb::kExtendThis, met);
        if (met.isEmpty() || d < row->AnchorDistance) return std::nullopt;
        return DuctPlace{TendonLateralOffset(*row, L / 2 - d), met[0].y};
    }
};

// The beam's section at a place (x from its bottom's left corner) with the ducts of `others` there as
// voids; `walls` gets the tendon each void is the duct of.
DuctConcrete ConcreteAt(const TBeamTendonRoomFacts& f, const Place& p, const std::vector<TBeamTendonRow>& others,
                        std::vector<int>* walls = nullptr) {
    const double L = f.beam.TBeamLength;
    const TBeamFlanges flanges = f.edge ? EdgeBeamFlanges(f.beam) : MiddleBeamFlanges(f.beam);
    const TBeamSectionWidths widths = TBeamSectionWidthsAlong(f.beam, p.d);
    const std::array<AcGePoint3d, 14> outline = TBeamSectionOutline(f.beam, flanges, widths, 0, AcGePoint3d(0, 0, 0));
    DuctConcrete concrete{{outline.begin(), outline.end()}, {}};
    for (const TBeamTendonRow& o : others) {
        if (TBeamTendonRowRefusal(o, f.beam.TBeamType)) continue;
        const RowDucts n{&o, TendonProfile(o, L)};
        if (const std::optional<DuctPlace> at = n.At(p.d, p.endSection, L)) {
            concrete.voids.push_back(DuctWallOf(AcGePoint3d(widths.bottom / 2 + at->a, at->y, 0), o.DuctDiameter * 0.05));
            if (walls) walls->push_back(o.Number);
        }
    }
    return concrete;
}

// The row's ducts checked at the beam-end section and every kBeamStep from mid-span to the anchor,
// against the beam and the ducts of the rows before it (`others`; each pair of ducts is the later
// row's to keep apart); none for a row that gives no tendon.
std::optional<std::vector<Miss>> MissesOf(const TBeamTendonRoomFacts& f, const TBeamTendonRow& row,
                                          const std::vector<TBeamTendonRow>& others) {
    const double L = f.beam.TBeamLength;
    if (TBeamTendonRowRefusal(row, f.beam.TBeamType) ||
        TBeamTendonBendRefusal(row, f.wholeStretch ? std::optional<double>(L) : std::nullopt, f.beam.TBeamType))
        return std::nullopt;
    std::vector<Miss> misses;
    const auto check = [&](const Place& p) {
        const TBeamSectionWidths widths = TBeamSectionWidthsAlong(f.beam, p.d);
        std::vector<int> walls;
        const DuctConcrete concrete = ConcreteAt(f, p, others, &walls);
        if (const std::optional<DuctBreach> breach =
                DuctOutOfConcrete(AcGePoint3d(widths.bottom / 2 + p.a, p.y, 0), row.DuctDiameter * 0.05, concrete))
            misses.push_back({p, *breach, widths, breach->face >= 0 ? walls[static_cast<std::size_t>(breach->face)] : 0});
    };
    const RowDucts self{&row, TendonProfile(row, L)};
    check({0, row.EndOffset, row.AnchorHeight, true});
    for (double d = L / 2; d > row.AnchorDistance; d -= kBeamStep)
        if (const std::optional<DuctPlace> at = self.At(d, false, L)) check({d, at->a, at->y, false});
    if (const std::optional<DuctPlace> at = self.At(row.AnchorDistance, false, L)) check({row.AnchorDistance, at->a, at->y, false});
    return misses;
}

// The column a miss is laid to: a height to the anchor's on the leg and at the beam-end section,
// to the stretch's from the bend on; a lateral place to whichever of the end's and mid-span's it
// stands nearer (the end's at the beam-end section).
int ColumnOf(const TBeamTendonRow& row, double L, const Miss& m) {
    if (m.breach.exit != DuctExit::Beside) {
        if (m.place.endSection) return kAnchorHeight;
        return m.place.d < DeriveTBeamTendonShape(row, AcGePoint3d(0, 0, 0), L).P1.x ? kAnchorHeight : kMidHeight;
    }
    if (m.place.endSection) return kEndOffset;
    return std::fabs(m.place.a - row.EndOffset) < std::fabs(m.place.a - row.MidOffset) ? kEndOffset : kMidOffset;
}

// The way the column's value moves the duct back: a height down from a face above it, up from one
// below; a lateral place (right positive) left from a face on its right.
int DirectionOf(const DuctBreach& b) {
    if (b.exit == DuctExit::Above) return -1;
    if (b.exit == DuctExit::Below) return 1;
    return b.outward.x > 0 ? -1 : 1;
}

std::optional<double> Mended(const TBeamTendonRoomFacts& f, const TBeamTendonRow& row, int column, const Miss& miss,
                             const std::vector<TBeamTendonRow>& others) {
    const DuctBreach& b = miss.breach;
    const auto sound = [&](double value) {
        TBeamTendonRow changed = row;
        ValueOf(changed, column) = value;
        // The duct moved where the miss stood keeps to the concrete it comes into.
        const double L = f.beam.TBeamLength;
        const std::optional<DuctPlace> to =
            TBeamTendonRowRefusal(changed, f.beam.TBeamType) ? std::nullopt : RowDucts{&changed, TendonProfile(changed, L)}.At(miss.place.d, miss.place.endSection, L);
        const double half = TBeamSectionWidthsAlong(f.beam, miss.place.d).bottom / 2;
        if (!to || !DuctPathStaysIn(AcGePoint3d(half + miss.place.a, miss.place.y, 0), AcGePoint3d(half + to->a, to->y, 0),
                                    ConcreteAt(f, miss.place, others)))
            return false;
        const std::optional<std::vector<Miss>> misses = MissesOf(f, changed, others);
        if (!misses) return false;
        return std::none_of(misses->begin(), misses->end(),
                            [&](const Miss& m) { return ColumnOf(changed, f.beam.TBeamLength, m) == column; });
    };
    if (const std::optional<double> value = NearestSoundValue(ValueOf(row, column), DirectionOf(b), 0.1, kBeamReach, sound)) return value;
    // Beside another duct either way may part them: their centres may all but meet.
    if (miss.duct != 0)
        if (const std::optional<double> value = NearestSoundValue(ValueOf(row, column), -DirectionOf(b), 0.1, kBeamReach, sound))
            return value;
    // The search's growing strides may pass a narrow window of sound values (a duct under its
    // neighbours, among the bulb's bars): no value serves only once the column's whole range has been
    // tried, every tenth of a centimetre, nearest first (a height in the beam's depth, a lateral place
    // across its widest part, an anchor's distance within the half beam).
    const TBeamDimensions& beam = f.beam;
    const double across = std::max({beam.BottomWidth1, beam.BottomWidth2, beam.WebWidth1, beam.WebWidth2}) / 2;
    const double low = column == kAnchorHeight || column == kMidHeight ? 0 : column == kAnchorDistance ? 0 : -across;
    const double high = column == kAnchorHeight || column == kMidHeight ? beam.TBeamHeight
                        : column == kAnchorDistance                     ? beam.TBeamLength / 2
                                                                        : across;
    const double from = std::round(ValueOf(row, column) * 10) / 10;
    for (int k = 1;; ++k) {
        const double up = from + 0.1 * k, down = from - 0.1 * k;
        if (up > high + 1e-9 && down < low - 1e-9) break;
        for (const double v : {down, up})
            if (v >= low - 1e-9 && v <= high + 1e-9 && sound(std::round(v * 10) / 10)) return std::round(v * 10) / 10;
    }
    return std::nullopt;
}

CString BeamTable(const TBeamTendonRoomFacts& f) {
    return CString("[") + (f.edge ? "边梁尺寸信息表" : "中梁尺寸信息表") + "]中" + f.beam.TBeamType + "的";
}

// The widths' columns where the duct stands: the end's before the change of section, mid-span's
// past it, both along it.
CString WidthColumns(const TBeamTendonRoomFacts& f, double d, const char* column, const char* meaning, double end,
                     double mid) {
    const TBeamDimensions& b = f.beam;
    const CString endText = CString(column) + "2（梁端" + meaning + "）为" + TableSizeText(end);
    const CString midText = CString(column) + "1（跨中" + meaning + "）为" + TableSizeText(mid);
    if (d < b.DistToChangeSect) return endText;
    if (!(d < b.DistToChangeSect + b.ChangeSectLength)) return midText;
    return endText + "、" + midText;
}

// The face the duct leaves by and the row that sizes it.
CString FaceOf(const TBeamTendonRoomFacts& f, const Miss& m) {
    const DuctBreach& b = m.breach;
    if (m.duct != 0) {
        const CString duct = "N" + FormatNumber("%d", m.duct);
        return DuctAtFace(b, "穿入" + duct + "的孔道", duct + "孔道");
    }
    const TBeamDimensions& beam = f.beam;
    switch (b.exit) {
        case DuctExit::Above:
            return DuctAtFace(b, "伸出梁顶", "梁顶") + "（" + BeamTable(f) + "TBeamHeight（梁高）为" + TableSizeText(beam.TBeamHeight) + "）";
        case DuctExit::Below:
            return std::min(b.from.y, b.to.y) <= 0.01 ? DuctAtFace(b, "伸出梁底", "梁底")
                                                      : DuctAtFace(b, "伸出翼缘板底面", "翼缘板底面");
        case DuctExit::Beside: break;
    }
    if (std::max(b.from.y, b.to.y) <= m.widths.toe + m.widths.bulb + 0.01)
        return DuctAtFace(b, "伸出马蹄侧面", "马蹄侧面") + "（该处马蹄宽" + FigureText(m.widths.bottom) + "，" + BeamTable(f) +
               WidthColumns(f, m.place.d, "BottomWidth", "马蹄宽", beam.BottomWidth2, beam.BottomWidth1) + "）";
    return DuctAtFace(b, "伸出腹板侧面", "腹板侧面") + "（该处腹板宽" + FigureText(m.widths.web) + "，" + BeamTable(f) +
           WidthColumns(f, m.place.d, "WebWidth", "腹板宽", beam.WebWidth2, beam.WebWidth1) + "）";
}

CString FieldOf(const TBeamTendonRow& row, int column) {
    CString field;
    field.Format("第%d行（N%d）的%s", row.Row, row.Number, MeaningOf(column));
    return field;
}

using RowChange = DuctChange<int, Miss>;

}  // namespace

std::optional<TBeamTendonRefusal> TBeamTendonRoomRefusal(const TBeamTendonRoomFacts& f) {
    const CString table = TBeamTendonTableName(f.beam.TBeamType);
    // An anchor beyond the beam end stands in the air.
    for (const TBeamTendonRow& row : f.rows)
        if (row.AnchorDistance < -kBeamAnchorSlack) {
            CString why;
            why.Format("N%d的锚点在梁端以外%scm", row.Number, static_cast<LPCTSTR>(FigureText(-row.AnchorDistance)));
            const CString change = "请将第" + FormatNumber("%d", row.Row) + "行的锚固点距梁端改为0，使锚点在梁端面上";
            return TBeamTendonRefusal{
                Refusal(BadValueText(f.beam.TBeamType, table, FieldOf(row, kAnchorDistance), TableSizeText(row.AnchorDistance), why, change)),
                {{row.Row, kAnchorDistance, 0}}};
        }
    // Every column some duct leaves the beam by, row by row, its lateral places first (a duct beside
    // the web comes back by its place, not by its height), then its heights with those changes made;
    // in rounds on the rows so changed.
    const std::vector<RowChange> changes = DuctChangesInRounds<int, Miss>(
        f.rows, [&](std::size_t i, TBeamTendonRow& mended, const std::vector<TBeamTendonRow>& others,
                    std::vector<RowChange>& found) {
            for (const bool lateral : {true, false}) {
                const std::optional<std::vector<Miss>> misses = MissesOf(f, mended, others);
                if (!misses) break;
                for (const Miss& m : *misses) {
                    const int column = ColumnOf(mended, f.beam.TBeamLength, m);
                    const bool isLateral = column == kEndOffset || column == kMidOffset;
                    if (isLateral != lateral) continue;
                    if (!FirstMissOf(found, i, column, m)) continue;
                    RowChange change{i, column, m, Mended(f, mended, column, m, others)};
                    if (change.value) ValueOf(mended, column) = *change.value;
                    found.push_back(change);
                }
            }
        });
    if (changes.empty()) return std::nullopt;
    // Where the values asked for, made together, put every duct back, a column no value of which
    // mends its miss alone is no longer to be changed: it is not said.
    std::vector<TBeamTendonRow> applied = f.rows;
    for (const RowChange& c : changes)
        if (c.value) ValueOf(applied[c.member], c.key) = *c.value;
    bool stand = true;
    for (std::size_t i = 0; i < applied.size() && stand; ++i) {
        const std::optional<std::vector<Miss>> misses =
            MissesOf(f, applied[i], std::vector<TBeamTendonRow>(applied.begin(), applied.begin() + static_cast<long>(i)));
        stand = !misses || misses->empty();
    }
    const bool anyAsked = std::any_of(changes.begin(), changes.end(), [](const RowChange& c) { return c.value.has_value(); });
    TBeamTendonRefusal refusal;
    std::vector<CString> asked, unmendable;
    for (const RowChange& c : changes) {
        if (!c.value && anyAsked && stand) continue;
        const TBeamTendonRow& row = f.rows[c.member];
        const CString field = "第" + FormatNumber("%d", row.Row) + "行的" + MeaningOf(c.key);
        if (c.value) asked.push_back(field + "改为" + TableSizeText(*c.value));
        else unmendable.push_back(field);
        if (c.value) refusal.changes.push_back({row.Row, c.key, *c.value});
    }
    // The refusal speaks of the first miss it asks a change for (the first of all where it asks none).
    const auto firstAsked = std::find_if(changes.begin(), changes.end(), [&](const RowChange& c) { return c.value || !(anyAsked && stand); });
    const RowChange& first = firstAsked != changes.end() ? *firstAsked : changes.front();
    const TBeamTendonRow& row = f.rows[first.member];
    const Place& at = first.miss.place;
    CString where;
    if (at.endSection)
        where = "在梁端横断面";
    else
        where = "在距梁端" + FigureText(at.d) + "cm处";
    CString why;
    why.Format("N%d的孔道（直径%scm）%s中心高%s、横向位置%s，", row.Number,
               static_cast<LPCTSTR>(FigureText(row.DuctDiameter * 0.1)), static_cast<LPCTSTR>(where),
               static_cast<LPCTSTR>(FigureText(at.y)), static_cast<LPCTSTR>(FigureText(at.a)));
    why += FaceOf(f, first.miss);
    refusal.said = BadValueText(f.beam.TBeamType, table, FieldOf(row, first.key), TableSizeText(ValueOf(row, first.key)), why,
                               DuctChangesAsked(asked, unmendable, "须修改该钢束的其余各列或梁的尺寸"));
    return refusal;
}
