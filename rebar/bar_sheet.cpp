// The one road of a rebar sheet's bars: details, store records, schedule rows and materials from
// the sheet's list of bars.
#include "rebar/bar_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "draw/annotation_text.h"
#include "draw/number_text.h"
#include "draw/rebar_store.h"
#include "rebar/bar_marks.h"
#include "rebar/detail_placement.h"
#include "rebar/detail_ranges.h"
#include "rebar/rebar_store_bars.h"

namespace {

// Reads leading digits only: "2a" gives 2, and text that starts with a letter gives 0. GradedBar
// writes plain digits, so its numbers come back exactly.
int NumberOf(const RebarBar& bar) { return std::atoi(bar.number.c_str()); }

// The mark comes from the grade, not from bar.kind; GradedBar derives the kind from the grade,
// which keeps the two in step.
DetailLabelValues LabelOf(const RebarBar& bar) {
    return {NumberOf(bar), RebarMarkKindOf(bar.grade), static_cast<double>(bar.diameter), bar.lengths[0],
            static_cast<int>(bar.count), LengthVaries(bar)};
}

// The bar's basis record under its number and its detail's handle as the detail reference.
DetailRecorder RecorderOf(const RebarBar& bar) {
    // Holds the bar by reference, so the recorder must run while the bar lives;
    // PlaceBarDetailOfWidth hands it straight to the drawing call, which supplies the shape's id.
    return [&bar](AcDbObjectId shape) {
        WriteRebarBar(NumberOf(bar), bar);
        WriteRebarDetailReference(bar.number.c_str(), HandleText(shape).c_str(), nullptr, nullptr);
    };
}

// The weight a schedule prints, read back as the number it shows.
double PrintedWeight(const RebarBar& bar, int decimals) {
    // Rounds by printing and reading back: 12.34 at one decimal becomes 12.3, the figure a reader
    // of the schedule would add up.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, Weight(bar));
    return std::atof(text);
}

}  // namespace

const RebarSpecRow& RebarSpecOf(double diameter, RebarKind kind) {
    return FindRebarSpec(diameter, static_cast<int>(kind));
}

const RebarSpecRow& RebarSpecOfGrade(double diameter, int grade) { return RebarSpecOf(diameter, KindOfGrade(grade)); }

const RebarSpecRow& RebarSpecOf(const RebarBar& bar) { return RebarSpecOf(bar.diameter, bar.kind); }

double OuterDiameter(const RebarBar& bar) { return RebarSpecOf(bar).outerDiameter; }

double ScheduledLength(const RebarBar& bar) {
    char text[64];
    // The rounding goes through the text itself, so a value near a half falls the same way as in a
    // printed "%.1f".
    std::snprintf(text, sizeof text, "%.1f", bar.lengths[0]);
    return std::atof(text);
}

namespace {

// The length a bar's total is worked from: the printed one, or the unrounded mean of a bar whose
// length varies, whose count × mean is the sum of the bars' own lengths.
double SummedLength(const RebarBar& bar) { return LengthVaries(bar) ? bar.lengths[0] : ScheduledLength(bar); }

std::string RangeText(double shortest, double longest) {
    return std::string(static_cast<LPCTSTR>(FormatNumber("%.1f", shortest))) + "～" +
           std::string(static_cast<LPCTSTR>(FormatNumber("%.1f", longest)));
}

}  // namespace

std::vector<RebarLengthLabel> LabelsToDraw(const RebarBar& bar) {
    std::vector<RebarLengthLabel> out;
    for (const RebarLengthLabel& l : bar.labels) {
        const bool ranged = l.longest > l.shortest;
        // Only ranged labels are compared, by their text: two legs that both read "50.0" are both
        // kept, while a second "62.4～214.3" is dropped and the first stays.
        if (ranged && std::any_of(out.begin(), out.end(), [&](const RebarLengthLabel& o) {
                return o.longest > o.shortest && o.text == l.text;
            }))
            continue;
        out.push_back(l);
    }
    return out;
}

