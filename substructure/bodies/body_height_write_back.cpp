// One edit of one row, inside one Edit/Update; a refused write is reported, never passed over.
#include "substructure/bodies/body_height_write_back.h"

#include <cmath>
#include "draw/number_text.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/project_rows.h"
#include "project/refusals.h"

namespace {

// What the table keeps of a height: three decimals.
double AsKept(double height) { return std::round(height * 1000) / 1000; }

}  // namespace

HeldBodyHeights::HeldBodyHeights() : outer_(g_HeldBodyHeights) { g_HeldBodyHeights = this; }

HeldBodyHeights::~HeldBodyHeights() {
    if (g_HeldBodyHeights == this) g_HeldBodyHeights = outer_;
}

int HeldBodyHeights::Write() {
    if (g_HeldBodyHeights == this) g_HeldBodyHeights = outer_;
    std::vector<Height> waiting;
    waiting.swap(waiting_);
    int all = 1;
    for (const Height& h : waiting)
        if (!WriteBackBodyHeight(h.db, h.table.c_str(), h.column.c_str(), h.pier, h.abutment, h.stored, h.height, h.remark))
            all = 0;
    return all;
}

BodyHeightsWrittenWhenDrawn::BodyHeightsWrittenWhenDrawn() : refusals_(g_RefusalsNoted) {}

BodyHeightsWrittenWhenDrawn::~BodyHeightsWrittenWhenDrawn() {
    if (g_RefusalsNoted == refusals_) {
        held_.Write();
        return;
    }
    // A run inside another (the layout's elevation inside its automatic run) leaves the words to the
    // outermost, which is refused with it.
    if (HeldBodyHeights* outer = held_.outer_) {
        if (g_HeldBodyHeights == &held_) g_HeldBodyHeights = outer;
        for (const HeldBodyHeights::Height& h : held_.waiting_)
            WriteBackBodyHeight(h.db, h.table.c_str(), h.column.c_str(), h.pier, h.abutment, h.stored, h.height, h.remark);
        return;
    }
    int changed = 0;
    for (const HeldBodyHeights::Height& h : held_.waiting_)
        if (std::fabs(AsKept(h.height) - h.stored) > 0.0005) ++changed;
    if (changed) acutPrintf("\n本次绘图被拒绝（见上），按布置计算的%d处墩台身高度未写入项目。", changed);
}

int WriteBackBodyHeight(CDaoDatabase* db, const char* table, const char* column, int pier, bool abutment,
                        double stored, double height, const CString& remark) {
    if (g_HeldBodyHeights) {
        auto same = [&](const HeldBodyHeights::Height& h) {
            return h.db == db && h.table == table && h.column == column && h.pier == pier;
        };
        std::erase_if(g_HeldBodyHeights->waiting_, same);
        g_HeldBodyHeights->waiting_.push_back({db, table, column, pier, abutment, stored, height, remark});
        return 1;
    }
    // The table keeps three decimals: the height is written as it will read back, so that the next
    // drawing of the pier, computing the same height, finds it there and writes nothing.
    const double kept = AsKept(height);
    if (std::fabs(kept - stored) <= 0.0005) return 1;
    CString text;
    text.Format("%.3f", kept);
    bool written = false;
    rows::Walk(db, table, RowQuery::Where(table, "PierAbutmentNum", pier), true,
               [&](CDaoRecordset& rs, RowRead&) {
                   rs.Edit();
                   rs.SetFieldValue(column, static_cast<LPCTSTR>(text));
                   rs.Update();
                   written = true;
                   return true;
               },
               rows::WalkKind::Write);
    if (written) {
        acutPrintf("\n%d号%s：%s %s %s → %s（按布置计算）%s%s", pier, abutment ? "桥台" : "墩", table, column,
                   static_cast<const char*>(TableSizeText(stored)), static_cast<const char*>(TableSizeText(kept)),
                   remark.IsEmpty() ? "" : "，", static_cast<const char*>(remark));
        return 1;
    }
    CString message;
    message.Format("%d号墩台身高度未能写入%s！", pier, table);
    AfxMessageBox(message);
    return 0;
}
