// Design and ground elevations along the route, read afresh from the project on every call.
//
// A vertical curve is the circle of the turn point's radius through the two points that lie the
// tangent length T = |g2 - g1|·R/2 before and after the turn point, measured along the grade lines;
// this is how the profiles were designed, so the construction is kept as it is rather than replaced
// by the exact tangent circle or the usual parabola.
#include "route/profile.h"
#include "draw/refusal.h"
#include "platform/mfc/app.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "draw/number_text.h"
#include "platform/input/stream.h"
#include "project/refusals.h"
#include "platform/win/message_box.h"
#include "route/route_rows.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"
#include "draw/plane_geometry.h"
#include "project/project_database.h"

namespace {

// Halvings of the ground-crossing search; long before this many the interval is below the
// resolution of a stake and the search can make no more progress.
constexpr int kMaxHalvings = 100;

// The application's message box (OK only).
void ShowMessage(const CString& text) { AfxMessageBox(text); }

void ShowBadData(const char* table) {
    CString text;
    text.Format("%s中有空白或非数字的数据！", table);
    ShowMessage(text);
}

struct TurnPoints {
    std::vector<double> stake, elevation, radius;
    std::optional<Refusal> refusal;  // VerticalCurvesRefusal of the rows
};

// The rows of [竖曲线资料表], with the table's messages on failure.
int ReadTurnPoints(CDaoDatabase* db, TurnPoints* tp) {
    std::vector<TurnPointRow> rows;
    RowRead read = ReadAllRowsKept(db, rows);
    if (read.status == RowStatus::Failed) {
        if (db) ShowMessage("数据库中不存在竖曲线资料表！");
        return 0;
    }
    if (!read) {
        ShowBadData(TurnPointRow::kTable);
        return 0;
    }
    tp->refusal = VerticalCurvesRefusal(rows);
    for (const TurnPointRow& row : rows) {
        tp->stake.push_back(row.TurnPointStake);
        tp->elevation.push_back(row.TurnPointElev);
        tp->radius.push_back(row.TurnPointRadii);
    }
    return 1;
}

// The tangent length of inner turn point i's curve, |g2 - g1|·R/2 (0 for the end points).
double TangentLength(const std::vector<TurnPointRow>& tp, std::size_t i, double radius) {
    if (i == 0 || i + 1 >= tp.size()) return 0;
    const double g1 = (tp[i].TurnPointElev - tp[i - 1].TurnPointElev) / (tp[i].TurnPointStake - tp[i - 1].TurnPointStake);
    const double g2 = (tp[i + 1].TurnPointElev - tp[i].TurnPointElev) / (tp[i + 1].TurnPointStake - tp[i].TurnPointStake);
    return std::fabs(g2 - g1) * radius * 0.5;
}

// The change of grade at inner turn point i.
double GradeChange(const std::vector<TurnPointRow>& tp, std::size_t i) {
    return TangentLength(tp, i, 2.0);
}

// "第2行（变坡点桩号12450）": the row in the table's order, which the profile is read in.
CString TurnPointName(const std::vector<TurnPointRow>& tp, std::size_t i) {
    CString name;
    name.Format("第%d行（变坡点桩号%s）", static_cast<int>(i) + 1, static_cast<LPCTSTR>(TableSizeText(tp[i].TurnPointStake)));
    return name;
}

// "请将第2行的TurnPointRadii改为1161".
CString RadiusChange(std::size_t i, double radius) {
    CString change;
    change.Format("请将第%d行的TurnPointRadii改为%s", static_cast<int>(i) + 1, static_cast<LPCTSTR>(TableSizeText(radius)));
    return change;
}

// The largest radius (whole metres) whose tangent keeps turn point i's curve between its neighbours
// and clear of their curves; 0 where none does.
double LargestRadiusThatFits(const std::vector<TurnPointRow>& tp, std::size_t i) {
    const double change = GradeChange(tp, i);
    if (!(change > 0)) return 0;
    const auto room = [&](std::size_t a, std::size_t b, std::size_t other) {
        return tp[b].TurnPointStake - tp[a].TurnPointStake - TangentLength(tp, other, std::max(0.0, tp[other].TurnPointRadii));
    };
    const double free = std::min(room(i - 1, i, i - 1), room(i, i + 1, i + 1));
    return free > 0 ? std::floor(2 * free / change) : 0;
}

// Elevation on the vertical curve around inner turn point i; 0 when the circle cannot be built.
int OnVerticalCurve(const TurnPoints& tp, int i, double g1, double g2, double t, double s, double* elevation) {
    const std::vector<double>& k = tp.stake;
    const std::vector<double>& h = tp.elevation;
    const double r = tp.radius[i];
    if (g1 == g2) {
        *elevation = h[i];
        return 1;
    }
    double lg = std::sqrt((k[i] - k[i - 1]) * (k[i] - k[i - 1]) + (h[i] - h[i - 1]) * (h[i] - h[i - 1]));
    double a1 = std::atan2(g1, 1), a2 = std::atan2(g2, 1);
    AcGePoint3d p1(k[i - 1] + (lg - t) * std::cos(a1), h[i - 1] + (lg - t) * std::sin(a1), 0);
    AcGePoint3d p2(k[i] + t * std::cos(a2), h[i] + t * std::sin(a2), 0);
    // A sag curve has its centre above the chord, a crest curve below.
    AcGePoint3d c(0, 0, 0);
    if (!ArcCentreFromChord(p1, p2, r, g1 < g2 ? 1 : -1, &c)) return 0;
    double root = r * r - (c.x - s) * (c.x - s);
    if (root < 0) return 0;
    *elevation = g1 < g2 ? c.y - std::sqrt(root) : c.y + std::sqrt(root);
    return 1;
}

// The cross-section values between which a stake is interpolated, in the order of the table.
std::array<double, 9> Values(const SubgradeRow& r) {
    return {r.CenterStake, r.Dist1, r.Dist2, r.Dist5, r.Dist6, r.Elev1, r.Elev2, r.Elev5, r.Elev6};
}

}  // namespace