double TotalLength(const RebarBar& bar) { return static_cast<double>(bar.count) * SummedLength(bar) * 0.01; }

double Weight(const RebarBar& bar) {
    // The factor 0.01 turns centimetres into metres, for a unit weight given per metre. The length
    // is the one TotalLength uses, so the two stay in proportion.
    return static_cast<double>(bar.count) * RebarSpecOf(bar).unitWeight * SummedLength(bar) * 0.01;
}

// Needs bar.points already set to the mean shape. The two extremes may come in either order, since
// each value is sorted here.
void SpanBarLengths(RebarBar& bar, const std::vector<AcGePoint3d>& shortest, double shortestLength,
                    const std::vector<AcGePoint3d>& longest, double longestLength) {
    bar.lengths[1] = std::max(shortestLength, longestLength);
    bar.lengths[2] = std::min(shortestLength, longestLength);
    // Segments are paired by index, so shapes with another number of points give no segment
    // ranges; the bar then keeps its new length range and its old labels.
    if (shortest.size() != bar.points.size() || longest.size() != bar.points.size()) return;
    for (std::size_t i = 0; i + 1 < bar.points.size(); ++i) {
        const double a = shortest[i].distanceTo(shortest[i + 1]), b = longest[i].distanceTo(longest[i + 1]);
        // Segments the printed tenths cannot tell apart are of one length.
        if (std::fabs(a - b) < 0.05) continue;
        // Sorted for each segment on its own, because one segment can shrink while the bar as a
        // whole grows.
        const double lo = std::min(a, b), hi = std::max(a, b);
        // The range replaces a label already on this segment, whose single length would be the
        // mean's. Only a label running the same way, from point i to i + 1, is matched.
        bar.labels.erase(std::remove_if(bar.labels.begin(), bar.labels.end(),
                                        [&](const RebarLengthLabel& l) {
                                            return l.from == bar.points[i] && l.to == bar.points[i + 1];
                                        }),
                         bar.labels.end());
        bar.labels.push_back({bar.points[i], bar.points[i + 1], RangeText(lo, hi), lo, hi});
    }
}

// lengths[0] is left alone: the caller must already have put the mean there.
void SetBarLengthRange(RebarBar& bar, double shortest, double longest) {
    bar.lengths[1] = std::max(shortest, longest);
    bar.lengths[2] = std::min(shortest, longest);
}

void LabelSegmentRange(RebarBar& bar, int from, int to, double shortest, double longest) {
    const double lo = std::min(shortest, longest), hi = std::max(shortest, longest);
    // Compared in whole tenths, as printed: 62.41 and 62.44 both give 624 and get the single label
    // "62.4", while 62.44 and 62.46 give 624 and 625 and get a range.
    if (std::lround(lo * 10) == std::lround(hi * 10)) {
        LabelSegment(bar, from, to, FormatNumber("%.1f", lo));
        return;
    }
    // The unrounded limits are kept beside the text; longest above shortest is what marks a label
    // as ranged for the later steps.
    bar.labels.push_back({bar.points[from], bar.points[to], RangeText(lo, hi), lo, hi});
}

// Only the range is merged: the count and the mean in lengths[0] stay as they were, so a caller
// that joins two records must settle those itself.
void WidenBarLengths(RebarBar& bar, const RebarBar& other) {
    bar.lengths[1] = std::max(bar.lengths[1], other.lengths[1]);
    bar.lengths[2] = std::min(bar.lengths[2], other.lengths[2]);
    for (RebarLengthLabel& l : bar.labels) {
        if (l.longest <= l.shortest) continue;
        // The records may have been drawn in different positions, so segments are paired by drawn
        // length, within 0.1 cm, and not by their points. The first ranged match is taken.
        const double length = l.from.distanceTo(l.to);
        for (const RebarLengthLabel& o : other.labels)
            if (o.longest > o.shortest && std::fabs(o.from.distanceTo(o.to) - length) < 0.1) {
                l.shortest = std::min(l.shortest, o.shortest);
                l.longest = std::max(l.longest, o.longest);
                // The text is rebuilt from the widened limits: "60.0～80.0" joined with 55.0 to
                // 75.0 becomes "55.0～80.0".
                l.text = RangeText(l.shortest, l.longest);
                break;
            }
    }
}

