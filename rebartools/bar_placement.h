// The frame every placement command shares: the rebar information dialog opened with the next free
// bar number, the bar's group, and the recording of a bar defined as a detail (its entry in the
// rebar store, the shape of its detail, the schedule refreshed).
#pragma once
#include <string>
#include "platform/db/object_id.h"
#include "rebar/bar.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/rebar_info_dialog.h"

// The number of bars in the rebar store.
int StoredBarCount();
// Runs the information dialog for a bar of k edges and the detail style with the next free number
// (the store's count + 1) and the detail pane as given. False when it was cancelled.
bool AskRebarInfo(CRebarInfoDialog& dialog, int edges, int detailStyle, int detailPane, int storedBars);
// "STEELSETTING_%s_PLINE": the group of the placed bar of that number.
std::string PlacedBarGroup(const std::string& number);
// Writes the bar into the store: under its number's ordinal when it is there already, else under
// the ordinal given (the count of bars before the command).
void RecordRebarBar(const RebarBar& bar, int newOrdinal);