std::optional<Refusal> VerticalCurvesRefusal(const std::vector<TurnPointRow>& tp) {
    for (std::size_t i = 1; i < tp.size(); ++i)
        if (!(tp[i].TurnPointStake > tp[i - 1].TurnPointStake)) return {};
    const char* field = "TurnPointRadii（竖曲线半径）";
    const auto radius = [&](std::size_t i) { return std::max(0.0, tp[i].TurnPointRadii); };
    for (std::size_t i = 1; i + 1 < tp.size(); ++i) {
        const double r = tp[i].TurnPointRadii;
        if (r >= 0) continue;
        // The grades say a crest or a sag: the radius is its size alone.
        std::vector<TurnPointRow> mended = tp;
        mended[i].TurnPointRadii = -r;
        const double fits = std::min(-r, LargestRadiusThatFits(mended, i));
        return Refusal(BadValueText(TurnPointName(tp, i), TurnPointRow::kTable, field, TableSizeText(r),
                            "须不小于0（0为不设竖曲线；凸凹由两侧纵坡而定，不由半径的正负）", RadiusChange(i, fits)));
    }
    // Each stretch between two turn points holds the tangents of both ends' curves.
    for (std::size_t i = 0; i + 1 < tp.size(); ++i) {
        const double gap = tp[i + 1].TurnPointStake - tp[i].TurnPointStake;
        const double ta = TangentLength(tp, i, radius(i)), tb = TangentLength(tp, i + 1, radius(i + 1));
        if (ta + tb <= gap + 1e-9) continue;
        // The longer tangent's curve is named, with the radius that leaves the other its room.
        const std::size_t k = ta >= tb ? i : i + 1, other = k == i ? i + 1 : i;
        const double t = std::max(ta, tb), to = std::min(ta, tb);
        CString why;
        why.Format("其切线长%s（两侧纵坡差%s%%乘半径的一半）", static_cast<LPCTSTR>(FigureText(t, 0.1)),
                   static_cast<LPCTSTR>(FigureText(GradeChange(tp, k) * 100, 0.001)));
        why += to > 0 ? "，与" + TurnPointName(tp, other) + "竖曲线的切线长" + FigureText(to, 0.1) + "之和超过两点相距的" +
                            TableSizeText(gap)
                      : "，越过相距" + TableSizeText(gap) + "的" + TurnPointName(tp, other);
        return Refusal(BadValueText(TurnPointName(tp, k), TurnPointRow::kTable, field, TableSizeText(tp[k].TurnPointRadii), why,
                            RadiusChange(k, LargestRadiusThatFits(tp, k)) + "（切线长不越过相邻变坡点的最大半径）或更小，或修改相邻变坡点"));
    }
    return {};
}