RebarBar GradedBar(int number, int grade, double diameter, long count, double length, std::vector<AcGePoint3d> points) {
    RebarBar bar;
    bar.number = std::to_string(number);
    bar.shape = -1;
    // The record holds whole millimetres, so a table's 15.9 is stored as 16.
    bar.diameter = static_cast<int>(std::lround(diameter));
    bar.kind = KindOfGrade(grade);
    bar.grade = grade;
    bar.count = count;
    // Three equal lengths make LengthVaries false until a range is set.
    bar.lengths = {length, length, length};
    bar.startHook = bar.endHook = kNoHook;
    bar.lengthReduction = 0;
    bar.points = std::move(points);
    return bar;
}

// Copies the two points, so bar.points must be filled first and both indices must lie within it.
// The limits stay 0, which marks a label of one length.
void LabelSegment(RebarBar& bar, int from, int to, const CString& text) {
    bar.labels.push_back({bar.points[from], bar.points[to], text.str()});
}

RebarBar MeasuredBar(int number, int grade, double diameter, long count, double length, std::vector<AcGePoint3d> points,
                     const std::vector<std::pair<int, int>>& labelled) {
    RebarBar bar = GradedBar(number, grade, diameter, count, length, std::move(points));
    for (const auto& [from, to] : labelled) LabelSegment(bar, from, to);
    return bar;
}

