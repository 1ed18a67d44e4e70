// The bars of one welded cage in its plane: two in one place, a bar out of the cage or folding back
// (refused), bars that only meet (said).
#include "caprebar/cage_fit.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "draw/value_search.h"
#include "draw/number_text.h"
#include "draw/rebar_data_table.h"
#include "project/refusals.h"
#include "rebarsheet/bar_outline.h"
#include "rebarsheet/member_rebar_frame.h"

namespace {

constexpr double kTouch = 0.05;    // cm bars may come nearer than touching: the figures' rounding
constexpr double kParallel = 0.02;  // sine of the angle under which two segments run together
constexpr int kMostRounds = 64;     // changes worked out before the advice gives up

double Cross(const AcGeVector3d& u, const AcGeVector3d& v) { return u.x * v.y - u.y * v.x; }

double PointToSegment(AcGePoint3d p, AcGePoint3d a, AcGePoint3d b) {
    const AcGeVector3d ab = b - a;
    const double squared = ab.x * ab.x + ab.y * ab.y;
    const double t = squared > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / squared, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * ab.x), p.y - (a.y + t * ab.y));
}

// The least distance between two segments (2D), none of them crossing: the ends to the other.
double SegmentDistance(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d) {
    const AcGeVector3d u = b - a, v = d - c;
    const double den = Cross(u, v);
    if (std::fabs(den) > 1e-12) {
        const double s = Cross(c - a, v) / den, t = Cross(c - a, u) / den;
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) return 0;
    }
    return std::min({PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b), PointToSegment(d, a, b)});
}

bool Parallel(const AcGeVector3d& u, const AcGeVector3d& v) {
    return std::fabs(Cross(u, v)) <= kParallel * u.length() * v.length();
}

// How long two parallel segments run over each other, along the first.
double Overlap(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d) {
    const AcGeVector3d u = (b - a).normal();
    const double s0 = 0, s1 = (b - a).length();
    double t0 = (c - a).dotProduct(u), t1 = (d - a).dotProduct(u);
    if (t0 > t1) std::swap(t0, t1);
    return std::min(s1, t1) - std::max(s0, t0);
}

// Where two segments cross each other, each passing through the other (the point more than a
// touch inside both): none where they are parallel, apart, or where one ends on the other's side
// (welded there).
std::optional<AcGePoint3d> ThroughPoint(AcGePoint3d a, AcGePoint3d b, AcGePoint3d c, AcGePoint3d d) {
    const AcGeVector3d u = b - a, v = d - c;
    const double den = Cross(u, v);
    if (std::fabs(den) < 1e-12) return std::nullopt;
    const double s = Cross(c - a, v) / den, t = Cross(c - a, u) / den;
    const double ms = kTouch / u.length(), mt = kTouch / v.length();
    if (s > ms && s < 1 - ms && t > mt && t < 1 - mt) return a + s * u;
    return std::nullopt;
}

// How two bars stand to each other in the cage's plane: apart, meeting (touching, or one ending on
// the other's side), laid side by side along N2's chamfer run, one through the other, or both in one
// place over a stretch.
enum class Meeting { None, Crossing, ChamferLap, Through, OnePlace };
struct Contact {
    Meeting kind = Meeting::None;  // the worst
    int places = 0;                // the pairs of segments (and apexes) in one place
    int throughs = 0;              // the pairs of segments through each other
    bool crossing = false, lap = false;
    AcGePoint3d from, to;  // where two runs take one place; where one bar passes through the other
    AcGeVector3d mine, theirs;  // the segments that pass through each other, as they run
};

bool AlongChamfer(AcGePoint3d a, AcGePoint3d b, double reach, const std::vector<std::array<AcGePoint3d, 2>>& runs) {
    for (const auto& run : runs) {
        const AcGeVector3d along = run[1] - run[0];
        if (along.length() < 1e-9 || !Parallel(b - a, along)) continue;
        const double off = std::fabs(Cross(along, a - run[0])) / along.length();
        // Laid on it by their outer diameters, a little more than the nominal `reach`.
        if (off <= reach + 0.5) return true;
    }
    return false;
}

