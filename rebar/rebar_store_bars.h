// The bars of the drawing's rebar store as typed records: the adapter between RebarBar and the
// store's basis records (draw/rebar_store.h), whose stored layout it leaves as it is. Numbers are
// keyed as the store keys them (N1' -> N1Z); a number with an empty key is neither read nor written.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "draw/rebar_store.h"
#include "platform/db/object_id.h"
#include "rebar/bar.h"

// The record's values; the number is copied.
RebarBar BarFromBasisRecord(const RebarBasisRecord& record);
// The basis record of the bar. Its number points into bar.number: it lives as long as the bar.
RebarBasisRecord BasisRecordOf(const RebarBar& bar);

// The bar stored under the number (and the ordinal it was stored with); none when missing.
std::optional<RebarBar> ReadRebarBar(const std::string& number, int* ordinal = nullptr);
// Stores the bar under its number with the ordinal; refused with a message when its key holds
// another number's bar (as WriteRebarBasisRecord).
void WriteRebarBar(int ordinal, const RebarBar& bar);
// Every stored bar in key order; empty when the drawing has none.
std::vector<RebarBar> ReadAllRebarBars();
void RemoveRebarBar(const std::string& number);

// The handle of an object as the detail references keep it.
std::string HandleText(AcDbObjectId id);
