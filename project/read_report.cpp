#include "project/read_report.h"

#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/refusals.h"

bool ReadGives(const RowRead& read, ReadNeed need) {
    if (read.status == RowStatus::BadValue || read.status == RowStatus::Failed) return false;
    if (need == ReadNeed::Row) return static_cast<bool>(read);
    if (need == ReadNeed::Rows) return read && read.rows > 0;
    return true;
}

bool ReportRowRead(const RowRead& read, ReadReportMode mode) {
    if (read.status == RowStatus::BadValue) {
        TellDataErrorOnce(read.message);
        return false;
    }
    if (ReadGives(read, mode.need)) return true;
    if (mode.missing)
        RefuseInMessageBox(mode.missing);
    else
        acutPrintf("\n%s", static_cast<LPCTSTR>(read.message));
    return false;
}

bool SaidBadValue(const RowRead& read) {
    if (read.status != RowStatus::BadValue) return false;
    TellDataErrorOnce(read.message);
    return true;
}

bool FirstTelling(const CString& text) {
    if (g_ToldOnce.openScopes == 0) return true;
    for (const CString& told : g_ToldOnce.told)
        if (told == text) return false;
    g_ToldOnce.told.push_back(text);
    return true;
}

void TellDataErrorOnce(const CString& text) {
    // Told once, and a refusal of every command that meets it.
    NoteRefusal(text);
    if (FirstTelling(text)) AfxMessageBox(text, MB_OK);
}

ToldOnceScope::ToldOnceScope() { ++g_ToldOnce.openScopes; }

ToldOnceScope::~ToldOnceScope() {
    // The last scope to close forgets what was told: the next run tells it again.
    // (A state reset inside a scope has already forgotten it.)
    if (g_ToldOnce.openScopes > 0 && --g_ToldOnce.openScopes == 0) g_ToldOnce.told.clear();
}