// The worst meeting of two bars: one place over a stretch, else a lap on the chamfer, else a crossing.
Contact ContactOf(const std::vector<AcGePoint3d>& p, double dp, const std::vector<AcGePoint3d>& q, double dq,
                  double bottomMm, const std::vector<std::array<AcGePoint3d, 2>>& runs) {
    Contact worst;
    const double need = (dp + dq) / 20 - kTouch;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        for (std::size_t j = 0; j + 1 < q.size(); ++j) {
            const AcGePoint3d a = p[i], b = p[i + 1], c = q[j], d = q[j + 1];
            if ((b - a).length() < 1e-9 || (d - c).length() < 1e-9) continue;
            if (SegmentDistance(a, b, c, d) >= need) continue;
            Meeting kind = Meeting::Crossing;
            const bool parallel = Parallel(b - a, d - c);
            const std::optional<AcGePoint3d> through = parallel ? std::nullopt : ThroughPoint(a, b, c, d);
            if (parallel && Overlap(a, b, c, d) > kTouch) {
                const bool lap = AlongChamfer(a, b, (dp + bottomMm) / 20, runs) && AlongChamfer(c, d, (dq + bottomMm) / 20, runs);
                kind = lap ? Meeting::ChamferLap : Meeting::OnePlace;
            } else if (through) {
                kind = Meeting::Through;
            }
            worst.places += kind == Meeting::OnePlace;
            worst.throughs += kind == Meeting::Through;
            worst.crossing = worst.crossing || kind == Meeting::Crossing;
            worst.lap = worst.lap || kind == Meeting::ChamferLap;
            if (static_cast<int>(kind) > static_cast<int>(worst.kind)) {
                worst.kind = kind;
                worst.mine = b - a, worst.theirs = d - c;
                if (through) {
                    worst.from = worst.to = *through;
                    continue;
                }
                const AcGeVector3d u = (b - a).normal();
                const double t0 = std::max(0.0, std::min((c - a).dotProduct(u), (d - a).dotProduct(u)));
                const double t1 = std::min((b - a).length(), std::max((c - a).dotProduct(u), (d - a).dotProduct(u)));
                worst.from = a + t0 * u, worst.to = a + t1 * u;
            }
        }
    // A peak's apex (its top run of no length) on another bar's run takes that run's place too.
    const auto apexOnRun = [&](const std::vector<AcGePoint3d>& apexes, const std::vector<AcGePoint3d>& runs) {
        for (std::size_t k = 1; k + 1 < apexes.size(); ++k) {
            const AcGePoint3d v = apexes[k];
            if (!(v.y > apexes[k - 1].y + 1e-6 && v.y > apexes[k + 1].y + 1e-6)) continue;
            for (std::size_t j = 0; j + 1 < runs.size(); ++j) {
                const AcGeVector3d r = runs[j + 1] - runs[j];
                if (std::fabs(r.y) > 0.1 * std::fabs(r.x) || PointToSegment(v, runs[j], runs[j + 1]) >= need) continue;
                worst.kind = Meeting::OnePlace;
                worst.from = worst.to = v;
                ++worst.places;
                return true;
            }
        }
        return false;
    };
    if (!apexOnRun(p, q)) apexOnRun(q, p);
    return worst;
}

// How far inside a simple polygon a point stands: its least distance to an edge, below 0 outside.
double DepthIn(const std::vector<AcGePoint2d>& outline, AcGePoint3d p) {
    const std::size_t n = outline.size();
    bool inside = false;
    double least = 1e300;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const AcGePoint2d a = outline[j], b = outline[i];
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
        least = std::min(least, PointToSegment(p, AcGePoint3d(a.x, a.y, 0), AcGePoint3d(b.x, b.y, 0)));
    }
    return inside ? least : -least;
}