int DesignElevationAtStake(CDaoDatabase* db, double stake, double* elevation) {
    if (!db) return 0;
    // Projects of older tools have no 高程计算方法: the vertical curves, as with any other method.
    GeneralInfoRow general;
    ReadFirstRowKept(db, general);
    if (general.ElevationMethod == "按路基设计表计算") {
        // An empty subgrade table has nothing to give: the vertical curves stand in, as they do when
        // the table is missing.
        SubgradeRow first;
        const RowStatus rows = ReadFirstRow(db, first).status;
        if (rows == RowStatus::Read || rows == RowStatus::BadValue)
            return SubgradeTableElevation(db, stake, elevation) == 1 ? 1 : 0;
    }
    return VerticalCurveElevation(db, stake, elevation);
}

int DesignElevationRange(CDaoDatabase* db, double* first, double* last, const char** table) {
    if (!db) return 0;
    std::vector<double> stakes;
    GeneralInfoRow general;
    ReadFirstRowKept(db, general);
    SubgradeRow row;
    const RowStatus subgrade = general.ElevationMethod == "按路基设计表计算" ? ReadFirstRow(db, row).status : RowStatus::Failed;
    // The table the elevation is read from, as DesignElevationAtStake chooses it.
    if (subgrade == RowStatus::Read || subgrade == RowStatus::BadValue) {
        if (!ForEachRow<SubgradeRow>(db, [&](const SubgradeRow& r) { stakes.push_back(r.CenterStake); })) return 0;
        *table = SubgradeRow::kTable;
    } else {
        std::vector<TurnPointRow> rows;
        if (!ReadAllRowsKept(db, rows)) return 0;
        for (const TurnPointRow& r : rows) stakes.push_back(r.TurnPointStake);
        *table = TurnPointRow::kTable;
    }
    if (stakes.size() < 2) return 0;
    *first = stakes.front();
    *last = stakes.back();
    return 1;
}

