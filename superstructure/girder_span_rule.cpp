// A girder against its span: the lengths that fit and the advice that makes them fit.
#include "superstructure/girder_span_rule.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "draw/number_text.h"
#include "project/read_report.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/dimension_rows.h"
#include "superstructure/slab_rows.h"
#include "superstructure/span_rows.h"
#include "superstructure/tbeam_rows.h"

namespace {

// Lengths agree to half a millimetre (the tables keep centimetres to a tenth).
constexpr double kSame = 0.05;

std::string LengthText(double value) { return static_cast<LPCTSTR>(TableSizeText(value)); }

// "第1、2、3孔".
std::string SpanList(const std::vector<int>& spans) {
    std::string text = "第";
    for (std::size_t i = 0; i < spans.size(); ++i) text += (i ? "、" : "") + std::to_string(spans[i]);
    return text + "孔";
}

std::string Joined(const std::vector<std::string>& items, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
    return text;
}

// The length a span of the length (m) is advised: its own where the girder runs through, else the
// usual gap short of it.
double LengthThatFits(double spanLength, bool throughSpan) {
    return spanLength * 100 - (throughSpan ? 0 : kAdvisedSpanGap);
}

// The girders of one kind, the same length, that do not fit spans of one length: one item of the
// refusal, one change of its advice.
struct Misfit {
    const GirderInSpan* girder;
    double spanLength;
    bool throughSpan;
    std::vector<int> spans;
};

// How a misfit is mended: another type of its table, its type's own length, or a type added.
enum class Mend { OtherType, OwnLength, NewType, BoxLength };
struct Advised {
    Mend mend;
    std::string type;           // the other type
    std::vector<int> otherSpans;  // the spans that keep the type (a type added)
};

Advised AdviceOf(const Misfit& m, const std::vector<Misfit>& all) {
    const GirderInSpan& g = *m.girder;
    if (!g.choiceTable) return {Mend::BoxLength, {}, {}};
    // A type of the table that fits, the one of the least gap.
    const GirderInSpan::Type* best = nullptr;
    for (const GirderInSpan::Type& t : g.types)
        if (GirderFitsSpan(t.length, m.spanLength, m.throughSpan) && (!best || t.length > best->length)) best = &t;
    if (best) return {Mend::OtherType, static_cast<LPCTSTR>(best->name), {}};
    // The type's own length, where every span choosing it is of this length; else a type added, the
    // spans that fit the type keeping it.
    bool shared = false;
    std::vector<int> keeping;
    for (const GirderInSpan::Use& u : g.usedBy) {
        if (std::find(m.spans.begin(), m.spans.end(), u.span) != m.spans.end()) continue;
        shared = shared || std::fabs(u.spanLength - m.spanLength) > 0.0005;
        const bool misfit = std::any_of(all.begin(), all.end(), [&](const Misfit& x) {
            return x.girder->name == g.name && std::string(x.girder->table) == g.table &&
                   std::find(x.spans.begin(), x.spans.end(), u.span) != x.spans.end();
        });
        if (!misfit) keeping.push_back(u.span);
    }
    if (!shared) return {Mend::OwnLength, {}, {}};
    return {Mend::NewType, {}, keeping};
}

// "（T20中梁另有第4、5孔选用）", none where no span keeps the type.
std::string Keeping(const std::string& names, const std::vector<int>& spans) {
    return spans.empty() ? std::string() : "（" + names + "另有" + SpanList(spans) + "选用）";
}

// "[中梁尺寸信息表]中T20中梁、[边梁尺寸信息表]中T20边梁".
std::string Rows(const std::vector<const Misfit*>& group) {
    std::string text;
    for (const Misfit* m : group) {
        const GirderInSpan& g = *m->girder;
        text += (text.empty() ? "" : "、") + ("[" + std::string(g.table) + "]中") +
                (g.choiceTable ? std::string(static_cast<LPCTSTR>(g.name))
                               : std::string(g.keyColumn) + "为" + std::to_string(m->spans.front()) + "的行");
    }
    return text;
}

std::string Said(const std::vector<const Misfit*>& group) {
    const Misfit& m = *group.front();
    const GirderInSpan& g = *m.girder;
    std::string text = Rows(group) + "的" + g.column + "为" + LengthText(g.length) + "，[上构布置明细表]" + SpanList(m.spans) +
                       "的SpanLength为" + LengthText(m.spanLength);
    const double span = m.spanLength * 100;
    if (m.throughSpan)
        text += "，连续箱梁的中跨自墩至墩通跨，其" + std::string(g.column) + "须等于孔长" + LengthText(span);
    else if (g.length > span)
        text += "，梁比孔长" + LengthText(g.length - span) + "，伸过支承线";
    else
        text += "，梁比孔短" + LengthText(span - g.length) + "，梁端不到支座";
    return text;
}

std::string Advice(const std::vector<const Misfit*>& group, const std::vector<Misfit>& all) {
    const Misfit& m = *group.front();
    const GirderInSpan& g = *m.girder;
    const std::string fits = LengthText(LengthThatFits(m.spanLength, m.throughSpan));
    std::vector<Advised> advised;
    for (const Misfit* x : group) advised.push_back(AdviceOf(*x, all));
    bool alike = true;
    for (const Advised& a : advised) alike = alike && a.mend == advised.front().mend;
    const auto single = [&](const Misfit& x, const Advised& a) -> std::string {
        const GirderInSpan& h = *x.girder;
        switch (a.mend) {
        case Mend::BoxLength: return "将" + Rows({&x}) + "的" + h.column + "改为" + fits;
        case Mend::OtherType:
            return "将[" + std::string(h.choiceTable) + "]" + SpanList(x.spans) + "的" + h.choiceColumn + "改为" + a.type;
        case Mend::OwnLength: return "将" + Rows({&x}) + "的" + h.column + "改为" + fits;
        case Mend::NewType:
            return "在[" + std::string(h.table) + "]中另添一行" + h.column + "为" + fits + "的梁型" +
                   Keeping(static_cast<LPCTSTR>(h.name), a.otherSpans) + "，并将[" + h.choiceTable + "]" + SpanList(x.spans) +
                   "的" + h.choiceColumn + "改为该梁型";
        }
        return {};
    };
    if (group.size() == 1 || !alike) {
        std::vector<std::string> each;
        for (std::size_t i = 0; i < group.size(); ++i) each.push_back(single(*group[i], advised[i]));
        return Joined(each, "，");
    }
    // The girders of one span mended alike, said once.
    std::vector<std::string> choices, tables, names;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const GirderInSpan& h = *group[i]->girder;
        choices.push_back(std::string(h.choiceColumn) + "改为" + advised[i].type);
        tables.push_back("[" + std::string(h.table) + "]");
        names.push_back(static_cast<LPCTSTR>(h.name));
    }
    switch (advised.front().mend) {
    case Mend::OtherType: return "将[" + std::string(g.choiceTable) + "]" + SpanList(m.spans) + "的" + Joined(choices, "、");
    case Mend::OwnLength: return "将" + Rows(group) + "的" + g.column + "改为" + fits;
    case Mend::NewType: {
        std::vector<std::string> columns;
        for (const Misfit* x : group) columns.push_back(x->girder->choiceColumn);
        return "在" + Joined(tables, "、") + "中各另添一行" + g.column + "为" + fits + "的梁型" +
               Keeping(Joined(names, "、"), advised.front().otherSpans) + "，并将[" + g.choiceTable + "]" + SpanList(m.spans) +
               "的" + Joined(columns, "、") + "改为所添梁型";
    }
    default: return single(m, advised.front());
    }
}

}  // namespace