// Works in a fixed order: draw the detail, which settles where it stands; choose a side for every
// single-length label; draw those labels; then add the ranges around what is already there. The
// width applies to polyline details only, not to hoops.
bool PlaceBarDetailOfWidth(const RebarBar& bar, const DrawingParameters& style, double width, PlacedDetail& detail) {
    if (bar.hoopRadius > 0) {
        AcGePoint3d centre(0, 0, 0);
        if (!DrawHoopDetail(&centre, bar.hoopRadius, bar.hoopStep, style, LabelOf(bar), detail.group, RecorderOf(bar)))
            return false;
        detail.points = {centre};
    } else {
        // A copy is drawn, so bar.points keeps the original frame. The shift between the two first
        // points is then applied to the labels, which are still in that frame.
        detail.points = bar.points;
        if (!DrawPolylineDetail(detail.points, bar.diameter, bar.startHookAngle, bar.endHookAngle, width, style,
                                LabelOf(bar), detail.group, RecorderOf(bar)))
            return false;
    }
    // The labels move with the detail. Each stands on its segment's side that keeps clear of the
    // detail's label and of the labels before it (a short hook's label beside the long leg's would
    // fall on it), on its own side where neither does, unless a label before it that stands in its
    // way can turn to its own other side and leave it room (a U bar's leg labelled inside, where its
    // upper leg's label then had no side).
    const AcGeVector3d moved =
        detail.points.empty() || bar.points.empty() ? AcGeVector3d(0, 0, 0) : detail.points[0] - bar.points.front();
    const double h = AnnotationTextHeight(style);
    const std::vector<AcGePoint3d>& points = detail.points;
    const std::size_t n = points.size();
    std::vector<DetailTextBox> label;
    // The detail's own label is boxed only for a polyline without drawn hooks. For a hoop or a
    // hooked bar the list stays empty, and length labels avoid only each other.
    if (bar.hoopRadius <= 0 && n >= 2 && bar.startHookAngle == 0 && bar.endHookAngle == 0)
        label = DetailLabelBoxes(points, h);
    // Both possible boxes are kept, so that a label can be turned later without being measured
    // again. Swapping a segment's ends puts its label on the other side.
    struct Side {
        DetailTextBox own, other;
        bool turned = false;
        const DetailTextBox& box() const { return turned ? other : own; }
    };
    // The labels of one length here; a range goes with the others of the detail after them.
    std::vector<RebarLengthLabel> labels;
    // Filtered in order, so labels[i] and sides[i] speak of the same label in the drawing loop
    // below.
    for (const RebarLengthLabel& l : bar.labels)
        if (!(l.longest > l.shortest)) labels.push_back(l);
    std::vector<Side> sides;
    // True when the box meets neither the detail's label nor a side chosen so far. `skip` leaves
    // out one entry, so that a label is not tested against itself; an index past the end leaves
    // out none.
    auto free = [&](const DetailTextBox& box, std::size_t skip) {
        if (std::any_of(label.begin(), label.end(), [&](const DetailTextBox& t) { return t.Meets(box); })) return false;
        for (std::size_t j = 0; j < sides.size(); ++j)
            if (j != skip && sides[j].box().Meets(box)) return false;
        return true;
    };
    for (const RebarLengthLabel& l : labels) {
        const AcGePoint3d from = l.from + moved, to = l.to + moved;
        // The box must be as wide as the text that will be drawn, so an empty text is replaced
        // here by the measured length.
        const CString text = l.text.empty() ? FormatNumber("%.1lf", from.distanceTo(to)) : CString(l.text.c_str());
        Side side{LengthLabelBox(from, to, text, h), LengthLabelBox(to, from, text, h)};
        const std::size_t none = sides.size();
        if (!free(side.own, none)) {
            if (free(side.other, none)) {
                side.turned = true;
            } else {
                // Neither side is clear, so each earlier label in the way is tried in turn. Say
                // B's own side meets A, and B's other side meets the detail's label: if A's other
                // side is clear, A turns and B keeps its own side.
                for (std::size_t j = 0; j < sides.size(); ++j) {
                    Side& before = sides[j];
                    if (!before.box().Meets(side.own)) continue;
                    const DetailTextBox& away = before.turned ? before.own : before.other;
                    if (away.Meets(side.own) || !free(away, j)) continue;
                    // Turned on trial: another box may still block the new label, and then the
                    // turn is undone. At most one earlier label ends up turned; if none helps, the
                    // new label stays on its own side despite the overlap.
                    before.turned = !before.turned;
                    if (!free(side.own, none)) before.turned = !before.turned;
                    else break;
                }
            }
        }
        // Added only after its side is chosen, so the tests above see earlier labels alone.
        sides.push_back(side);
    }
    // Drawing waits until all sides are settled, because a later label may have turned an earlier
    // one.
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const RebarLengthLabel& l = labels[i];
        AcGePoint3d from = l.from + moved, to = l.to + moved;
        if (sides[i].turned) std::swap(from, to);
        DrawReadableLengthLabel(from, to, l.text.c_str(), style, detail.group.c_str());
        detail.labels.push_back(sides[i].box());
    }
    // The segments that vary over the bars the detail stands for: named beside them, their ranges
    // under the detail.
    std::vector<DetailTextBox> taken = label;
    taken.insert(taken.end(), detail.labels.begin(), detail.labels.end());
    // Marks where the range labels' boxes will begin. With 2 boxes for the detail's label and 3
    // length labels, those from index 5 on are new, and only they are added to detail.labels; the
    // detail's own label stays out of that list.
    const std::size_t before = taken.size();
    LabelDetailRanges(bar, detail, style, h, taken);
    detail.labels.insert(detail.labels.end(), taken.begin() + static_cast<std::ptrdiff_t>(before), taken.end());
    return true;
}

bool PlaceBarDetail(const RebarBar& bar, const DrawingParameters& style, PlacedDetail& detail) {
    return PlaceBarDetailOfWidth(bar, style, style.ThickLineWidth, detail);
}