int VerticalCurveElevation(CDaoDatabase* db, double s, double* elevation) {
    TurnPoints tp;
    if (!ReadTurnPoints(db, &tp)) return 0;
    // A curve no profile has gives no elevation anywhere: each stake's would come from a curve the
    // profile does not have (those who draw the profile say which one).
    if (tp.refusal) return 0;
    const std::vector<double>& k = tp.stake;
    const std::vector<double>& h = tp.elevation;
    const int n = static_cast<int>(k.size());
    if (n < 2) {
        *elevation = -1.0;
        return 0;
    }
    if (s < k[0] || s > k[n - 1]) {
        ShowMessage("竖曲线资料数据不足。\n竖曲线起终点必须在桥梁起终点范围以外各30米以上！");
        *elevation = -1.0;
        return 0;
    }
    if (s == k[0]) {
        *elevation = h[0];
        return 1;
    }
    if (s == k[n - 1]) {
        *elevation = h[n - 1];
        return 1;
    }
    if (n == 2) {
        *elevation = (s - k[0]) * ((h[1] - h[0]) / (k[1] - k[0])) + h[0];
        return 1;
    }
    double e = 0.0;
    int found = 0;
    for (int i = 1; i <= n - 2 && !found; ++i) {
        double g1 = (h[i] - h[i - 1]) / (k[i] - k[i - 1]);
        double g2 = (h[i + 1] - h[i]) / (k[i + 1] - k[i]);
        double t = std::abs(g2 - g1) * tp.radius[i] * 0.5;
        double tNext = 0.0;
        if (i + 1 <= n - 2) {
            double g3 = (h[i + 2] - h[i + 1]) / (k[i + 2] - k[i + 1]);
            tNext = std::abs(g3 - g2) * tp.radius[i + 1] * 0.5;
        }
        if (k[i] - t <= s && s <= k[i] + t) {
            if (!OnVerticalCurve(tp, i, g1, g2, t, s, &e)) return 0;
            found = 1;
        } else if (k[i] + t <= s && s <= k[i + 1] - tNext) {
            e = (s - k[i]) * g2 + h[i];
            found = 1;
        } else if (k[i - 1] <= s && s <= k[i] - t) {
            e = (s - k[i - 1]) * g1 + h[i - 1];
            found = 1;
        }
    }
    // A stake that no curve or grade holds (turn points out of order) has no elevation.
    if (!found || !std::isfinite(e)) return 0;
    *elevation = e;
    return 1;
}

int SubgradeTableElevation(CDaoDatabase* db, double s, double* elevation) {
    if (!db) return 0;
    GeneralInfoRow general;
    if (!ReadFirstRowKept(db, general, RowQuery::All().Requiring({"Dist3"}))) return 0;
    const double dist3 = general.Dist3;

    // The rows are read up to the first one past the stake.
    std::array<double, 9> prev{}, cur{};
    bool anyRow = false, beforeFirst = false, past = false;
    RowRead read = ForEachRow<SubgradeRow>(db, [&](const SubgradeRow& row) {
        prev = cur;
        cur = Values(row);
        if (!anyRow && cur[0] > s) {
            beforeFirst = true;
            return false;
        }
        anyRow = true;
        past = cur[0] > s;
        return !past;
    });
    if (!read) return 0;
    if (beforeFirst) {
        CString text = "路基设计表数据不足。请适当放大数据导入范围\n";
        text += "或向路线CAD系统提供准确的桥梁起终点桩号，\n重新导入竖曲线数据。";
        text += "\n\n在确认桥面超高旋转轴(设计高位置)位于中央分\n隔带边缘条件下，";
        text += "可以从项目数据库中删除路基\n设计表，然后重新执行此命令。";
        ShowMessage(text);
        return 0;
    }
    // No row, or none at or past the stake: no stake of the table's range, rather than an
    // elevation made of zeros or of the last row.
    if (!anyRow || (!past && cur[0] < s)) {
        ShowMessage("所求高程点桩号不在路基设计表范围内。");
        return 0;
    }

    std::array<double, 9> at = cur;
    // Two rows of one stake (or a first row at stake 0 against the zero row before it) leave
    // nothing to interpolate between: the current row holds.
    if (cur[0] != prev[0]) {
        double f = (s - prev[0]) / (cur[0] - prev[0]);
        for (int i = 0; i < 9; ++i) at[i] = (cur[i] - prev[i]) * f + prev[i];
    }
    const double dist1 = at[1], dist2 = at[2], dist5 = at[3], dist6 = at[4];
    const double elev1 = at[5], elev2 = at[6], elev5 = at[7], elev6 = at[8];
    // The design point lies at Dist3 on the line through the two subgrade points of its side.
    double e;
    if (general.TransectType == "整体式" || general.LeftOrRight == "左半桥") {
        if (dist6 == 0) return 0;
        e = ((dist6 + dist5 - dist3) / dist6) * (elev5 - elev6) + elev6;
    } else {
        if (dist2 == 0) return 0;
        e = ((dist2 + dist1 - dist3) / dist2) * (elev1 - elev2) + elev2;
    }
    if (!std::isfinite(e)) return 0;
    *elevation = e;
    return 1;
}