bool GirderFitsSpan(double girderLength, double spanLength, bool throughSpan) {
    const double span = spanLength * 100;
    if (throughSpan) return std::fabs(girderLength - span) <= kSame;
    return girderLength <= span + kSame && span - girderLength <= kWidestSpanGap + kSame;
}

std::optional<Refusal> GirderSpanRefusal(const std::vector<SpanGirders>& spans, int onlySpan) {
    bool refused = false;
    std::vector<Misfit> misfits;
    for (const SpanGirders& s : spans) {
        if (!(s.spanLength > 0)) continue;  // a span of no length is the stakes' rule's
        for (const GirderInSpan& g : s.girders) {
            if (GirderFitsSpan(g.length, s.spanLength, s.throughSpan)) continue;
            refused = refused || !onlySpan || s.span == onlySpan;
            auto same = std::find_if(misfits.begin(), misfits.end(), [&](const Misfit& m) {
                return m.girder->choiceTable && g.choiceTable && std::string(m.girder->table) == g.table &&
                       m.girder->name == g.name && std::fabs(m.spanLength - s.spanLength) <= 0.0005 &&
                       m.throughSpan == s.throughSpan;
            });
            if (same != misfits.end())
                same->spans.push_back(s.span);
            else
                misfits.push_back({&g, s.spanLength, s.throughSpan, {s.span}});
        }
    }
    if (!refused) return {};
    // The girders of one span set, one length, over spans of one length, are said together (a span's
    // middle and edge girders of one length).
    std::vector<std::vector<const Misfit*>> groups;
    for (const Misfit& m : misfits) {
        auto same = std::find_if(groups.begin(), groups.end(), [&](const std::vector<const Misfit*>& g) {
            const Misfit& f = *g.front();
            return f.girder->choiceTable && m.girder->choiceTable && f.spans == m.spans &&
                   std::fabs(f.girder->length - m.girder->length) <= kSame && std::fabs(f.spanLength - m.spanLength) <= 0.0005 &&
                   std::string(f.girder->column) == m.girder->column;
        });
        if (same != groups.end())
            same->push_back(&m);
        else
            groups.push_back({&m});
    }
    std::vector<std::string> said, advice;
    for (const std::vector<const Misfit*>& g : groups) {
        said.push_back(Said(g));
        advice.push_back(Advice(g, misfits));
    }
    const std::string text = "数据错误：" + Joined(said, "；") + "：梁立于其孔两端的支承线之间，梁长不大于孔长，且比孔长短不超过" +
                             LengthText(kWidestSpanGap) + "（连续箱梁的中跨与孔同长），不能用于绘图。请" + Joined(advice, "，") + "。";
    return Refusal(text.c_str());
}

