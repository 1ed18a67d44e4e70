#include "caprebar/cage_text.h"

#include <charconv>

#include "draw/rebar_data_table.h"

namespace {

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const std::size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// The whole part must be the number: "12.5", "-60", "+3".
bool Decimal(const std::string& part, double& value) {
    const std::string s = Trimmed(part);
    const char* first = s.data();
    if (!s.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
    return !s.empty() && error == std::errc() && end == s.data() + s.size();
}

bool Integer(const std::string& part, int& value) {
    const std::string s = Trimmed(part);
    const char* first = s.data();
    if (!s.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, s.data() + s.size(), value, 10);
    return !s.empty() && error == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> Split(const std::string& s, char at) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = s.find(at, from);
        parts.push_back(s.substr(from, to == std::string::npos ? std::string::npos : to - from));
        if (to == std::string::npos) return parts;
        from = to + 1;
    }
}

// A cage's bars are ribbed bars of the bar table: a diameter it has no row for would be scheduled
// as the plain 6 mm bar.
bool IsCageBarDiameter(double d) {
    const RebarSpecRow& row = FindRebarSpec(d, 1);
    return row.diameter == d && row.grade == 1;
}

// "d@<middle>/kT,kB": the diameter, the part between "@" and "/", the two layers.
bool Item(const std::string& line, double& d, std::string& middle, int& kT, int& kB) {
    const std::size_t at = line.find('@');
    const std::size_t slash = line.find('/', at == std::string::npos ? 0 : at);
    if (at == std::string::npos || slash == std::string::npos) return false;
    const std::vector<std::string> layers = Split(line.substr(slash + 1), ',');
    if (layers.size() != 2) return false;
    middle = line.substr(at + 1, slash - at - 1);
    return Decimal(line.substr(0, at), d) && d > 0 && d <= kThickestCageBar && IsCageBarDiameter(d) && Integer(layers[0], kT) &&
           Integer(layers[1], kB) && kT >= 1 && kB >= 1 && kT <= kMostCageLayers && kB <= kMostCageLayers;
}

bool OnBeam(double axis, double x, double length) { return x == 0 || (axis + x >= 0 && axis + x <= length); }

}  // namespace

bool BendsOnBeam(const std::vector<BentBarLine>& bent, const std::vector<double>& axes, double length) {
    for (const BentBarLine& bar : bent)
        for (std::size_t k = 0; k < bar.offsets.size(); ++k)
            if (k / 2 >= axes.size() || !OnBeam(axes[k / 2], bar.offsets[k], length)) return false;
    return true;
}

bool BendsOnBeam(const std::vector<std::vector<ShortBarItem>>& shortBars, const std::vector<double>& axes,
                 double length) {
    for (std::size_t i = 0; i < shortBars.size(); ++i)
        for (const ShortBarItem& item : shortBars[i])
            if (i >= axes.size() || !OnBeam(axes[i], item.x, length)) return false;
    return true;
}

std::vector<std::string> CageTextLines(const CString& text) {
    std::vector<std::string> lines;
    if (text == "NULL") return lines;
    for (std::string line : Split(static_cast<LPCTSTR>(text), '\n')) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

namespace {

// The lines of a bent-bar text that are not empty, trimmed.
std::vector<std::string> BentBarLines(const CString& text) {
    std::vector<std::string> lines;
    for (const std::string& raw : CageTextLines(text))
        if (const std::string line = Trimmed(raw); !line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

bool ParseBentBarText(const CString& text, int columns, std::vector<BentBarLine>* out) {
    std::vector<BentBarLine> bars;
    for (const std::string& line : BentBarLines(text)) {
        BentBarLine bar;
        std::string middle;
        if (!Item(line, bar.d, middle, bar.kT, bar.kB)) return false;
        bool bent = false;
        for (const std::string& part : Split(middle, ',')) {
            double x = 0;
            if (!Decimal(part, x)) return false;
            bar.offsets.push_back(x);
            bent = bent || x != 0;
        }
        if (static_cast<int>(bar.offsets.size()) != 2 * columns || !bent || bars.size() == kMostCageBars) return false;
        bars.push_back(bar);
    }
    *out = std::move(bars);
    return true;
}

bool ParseShortBarText(const CString& text, int columns, std::vector<std::vector<ShortBarItem>>* out) {
    std::vector<std::vector<ShortBarItem>> perColumn(columns > 0 ? columns : 0);
    const std::vector<std::string> lines = CageTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trimmed(lines[i]);
        if (line.empty()) continue;
        if (static_cast<int>(i) >= columns) return false;
        for (const std::string& part : Split(line, '|')) {
            ShortBarItem item;
            std::string middle;
            if (!Item(Trimmed(part), item.d, middle, item.kT, item.kB) || !Decimal(middle, item.x) ||
                perColumn[i].size() == kMostCageBars)
                return false;
            perColumn[i].push_back(item);
        }
    }
    *out = std::move(perColumn);
    return true;
}

bool BentBarLineForOtherColumns(const CString& text, int columns, std::string* line, int* offsets) {
    for (const std::string& trimmed : BentBarLines(text)) {
        BentBarLine bar;
        std::string middle;
        if (!Item(trimmed, bar.d, middle, bar.kT, bar.kB)) return false;
        const int given = static_cast<int>(Split(middle, ',').size());
        if (given != 2 * columns) {
            *line = trimmed;
            *offsets = given;
            return true;
        }
    }
    return false;
}

bool ShortBarLinesForOtherColumns(const CString& text, int columns, int* lines) {
    const std::vector<std::string> all = CageTextLines(text);
    int used = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!Trimmed(all[i]).empty()) used = static_cast<int>(i) + 1;
    *lines = used;
    return used > columns;
}
