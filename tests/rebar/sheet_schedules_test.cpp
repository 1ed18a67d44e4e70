// Every rebar and tendon sheet of the demo, drawn by the program from its example script on a project
// and settings home of its own and read back from the DXF file, its schedules held against the rest
// of the sheet:
//   rows        every schedule row recomputes: total length = length × count, weight = total × the
//               unit weight of its mark and diameter (a tendon table: length × tendons × strands);
//   once        a bar number (a tendon) stands once in a schedule (once in each class's block), but
//               for rings listed one by one, a line of one ring each, at lengths apart;
//   details     every scheduled bar has its detail and every detail is scheduled, the detail's label
//               saying the schedule's count, mark, diameter and length;
//   marks       every scheduled bar (tendon) is marked in a view by its number;
//   dimensions  a detail whose every segment carries its length adds up to the scheduled length, a
//               bend deduction ("扣") allowed only where the notes state one;
//   materials   the material table sums the schedule's weights by mark (a bridge-wide schedule of
//               classes: the same marks);
//   varying     a row printing "平均" stands for bars of several lengths (its record in the drawing's
//               rebar store keeps a longest and a shortest that print apart) and its detail gives a
//               range ("h=97.9～164.6", its ends apart) or the lengths with their counts ("h=1140.0
//               （6根）、1007.6（2根）"); a detail says "平均" only of a bar so
//               scheduled; a bar a sheet names as varying is scheduled with its mean and its detail
//               says the ranges named;
//   hooks       a detail drawn with U-hooks is scheduled with them: its length is at least its
//               length without the hooks and half the 6.25 d a U-hook adds.
// A sheet whose known fault is still being mended names the check it fails and why: that check must
// fail and every other pass, so that its mending shows by the mark having to go.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "draw/rebar_data_table.h"
#include "platform/db/database.h"
#include "platform/text/encoding.h"
#include "rebar/rebar_store_bars.h"
#include "tests/common/drawn_sheet.h"
#include "tests/common/test_folder.h"

