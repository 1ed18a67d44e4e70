// Choosing the box girder (or the diaphragm) a drawing is made of, from a list built from the
// project. Every entry starts with a key "(a,b)": the girder's first and last span (for a
// diaphragm, the two numbers of its head). Nothing chosen (a missing table, which is told on the
// command line, a cancelled list, an entry that holds no key, which is said) leaves the outputs as the caller set
// them: the commands pass -1 and test for it. An empty table shows an empty list, and the missing
// table's words are said as well.
#pragma once
#include <utility>
#include <vector>
#include "platform/dao/dao.h"
#include "platform/mfc/collections.h"
#include "platform/mfc/cstring.h"

// The outline drawing's list from the rows of [上构布置明细表] (span number, structure type): one
// entry per box-girder span, "(s,s)" with the kind of its type, and one per run of consecutive
// continuous spans, "(f,l)连续箱梁(多跨)", written when the run ends.
CStringArray BoxGirderEntries(const std::vector<std::pair<CString, CString>>& spanTypes);
// The two numbers of an entry's key: from the third byte on, the last "," and the last ")" close
// them. False (outputs untouched) when either is missing or is a number beyond an int.
bool ReadGirderKey(const CString& entry, int* first, int* last);

void ChooseBoxGirder(CDaoDatabase* db, int* first, int* last);
void ChooseBoxRebarGirder(CDaoDatabase* db, int* first, int* last);
void ChooseBoxTendonGirder(CDaoDatabase* db, int* first, int* last);
// The same, with the whole chosen entry in *chosen.
void ChooseDiaphragm(CDaoDatabase* db, CString* chosen, int* first, int* last);
