// The spans against their supports' stakes, and the values that would make them agree.
#include "superstructure/span_stakes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "draw/number_text.h"
#include "project/read_report.h"
#include "project/support_stake_rows.h"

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

// The supports the spans' lengths move, laid from the support that leaves the fewest to change:
// each support's number with its stake now and the stake that agrees. None where a span's length is
// not above 0.
struct Move {
    int support;
    double from, to;
};
std::vector<Move> StakesThatAgree(const std::map<int, double>& stake, const std::vector<Span>& spans) {
    std::map<int, double> along;  // each support's distance from the first, by the spans' lengths
    for (const Span& s : spans) {
        if (!(s.length > kSame)) return {};
        if (!along.count(s.number - 1)) along[s.number - 1] = 0;
        along[s.number] = along[s.number - 1] + s.length;
    }
    std::vector<Move> best;
    bool found = false;
    for (const auto& [anchor, offset] : along) {
        std::vector<Move> moves;
        for (const auto& [k, at] : along) {
            const double wanted = stake.at(anchor) + at - offset;
            if (std::fabs(wanted - stake.at(k)) > kSame) moves.push_back({k, stake.at(k), wanted});
        }
        if (!found || moves.size() < best.size()) best = moves, found = true;
    }
    return best;
}

// The changes of a move of supports: each support's stake, then every row standing at a moved
// support's stake: "3号墩台的PierAbutStake改为12460", "[伸缩缝信息表]中JointStake为12390的行改为12392".
std::vector<std::string> MoveChanges(const std::vector<Move>& moves, const std::map<int, double>& stake,
                                     const RowsAtSupports& at) {
    std::vector<std::string> supports, rows;
    for (const Move& m : moves) supports.push_back(std::to_string(m.support) + "号墩台的PierAbutStake改为" + Text(m.to));
    std::vector<std::string> changes;
    if (!supports.empty()) changes.push_back("将" + std::string(kSupports) + "中" + Joined(supports, "、"));
    const auto shift = [&](int support) {
        for (const Move& m : moves)
            if (m.support == support) return m.to - m.from;
        return 0.0;
    };
    for (double joint : at.joints)
        for (const Move& m : moves)
            if (std::fabs(joint - m.from) <= kSame) {
                rows.push_back("[伸缩缝信息表]中JointStake为" + Text(joint) + "的行改为" + Text(m.to));
                break;
            }
    if (stake.empty()) return changes;
    const double start = stake.begin()->second, end = stake.rbegin()->second;
    const double first = shift(stake.begin()->first), last = shift(stake.rbegin()->first);
    const auto at_ = [](double a, double b) { return std::fabs(a - b) <= kSame; };
    // The start slab runs up to the first abutment, the end slab on from the last.
    for (std::size_t i = 0; i < at.slabs.size() && i < 2; ++i) {
        const RowsAtSupports::Slab& slab = at.slabs[i];
        const bool standing = i == 0 ? at_(slab.startStake + slab.length * 0.01, start) : at_(slab.startStake, end);
        const double by = i == 0 ? first : last;
        if (standing && std::fabs(by) > kSame)
            rows.push_back("[桥头搭板信息表]中" + std::string(static_cast<LPCTSTR>(slab.position)) + "行的StartStake改为" +
                           Text(slab.startStake + by));
    }
    if (at.startStake && at_(*at.startStake, start) && std::fabs(first) > kSame)
        rows.push_back("[桥孔划分信息表]的StartStake改为" + Text(*at.startStake + first));
    if (at.centreStake && at_(*at.centreStake, (start + end) / 2) && std::fabs(first + last) > 2 * kSame)
        rows.push_back("[桥孔划分信息表]的CenterStake改为" + Text(*at.centreStake + (first + last) / 2));
    if (!rows.empty()) changes.push_back("随之将" + Joined(rows, "、"));
    return changes;
}

// The spans' lengths the stakes give: "第3孔的SpanLength改为25". None where two supports stand at one
// stake.
std::vector<Span> LengthsThatAgree(const std::vector<Span>& spans) {
    std::vector<Span> changes;
    for (const Span& s : spans) {
        if (s.Agrees()) continue;
        if (!(s.to - s.from > kSame)) return {};
        changes.push_back({s.number, s.to - s.from, s.from, s.to});
    }
    return changes;
}

// Where spans take new lengths, their girders that would then not fit them: "其梁须随之与孔长相符
// （第3孔长25、第4孔长15，其T20中梁、T20边梁长1996）". Empty where every girder fits.
std::string GirdersOfNewLengths(const std::vector<Span>& lengths, const std::vector<SpanGirders>& girders) {
    std::vector<std::string> spans, names;
    std::vector<double> girderLengths;
    for (const Span& s : lengths)
        for (const SpanGirders& g : girders) {
            if (g.span != s.number) continue;
            bool misfit = false;
            for (const GirderInSpan& girder : g.girders) {
                if (GirderFitsSpan(girder.length, s.length, g.throughSpan)) continue;
                misfit = true;
                const std::string name = static_cast<LPCTSTR>(girder.name);
                if (std::find(names.begin(), names.end(), name) == names.end()) {
                    names.push_back(name);
                    girderLengths.push_back(girder.length);
                }
            }
            if (misfit) spans.push_back("第" + std::to_string(s.number) + "孔长" + Text(s.length));
        }
    if (spans.empty()) return {};
    std::string said;
    for (std::size_t i = 0; i < names.size(); ++i) said += (i ? "、" : "") + names[i] + "长" + Text(girderLengths[i]);
    return "，其梁随之换为与孔长相符者（" + Joined(spans, "、") + "，现有" + said + "）";
}

}  // namespace