namespace {

// ---- the sheet as read back ---------------------------------------------------------------------

struct Text {
    std::string s;  // code page 936
    AcGePoint3d at;
    double height;
};
struct Ring {
    AcGePoint3d centre;
};
// A block the sheet made of a group (or a group left in model space): its texts, the centres of its
// number circles and its polylines.
struct Piece {
    std::string name;
    std::vector<Text> texts;
    std::vector<Ring> rings;
    std::vector<std::vector<AcGePoint3d>> polylines;
    std::vector<bool> straight;  // of each polyline: no arc in it
};

// The pieces of the file (tests/common/drawn_sheet.h) as this test reads them.
std::vector<Piece> ReadSheet(AcDbDatabase& db) {
    std::vector<Piece> pieces;
    for (const SheetBlock& read : ReadSheetBlocks(db)) {
        Piece piece{read.name, {}, {}, {}, {}};
        for (const SheetEntity& e : read.entities) {
            if (e.kind == SheetEntity::Kind::Text) {
                piece.texts.push_back({e.text, e.at, e.size});
            } else if (e.kind == SheetEntity::Kind::Circle || e.Round()) {
                // A number circle: a circle, or a closed ring of half circles.
                piece.rings.push_back({e.Centre()});
            } else if (e.kind == SheetEntity::Kind::Polyline) {
                piece.polylines.push_back(e.points);
                bool straight = !e.closed;
                for (std::size_t i = 0; i + 1 < e.bulges.size(); ++i) straight = straight && e.bulges[i] == 0;
                piece.straight.push_back(straight);
            }
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// The texts of a piece as the rows of a table: by height from the top, each left to right.
std::vector<std::vector<std::string>> Rows(const Piece& piece) {
    std::vector<Text> texts = piece.texts;
    std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) { return a.at.y > b.at.y; });
    std::vector<std::vector<Text>> rows;
    for (const Text& t : texts) {
        if (!rows.empty() && std::fabs(rows.back().front().at.y - t.at.y) < 0.3 * t.height)
            rows.back().push_back(t);
        else
            rows.push_back({t});
    }
    std::vector<std::vector<std::string>> out;
    for (std::vector<Text>& row : rows) {
        std::sort(row.begin(), row.end(), [](const Text& a, const Text& b) { return a.at.x < b.at.x; });
        std::vector<std::string> cells;
        for (const Text& t : row) cells.push_back(t.s);
        out.push_back(cells);
    }
    return out;
}

std::string Trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool Number(const std::string& s, double* value) {
    const std::string t = Trim(s);
    if (t.empty()) return false;
    char* end = nullptr;
    *value = std::strtod(t.c_str(), &end);
    return end && *end == '\0';
}

// ---- the schedules --------------------------------------------------------------------------------

struct ScheduleRow {
    std::string number, mark;  // "3", "&20"
    double length = 0, count = 0, total = 0, weight = 0;
    bool unitWeightGiven = false;
    double unitWeight = 0;
    std::string cells;  // the row as drawn, for the findings
};
struct Schedule {
    std::string piece;
    bool byClasses = false;  // a schedule of classes of members, each block with its members and parameters
    bool tendons = false;
    std::vector<std::vector<ScheduleRow>> blocks;  // one block a class (one for a single member)
};

int ColumnOf(const std::vector<std::string>& header, std::initializer_list<const char*> names) {
    for (std::size_t i = 0; i < header.size(); ++i)
        for (const char* n : names)
            if (Trim(header[i]) == n) return static_cast<int>(i);
    return -1;
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string s;
    for (const std::string& c : cells) s += (s.empty() ? "" : " | ") + Trim(c);
    return s;
}

struct Findings {
    std::map<std::string, std::vector<std::string>> byCheck;
    void Add(const std::string& check, const std::string& what) { byCheck[check].push_back(what); }
};

std::vector<Schedule> Schedules(const std::vector<Piece>& pieces, Findings& f) {
    std::vector<Schedule> out;
    for (const Piece& piece : pieces) {
        const std::vector<std::vector<std::string>> rows = Rows(piece);
        std::size_t h = 0;
        while (h < rows.size() && ColumnOf(rows[h], {"直径(mm)", "每束股数"}) < 0) ++h;
        if (h == rows.size()) continue;
        const std::vector<std::string>& header = rows[h];
        Schedule s;
        s.piece = piece.name;
        s.tendons = ColumnOf(header, {"每束股数"}) >= 0;
        s.byClasses = ColumnOf(header, {"参数"}) >= 0;
        const int number = ColumnOf(header, {"编号", "钢筋编号"}), mark = ColumnOf(header, {"直径(mm)"});
        const int length = ColumnOf(header, {"单根长(cm)", "长度(cm)"}), count = ColumnOf(header, {"根数", "束数"});
        const int total = ColumnOf(header, {"总长(m)", "共长(m)"}), weight = ColumnOf(header, {"总重(Kg)", "共重(Kg)"});
        const int unit = ColumnOf(header, {"单位重(Kg/m)"}), strands = ColumnOf(header, {"每束股数"});
        s.blocks.emplace_back();
        for (std::size_t r = h + 1; r < rows.size(); ++r) {
            const std::vector<std::string>& cells = rows[r];
            if (cells.size() != header.size()) {
                f.Add("rows", piece.name + ": a row of " + std::to_string(cells.size()) + " cells under " +
                                  std::to_string(header.size()) + " columns: " + Joined(cells));
                continue;
            }
            ScheduleRow row;
            row.cells = Joined(cells);
            row.number = Trim(cells[number]);
            if (mark >= 0) row.mark = Trim(cells[mark]);
            double n = 1, strandCount = 1;
            // A bar standing for bars of several lengths prints their mean.
            std::string printed = Trim(cells[length]);
            if (printed.rfind("平均", 0) == 0) printed = printed.substr(4);
            const bool read = Number(printed, &row.length) && Number(cells[total], &row.total) &&
                              Number(cells[weight], &row.weight) &&
                              (count < 0 || Number(cells[count], &n)) &&
                              (strands < 0 || Number(cells[strands], &strandCount));
            if (!read) {
                f.Add("rows", piece.name + ": a cell that is no number: " + row.cells);
                continue;
            }
            row.count = n * strandCount;
            if (unit >= 0) row.unitWeightGiven = Number(cells[unit], &row.unitWeight);
            // A class opens where its first bar comes again.
            if (s.byClasses && !s.blocks.back().empty() && row.number == s.blocks.back().front().number)
                s.blocks.emplace_back();
            s.blocks.back().push_back(row);
        }
        out.push_back(s);
    }
    return out;
}

std::string Format(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// The bar data table's unit weight (kg/m) of a mark: "^d" plain, "&d" ribbed.
bool UnitWeightOf(const std::string& mark, double* unit) {
    if (mark.size() < 2 || (mark[0] != '^' && mark[0] != '&')) return false;
    const double d = std::atof(mark.c_str() + 1);
    const int kind = mark[0] == '&' ? 1 : 0;
    // The table answers a bar it lacks with its first row, the plain 6 mm bar: no weight to check.
    if (FindRebarRow(d, kind) == 0 && !(d == 6 && kind == 0)) return false;
    *unit = GetRebarUnitWeight(d, kind);
    return true;
}

void CheckRows(const Schedule& s, Findings& f) {
    for (const std::vector<ScheduleRow>& block : s.blocks)
        for (const ScheduleRow& r : block) {
            const std::string where = s.piece + " " + r.cells;
            // A bar the class has none of prints its length and totals as 0. The length is printed to
            // a millimetre: each of the count may be half of one off.
            const double metres = r.count == 0 ? 0 : r.length * r.count / 100;
            if (std::fabs(metres - r.total) > (s.tendons ? 0.051 : 0.0051) + 0.0005 * r.count)
                f.Add("rows", where + ": total length " + Format(metres));
            if (s.tendons) continue;
            double unit = 0;
            if (!UnitWeightOf(r.mark, &unit)) {
                f.Add("rows", where + ": no bar of the table");
                continue;
            }
            if (r.unitWeightGiven && std::fabs(r.unitWeight - unit) > 0.0006)
                f.Add("rows", where + ": unit weight " + Format(unit));
            // The weight from the total length as printed, itself to a centimetre.
            if (std::fabs(r.total * unit - r.weight) > 0.051 + 0.005 * unit)
                f.Add("rows", where + ": weight " + Format(r.total * unit));
        }
}

void CheckOnce(const Schedule& s, Findings& f) {
    for (const std::vector<ScheduleRow>& block : s.blocks) {
        std::map<std::string, std::vector<const ScheduleRow*>> lines;
        for (const ScheduleRow& r : block) lines[r.number].push_back(&r);
        for (const auto& [number, rows] : lines) {
            std::set<double> lengths;
            bool oneByOne = rows.size() > 1;
            for (const ScheduleRow* r : rows) oneByOne = oneByOne && r->count == 1 && lengths.insert(r->length).second;
            if (rows.size() > 1 && !oneByOne) f.Add("once", s.piece + ": " + number + " listed twice");
        }
    }
}

// ---- details, marks, materials ----------------------------------------------------------------------

struct Detail {
    std::string piece, number;
    std::string label;   // "14&20"
    std::string length;  // the label's length text, "570.0" or "平均1628.0"
    std::vector<double> segmentLabels;
    std::size_t segments = 0;  // of the bar's polyline
};

// A detail's number from its group: "STEEL_3_STYLEOBJECT", or "N2_1" for a bar shown apart.
bool DetailNumber(const std::string& name, std::string* number) {
    std::smatch m;
    static const std::regex steel("STEEL_(\\w+)_STYLEOBJECT"), apart("N(\\d+)_\\d+");
    if (std::regex_match(name, m, steel) || std::regex_match(name, m, apart)) {
        *number = m[1];
        return true;
    }
    return false;
}

std::vector<Detail> Details(const std::vector<Piece>& pieces) {
    static const std::regex count("(\\d+)([&^])(\\d+)");
    std::vector<Detail> out;
    for (const Piece& piece : pieces) {
        Detail d;
        d.piece = piece.name;
        if (!DetailNumber(piece.name, &d.number)) continue;
        const Text* upper = nullptr;
        for (const Text& t : piece.texts)
            if (std::regex_match(t.s, count)) upper = &t;
        std::set<const Text*> label;
        if (upper) {
            d.label = upper->s;
            label.insert(upper);
            // The length under the shoulder, the number in its circle beyond its end.
            for (const Text& t : piece.texts)
                if (&t != upper && t.at.distanceTo(upper->at) < 1.6 * upper->height && d.length.empty()) {
                    d.length = t.s;
                    label.insert(&t);
                }
            for (const Text& t : piece.texts)
                if (t.s == d.number)
                    for (const Ring& r : piece.rings)
                        if (t.at.distanceTo(r.centre) < 1e-6) label.insert(&t);
        }
        for (const Text& t : piece.texts) {
            double v = 0;
            if (!label.count(&t) && Number(t.s, &v)) d.segmentLabels.push_back(v);
        }
        if (!piece.polylines.empty()) d.segments = piece.polylines.front().size() - 1;
        out.push_back(d);
    }
    return out;
}

void CheckDetails(const std::vector<Schedule>& schedules, const std::vector<Detail>& details, bool deductionStated,
                  Findings& f) {
    std::map<std::string, std::vector<const ScheduleRow*>> rows;
    for (const Schedule& s : schedules)
        if (!s.tendons)
            for (const auto& block : s.blocks)
                for (const ScheduleRow& r : block) rows[r.number].push_back(&r);
    if (rows.empty()) return;
    std::set<std::string> detailed;
    for (const Detail& d : details) {
        detailed.insert(d.number);
        auto it = rows.find(d.number);
        if (it == rows.end()) {
            f.Add("details", d.piece + ": bar " + d.number + " has a detail but no schedule row");
            continue;
        }
        // One row of the bar (one class of members) says what the detail says.
        bool agrees = false, lengthAgrees = false;
        for (const ScheduleRow* r : it->second) {
            char label[64];
            std::snprintf(label, sizeof label, "%.0f%s", r->count, r->mark.c_str());
            const std::string length = d.length.rfind("平均", 0) == 0 ? d.length.substr(4) : d.length;
            lengthAgrees = lengthAgrees || Format(r->length) == length;
            agrees = agrees || (d.label == label && Format(r->length) == length);
        }
        if (!agrees)
            f.Add("details", d.piece + ": the detail says " + d.label + " " + d.length + ", the schedule " +
                                 it->second.front()->cells);
        // Every segment labelled: the labels add up to the length.
        if (lengthAgrees && d.segments > 0 && d.segmentLabels.size() == d.segments) {
            double sum = 0;
            for (double v : d.segmentLabels) sum += v;
            const double length = it->second.front()->length;
            if (std::fabs(sum - length) > 0.15 && !(deductionStated && sum > length))
                f.Add("dimensions", d.piece + ": its segments add up to " + Format(sum) + ", the schedule says " +
                                        Format(length));
        }
    }
    for (const auto& [number, list] : rows)
        if (!detailed.count(number)) f.Add("details", "bar " + number + " is scheduled without a detail");
}

bool IsView(const Piece& p, const std::vector<Schedule>& schedules) {
    std::string number;
    if (DetailNumber(p.name, &number)) return false;
    if (p.name.find("Note") != std::string::npos || p.name.find("able") != std::string::npos ||
        p.name.find("ABLE") != std::string::npos)
        return false;
    return std::none_of(schedules.begin(), schedules.end(), [&](const Schedule& s) { return s.piece == p.name; });
}

void CheckMarks(const std::vector<Schedule>& schedules, const std::vector<Piece>& pieces, Findings& f) {
    std::set<std::string> marked;
    for (const Piece& p : pieces)
        if (IsView(p, schedules))
            for (const Text& t : p.texts) marked.insert(Trim(t.s));
    for (const Schedule& s : schedules)
        for (const auto& block : s.blocks)
            for (const ScheduleRow& r : block)
                // A tendon "N1" is marked by its number alone in the sections.
                if (!marked.count(r.number) && !marked.count("N" + r.number) &&
                    !(r.number.rfind("N", 0) == 0 && marked.count(r.number.substr(1))))
                    f.Add("marks", s.piece + ": " + r.number + " is marked in no view");
}

void CheckMaterials(const std::vector<Schedule>& schedules, const std::vector<Piece>& pieces, Findings& f) {
    std::map<std::string, double> scheduled;
    std::map<std::string, int> rowsOf;
    bool byClasses = false;
    for (const Schedule& s : schedules)
        if (!s.tendons) {
            byClasses = byClasses || s.byClasses;
            for (const auto& block : s.blocks)
                for (const ScheduleRow& r : block) {
                    scheduled[r.mark] += r.weight;
                    ++rowsOf[r.mark];
                }
        }
    if (scheduled.empty()) return;
    for (const Piece& p : pieces) {
        const std::vector<std::vector<std::string>> rows = Rows(p);
        if (rows.size() < 3 || rows[1].empty() || Trim(rows[1][0]) != "材料") continue;
        const std::vector<std::string>& items = rows[1];
        const std::vector<std::string>& values = rows[2];
        std::set<std::string> listed;
        for (std::size_t i = 1; i < items.size() && i < values.size(); ++i) {
            const std::string item = Trim(items[i]);
            if (item.size() < 4 || item.substr(item.size() - 4) != "(Kg)") continue;
            const std::string mark = item.substr(0, item.size() - 4);
            listed.insert(mark);
            double v = 0;
            if (!Number(values[i], &v) || !scheduled.count(mark)) {
                f.Add("materials", p.name + ": " + item + " " + values[i] + " is in no schedule");
                continue;
            }
            // The table may sum the weights before they are rounded: half a unit a row apart.
            if (!byClasses && std::fabs(v - scheduled[mark]) > 0.051 + 0.05 * rowsOf[mark])
                f.Add("materials", p.name + ": " + item + " " + values[i] + ", the schedule sums " + Format(scheduled[mark]));
            if (byClasses && v + 0.15 < scheduled[mark])
                f.Add("materials", p.name + ": " + item + " " + values[i] + " under one of each class " +
                                       Format(scheduled[mark]));
        }
        for (const auto& [mark, weight] : scheduled)
            if (!listed.count(mark)) f.Add("materials", p.name + ": " + mark + " of the schedule is in no material column");
    }
}

// ---- the sheets -------------------------------------------------------------------------------------

struct KnownFault {
    const char* check;
    const char* why;
};
// A bar that stands for bars of several lengths (stirrups under a chamfer or a sloping face, the
// hoops of a flare): its schedule row prints the mean "平均", and its detail the range of each
// segment that varies.
struct VaryingBar {
    const char* number;
    std::vector<const char*> ranges;
};
struct Sheet {
    const char* name;    // the example script examples/<name>.scr
    const char* folder;  // where the script runs: "" the source folder, else a folder of the source
    std::vector<KnownFault> knownFaults;
    std::vector<VaryingBar> varying = {};
};

// A range a detail writes, "h1=97.9～164.6" or "97.9～164.6", or the lengths of a set of bars cut to a
// few lengths, each with its count, "h=1140.0（6根）、1007.6（2根）": its two ends.
bool RangeIn(const std::string& text, double* shortest, double* longest) {
    static const std::regex range("(?:h\\d*=)?([0-9.]+)～([0-9.]+)");
    static const std::regex lengths("(?:h\\d*=)?[0-9.]+（[0-9]+根）(?:、[0-9.]+（[0-9]+根）)+");
    std::smatch m;
    if (std::regex_match(text, m, range)) {
        *shortest = std::atof(m[1].str().c_str());
        *longest = std::atof(m[2].str().c_str());
        return true;
    }
    if (!std::regex_match(text, lengths)) return false;
    static const std::regex each("([0-9.]+)（");
    *shortest = 1e300, *longest = -1e300;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), each); it != std::sregex_iterator(); ++it) {
        const double length = std::atof((*it)[1].str().c_str());
        *shortest = std::min(*shortest, length), *longest = std::max(*longest, length);
    }
    return true;
}

