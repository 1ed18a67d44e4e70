// The spans against their supports' stakes, and the values that would make them agree.
#include "superstructure/span_stakes.h"

#include <cmath>
#include <map>
#include <string>

#include "draw/number_text.h"
#include "project/read_report.h"

namespace {

// Stakes and lengths agree to the millimetre (the tables keep metres to three decimals).
constexpr double kSame = 0.0005;
// An advice of more changes than this is given only where it is the shorter of the two.
constexpr std::size_t kShortAdvice = 4;

const char* const kSpans = "[上构布置明细表]";
const char* const kSupports = "[下构布置信息表]";

std::string Text(double metres) { return static_cast<LPCTSTR>(TableSizeText(metres)); }

struct Span {
    int number;
    double length, from, to;  // the span's length and its supports' stakes
    bool Agrees() const { return length > kSame && to - from > kSame && std::fabs(length - (to - from)) <= kSame; }
};

// "…，或…": the ways given, each a list of changes.
std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
    return text;
}

// The supports' stakes the spans' lengths give, laid from the support that leaves the fewest to
// change: "3号墩台的PierAbutStake改为12460". None where a span's length is not above 0.
std::vector<std::string> StakesThatAgree(const std::map<int, double>& stake, const std::vector<Span>& spans) {
    std::map<int, double> along;  // each support's distance from the first, by the spans' lengths
    for (const Span& s : spans) {
        if (!(s.length > kSame)) return {};
        if (!along.count(s.number - 1)) along[s.number - 1] = 0;
        along[s.number] = along[s.number - 1] + s.length;
    }
    std::vector<std::string> best;
    bool found = false;
    for (const auto& [anchor, offset] : along) {
        std::vector<std::string> changes;
        for (const auto& [k, at] : along) {
            const double wanted = stake.at(anchor) + at - offset;
            if (std::fabs(wanted - stake.at(k)) > kSame)
                changes.push_back(std::to_string(k) + "号墩台的PierAbutStake改为" + Text(wanted));
        }
        if (!found || changes.size() < best.size()) best = changes, found = true;
    }
    return best;
}

// The spans' lengths the stakes give: "第3孔的SpanLength改为25". None where two supports stand at one
// stake.
std::vector<std::string> LengthsThatAgree(const std::vector<Span>& spans) {
    std::vector<std::string> changes;
    for (const Span& s : spans) {
        if (s.Agrees()) continue;
        if (!(s.to - s.from > kSame)) return {};
        changes.push_back("第" + std::to_string(s.number) + "孔的SpanLength改为" + Text(s.to - s.from));
    }
    return changes;
}

}  // namespace

CString SpanStakesRefusal(const std::vector<SpanRow>& spanRows, const std::vector<SubstructureRow>& supports,
                          int onlySpan) {
    std::map<int, double> stake;
    for (const SubstructureRow& s : supports) stake.emplace(s.PierAbutNum, s.PierAbutStake);
    // The numbers run from the start abutment: a stake that falls as the number rises is a bridge
    // numbered from its far end, whatever its spans.
    for (auto it = stake.begin(); it != stake.end() && std::next(it) != stake.end(); ++it) {
        const auto next = std::next(it);
        if (onlySpan && next->first != onlySpan) continue;
        if (next->second >= it->second - kSame) continue;
        auto first = stake.begin();
        for (auto k = stake.begin(); k != stake.end(); ++k)
            if (k->second < first->second) first = k;
        CString message;
        message.Format("数据错误：%s的PierAbutStake须随PierAbutNum增大（0号墩台为起点桥台，第j孔在j-1号与j号墩台之间），"
                       "而%d号墩台的PierAbutStake为%s，小于%d号墩台的%s，不能用于绘图。请自起点桥台（桩号%s，现为%d号）起"
                       "按桩号由小到大重新编排PierAbutNum（0、1、2…），%s的SpanNumber随之自起点编排。",
                       kSupports, next->first, Text(next->second).c_str(), it->first, Text(it->second).c_str(),
                       Text(first->second).c_str(), first->first, kSpans);
        return message;
    }
    std::vector<Span> spans;
    std::vector<Span> bad;
    for (const SpanRow& row : spanRows) {
        const int j = row.SpanNumber;
        if (!stake.count(j - 1) || !stake.count(j)) continue;
        const Span s{j, row.SpanLength, stake.at(j - 1), stake.at(j)};
        spans.push_back(s);
        if ((!onlySpan || j == onlySpan) && !s.Agrees()) bad.push_back(s);
    }
    if (bad.empty()) return {};

    std::vector<std::string> said;
    for (const Span& s : bad) {
        std::string item = std::string(kSpans) + "第" + std::to_string(s.number) + "孔的SpanLength为" + Text(s.length) + "，" +
                           kSupports + "中" + std::to_string(s.number - 1) + "号、" + std::to_string(s.number) + "号墩台的PierAbutStake";
        if (std::fabs(s.to - s.from) <= kSame)
            item += "同为" + Text(s.from) + "（两墩台重合）";
        else
            item += "为" + Text(s.from) + "、" + Text(s.to) + "，相距" + Text(s.to - s.from);
        said.push_back(item);
    }
    std::string message = "数据错误：" + Joined(said, "；") + "：孔长须大于0，且等于其两端墩台的桩号之差，不能用于绘图。";

    std::vector<Span> checked = spans;
    if (onlySpan) checked = bad;
    const std::vector<std::string> byStakes = StakesThatAgree(stake, checked);
    const std::vector<std::string> byLengths = LengthsThatAgree(checked);
    std::vector<std::string> ways;
    const bool stakesShort = !byStakes.empty() && (byStakes.size() <= kShortAdvice || byLengths.empty() ||
                                                   byStakes.size() <= byLengths.size());
    const bool lengthsShort = !byLengths.empty() && (byLengths.size() <= kShortAdvice || byStakes.empty() ||
                                                     byLengths.size() <= byStakes.size());
    if (stakesShort) ways.push_back("将" + std::string(kSupports) + "中" + Joined(byStakes, "、"));
    if (lengthsShort) ways.push_back("将" + std::string(kSpans) + Joined(byLengths, "、"));
    if (!ways.empty()) {
        message += "请" + Joined(ways, "，或") + "。";
    } else {
        // A span of no length between two supports at one stake: no length and no stake leave it.
        const Span& s = bad.front();
        message += "孔长和墩台桩号改为任何值都不能留下长为0的第" + std::to_string(s.number) + "孔：请删去该孔及" +
                   std::to_string(s.number) + "号墩台（连同其构件表中的行），其后的孔号与墩台号依次减1。";
    }
    return message.c_str();
}

bool SpansAgreeWithStakes(CDaoDatabase* db, int onlySpan) {
    std::vector<SubstructureRow> supports;
    std::vector<SpanRow> spans;
    if (!ReadAllRows(db, supports, RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutStake"})) ||
        !ReadAllRows(db, spans, RowQuery::OrderBy(SpanRow::kTable, "SpanNumber").Requiring({"SpanLength"})))
        return true;
    const CString refused = SpanStakesRefusal(spans, supports, onlySpan);
    if (refused.IsEmpty()) return true;
    TellDataErrorOnce(refused);
    return false;
}
