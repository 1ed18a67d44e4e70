// How a drawing command tells a project read that gave it nothing to draw from, written once for
// every folder. A value that is not a number is always told in the reader's words in a message box
// ("地形资料表中的Stake不是数值。"). What else counts as a failure is the mode's need; a failure is
// told in the mode's words in a message box ("数据库中没有上构布置信息"), or, without them, in the
// reader's words on the command line ("数据库中没有水文资料表").
#pragma once
#include <vector>
#include "project/project_rows.h"

enum class ReadNeed {
    NoFailure,  // the table could be read: a read that found no row is not a failure
    Row,        // a row was read (ReadFirstRow)
    Rows,       // at least one row was read
};

struct ReadReportMode {
    ReadNeed need;
    const char* missing;  // the box's words; null: the reader's message on the command line
};

// True when the read gives what the mode needs; otherwise tells why and gives false.
bool ReportRowRead(const RowRead& read, ReadReportMode mode);
// Whether the read gives what the need asks, without a word: a read that failed or held a bad value
// gives nothing. What a measure asks of the rows a drawing reads and tells of itself.
bool ReadGives(const RowRead& read, ReadNeed need);

// A row read that failed: true, after the reader's words in a message box, when the row held a value
// no drawing can take (a text, a number out of range, a count no bridge has); false when the row or
// the table is missing, which the caller says in its own words ("没有基础数据！"). Once a bad value
// was said as a missing row.
bool SaidBadValue(const RowRead& read);

// The mode of most layout elements: a failed read told in the reader's words on the command line.
inline constexpr ReadReportMode kReadFailure{ReadNeed::NoFailure, nullptr};

// A data error in a message box (OK), a refusal of the command (project/refusals.h). A failure told
// in the mode's words (a box) is one too; one told on the command line is a part left out.
// Inside a ToldOnceScope each text is told once: a run that
// reads one pier's rows for the elevation, the plan and the sections tells a bad value of that pier
// once, not once a view. ReportRowRead and SaidBadValue tell their bad values so.
void TellDataErrorOnce(const CString& text);
// True when the text has not been told inside the open scopes (always true outside them); it then
// counts as told.
bool FirstTelling(const CString& text);

class ToldOnceScope {
public:
    ToldOnceScope();
    ~ToldOnceScope();
    ToldOnceScope(const ToldOnceScope&) = delete;
    ToldOnceScope& operator=(const ToldOnceScope&) = delete;
};

// What the open scopes have told: a member of the base's state object (project_state.h), g_ToldOnce.
struct ToldOnceStore {
    int openScopes = 0;
    std::vector<CString> told;
};
extern ToldOnceStore& g_ToldOnce;