// Where a bar leaves the cage (past `left` or `right`), turns back along it (its x against the way it
// runs) or comes out of its concrete's cover: the point (the nearer end of the segment that comes
// out), and for the concrete how near; none where it keeps to them.
struct Misfitting {
    std::size_t k = 0;
    bool concrete = false;
    BarClearance clearance;
};
std::optional<Misfitting> Misfit(const std::vector<AcGePoint3d>& p, double d, const CageLaying& l) {
    int way = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k].x < l.left - 1e-6 || p[k].x > l.right + 1e-6) return Misfitting{k, false, {}};
        if (k == 0) continue;
        const double dx = p[k].x - p[k - 1].x;
        if (std::fabs(dx) < 1e-6) continue;
        const int sign = dx > 0 ? 1 : -1;
        if (way != 0 && sign != way) return Misfitting{k, false, {}};
        way = sign;
    }
    if (l.concrete.empty()) return std::nullopt;
    const double outer = GetRebarOuterDiameter(d, 1) * 0.1;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const BarClearance c = BarClearOfFaces(l.concrete, {p[k], p[k + 1]}, outer);
        if (c.clear < kLeastStirrupCover - 1e-6)
            return Misfitting{c.at.distanceTo(p[k + 1]) < c.at.distanceTo(p[k]) ? k + 1 : k, true, c};
    }
    return std::nullopt;
}

// A bar as its text lays it, and where in the texts it stands.
struct Laid {
    bool bent = true;
    int index = 0;           // the bent bar's (from 0), or the short bar's column
    int item = 0;            // the short bar's item at its column (from 0)
    BentBarLine line;
    ShortBarItem shortBar;
    std::vector<AcGePoint3d> points;
    double d = 0;
};

CString Figure(double v) { return TableSizeText(v); }

CString ItemText(const Laid& b) {
    CString text;
    if (b.bent) {
        text = Figure(b.line.d) + "@";
        for (std::size_t k = 0; k < b.line.offsets.size(); ++k) text += (k ? "," : "") + Figure(b.line.offsets[k]);
        return text + "/" + FormatNumber("%d", b.line.kT) + "," + FormatNumber("%d", b.line.kB);
    }
    return Figure(b.shortBar.d) + "@" + Figure(b.shortBar.x) + "/" + FormatNumber("%d", b.shortBar.kT) + "," +
           FormatNumber("%d", b.shortBar.kB);
}

CString Where(const CageTexts& t, const Laid& b) {
    if (b.bent) return CString(t.bentField) + "第" + FormatNumber("%d", b.index + 1) + "根";
    return CString(t.shortField) + "第" + FormatNumber("%d", b.index + 1) + "行第" + FormatNumber("%d", b.item + 1) + "根";
}

class CageCheck {
public:
    CageCheck(const CageTexts& texts, const CageLaying& laying)
        : t_(texts), l_(laying), offMain_(laying.offMainBars || AdviceSearch::Active()) {
        for (std::size_t k = 0; k < texts.bent.size(); ++k) {
            Laid b;
            b.index = static_cast<int>(k);
            b.line = texts.bent[k];
            bars_.push_back(Lay(b));
        }
        for (std::size_t i = 0; i < texts.shortBars.size(); ++i)
            for (std::size_t m = 0; m < texts.shortBars[i].size(); ++m) {
                Laid b;
                b.bent = false;
                b.index = static_cast<int>(i), b.item = static_cast<int>(m);
                b.shortBar = texts.shortBars[i][m];
                bars_.push_back(Lay(b));
            }
        original_ = bars_;
    }

