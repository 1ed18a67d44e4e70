// The frame every placement command shares: the rebar information dialog opened with the next free
// bar number, the bar's group, and the recording of a bar defined as a detail (its entry in the
// rebar store, the shape of its detail, the schedule refreshed).
#pragma once
#include <optional>
#include <string>
#include "platform/db/acad_types.h"
#include "platform/db/object_id.h"
#include "rebar/bar.h"
#include "rebar/rebar_store_bars.h"
#include "rebartools/rebar_info_dialog.h"

// The number of bars in the rebar store.
int StoredBarCount();
// The number a new bar is offered: the first from the store's count + 1 that names no stored bar and
// that no point-bar arrangement shows already (a mark drawn before its bar is defined), so that one
// number never names two bars.
std::string NextFreeBarNumber();
// Runs the information dialog for a bar of k edges and the detail style with the next free number
// and the detail pane as given. False when it was cancelled.
bool AskRebarInfo(CRebarInfoDialog& dialog, int edges, int detailStyle, int detailPane);
// "STEELSETTING_%s_PLINE": the group of the placed bar of that number.
std::string PlacedBarGroup(const std::string& number);
// Writes the bar into the store: under its number's ordinal when it is there already, else under
// the ordinal given (the count of bars before the command).
void RecordRebarBar(const RebarBar& bar, int newOrdinal);
// The name of the named group the entity is in; "" when it is in none.
std::string EntityGroup(ads_name entity);
// The number in a placed bar's group name "STEELSETTING_<number>_..." (upper-cased); "" for any
// other name.
std::string PlacedBarNumber(const std::string& group);
// A bar placed by the tool set is known by its group "STEELSETTING_<number>_...": when the bar of the
// number is in the store, the distance between the centres of the two bars (half their outer
// diameters, the new bar's taken as ribbed, in cm), and the new bar becomes ribbed. None for any
// other group or a number without a stored bar.
std::optional<double> CentreDistanceToPlacedBar(const std::string& group, RebarBar& newBar);
