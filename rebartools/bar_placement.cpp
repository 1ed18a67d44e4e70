/*
 * Offers numbers for new bars, writes bars to the rebar store and finds the stored bar behind a
 * drawn entity. That last path runs from the entity to its group name, from the name to a bar
 * number, and from the number to the stored diameter that gives the centre distance.
 */
#include "rebartools/bar_placement.h"

#include <cctype>
#include <cstdlib>
#include <set>
#include "draw/named_groups.h"
#include "draw/rebar_data_table.h"
#include "draw/rebar_store.h"
#include "rebar/rebar_store_bars.h"
#include "project/module_resources.h"

int StoredBarCount() {
    int n = 0;
    CountRebarBasisRecords(&n);
    return n;
}

std::string NextFreeBarNumber() {
    std::set<int> taken;
    int dots = 0;
    CountDotRangeRecords(&dots);
    // Records count from 1, and one that cannot be read reserves no number.
    for (int k = 1; k <= dots; ++k) {
        DotRangeRecord record;
        AcGePoint3d start;
        if (ReadDotRangeRecord(k, &record, &start)) taken.insert(record.barNumber);
    }
    // With 4 stored bars the search starts at 5; if an arrangement shows 5 and the store holds 6,
    // the result is 7.
    int n = StoredBarCount() + 1;
    while (taken.count(n) || ReadRebarBar(std::to_string(n))) ++n;
    return std::to_string(n);
}

bool AskRebarInfo(CRebarInfoDialog& dialog, int edges, int detailStyle, int detailPane) {
    dialog.SetEdgeCount(edges);
    dialog.m_number = NextFreeBarNumber().c_str();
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


std::string EntityGroup(ads_name entity) {
    char* group = nullptr;
    GetEntityGroupName(&group, entity);
    std::string name = group ? group : "";
    std::free(group);
    return name;
}

std::string PlacedBarNumber(const std::string& group) {
    if (group.find("STEELSETTING_") == std::string::npos) return "";
    std::string name = group;
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // In "STEELSETTING_12_PLINE" the underscores are at 12 and 15, so two characters from 13 give
    // "12".
    const size_t first = name.find('_'), second = name.find('_', first + 1);
    if (second == std::string::npos) return "";
    return name.substr(first + 1, second - first - 1);
}

std::optional<double> CentreDistanceToPlacedBar(const std::string& group, RebarBar& newBar) {
    const std::string number = PlacedBarNumber(group);
    if (number.empty()) return std::nullopt;
    const std::optional<RebarBar> bar = ReadRebarBar(number);
    if (!bar) return std::nullopt;
    // Set only after the stored bar is found, so a failed lookup leaves the new bar unchanged.
    newBar.kind = RebarKind::Ribbed;
    // The factor halves the sum and turns mm into cm: outer diameters of 22 and 18 give 2.0.
    return (GetRebarOuterDiameter(newBar.diameter, 1) + GetRebarOuterDiameter(bar->diameter, static_cast<int>(bar->kind))) * 0.05;
}