    // The cage's first fault (its field, its text and why) and the changes that clear it; false where it
    // has none. `unmended` the field no change found clears, where one is left.
    struct Found {
        const char* field = nullptr;
        CString text, why;
        std::vector<CString> changes;
        const char* unmended = nullptr;
    };
    // Whether every bar keeps to the cage and its own place as the texts stand, and why not.
    bool Whole(const char** field, CString* text, CString* why) const {
        std::size_t j = 0, other = 0;
        bool atTop = true;
        if (FirstProblem(&j, &other, &atTop, why) == Problem::None) return true;
        *field = bars_[j].bent ? t_.bentField : t_.shortField;
        *text = bars_[j].bent ? t_.bentText : t_.shortText;
        return false;
    }
    bool Refusal(Found* found) {
        for (int round = 0; round < kMostRounds; ++round) {
            CString why;
            std::size_t j = 0, other = 0;
            bool atTop = true;
            const Problem problem = FirstProblem(&j, &other, &atTop, &why);
            if (problem == Problem::None) break;
            const char* field = bars_[j].bent ? t_.bentField : t_.shortField;
            if (!found->field)
                found->field = field, found->why = why,
                found->text = std::string(field) == t_.bentField ? t_.bentText : t_.shortText;
            if (!(problem == Problem::Misfit ? MendFit(j) : MendPlace(j, other, atTop))) {
                found->unmended = field;
                break;
            }
        }
        if (!found->field) return false;
        for (std::size_t k = 0; k < bars_.size(); ++k)
            if (ItemText(bars_[k]) != ItemText(original_[k]))
                found->changes.push_back(Where(t_, original_[k]) + "“" + ItemText(original_[k]) + "”改为“" +
                                         ItemText(bars_[k]) + "”");
        return true;
    }

private:
    enum class Problem { None, Misfit, OnePlace };

    // Bar b laid with the cage's bent-bar lines as they stand, b's own in its place.
    Laid Lay(Laid b) const {
        std::vector<BentBarLine> lines = t_.bent;
        for (const Laid& other : bars_)
            if (other.bent) lines[static_cast<std::size_t>(other.index)] = other.line;
        if (b.bent) lines[static_cast<std::size_t>(b.index)] = b.line;
        b.points = b.bent ? l_.bent(static_cast<std::size_t>(b.index), lines)
                          : l_.shortBar(b.index, static_cast<std::size_t>(b.item), b.shortBar, lines);
        b.d = b.bent ? b.line.d : b.shortBar.d;
        return b;
    }
    // Bar j as b has it, every bar laid again on the lines as they now stand.
    void Set(std::size_t j, const Laid& b) {
        bars_[j] = b;
        for (Laid& bar : bars_) bar = Lay(bar);
    }

