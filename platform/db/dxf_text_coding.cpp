// Which code page a DXF file's texts are in, and their conversion into code page 936.
#include "platform/db/dxf_text_coding.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "platform/db/dxf_strings.h"
#include "platform/text/encoding.h"

namespace db {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// What the header says of the file's texts: its format by $ACADVER (1015 for "AC1015", 0 when it
// gives none) and its code page ($DWGCODEPAGE, "" when it names none), with that value's line.
// The first HEADER section is read to its first group 0 before any text is converted, so a code
// page named after other texts of the header governs them too.
struct FileCoding {
    int version = 0;
    std::string codePage;
    int codePageLine = 0;
};

FileCoding fileCoding(const TagList& tags) {
    FileCoding c;
    std::size_t k = 0;
    while (k + 1 < tags.size() &&
           !(tags[k].code == 0 && tags[k].s == "SECTION" && tags[k + 1].code == 2 && trimmed(tags[k + 1].s) == "HEADER"))
        ++k;
    bool versionSeen = false, codePageSeen = false;
    for (k += 2; k + 1 < tags.size() && tags[k].code != 0; ++k) {
        if (tags[k].code != 9 || tags[k + 1].code == 0 || tags[k + 1].code == 9) continue;
        const std::string_view value = trimmed(tags[k + 1].s);
        if (tags[k].s == "$ACADVER" && !versionSeen) {
            versionSeen = true;
            if (value.rfind("AC", 0) == 0) std::from_chars(value.data() + 2, value.data() + value.size(), c.version);
        } else if (tags[k].s == "$DWGCODEPAGE" && !codePageSeen) {
            codePageSeen = true;
            c.codePage = value;
            c.codePageLine = tags[k + 1].line + 1;
        }
    }
    return c;
}

// The name iconv knows a code page by: ANSI_1252 and DOS850 are CP1252 and CP850; "" for code
// page 936 (the program's own, whose texts are taken as they are) and for a file that names none;
// "?" for a name of no such form.
std::string iconvName(const std::string& codePage) {
    if (codePage.empty()) return "";
    std::string upper;
    for (char ch : codePage) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string number;
    if (upper.rfind("ANSI_", 0) == 0) number = upper.substr(5);
    else if (upper.rfind("DOS", 0) == 0) number = upper.substr(3);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return "?";
    return number == "936" ? "" : "CP" + number;
}

// Each value once, in the order of its first.
std::vector<std::string> distinct(const std::vector<std::string>& values) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const std::string& v : values)
        if (seen.insert(v).second) out.push_back(v);
    return out;
}

// The first few values named, the rest counted.
std::string listed(const std::vector<std::string>& values) {
    constexpr std::size_t kListed = 8;
    std::string out;
    for (std::size_t k = 0; k < values.size() && k < kListed; ++k) out += (k ? ", " : "") + values[k];
    if (values.size() > kListed) out += " and " + std::to_string(values.size() - kListed) + " more";
    return out;
}

// What one text's conversion changed, "" when nothing.
std::string changesOf(const std::string& converted, const std::vector<char32_t>& unheld, bool nul,
                      const std::string& source) {
    std::vector<std::string> codes, bytes;
    for (char32_t cp : unheld) {
        char buf[16];
        const bool byte = cp >= 0xDC80 && cp <= 0xDCFF;
        std::snprintf(buf, sizeof buf, byte ? "%02X" : "U+%04X", static_cast<unsigned>(byte ? cp & 0xFF : cp));
        (byte ? bytes : codes).push_back(buf);
    }
    codes = distinct(codes);
    bytes = distinct(bytes);
    std::string what;
    auto add = [&](const std::string& part) { what += (what.empty() ? "" : "; ") + part; };
    if (!codes.empty()) add(listed(codes) + " cannot be held in code page 936: kept as \\U+ codes, as drawing files write them");
    if (!bytes.empty()) {
        std::vector<std::string> marks;
        for (const std::string& b : bytes) marks.push_back("[" + b + "]");
        // The text itself, so that a name that is not its code page's can be found.
        const std::size_t shown = headWithin(converted, 40);
        add("\"" + converted.substr(0, shown) + (shown < converted.size() ? "…" : "") + "\" is not " + source +
            (bytes.size() == 1 ? ": the byte " : ": the bytes ") + listed(bytes) +
            (bytes.size() == 1 ? " is kept as " : " are kept as ") + listed(marks));
    }
    if (nul) add("a NUL character is read as a blank");
    return what;
}

}  // namespace

std::string takeTextsIn(TagList& tags, bool markedUtf8) {
    const FileCoding coding = fileCoding(tags);
    const bool utf8 = markedUtf8 || coding.version >= 1021;
    std::string from = utf8 ? std::string() : iconvName(coding.codePage);
    std::string notes;
    if (!from.empty() && (from == "?" || !text::knowsCodePage(from))) {
        notes = "line " + std::to_string(coding.codePageLine) + ": the drawing's code page \"" + coding.codePage +
                "\" ($DWGCODEPAGE) is not one the program reads: its texts are read as code page 936";
        from.clear();
    }
    const std::string source = utf8 ? std::string("UTF-8") : "code page " + coding.codePage;
    // One note for each change, with the lines of the texts it was made in (a name is given at
    // every reference to it): the first few notes and lines; the texts of the other changes counted.
    constexpr std::size_t kNamed = 20, kLines = 5;
    struct Change {
        std::string what;
        std::vector<int> lines;  // the first few
        std::size_t count = 0;
    };
    std::vector<Change> changes;
    std::unordered_map<std::string, std::size_t> changeAt;
    std::size_t more = 0;
    std::vector<char32_t> unheld;
    for (Tag& t : tags) {
        if (t.s.empty()) continue;
        // A NUL would end the text for every caller that takes it as a C string. (In a name of a kind,
        // a variable or a marker, a handle or a reference it stays: such a name or handle is none.)
        const bool nul = !readsTrimmed(t.code) && t.s.find('\0') != std::string::npos;
        if (nul) std::replace(t.s.begin(), t.s.end(), '\0', ' ');
        unheld.clear();
        if (utf8) t.s = text::fromUtf8Escaping(t.s, unheld);
        else if (!from.empty()) t.s = text::fromCodePageEscaping(t.s, from, unheld);
        if (unheld.empty() && !nul) continue;
        std::string what = changesOf(t.s, unheld, nul, source);
        auto at = changeAt.find(what);
        if (at == changeAt.end()) {
            if (changes.size() == kNamed) {
                ++more;
                continue;
            }
            at = changeAt.emplace(what, changes.size()).first;
            changes.push_back({std::move(what), {}, 0});
        }
        Change& c = changes[at->second];
        if (c.lines.size() < kLines) c.lines.push_back(t.line + 1);
        ++c.count;
    }
    for (const Change& c : changes) {
        std::string lines = c.count == 1 ? "line " : "lines ";
        for (std::size_t n = 0; n < c.lines.size(); ++n) lines += (n ? ", " : "") + std::to_string(c.lines[n]);
        if (c.count > c.lines.size()) lines += " and " + std::to_string(c.count - c.lines.size()) + " more";
        notes += (notes.empty() ? "" : "; ") + lines + ": " + c.what;
    }
    if (more > 0) notes += "; and " + std::to_string(more) + " more texts so";
    return notes;
}

}  // namespace db