BarDetailPlacer DetailPlacer(const DrawingParameters& style) {
    // The style is captured by value, so the placer can outlive the caller's copy.
    return [style](const RebarBar& bar, PlacedDetail& detail) { return PlaceBarDetail(bar, style, detail); };
}

std::string DetailGroupOf(const RebarBar& bar) { return "STEEL_" + bar.number + "_STYLEOBJECT"; }

bool PlaceDetails(const std::vector<RebarBar>& bars, const BarDetailPlacer& place, const DetailFinish& finish,
                  const std::function<std::string(const RebarBar&)>& groupOf) {
    for (const RebarBar& bar : bars) {
        PlacedDetail detail;
        // The group is named before the placer runs, because the placer draws into it.
        detail.group = groupOf ? groupOf(bar) : DetailGroupOf(bar);
        if (!place(bar, detail)) return false;
        // Runs only after a successful placing, so `finish` can rely on the placed points and
        // label boxes.
        if (finish) finish(bar, detail);
    }
    return true;
}

std::vector<RebarBar> BarsCounted(std::vector<RebarBar> bars) {
    std::erase_if(bars, [](const RebarBar& bar) { return bar.count == 0; });
    return bars;
}

std::vector<RebarScheduleRow> ScheduleRows(const std::vector<RebarBar>& bars) {
    std::vector<RebarScheduleRow> rows;
    // Bars with a count of 0 are not dropped here; a sheet that wants them out passes its list
    // through BarsCounted first.
    for (const RebarBar& bar : SortedByBarNumber(bars)) rows.push_back(RebarScheduleRowOf(bar));
    return rows;
}

RebarMaterials Materials(const std::vector<ScheduledBars>& blocks, int weightDecimals, const char* concreteItem,
                         double concreteVolume) {
    // Items and quantities grow in pairs, so each index is one column, with the headings at index
    // 0.
    RebarMaterials m;
    m.items.push_back("材料");
    m.quantities.push_back("数量");
    std::vector<std::string> marks;
    std::vector<double> weights;
    for (const ScheduledBars& block : blocks) {
        // A block's own weights of each mark, then times the members it stands for.
        std::vector<double> sums(marks.size(), 0);
        // Marks, weights and sums share one index. A linear search keeps the marks in order of
        // first appearance, and a new mark extends all three lists together.
        for (const RebarBar& bar : block.bars) {
            const std::string mark = RebarDiameterText(bar.grade, bar.diameter);
            std::size_t i = 0;
            while (i < marks.size() && marks[i] != mark) ++i;
            if (i == marks.size()) {
                marks.push_back(mark);
                weights.push_back(0);
                sums.push_back(0);
            }
            // Rounded before summing: two bars of 10.04 kg at one decimal add up to 20.0, not
            // 20.1.
            sums[i] += PrintedWeight(bar, weightDecimals);
        }
        // The members multiply the rounded sum, so that block standing for 3 members gives 60.0,
        // not 60.2.
        for (std::size_t i = 0; i < sums.size(); ++i) weights[i] += block.members * sums[i];
    }
    char text[64];
    for (std::size_t i = 0; i < marks.size(); ++i) {
        m.items.push_back((marks[i] + "(Kg)").c_str());
        std::snprintf(text, sizeof text, "%.1f", weights[i]);
        m.quantities.push_back(text);
    }
    if (!concreteItem) return m;
    m.items.push_back(concreteItem);
    std::snprintf(text, sizeof text, "%.1f", concreteVolume);
    m.quantities.push_back(text);
    return m;
}

RebarMaterials Materials(const std::vector<RebarBar>& bars, double concreteVolume) {
    // Sorted first, because the mark columns follow the order in which bars are met, and the
    // schedule lists them by number.
    return Materials({{SortedByBarNumber(bars), 1}}, 1, "25号混凝土(#)", concreteVolume);
}