// The pieces that show a bar's detail: "STEEL_<n>_STYLEOBJECT", or "N<n>_k" for a bar shown apart.
std::vector<const Piece*> DetailsOf(const std::string& number, const std::vector<Piece>& pieces) {
    std::vector<const Piece*> out;
    for (const Piece& p : pieces) {
        std::string n;
        if (DetailNumber(p.name, &n) && n == number) out.push_back(&p);
    }
    return out;
}

void CheckVarying(const Sheet& sheet, const std::vector<Schedule>& schedules, const std::vector<Piece>& pieces,
                  const std::vector<RebarBar>& stored, Findings& f) {
    // Every row that prints a mean: bars of several lengths, and a detail that says how they differ.
    // A schedule of classes of members draws the details and keeps the records of one class: a row
    // of another class is held to them only where they print the mean too.
    std::set<std::string> seen;
    for (const Schedule& s : schedules)
        for (const auto& block : s.blocks)
            for (const ScheduleRow& r : block) {
                if (r.cells.find("平均") == std::string::npos || !seen.insert(r.number).second) continue;
                const std::vector<const Piece*> details = DetailsOf(r.number, pieces);
                bool ranged = false, labelledMean = false;
                for (const Piece* d : details)
                    for (const Text& t : d->texts) {
                        double a = 0, b = 0;
                        if (RangeIn(t.s, &a, &b) && a < b) ranged = true;
                        labelledMean = labelledMean || t.s.rfind("平均", 0) == 0;
                    }
                if (s.byClasses && !labelledMean) continue;
                const auto bar = std::find_if(stored.begin(), stored.end(), [&](const RebarBar& b) {
                    return b.number == r.number || "N" + b.number == r.number || b.number == "N" + r.number;
                });
                if (bar != stored.end() && Format(bar->lengths[1]) == Format(bar->lengths[2]))
                    f.Add("varying", s.piece + ": bar " + r.number + " prints a mean of bars " + Format(bar->lengths[1]) +
                                         " long alike: " + r.cells);
                // A bar without a detail: the details check says so.
                if (!details.empty() && !ranged)
                    f.Add("varying", s.piece + ": bar " + r.number + " prints a mean, its detail no range: " + r.cells);
            }
    // A detail says "平均" (in its label or beside a segment) only of a bar its schedule prints as a mean.
    for (const Piece& p : pieces) {
        std::string number;
        if (!DetailNumber(p.name, &number)) continue;
        const bool says = std::any_of(p.texts.begin(), p.texts.end(), [](const Text& t) { return t.s.find("平均") != std::string::npos; });
        if (!says) continue;
        bool printed = false, scheduled = false;
        for (const Schedule& s : schedules)
            for (const auto& block : s.blocks)
                for (const ScheduleRow& r : block)
                    if (r.number == number) {
                        scheduled = true;
                        printed = printed || r.cells.find("平均") != std::string::npos;
                    }
        if (scheduled && !printed) f.Add("varying", p.name + " says a mean of bars its schedule prints as one length");
    }
    for (const VaryingBar& v : sheet.varying) {
        bool averaged = false;
        for (const Schedule& s : schedules)
            for (const auto& block : s.blocks)
                for (const ScheduleRow& r : block)
                    averaged = averaged || (r.number == v.number && r.cells.find("平均") != std::string::npos);
        if (!averaged) f.Add("varying", std::string("bar ") + v.number + " is scheduled without its mean");
        const std::string group = std::string("STEEL_") + v.number + "_STYLEOBJECT";
        for (const char* range : v.ranges) {
            bool said = false;
            for (const Piece& p : pieces)
                if (p.name == group)
                    for (const Text& t : p.texts) said = said || t.s.find(range) != std::string::npos;
            if (!said) f.Add("varying", std::string("bar ") + v.number + "'s detail does not say " + range);
        }
    }
}

