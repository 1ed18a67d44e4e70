// The DXF reader under fuzzing. A file is refused with the line the fault was found on (or, a binary
// DXF or a DWG, named for what it is), or read;
// whatever the reader accepts, the writer writes into a file the reader accepts and that reads back
// equal (written once more, it is the same text), so a drawing opened and saved always opens again.
// And what the file held is in what is written: every entity and object of its blocks, entities and
// objects under its handle, of its kind, a hatch with its boundary paths, with its references (all
// of them for a kind kept as read; its reactors and extension dictionary, and an object's owner,
// for a kind the reader models) — save what the reader names as not kept.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "fuzz/fuzz_target.h"
#include "platform/db/database.h"
#include "platform/db/dxf_classes.h"
#include "platform/db/dxf_reader.h"
#include "platform/db/object.h"

namespace {

// The first line where two texts differ, with the line before it (its group code), for the report.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0, line = 1, start = 0, previous = 0;
    for (; at < a.size() && at < b.size() && a[at] == b[at]; ++at)
        if (a[at] == '\n') ++line, previous = start, start = at + 1;
    auto lineAt = [](const std::string& s, std::size_t from) { return s.substr(from, s.find('\n', from) - from); };
    return "line " + std::to_string(line) + " (after \"" + lineAt(a, previous) + "\"): \"" + lineAt(a, start) +
           "\" became \"" + lineAt(b, start) + "\"";
}

std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

// A handle as one spelling ("" for none or for text that is no handle).
std::string handleOf(const std::string& s) {
    std::string h = trimmed(s);
    if (h.empty() || h.size() > 16 || h.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return "";
    std::transform(h.begin(), h.end(), h.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    h.erase(0, std::min(h.find_first_not_of('0'), h.size()));
    return h;
}

bool isReference(int code) { return (code >= 330 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481; }

// One record of the file as it stands in the text: an entity or an object.
struct Record {
    std::string kind, section, block;
    int line = 0;
    long paths = -1;                        // a hatch's group 91
    std::set<std::string> structural;       // reactors and extension dictionary
    std::string owner;                      // before its first subclass marker
    std::set<std::string> references;       // every reference after the first subclass marker
    std::set<std::string> hatchSources;     // a hatch's boundary objects
};

struct Records {
    std::map<std::string, Record> byHandle;  // records with a handle no other record has
    std::set<std::string> dimensionBlocks;   // blocks a dimension names
};

Records recordsOf(std::string_view text) {
    std::vector<std::pair<int, std::string>> tags;
    std::vector<int> lines;
    std::size_t pos = 0;
    int lineNo = 0;
    auto next = [&](std::string& out) {
        if (pos >= text.size()) return false;
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        out.assign(text.substr(pos, nl - pos));
        pos = nl + 1;
        ++lineNo;
        return true;
    };
    std::string code, value;
    while (next(code) && next(value)) {
        int c = 0;
        try {
            c = std::stoi(trimmed(code));
        } catch (...) {
            break;
        }
        tags.emplace_back(c, value);
        lines.push_back(lineNo - 1);
    }
    Records out;
    std::map<std::string, int> seen;
    std::vector<std::pair<std::string, Record>> all;
    std::string section, block;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].first != 0) continue;
        const std::string kind = trimmed(tags[i].second);
        if (kind == "SECTION" && i + 1 < tags.size() && tags[i + 1].first == 2) section = trimmed(tags[i + 1].second);
        Record r;
        r.kind = kind, r.section = section, r.block = block, r.line = lines[i];
        std::string handle, group;
        bool marker = false, inHatch = false;
        for (std::size_t j = i + 1; j < tags.size() && tags[j].first != 0; ++j) {
            const int c = tags[j].first;
            const std::string& v = tags[j].second;
            if (c >= 1000) break;
            if ((c == 5 || c == 105) && handle.empty() && !marker) handle = handleOf(v);
            if (kind == "BLOCK" && c == 2 && block.empty()) block = v;
            if (c == 100) {
                marker = true;
                inHatch = trimmed(v) == "AcDbHatch";
            }
            if (c == 102) group = trimmed(v) == "}" ? std::string() : trimmed(v);
            if (c == 91 && inHatch && r.paths < 0) r.paths = std::atol(v.c_str());
            if (kind == "DIMENSION" && c == 2) out.dimensionBlocks.insert(v);
            if (!isReference(c) || handleOf(v).empty()) continue;
            if (!marker && !group.empty()) {
                if (group == "{ACAD_REACTORS" || group == "{ACAD_XDICTIONARY") r.structural.insert(handleOf(v));
            } else if (!marker && c == 330) {
                r.owner = handleOf(v);
            } else if (marker) {
                r.references.insert(handleOf(v));
                if (inHatch && c == 330) r.hatchSources.insert(handleOf(v));
            }
        }
        if (kind == "ENDBLK") block.clear();
        if (handle.empty()) continue;
        ++seen[handle];
        all.emplace_back(handle, std::move(r));
    }
    for (auto& [handle, r] : all)
        if (seen[handle] == 1) out.byHandle.emplace(handle, std::move(r));
    return out;
}

