/*
 * Deletes stored bars and their details from a list read in full beforehand.
 */
#include "rebar/rebar_store_clearing.h"

#include "draw/rebar_store.h"
#include "rebar/rebar_store_bars.h"

void ClearRebarStore() {
    for (const RebarBar& bar : ReadAllRebarBars()) {
        RemoveRebarBar(bar.number);
        RemoveRebarDetailRecord(bar.number.c_str());
    }
}