const Sheet kSheets[] = {
    // The abutments' piles flare their bars above the head, and the four hoops there with them, each
    // scheduled at its own length.
    {"pile_rebar", "", {}},
    {"column_rebar", "", {}},
    {"rect_column_rebar", "", {}},
    // Pier 3's body tapers from 900 × 160 to 980 × 200: its wide faces' bars lean, its stirrups and
    // ties grow down it.
    {"solid_pier_rebar", "", {}, {{"1", {"1360.0～1360.8"}}, {"3", {"143.9～186.4", "883.9～968.9"}}, {"4", {"143.7～183.7"}}}},
    // The rib plates' front face slopes: the side bars stop lower on it, the stirrups reach further.
    {"rib_abutment_rebar", "", {}, {{"2", {"144.4～544.4"}}, {"5", {"84.4～237.0"}}}},
    {"tie_beam_rebar", "", {}},
    {"pile_cap_rebar", "", {}},
    {"footing_rebar", "", {}},
    // The ear wall's upper rows, every other one shorter, their hooks clear of the next's; the lowest
    // anchored row and the hoops that end on its sloping bottom.
    {"ear_wall_rebar", "", {}, {{"1", {"285.0～290.0"}}, {"3", {"266.1～345.0"}}, {"5", {"247.3～275.0"}}, {"6", {"219.7～244.9"}}}},
    {"back_wall_rebar", "", {}},
    {"approach_slab_rebar", "", {}},
    // The cap beams' side bars: the rows the chamfers or the sloping ends shorten cut to their own
    // lengths, each length with its count.
    {"cap_beam_rebar", "", {}, {{"7", {"1140.0（6根）、1007.6（2根）"}}, {"9", {"107.7～145.2", "98.7～136.2"}}}},
    {"t_cap_beam_rebar", "", {}, {{"5", {"1140.0（6根）、1023.1（2根）"}}, {"7", {"103.6～133.6", "128.2～135.7", "13.2～44.2"}}}},
    {"cap_invt_rebar", "", {},
     {{"7", {"1140.0（4根）、1107.6（2根）、1047.6（2根）、987.6（2根）"}}, {"9", {"46.9～84.6", "194.5～202.8"}},
      {"11", {"133.4～170.9", "142.4～179.9"}}, {"13", {"133.4～170.9"}}}},
    {"single_column_cap_rebar", "", {}, {{"7", {"994.2（4根）、900.6（2根）、772.0（2根）"}}, {"8", {"97.9～164.6"}}, {"9", {"167.5～174.2"}}}},
    {"box_top_rebar", "", {}},
    {"box_bottom_rebar", "", {}},
    {"box_web_rebar", "", {}},
    {"diaphragm_rebar", "", {}},
    {"rebar_tools", "", {}},
    {"box_tendons", "", {}},
    {"tbeam_tendons", "", {}},
    {"tbeam_tendon_bars", "", {}},
    {"cap_tendons", "", {}},
};