    // The first bar, in the order the views add them, that leaves the cage or takes a place an earlier
    // bar (or a main bar) holds; why, in the refusal's words.
    // `other` the cage bar it meets there (the count of bars for a main bar), `atTop` whether it
    // meets it in the cage's upper half.
    Problem FirstProblem(std::size_t* at, std::size_t* other, bool* atTop, CString* why) const {
        for (std::size_t j = 0; j < bars_.size(); ++j) {
            const Laid& b = bars_[j];
            if (const std::optional<Misfitting> m = Misfit(b.points, b.d, l_)) {
                const std::size_t* k = &m->k;
                const AcGePoint3d p = b.points[*k];
                *at = j;
                *why = Where(t_, b) + "（“" + ItemText(b) + "”）" +
                       (m->concrete ? (m->clearance.clear < 0 ? "伸出混凝土，于x=" + FigureText(m->clearance.at.x) + "处外缘在表面以外" +
                                                                    FigureText(-m->clearance.clear)
                                                              : "于x=" + FigureText(m->clearance.at.x) + "处外缘距混凝土表面仅" +
                                                                    FigureText(m->clearance.clear) + "，" + ShortOfClearCover())
                        : p.x < l_.left - 1e-6 || p.x > l_.right + 1e-6
                            ? "伸出骨架，至x=" + FigureText(p.x) + "（主筋端部竖段在" + FigureText(l_.left) + "与" +
                                  FigureText(l_.right) + "）"
                            : "两斜段相交，于x=" + FigureText(b.points[*k - 1].x) + "处折回至" + FigureText(p.x));
                return Problem::Misfit;
            }
            // Against the main bars one place only where the drawing lays tails at N2, meeting it there.
            const auto clash = [&](const std::vector<AcGePoint3d>& q, double dq, const CString& whose, bool through) {
                const Contact c = ContactOf(b.points, b.d, q, dq, l_.bottomDiameter, l_.chamferRuns);
                if (c.kind != Meeting::OnePlace && !(through && c.kind == Meeting::Through)) return false;
                *at = j;
                *atTop = Top(c.from);
                if (c.kind == Meeting::Through) {
                    *why = Where(t_, b) + "（“" + ItemText(b) + "”）的" + Part(c.mine, c.from) + "与" + whose + "的" +
                           Part(c.theirs, c.from) + "相交于x=" + FigureText(c.from.x) + "，一筋穿过另一筋";
                    return true;
                }
                const bool apex = c.from.distanceTo(c.to) < kTouch;
                const bool leg = !apex && std::fabs(c.to.y - c.from.y) > 0.2 * std::fabs(c.to.x - c.from.x);
                *why = Where(t_, b) + "（“" + ItemText(b) + "”）的" +
                       (apex  ? CString("顶点与") + whose + "同在一层，于x=" + FigureText(c.from.x)
                        : leg ? "斜段与" + whose + "的斜段相贴，自x=" + FigureText(std::min(c.from.x, c.to.x)) + "至" +
                                    FigureText(std::max(c.from.x, c.to.x))
                              : CString(Top(c.from) ? "上" : "下") + "层水平段与" + whose + "同在一层，自x=" +
                                    FigureText(std::min(c.from.x, c.to.x)) + "至" + FigureText(std::max(c.from.x, c.to.x))) +
                       "相叠，两筋占同一位置";
                return true;
            };
            *other = bars_.size();
            if (clash(l_.top, l_.topDiameter, "上缘主筋N1", offMain_) || clash(l_.bottom, l_.bottomDiameter, "下缘主筋N2", offMain_))
                return Problem::OnePlace;
            for (std::size_t i = 0; i < j; ++i)
                if (clash(bars_[i].points, bars_[i].d, Where(t_, bars_[i]) + "（“" + ItemText(bars_[i]) + "”）", true)) {
                    *other = i;
                    return Problem::OnePlace;
                }
        }
        return Problem::None;
    }

    // A segment of a bar as the refusal names it: a vertical leg (the main bars' ends), a sloping one,
    // or its upper or lower run.
    CString Part(const AcGeVector3d& along, AcGePoint3d at) const {
        if (std::fabs(along.x) < 0.01 * std::fabs(along.y)) return "竖段";
        if (std::fabs(along.y) > 0.2 * std::fabs(along.x)) return "斜段";
        return Top(at) ? "上层水平段" : "下层水平段";
    }

    bool Top(AcGePoint3d p) const {
        const double top = l_.top.size() > 1 ? l_.top[1].y : 0, bottom = l_.bottom.size() > 2 ? l_.bottom[2].y : 0;
        return p.y > (top + bottom) / 2;
    }

    // How many places bar j takes that the main bars or the bars before it hold, and how often it
    // passes through one of those bars.
    int Places(std::size_t j) const {
        const Laid& b = bars_[j];
        int places = 0;
        const auto count = [&](const std::vector<AcGePoint3d>& q, double dq, bool through) {
            const Contact c = ContactOf(b.points, b.d, q, dq, l_.bottomDiameter, l_.chamferRuns);
            places += c.places + (through ? c.throughs : 0);
        };
        count(l_.top, l_.topDiameter, offMain_);
        count(l_.bottom, l_.bottomDiameter, offMain_);
        for (std::size_t i = 0; i < j; ++i) count(bars_[i].points, bars_[i].d, true);
        return places;
    }

    // Whether bar j keeps to the cage and to its own place among the bars before it.
    bool Sound(std::size_t j) const {
        const Laid& b = bars_[j];
        if (Misfit(b.points, b.d, l_)) return false;
        const auto one = [&](const std::vector<AcGePoint3d>& q, double dq, bool through) {
            const Meeting kind = ContactOf(b.points, b.d, q, dq, l_.bottomDiameter, l_.chamferRuns).kind;
            return kind == Meeting::OnePlace || (through && kind == Meeting::Through);
        };
        if (one(l_.top, l_.topDiameter, offMain_) || one(l_.bottom, l_.bottomDiameter, offMain_)) return false;
        for (std::size_t i = 0; i < j; ++i)
            if (one(bars_[i].points, bars_[i].d, true)) return false;
        return true;
    }