std::optional<Refusal> SpanStakesRefusal(const std::vector<SpanRow>& spanRows, const std::vector<SubstructureRow>& supports,
                                         int onlySpan, const RowsAtSupports& moving, const std::vector<SpanGirders>& girders) {
    std::map<int, double> stake;
    for (const SubstructureRow& s : supports) stake.emplace(s.PierAbutNum, s.PierAbutStake);
    // The numbers run from the start abutment: a stake that falls as the number rises is a bridge
    // numbered from its far end, whatever its spans, and no span of it stands where its numbers say.
    for (auto it = stake.begin(); it != stake.end() && std::next(it) != stake.end(); ++it) {
        const auto next = std::next(it);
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
        return Refusal(message);
    }
    std::vector<Span> spans;
    std::vector<Span> bad;
    bool refused = false;
    for (const SpanRow& row : spanRows) {
        const int j = row.SpanNumber;
        if (!stake.count(j - 1) || !stake.count(j)) continue;
        const Span s{j, row.SpanLength, stake.at(j - 1), stake.at(j)};
        spans.push_back(s);
        if (s.Agrees()) continue;
        bad.push_back(s);
        refused = refused || !onlySpan || j == onlySpan;
    }
    if (!refused) return {};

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

    const std::vector<Move> byStakes = StakesThatAgree(stake, spans);
    const std::vector<Span> byLengths = LengthsThatAgree(spans);
    std::vector<std::string> ways;
    bool stakesShort = !byStakes.empty() && (byStakes.size() <= kShortAdvice || byLengths.empty() ||
                                             byStakes.size() <= byLengths.size());
    bool lengthsShort = !byLengths.empty() && (byLengths.size() <= kShortAdvice || byStakes.empty() ||
                                               byLengths.size() <= byStakes.size());
    // Moving the supports keeps the spans' lengths, changing the lengths gives them new ones: where
    // the girders fit the lengths of one way only, that way alone is the remedy.
    const std::string stakesGirders = GirdersOfNewLengths(bad, girders);
    const std::string lengthsGirders = GirdersOfNewLengths(byLengths, girders);
    if (stakesShort && lengthsShort && stakesGirders.empty() != lengthsGirders.empty()) {
        stakesShort = stakesGirders.empty();
        lengthsShort = lengthsGirders.empty();
    }
    if (stakesShort) ways.push_back(Joined(MoveChanges(byStakes, stake, moving), "，") + stakesGirders);
    if (lengthsShort) {
        std::vector<std::string> lengths;
        for (const Span& s : byLengths)
            lengths.push_back("第" + std::to_string(s.number) + "孔的SpanLength改为" + Text(s.length));
        ways.push_back("将" + std::string(kSpans) + Joined(lengths, "、") + lengthsGirders);
    }
    if (!ways.empty()) {
        message += "请" + Joined(ways, "；或") + "。";
    } else {
        // A span of no length between two supports at one stake: no length and no stake leave it.
        const Span& s = bad.front();
        message += "孔长和墩台桩号改为任何值都不能留下长为0的第" + std::to_string(s.number) + "孔：请删去该孔及" +
                   std::to_string(s.number) + "号墩台（连同其构件表中的行），其后的孔号与墩台号依次减1。";
    }
    return Refusal(message.c_str());
}

namespace {

// The rows at the supports' stakes as the project holds them; a table that cannot be read moves none.
RowsAtSupports ReadRowsAtSupports(CDaoDatabase* db) {
    RowsAtSupports at;
    std::vector<ExpansionJointRow> joints;
    if (ReadAllRows(db, joints))
        for (const ExpansionJointRow& j : joints) at.joints.push_back(j.JointStake);
    std::vector<ApproachSlabRecord> slabs;
    if (ReadAllRows(db, slabs))
        for (const ApproachSlabRecord& s : slabs) at.slabs.push_back({s.Position, s.StartStake, s.Length});
    SpanDivisionRow division;
    if (ReadFirstRow(db, division, RowQuery::All().Requiring({"StartStake"}))) {
        at.startStake = division.StartStake;
        at.centreStake = division.CenterStake;
    }
    return at;
}

}  // namespace

bool SpansAgreeWithStakes(CDaoDatabase* db, int onlySpan) {
    std::vector<SubstructureRow> supports;
    std::vector<SpanRow> spans;
    if (!ReadAllRows(db, supports, RowQuery::OrderBy(SubstructureRow::kTable, "PierAbutNum").Requiring({"PierAbutStake"})) ||
        !ReadAllRows(db, spans, RowQuery::OrderBy(SpanRow::kTable, "SpanNumber").Requiring({"SpanLength"})))
        return true;
    // The rows the advice names are read only where there is a slip to advise on.
    if (!SpanStakesRefusal(spans, supports, onlySpan)) return true;
    TellDataErrorOnce(
        SpanStakesRefusal(spans, supports, onlySpan, ReadRowsAtSupports(db), ReadSpanGirders(db)).value_or(Refusal()).said);
    return false;
}

bool SpanGirdersStand(CDaoDatabase* db, int onlySpan) {
    return SpansAgreeWithStakes(db, onlySpan) && GirdersFitTheirSpans(db, onlySpan);
}