// The U-hooks at the ends of a detail's bar: at an end whose first piece runs back along the third
// (antiparallel) with a short piece across between them. Their number (0 to 2), and the bar's length
// without them.
int UHooks(const std::vector<AcGePoint3d>& p, double* without) {
    std::vector<double> piece;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) piece.push_back(p[i].distanceTo(p[i + 1]));
    *without = 0;
    for (double l : piece) *without += l;
    if (p.size() < 4) return 0;
    auto hooked = [&](std::size_t a, std::size_t b, std::size_t c) {  // pieces a, b, c from the end
        const AcGeVector3d u = p[a + 1] - p[a], v = p[b + 1] - p[b], w = p[c + 1] - p[c];
        if (piece[a] < 1e-9 || piece[b] < 1e-9 || piece[c] < 1e-9 || piece[a] > 15 || piece[b] > 15) return false;
        return u.dotProduct(w) / (piece[a] * piece[c]) < -0.99 && std::fabs(v.dotProduct(w)) / (piece[b] * piece[c]) < 0.01;
    };
    const std::size_t n = piece.size();
    int hooks = 0;
    if (hooked(0, 1, 2)) {
        ++hooks;
        *without -= piece[0] + piece[1];
    }
    if (n >= 5 && hooked(n - 1, n - 2, n - 3)) {
        ++hooks;
        *without -= piece[n - 1] + piece[n - 2];
    }
    return hooks;
}