    static int& Layer(Laid& b, bool top) {
        return b.bent ? (top ? b.line.kT : b.line.kB) : (top ? b.shortBar.kT : b.shortBar.kB);
    }

    // The later bar `j` to a layer of its own: where it passes through an earlier cage bar (`other`),
    // first the two bars' top layers exchanged, or their bottom layers (the bar bent further out
    // runs over the other at the top and under it at the bottom, so neither passes the other's leg);
    // else the nearest layer of its own that clears it, first further from the face, then nearer.
    // The layers of the half the two meet in (`atTop`) are tried first.
    bool MendPlace(std::size_t j, std::size_t other, bool atTop) {
        const Laid kept = bars_[j];
        if (other < j) {
            const Laid theirs = bars_[other];
            for (const bool top : {atTop, !atTop}) {
                Laid b = kept, o = theirs;
                std::swap(Layer(b, top), Layer(o, top));
                if (Layer(b, top) == Layer(o, top)) continue;
                bars_[other] = o;
                Set(j, b);
                bool sound = true;
                for (std::size_t k = 0; k <= j && sound; ++k) sound = Sound(k);
                if (sound) return true;
            }
            bars_[other] = theirs;
            Set(j, kept);
        }
        for (const bool top : {atTop, !atTop}) {
            const int current = kept.bent ? (top ? kept.line.kT : kept.line.kB) : (top ? kept.shortBar.kT : kept.shortBar.kB);
            std::vector<int> tries;
            for (int k = current + 1; k <= std::min(kMostCageLayers, current + 12); ++k) tries.push_back(k);
            for (int k = current - 1; k >= 2; --k) tries.push_back(k);
            for (int k : tries) {
                Laid b = kept;
                (b.bent ? (top ? b.line.kT : b.line.kB) : (top ? b.shortBar.kT : b.shortBar.kB)) = k;
                Set(j, b);
                if (Sound(j)) return true;
            }
        }
        // Legs lying on each other: a bend offset moved the least that parts them (or one pair of them,
        // the rest in the next rounds), in tenths, as far as half a metre either way.
        Set(j, kept);
        const int places = Places(j);
        std::optional<Laid> best;
        double least = 1e300;
        const std::size_t count = kept.bent ? kept.line.offsets.size() : 1;
        for (std::size_t k = 0; k < count; ++k) {
            const double from = kept.bent ? kept.line.offsets[k] : kept.shortBar.x;
            if (from == 0) continue;
            for (int step = 1; step <= 500 && step / 10.0 < least; ++step)
                for (const int way : {1, -1}) {
                    const double v = std::round((from + way * step / 10.0) * 10) / 10;
                    if (v == 0 || (v > 0) != (from > 0)) continue;
                    Laid b = kept;
                    (b.bent ? b.line.offsets[k] : b.shortBar.x) = v;
                    Set(j, b);
                    if (!Misfit(bars_[j].points, bars_[j].d, l_) && Places(j) < places && step / 10.0 < least)
                        least = step / 10.0, best = bars_[j];
                }
        }
        Set(j, best ? *best : kept);
        return best.has_value();
    }

