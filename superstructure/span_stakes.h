// The spans stand between the supports: span j of [上构布置明细表] from support j-1 to support j of
// [下构布置信息表], and its SpanLength is the distance of their stakes (PierAbutStake, metres). Every
// drawing that places a span by its supports' stakes (the layout drawing, the girders' general
// drawings) reads the two tables together: where they disagree, girders would stand on nothing, so
// the drawing is refused before anything is drawn, naming both tables, the rows and the values that
// would agree. This is the one check of that rule.
#pragma once
#include <vector>

#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"
#include "superstructure/span_rows.h"

// The refusal for span rows and support rows that cannot stand together, empty where they can
// ("数据错误：…，不能用于绘图。请…"). `supports` in the order of their numbers, one row a number;
// `spans` in the order of theirs. Checked: the stakes rise with the numbers (a bridge numbered from
// its far end is said so); no two supports at one stake; every span longer than 0; every span's
// length the distance of its supports' stakes (to the millimetre), the supports' stakes or the spans'
// lengths that would agree given. A span whose support has no row, and a support no span reaches,
// are left to the readers that say them. `onlySpan` (from 1) limits the check to that span.
CString SpanStakesRefusal(const std::vector<SpanRow>& spans, const std::vector<SubstructureRow>& supports,
                          int onlySpan = 0);

// Reads both tables of the project (or of one half bridge's project) and tells the refusal once in
// a message box (a refusal of the command), giving false; true where they agree, or where a table
// cannot be read (its readers say so when they draw).
bool SpansAgreeWithStakes(CDaoDatabase* db, int onlySpan = 0);