namespace {

// What the two precast kinds' rows are called.
struct TBeamRows {
    using Layout = TBeamLayoutRow;
    using Middle = MiddleBeamRow;
    using Edge = EdgeBeamRow;
    static constexpr const char* kLength = "TBeamLength";
    static constexpr const char* kKey = "TBeamType";
    static constexpr const char* kInside = "InsideTBeamType";
    static constexpr const char* kOutside = "OutsideTBeamType";
    static int SpanOf(const Layout& r) { return r.TBeamInWhichSpan; }
    static const CString& Inside(const Layout& r) { return r.InsideTBeamType; }
    static const CString& Outside(const Layout& r) { return r.OutsideTBeamType; }
    template <class R>
    static GirderInSpan::Type TypeOf(const R& r) { return {r.TBeamType, r.TBeamLength}; }
};

struct SlabRows {
    using Layout = SlabLayoutRow;
    using Middle = MiddleSlabRow;
    using Edge = EdgeSlabRow;
    static constexpr const char* kLength = "SlabLength";
    static constexpr const char* kKey = "SlabType";
    static constexpr const char* kInside = "InsideSlabType";
    static constexpr const char* kOutside = "OutsideSlabType";
    static int SpanOf(const Layout& r) { return r.SlabInWhichSpan; }
    static const CString& Inside(const Layout& r) { return r.InsideSlabType; }
    static const CString& Outside(const Layout& r) { return r.OutsideSlabType; }
    template <class R>
    static GirderInSpan::Type TypeOf(const R& r) { return {r.SlabType, r.SlabLength}; }
};

// Every row of the kind's tables, read once for the whole bridge.
template <class K>
struct PrecastTables {
    std::vector<typename K::Layout> layouts;
    std::vector<GirderInSpan::Type> middle, edge;