    // A bar out of the cage or folding back to the bends, nearer their columns' axes, that mend it
    // with the least change (to the millimetre): one bend alone, or the two either side of a span
    // drawn in alike (two legs crossing each other between the columns).
    bool MendFit(std::size_t j) {
        const Laid kept = bars_[j];
        const std::size_t firstBad = Misfit(kept.points, kept.d, l_)->k;
        const auto better = [&](const Laid& b) {
            const std::optional<Misfitting> m = Misfit(b.points, b.d, l_);
            return !m || m->k > firstBad;
        };
        const auto offset = [](Laid& b, std::size_t k) -> double& { return b.bent ? b.line.offsets[k] : b.shortBar.x; };
        std::vector<std::vector<std::size_t>> moves;
        const std::size_t count = kept.bent ? kept.line.offsets.size() : 1;
        for (std::size_t k = 0; k < count; ++k) moves.push_back({k});
        for (std::size_t k = 1; k + 1 < count; k += 2) moves.push_back({k, k + 1});
        std::optional<Laid> best;
        double least = 1e300;
        for (const std::vector<std::size_t>& move : moves) {
            Laid start = kept;
            double room = 1e300;  // how far the bends may come in, short of their axes
            for (std::size_t k : move) room = std::min(room, std::fabs(offset(start, k)));
            if (!(room > 0.1)) continue;
            // Each bend of the move drawn in by `by` tenths.
            const auto with = [&](long by) {
                Laid b = kept;
                for (std::size_t k : move) offset(b, k) -= (offset(b, k) > 0 ? 1 : -1) * by / 10.0;
                return Lay(b);
            };
            long lo = 0, hi = static_cast<long>(std::floor(room * 10 - 1e-6));  // hi: the most, 0.1 short of the axis
            if (hi < 1 || !better(with(hi))) continue;
            while (hi - lo > 1) {
                const long mid = (lo + hi) / 2;
                (better(with(mid)) ? hi : lo) = mid;
            }
            const double change = hi / 10.0 * static_cast<double>(move.size());
            if (change < least) least = change, best = with(hi);
        }
        if (!best) return false;
        Set(j, *best);
        return true;
    }

    const CageTexts& t_;
    const CageLaying& l_;
    bool offMain_;  // no bar through N1 or N2 either
    std::vector<Laid> bars_, original_;
};

}  // namespace

BarClearance BarClearOfFaces(const std::vector<AcGePoint2d>& outline, const std::vector<AcGePoint3d>& bar, double outer) {
    BarClearance least{1e300, bar.empty() ? AcGePoint3d() : bar.front()};
    const auto at = [&](AcGePoint3d p) {
        const double clear = DepthIn(outline, p) - outer / 2;
        if (clear < least.clear) least = {clear, p};
    };
    if (outline.size() < 3) return least;
    for (std::size_t k = 0; k < bar.size(); ++k) {
        at(bar[k]);
        if (k == 0) continue;
        // Between its ends a segment comes nearest a face where it passes a corner or crosses an edge.
        const AcGePoint3d a = bar[k - 1], b = bar[k];
        const AcGeVector3d along = b - a;
        const double squared = along.x * along.x + along.y * along.y;
        if (squared == 0) continue;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const AcGePoint2d c = outline[i], d = outline[(i + 1) % outline.size()];
            const double t = ((c.x - a.x) * along.x + (c.y - a.y) * along.y) / squared;
            if (t > 0 && t < 1) at(a + along * t);
            const AcGeVector3d edge(d.x - c.x, d.y - c.y, 0);
            const double den = Cross(along, edge);
            if (std::fabs(den) < 1e-12) continue;
            const AcGeVector3d ac(c.x - a.x, c.y - a.y, 0);
            const double s = Cross(ac, edge) / den, u = Cross(ac, along) / den;
            if (s > 0 && s < 1 && u >= 0 && u <= 1) at(a + along * s);
        }
    }
    return least;
}

std::optional<NearestDrawing> NearestFieldThatDraws(const std::vector<BeamFieldThatDraws>& fields) {
    const AdviceSearch search;
    std::optional<NearestDrawing> best;
    double least = 0;
    for (const BeamFieldThatDraws& f : fields) {
        // A narrow run of values is missed among the samples of a wide search: the search narrowed
        // towards the low end till one is found.
        std::optional<FieldRange> range;
        for (double high = f.high; !range && high > f.low + 1; high = f.low + (high - f.low) / 4)
            range = RangeThatDraws(f.draws, f.value, f.low, high);
        const double off = DistanceToRange(range, f.value, 1);
        if (!range || !(off > 0) || (best && off >= least)) continue;
        const double value = !range->fromLow && f.value < range->low ? range->low : range->high;
        if (!f.draws(value)) continue;
        least = off;
        best = NearestDrawing{f.label, value, RangeText(range)};
    }
    return best;
}

