/*
 * Collects the bars of one run into a numbered list and merges those that match. Each way of
 * adding builds a graded bar under the next free number, sets its hooks or its length range, and
 * hands it to Keep. Keep compares it through SameBar with the bars already held, then adds its
 * count to the first match or appends it. The number returned is the kept bar's, which may be
 * lower than the one the new bar was built with.
 */
#include "caprebar/cap_bars.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "draw/number_text.h"
#include "rebar/bar_sheet.h"

namespace {

// A bar as its segments' lengths and the turns between them (radians, left positive).
struct BarPath {
    std::vector<double> lengths, turns;
};

BarPath PathOf(const std::vector<AcGePoint3d>& points) {
    BarPath path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) path.lengths.push_back(points[i].distanceTo(points[i + 1]));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const AcGeVector3d in = points[i] - points[i - 1], out = points[i + 1] - points[i];
        // The cross and dot products give the signed turn without normalising: from (1, 0) to (0,
        // 1) it is atan2(1, 0), a left quarter turn. Only x and y enter.
        path.turns.push_back(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
    }
    return path;
}

// Two empty lists are alike, so straight bars pass the turns test with nothing to compare.
bool Alike(const std::vector<double>& a, const std::vector<double>& b, bool reversed, double sign, double tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - sign * b[reversed ? b.size() - 1 - i : i]) > tolerance) return false;
    return true;
}

}  // namespace

bool SameBar(const RebarBar& a, const RebarBar& b) {
    // Bars less than a millimetre apart (the schedule prints tenths of a centimetre) are one bar: a
    // loop averaged over one end's stirrups and the same loop over the other's come out a hair apart.
    constexpr double kLength = 0.1, kTurn = 1e-3;  // cm, radians
    if (a.grade != b.grade || a.diameter != b.diameter || a.points.size() != b.points.size() ||
        std::fabs(a.lengths[0] - b.lengths[0]) >= kLength)
        return false;
    const BarPath p = PathOf(a.points), q = PathOf(b.points);
    // Turns {0.5, 1.0} read from the other end are {-1.0, -0.5}; reversed, they come back as
    // {-0.5, -1.0} and match with sign -1.
    for (bool reversed : {false, true}) {
        const double start = reversed ? b.endHookAngle : b.startHookAngle, end = reversed ? b.startHookAngle : b.endHookAngle;
        if (a.startHookAngle != start || a.endHookAngle != end || !Alike(p.lengths, q.lengths, reversed, 1, kLength))
            continue;
        // Walked backward a bar turns the other way; turned over, too.
        for (double sign : {1.0, -1.0})
            if (Alike(p.turns, q.turns, reversed, sign, kTurn)) return true;
    }
    return false;
}

int CapBars::Add(int grade, double diameter, double cutLength, long count, std::vector<AcGePoint3d> points,
                 double startHook, double endHook) {
    RebarBar bar = GradedBar(NextNumber(), grade, diameter, count, cutLength, std::move(points));
    bar.startHookAngle = startHook;
    bar.endHookAngle = endHook;
    return Keep(std::move(bar));
}

int CapBars::AddRange(int grade, double diameter, long count, Sized mean, const Sized& shortest, const Sized& longest,
                      double startHook, double endHook) {
    RebarBar bar = GradedBar(NextNumber(), grade, diameter, count, mean.cutLength, std::move(mean.points));
    bar.startHookAngle = startHook;
    bar.endHookAngle = endHook;
    SpanBarLengths(bar, shortest.points, shortest.cutLength, longest.points, longest.cutLength);
    return Keep(std::move(bar));
}

int CapBars::AddLengths(int grade, double diameter, const std::vector<double>& lengths, long each,
                        std::vector<AcGePoint3d> points) {
    double sum = 0;
    // The lengths as a site cuts them (to the tenth the schedule prints), longest first, with their counts.
    std::vector<std::pair<double, long>> cut;
    for (double length : lengths) {
        sum += length;
        const double printed = std::round(length * 10) / 10;
        // Exact equality works because both sides went through the same rounding: 1007.58 and
        // 1007.62 both become 1007.6.
        auto same = std::find_if(cut.begin(), cut.end(), [&](const auto& c) { return c.first == printed; });
        if (same == cut.end()) cut.push_back({printed, each});
        else same->second += each;
    }
    std::sort(cut.begin(), cut.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The mean is taken over the unrounded lengths; `each` is the same for every one, so it
    // cancels out.
    const double mean = lengths.empty() ? 0 : sum / static_cast<double>(lengths.size());
    RebarBar bar = GradedBar(NextNumber(), grade, diameter, static_cast<long>(lengths.size()) * each,
                             cut.size() == 1 ? cut.front().first : mean, std::move(points));
    if (cut.size() > 1 && bar.points.size() == 2) {
        SetBarLengthRange(bar, cut.back().first, cut.front().first);
        std::string text;
        for (const auto& [length, count] : cut)
            text += std::string(text.empty() ? "" : "、") + static_cast<LPCTSTR>(FormatNumber("%.1f", length)) + "（" +
                    std::to_string(count) + "根）";
        // The label carries the segment's own end points, by which LabelCapBeamDetail finds the
        // segment it belongs to.
        bar.labels.push_back({bar.points[0], bar.points[1], text, cut.back().first, cut.front().first});
    }
    return Keep(std::move(bar));
}

int CapBars::Keep(RebarBar bar) {
    // The first match in list order wins, which matters because likeness within a tolerance does
    // not carry from one bar to the next.
    for (RebarBar& kept : bars_)
        if (SameBar(kept, bar)) {
            kept.count += bar.count;
            if (LengthVaries(kept) || LengthVaries(bar)) WidenBarLengths(kept, bar);
            return std::stoi(kept.number);
        }
    bars_.push_back(std::move(bar));
    // The size after the push equals NextNumber() before it, the number this bar was built with.
    return static_cast<int>(bars_.size());
}