int GroundElevationAtStake(CDaoDatabase* db, double s, double* elevation) {
    if (!db) return 0;
    std::vector<GroundPointRow> ground;
    RowRead read = ReadAllRowsKept(db, ground);
    if (read.status == RowStatus::Failed) {
        MessageBox(nullptr, "数据库中不存在地形资料表！", nullptr, MB_OK);
        return 0;
    }
    if (!read) {
        ShowBadData(GroundPointRow::kTable);
        return 0;
    }
    std::vector<double> stake, elev;
    for (const GroundPointRow& point : ground) {
        stake.push_back(point.Stake);
        elev.push_back(point.Elevation);
    }
    const std::size_t n = stake.size();
    if (n == 0 || s > stake[n - 1] || s < stake[0]) return 0;
    bool found = false;
    double e = 0.0;
    // A single ground point answers its own stake.
    if (n == 1) {
        e = elev[0];
        found = true;
    }
    for (std::size_t j = 0; j + 1 < n; ++j) {
        if (!(stake[j] <= s && s <= stake[j + 1])) continue;
        // A vertical step (two points at one stake) gives the later point, not 0/0.
        e = stake[j + 1] == stake[j]
                ? elev[j + 1]
                : (elev[j + 1] - elev[j]) * (s - stake[j]) / (stake[j + 1] - stake[j]) + elev[j];
        found = true;
    }
    if (!found || !std::isfinite(e)) return 0;
    *elevation = e;
    return 1;
}

int FindGroundCrossingStake(CDaoDatabase* db, double stakeA, double stakeB, double* stake) {
    double designA = 0, groundA = 0, designB = 0, groundB = 0;
    int r;
    if ((r = DesignElevationAtStake(db, stakeA, &designA)) != 1) return r;
    if ((r = GroundElevationAtStake(db, stakeA, &groundA)) != 1) return r;
    if ((r = DesignElevationAtStake(db, stakeB, &designB)) != 1) return r;
    if ((r = GroundElevationAtStake(db, stakeB, &groundB)) != 1) return r;
    if ((designA > groundA && designB > groundB) || (designA < groundA && designB < groundB)) return 0;

    double lo = stakeA, hi = stakeB, mid = (stakeA + stakeB) * 0.5;
    double designLo = 0, designMid = 0, groundLo = 0, groundMid = 0;
    if ((r = DesignElevationAtStake(db, lo, &designLo)) != 1) return r;
    // A profile whose difference jumps across the ground by more than the tolerance never meets
    // it; the halving stops instead of running on.
    for (int halving = 0; halving < kMaxHalvings; ++halving) {
        if ((r = DesignElevationAtStake(db, mid, &designMid)) != 1) return r;
        if ((r = GroundElevationAtStake(db, lo, &groundLo)) != 1) return r;
        if ((r = GroundElevationAtStake(db, mid, &groundMid)) != 1) return r;
        if (std::abs(designMid - groundMid) < 0.1 && std::abs(designLo - groundLo) < 0.1) {
            *stake = (mid + lo) * 0.5;
            return 1;
        }
        bool sameSide = (designLo > groundLo && designMid > groundMid) || (designLo < groundLo && designMid < groundMid);
        if (sameSide)
            lo = mid;
        else
            hi = mid;
        mid = (hi + lo) * 0.5;
        if ((r = DesignElevationAtStake(db, lo, &designLo)) != 1) return r;
    }
    return 0;
}

int VerticalCurveRadiusNearStake(CDaoDatabase* db, double s, double* radius) {
    TurnPoints tp;
    if (!ReadTurnPoints(db, &tp)) return 0;
    const int n = static_cast<int>(tp.stake.size());
    for (int j = 1; j <= n - 2; ++j)
        if (tp.stake[j] - 3.0 <= s && s <= tp.stake[j] + 3.0) *radius = tp.radius[j];
    return 1;
}