    explicit PrecastTables(CDaoDatabase* db) {
        ReadAllRows(db, layouts);
        std::vector<typename K::Middle> m;
        std::vector<typename K::Edge> e;
        if (ReadAllRows(db, m))
            for (const auto& r : m) middle.push_back(K::TypeOf(r));
        if (ReadAllRows(db, e))
            for (const auto& r : e) edge.push_back(K::TypeOf(r));
    }

    // The span's middle and edge girder: the types its layout row chooses, where they have rows.
    std::vector<GirderInSpan> Girders(int span, const std::map<int, double>& spanLengths) const {
        const typename K::Layout* row = nullptr;
        for (const auto& r : layouts)
            if (K::SpanOf(r) == span) row = &r;
        if (!row) return {};
        std::vector<GirderInSpan> girders;
        const auto add = [&](const CString& (*chosen)(const typename K::Layout&), const char* column,
                             const std::vector<GirderInSpan::Type>& types, const char* table) {
            const CString& name = chosen(*row);
            auto t = std::find_if(types.begin(), types.end(), [&](const GirderInSpan::Type& x) { return x.name == name; });
            if (t == types.end()) return;
            GirderInSpan g{name, table, K::kLength, t->length, K::Layout::kTable, column, K::kKey, types, {}};
            for (const auto& r : layouts)
                if (chosen(r) == name && spanLengths.count(K::SpanOf(r)))
                    g.usedBy.push_back({K::SpanOf(r), spanLengths.at(K::SpanOf(r))});
            girders.push_back(std::move(g));
        };
        add(&K::Inside, K::kInside, middle, K::Middle::kTable);
        add(&K::Outside, K::kOutside, edge, K::Edge::kTable);
        return girders;
    }
};

}  // namespace

std::vector<SpanGirders> ReadSpanGirders(CDaoDatabase* db) {
    std::vector<SpanRow> rows;
    if (!ReadAllRows(db, rows, RowQuery::OrderBy(SpanRow::kTable, "SpanNumber").Requiring({"SpanLength"}))) return {};
    std::map<int, double> lengths;
    for (const SpanRow& r : rows) lengths[r.SpanNumber] = r.SpanLength;
    // The tables of a kind are read only where a span is of that kind.
    std::optional<PrecastTables<TBeamRows>> tbeams;
    std::optional<PrecastTables<SlabRows>> slabs;
    std::vector<SpanGirders> out;
    for (const SpanRow& r : rows) {
        SpanGirders s{r.SpanNumber, r.SpanLength, false, {}};
        // The kinds as the girders' general drawings know them; the layout's exact texts are among them.
        if (r.StructureType.Find("空心板") >= 0) {
            if (!slabs) slabs.emplace(db);
            s.girders = slabs->Girders(r.SpanNumber, lengths);
        } else if (r.StructureType.Find("T梁") >= 0) {
            if (!tbeams) tbeams.emplace(db);
            s.girders = tbeams->Girders(r.SpanNumber, lengths);
        } else if (const BoxKind* kind = FindBoxKind(r.StructureType)) {
            BoxGirderSpanData girder;
            CString transectType;
            if (!kind->readGirderRow(db, r.SpanNumber, 1.0, &girder, &transectType)) continue;
            // A middle span's box runs from pier to pier whatever its length says.
            if (kind->endsByPosition) {
                const GirderEndRule& ends = ContinuousGirderEnds(girder.Position);
                s.throughSpan = ends.startBoxShare == 0 && ends.endBoxShare == 0;
            }
            s.girders.push_back({"箱梁", kind->girderTable, "BoxLength", girder.BoxLength, nullptr, nullptr, "InWhichSpan", {}, {}});
        }
        if (!s.girders.empty()) out.push_back(std::move(s));
    }
    return out;
}

bool GirdersFitTheirSpans(CDaoDatabase* db, int onlySpan) {
    const std::optional<Refusal> refusal = GirderSpanRefusal(ReadSpanGirders(db), onlySpan);
    if (!refusal) return true;
    TellDataErrorOnce(refusal->said);
    return false;
}
