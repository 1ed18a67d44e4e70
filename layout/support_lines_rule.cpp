// Neighbouring supports' lines across the deck.
#include "layout/support_lines_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "draw/number_text.h"
#include "project/read_report.h"
#include "project/refusals.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

// The deck's offsets from the route (m, left positive) its lines cross: the lowest and the highest.
struct DeckSpan {
    double low = 0, high = 0;
};
DeckSpan DeckSpanOf(const GeneralInfoRow& deck) {
    const double inner = deck.DividerWidth / 2;
    if (deck.TransectType == "整体式") return {-deck.RightBridgeWidth, deck.LeftBridgeWidth};
    if (deck.TransectType == "分离式(左右半桥不同)") {
        if (deck.LeftOrRight == "左半桥") return {inner, inner + deck.LeftBridgeWidth};
        if (deck.LeftOrRight == "右半桥") return {-(inner + deck.RightBridgeWidth), -inner};
    }
    return {-(inner + deck.RightBridgeWidth), inner + deck.LeftBridgeWidth};
}

double Cot(double degrees) { return 1 / std::tan(degrees * kDegree); }

// Where a support's line stands along the route (m) at an offset: its left edge back from its stake
// for an angle under 90, forward over 90.
double At(const SubstructureRow& s, double offset) { return s.PierAbutStake - offset * Cot(s.PierAbutAngle); }

// The two lines meet on the deck: the later support's does not stand past the earlier's at both edges.
bool Meet(const SubstructureRow& a, const SubstructureRow& b, const DeckSpan& deck) {
    return !(At(b, deck.low) > At(a, deck.low) && At(b, deck.high) > At(a, deck.high));
}

// The cotangents support j's line may take, clear of both neighbours at both edges (an open range).
struct Range {
    double low = -std::numeric_limits<double>::infinity(), high = std::numeric_limits<double>::infinity();
};
Range ClearOf(const std::vector<SubstructureRow>& supports, std::size_t j, const DeckSpan& deck) {
    Range r;
    for (const double y : {deck.low, deck.high}) {
        if (y == 0) continue;
        // The next support stands past it: s_j - y c < s_next - y c_next.
        if (j + 1 < supports.size()) {
            const double bound = Cot(supports[j + 1].PierAbutAngle) - (supports[j + 1].PierAbutStake - supports[j].PierAbutStake) / y;
            if (y > 0) r.low = std::max(r.low, bound);
            else r.high = std::min(r.high, bound);
        }
        // It stands past the last support: s_j - y c > s_prev - y c_prev.
        if (j > 0) {
            const double bound = Cot(supports[j - 1].PierAbutAngle) + (supports[j].PierAbutStake - supports[j - 1].PierAbutStake) / y;
            if (y > 0) r.high = std::min(r.high, bound);
            else r.low = std::max(r.low, bound);
        }
    }
    return r;
}

// The angle (degrees, to a tenth) nearest the support's own inside the cotangents' range, a tenth
// inside its bound; none where the range is empty.
bool AngleInside(const Range& r, double angle, double* fit) {
    if (!(r.low < r.high)) return false;
    // The angle falls as its cotangent rises: the range's low cotangent is its high angle.
    const double highest = r.low == -std::numeric_limits<double>::infinity() ? 180 : 90 - std::atan(r.low) / kDegree;
    const double lowest = r.high == std::numeric_limits<double>::infinity() ? 0 : 90 - std::atan(r.high) / kDegree;
    // A tenth past each bound, strictly inside.
    const double low = std::floor(lowest * 10 + 1e-9) / 10 + 0.1;
    const double high = std::ceil(highest * 10 - 1e-9) / 10 - 0.1;
    if (!(low <= high) || !(low > 0) || !(high < 180)) return false;
    *fit = std::clamp(angle, low, high);
    return true;
}

CString SupportName(const SubstructureRow& s) {
    CString name;
    name.Format("%d号墩台（桩号%s）", s.PierAbutNum, static_cast<LPCTSTR>(TableSizeText(s.PierAbutStake)));
    return name;
}

}  // namespace

std::optional<Refusal> SupportLinesRefusal(const std::vector<SubstructureRow>& supports, const GeneralInfoRow& deck) {
    const DeckSpan span = DeckSpanOf(deck);
    if (!(span.high > span.low)) return {};  // a deck of no width: the deck's rule says it
    for (std::size_t j = 0; j + 1 < supports.size(); ++j) {
        const SubstructureRow &a = supports[j], &b = supports[j + 1];
        // Supports at one stake or out of order are the span rule's to say.
        if (!(b.PierAbutStake > a.PierAbutStake) || !Meet(a, b, span)) continue;
        // The more skewed of the two is named, with the skew that clears both its neighbours.
        const bool aMore = std::fabs(Cot(a.PierAbutAngle)) >= std::fabs(Cot(b.PierAbutAngle));
        const std::size_t named = aMore ? j : j + 1, other = aMore ? j + 1 : j;
        const SubstructureRow& s = supports[named];
        const double reach = std::max(std::fabs(At(s, span.low) - s.PierAbutStake), std::fabs(At(s, span.high) - s.PierAbutStake));
        const std::string why = "其轴线沿路线偏离其桩号达" + std::string(TableSizeText(std::round(reach * 10) / 10)) + "，在桥面内与" +
                                static_cast<LPCTSTR>(SupportName(supports[other])) + "（PierAbutAngle为" +
                                static_cast<LPCTSTR>(TableSizeText(supports[other].PierAbutAngle)) +
                                "）的轴线相交：相邻墩台的轴线须在桥面内互不相交";
        double fit = 0;
        CString change;
        if (AngleInside(ClearOf(supports, named, span), s.PierAbutAngle, &fit))
            change = "请将" + SupportName(s) + "的PierAbutAngle改为" + TableSizeText(fit);
        else
            change = "请修改" + SupportName(s) + "或其相邻墩台的PierAbutAngle或PierAbutStake";
        return Refusal(BadValueText(SupportName(s), SubstructureRow::kTable, "PierAbutAngle（斜交角度）",
                            TableSizeText(s.PierAbutAngle), why.c_str(), change));
    }
    return {};
}

std::optional<Refusal> SupportLinesRefusal(CDaoDatabase* project) {
    std::vector<SubstructureRow> rows, supports;
    if (!ReadAllRows(project, rows, RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutAngle"})))
        return {};
    // A support of two rows is drawn from its first (its readers say so).
    for (const SubstructureRow& r : rows)
        if (supports.empty() || supports.back().PierAbutNum != r.PierAbutNum) supports.push_back(r);
    GeneralInfoRow deck;
    if (!ReadFirstRow(project, deck)) return {};
    return SupportLinesRefusal(supports, deck);
}
