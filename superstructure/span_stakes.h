// The spans stand between the supports: span j of [上构布置明细表] from support j-1 to support j of
// [下构布置信息表], and its SpanLength is the distance of their stakes (PierAbutStake, metres). Every
// drawing that places a span by its supports' stakes (the layout drawing, the girders' general
// drawings, the box girder's sheets) reads the two tables together: where they disagree, girders would
// stand on nothing, so the drawing is refused before anything is drawn, naming both tables, the rows
// and the values that would agree. Every command says one slip in the same words: the whole bridge's.
// A remedy that moves supports names every row that stands at their stakes and moves with them (the
// joints, the approach slabs, the span division's start and centre); one that changes span lengths
// says where the spans' girders must then change with them. This is the one check of that rule.
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "superstructure/girder_span_rule.h"
#include "superstructure/span_rows.h"

// The rows that may stand at the supports' stakes, as the project holds them. A row moves with a
// support where it stands at that support's stake now: a joint at it, the start approach slab ending
// at the first support, the end slab starting at the last, the bridge's start at the first; the bridge's
// centre where it is the middle of the first and the last.
struct RowsAtSupports {
    std::vector<double> joints;  // [伸缩缝信息表].JointStake
    // [桥头搭板信息表] in the table's order: the first the start slab, the second the end slab.
    struct Slab {
        CString position;
        double startStake = 0;  // m
        double length = 0;      // cm
    };
    std::vector<Slab> slabs;
    // [桥孔划分信息表]: the bridge's start and centre, where the row gives them.
    std::optional<double> startStake, centreStake;
};

// The refusal for span rows and support rows that cannot stand together, empty where they can
// ("数据错误：…，不能用于绘图。请…"). `supports` in the order of their numbers, one row a number;
// `spans` in the order of theirs. Checked: the stakes rise with the numbers (a bridge numbered from
// its far end is said so); no two supports at one stake; every span longer than 0; every span's
// length the distance of its supports' stakes (to the millimetre), the supports' stakes (with the rows
// that move with them) or the spans' lengths that would agree given, and where the lengths change the
// girders of `girders` that would then not fit them. A span whose support has no row, and a support no
// span reaches, are left to the readers that say them. `onlySpan` (from 1) refuses only where that
// span disagrees; the words are the whole bridge's either way.
std::optional<Refusal> SpanStakesRefusal(const std::vector<SpanRow>& spans, const std::vector<SubstructureRow>& supports,
                                         int onlySpan = 0, const RowsAtSupports& moving = {},
                                         const std::vector<SpanGirders>& girders = {});

// Reads the tables of the project (or of one half bridge's project) and tells the refusal once in
// a message box (a refusal of the command), giving false; true where they agree, or where a table
// cannot be read (its readers say so when they draw).
bool SpansAgreeWithStakes(CDaoDatabase* db, int onlySpan = 0);

// What every drawing of a span's girders checks first: the spans agree with their supports' stakes
// (SpansAgreeWithStakes), then the span's girders fit it (superstructure/girder_span_rule.h), each
// refusal told once. `onlySpan` 0: every span.
bool SpanGirdersStand(CDaoDatabase* db, int onlySpan = 0);
