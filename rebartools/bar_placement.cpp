#include "rebartools/bar_placement.h"

#include "draw/rebar_store.h"
#include "rebar/rebar_store_bars.h"
#include "project/module_resources.h"

int StoredBarCount() {
    int n = 0;
    CountRebarBasisRecords(&n);
    return n;
}

bool AskRebarInfo(CRebarInfoDialog& dialog, int edges, int detailStyle, int detailPane, int storedBars) {
    dialog.SetEdgeCount(edges);
    dialog.m_number.Format("%d", storedBars + 1);
    dialog.m_detailStyle = detailStyle;
    dialog.m_detailPane = detailPane;
    ModuleResourceScope resources;
    return dialog.DoModal() == IDOK;
}

std::string PlacedBarGroup(const std::string& number) { return "STEELSETTING_" + number + "_PLINE"; }

void RecordRebarBar(const RebarBar& bar, int newOrdinal) {
    int stored = 0;
    WriteRebarBar(ReadRebarBar(bar.number, &stored) ? stored : newOrdinal, bar);
}