void CheckHooks(const std::vector<Schedule>& schedules, const std::vector<Piece>& pieces, Findings& f) {
    for (const Schedule& s : schedules)
        for (const auto& block : s.blocks)
            for (const ScheduleRow& r : block) {
                const double d = std::atof(r.mark.c_str() + (r.mark.empty() ? 0 : 1)) * 0.1;  // cm
                for (const Piece* p : DetailsOf(r.number, pieces)) {
                    if (p->polylines.empty() || !p->straight.front()) continue;
                    double without = 0;
                    const int hooks = UHooks(p->polylines.front(), &without);
                    if (hooks > 0 && r.length < without + hooks * 0.5 * 6.25 * d - 0.05)
                        f.Add("hooks", s.piece + ": bar " + r.number + " is drawn with " + std::to_string(hooks) +
                                           " U-hooks, " + Format(without) + " without them, and scheduled " +
                                           Format(r.length));
                }
            }
}

int RunCommand(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

class SheetSchedules : public ::testing::TestWithParam<Sheet> {
protected:
    TestFolder folder_;
};

TEST_P(SheetSchedules, EveryBarDrawnIsScheduledOnceAndAddsUp) {
    const Sheet& sheet = GetParam();
    const std::string source = TRAVENNA_SOURCE_DIR, exe = TRAVENNA_EXE;
    const std::string project = folder_.path("demo.kvt"), drawing = folder_.path("sheet.dxf");
    ASSERT_EQ(RunCommand(exe + " --make-project " + source + "/examples/demo-project.sql " + project + " > " +
                  folder_.path("make.txt") + " 2>&1"),
              0);
    ASSERT_EQ(RunCommand("cd " + source + "/" + sheet.folder + " && " + exe + " --home " + folder_.path("home") +
                  " --project " + project + " --script " + source + "/examples/" + sheet.name + ".scr --save " +
                  drawing + " > " + folder_.path("transcript.txt") + " 2>&1"),
              0)
        << FileBytes(folder_.path("transcript.txt"));
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDxfFile(drawing), Acad::eOk) << db.lastError();
    const std::vector<Piece> pieces = ReadSheet(db);

    Findings f;
    const std::vector<Schedule> schedules = Schedules(pieces, f);
    bool deductionStated = false;
    for (const Piece& p : pieces)
        // A sheet's notes block, or the notes the drafting tool Notes writes ("Annotation_%d").
        if (p.name.find("Note") != std::string::npos || p.name.rfind("Annotation_", 0) == 0)
            for (const Text& t : p.texts) deductionStated = deductionStated || t.s.find("扣") != std::string::npos;
    for (const Schedule& s : schedules) {
        CheckRows(s, f);
        CheckOnce(s, f);
    }
    CheckDetails(schedules, Details(pieces), deductionStated, f);
    CheckMarks(schedules, pieces, f);
    CheckMaterials(schedules, pieces, f);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    const std::vector<RebarBar> stored = ReadAllRebarBars();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CheckVarying(sheet, schedules, pieces, stored, f);
    CheckHooks(schedules, pieces, f);

    for (const char* check : {"rows", "once", "details", "marks", "dimensions", "materials", "varying", "hooks"}) {
        SCOPED_TRACE(check);
        const auto known = std::find_if(sheet.knownFaults.begin(), sheet.knownFaults.end(),
                                        [&](const KnownFault& k) { return std::string(k.check) == check; });
        const std::vector<std::string>& found = f.byCheck[check];
        std::string said;
        for (const std::string& s : found) said += "\n  " + text::toUtf8(s);
        if (known == sheet.knownFaults.end())
            EXPECT_TRUE(found.empty()) << said;
        else
            EXPECT_FALSE(found.empty()) << "mended (" << known->why << "): remove the mark";
    }
}

INSTANTIATE_TEST_SUITE_P(DemoSheets, SheetSchedules, ::testing::ValuesIn(kSheets),
                         [](const ::testing::TestParamInfo<Sheet>& info) { return std::string(info.param.name); });

}  // namespace