std::optional<Refusal> CageBarsRefusal(const CString& member, const char* table, const std::vector<CageOfType>& cages,
                                            const std::vector<BeamFieldThatDraws>& beam) {
    // Worked out for another refusal's advice: whether the cages are whole, no advice of their own.
    if (AdviceSearch::Active()) {
        for (const CageOfType& cage : cages) {
            const char* field = nullptr;
            CString text, why;
            if (!CageCheck(cage.texts, cage.laying).Whole(&field, &text, &why))
                return Refusal(BadValueText(member, table, field, QuotedValue(text), why, ""), field);
        }
        return std::nullopt;
    }
    std::optional<CageCheck::Found> first;
    std::vector<CString> changes, unmended;
    for (const CageOfType& cage : cages) {
        CageCheck::Found found;
        if (!CageCheck(cage.texts, cage.laying).Refusal(&found)) continue;
        if (!first) first = found;
        changes.insert(changes.end(), found.changes.begin(), found.changes.end());
        if (found.unmended) unmended.push_back(found.unmended);
    }
    if (!first) return std::nullopt;
    // No bend offset keeps a bar in: the beam's own field nearest its value that draws, the cage
    // texts as they stand.
    if (!unmended.empty())
        if (const std::optional<NearestDrawing> field = NearestFieldThatDraws(beam))
            return Refusal(BadValueText(member, table, first->field, QuotedValue(first->text),
                             first->why + "，移动弯起点或改变层号都不能使各筋留在骨架内；该行其余各项不变时" + field->label +
                                 field->range,
                             CString("请将") + field->label + "改为" + TableSizeText(field->value)), first->field);
    CString change;
    for (std::size_t k = 0; k < changes.size(); ++k) change += (k == 0 ? "请将" : "；另将") + changes[k];
    for (std::size_t k = 0; k < unmended.size(); ++k)
        change += (k == 0 ? (change.IsEmpty() ? "请改写" : "；并改写") : "、") + unmended[k];
    if (!unmended.empty()) change += "，使各筋在骨架内各占其层、斜段不相交";
    return Refusal(BadValueText(member, table, first->field, QuotedValue(first->text), first->why, change), first->field);
}

CString CageMeetingsNote(const std::vector<CageViewBar>& bars, const std::vector<std::array<AcGePoint3d, 2>>& runs) {
    const double bottom = bars.size() > 1 ? bars[1].diameter : 0;
    std::vector<CString> crossings, laps;
    std::set<std::pair<int, int>> seen;
    for (std::size_t j = 0; j < bars.size(); ++j)
        for (std::size_t i = 0; i < j; ++i) {
            const Contact c = ContactOf(bars[j].points, bars[j].diameter, bars[i].points, bars[i].diameter, bottom, runs);
            if (c.kind == Meeting::None || c.kind == Meeting::OnePlace) continue;
            const std::pair<int, int> pair = std::minmax(bars[i].number, bars[j].number);
            if (pair.first == pair.second || !seen.insert(pair).second) continue;
            const CString named = "N" + FormatNumber("%d", pair.second) + "与N" + FormatNumber("%d", pair.first);
            if (c.crossing || c.throughs > 0) crossings.push_back(named);
            if (c.lap) laps.push_back(named);
        }
    if (crossings.empty() && laps.empty()) return "";
    const auto joined = [](const std::vector<CString>& items) {
        CString text;
        for (std::size_t k = 0; k < items.size(); ++k) text += (k ? "、" : "") + items[k];
        return text;
    };
    CString note = "注：";
    if (!crossings.empty()) note += joined(crossings) + "相接处";
    if (!crossings.empty() && !laps.empty()) note += "及";
    if (!laps.empty()) note += joined(laps) + "沿N2斜段搭接处";
    return note + "，两筋并排布置并焊接。";
}