// Whether the reader models the kind (and then keeps the references its own groups stand for); the
// others it keeps as read, every group.
bool modelled(const std::string& kind) {
    std::unique_ptr<AcDbObject> o(db::createDxfObject(kind, {}));
    return o != nullptr;
}

// The lines the reader's report names ("line 12: ...").
std::set<int> namedLines(const std::string& report) {
    std::set<int> out;
    for (std::size_t at = report.find("line "); at != std::string::npos; at = report.find("line ", at + 5))
        out.insert(std::atoi(report.c_str() + at + 5));
    return out;
}

// What of the input's records the written file lacks; "" when nothing.
std::string lostInWriting(std::string_view input, const std::string& written, const std::string& report) {
    const Records in = recordsOf(input), out = recordsOf(written);
    const std::set<int> named = namedLines(report);
    auto compared = [&](const Record& r) {
        if (r.section != "BLOCKS" && r.section != "ENTITIES" && r.section != "OBJECTS") return false;
        // The frame of a block and the end of a sequence get handles of their own when theirs are
        // taken; a dimension's block is drawn anew when the dimension cannot keep it.
        for (const char* frame : {"SECTION", "ENDSEC", "TABLE", "ENDTAB", "EOF", "BLOCK", "ENDBLK", "SEQEND"})
            if (r.kind == frame) return false;
        if (r.section == "BLOCKS" && in.dimensionBlocks.count(r.block)) return false;
        return !named.count(r.line);
    };
    for (const auto& [handle, r] : in.byHandle) {
        if (!compared(r)) continue;
        const std::string what = "line " + std::to_string(r.line) + ": " + r.kind + " " + handle;
        auto found = out.byHandle.find(handle);
        if (found == out.byHandle.end()) return what + " is not written";
        const Record& w = found->second;
        if (w.kind != r.kind) return what + " is written as a " + w.kind;
        if (r.paths >= 0 && w.paths != r.paths)
            return what + " read with " + std::to_string(r.paths) + " boundary paths is written with " + std::to_string(w.paths);
        // A reference to a record that is compared too must still name it.
        auto held = [&](const std::string& target) {
            auto t = in.byHandle.find(target);
            return t != in.byHandle.end() && compared(t->second);
        };
        auto lost = [&](const std::set<std::string>& from, const std::set<std::string>& to) -> std::string {
            for (const std::string& target : from)
                if (held(target) && !to.count(target)) return target;
            return "";
        };
        std::set<std::string> structural = r.structural;
        if (std::string t = lost(structural, w.structural); !t.empty()) return what + " lost its reactor or dictionary " + t;
        if (r.section == "OBJECTS" && held(r.owner) && w.owner != r.owner) return what + " lost its owner " + r.owner;
        if (std::string t = lost(modelled(r.kind) ? r.hatchSources : r.references, w.references); !t.empty())
            return what + " lost its reference to " + t;
    }
    return "";
}

}  // namespace

std::string fuzz::checkInput(std::string_view data) {
    AcDbDatabase first(false);
    std::string message;
    // Refused: naming the line, or what the file is (a binary DXF, a DWG) where no line is read.
    if (db::readDxf(std::string(data), first, message) != Acad::eOk)
        return message.rfind("line ", 0) == 0 || message.rfind("it is ", 0) == 0 ? "" : "refused without a line number: " + message;
    const std::string notKept = message;
    std::string written;
    if (first.writeDxf(written) != Acad::eOk) return "an accepted drawing cannot be written";
    if (std::string lost = lostInWriting(data, written, notKept); !lost.empty()) return "what the file held is lost: " + lost;
    AcDbDatabase second(false);
    if (db::readDxf(written, second, message) != Acad::eOk)
        return "an accepted drawing is written into a file the reader refuses: " + message;
    std::string again;
    if (second.writeDxf(again) != Acad::eOk) return "a drawing read back cannot be written";
    if (again != written) return "a drawing does not read back equal: " + firstDifference(written, again);
    return "";
}
