// The DXF reader: the file is split into tags (points joined), then walked section by section;
// each object is made by its DXF name and filled through its attribute table. References to
// objects not read yet get empty slots that the objects fill when they arrive.
#include "platform/db/dxf_reader.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/dxf_attributes.h"
#include "platform/db/dxf_classes.h"
#include "platform/db/dxf_text_coding.h"
#include "platform/db/entity.h"
#include "platform/db/foreign_entity.h"
#include "platform/db/foreign_object.h"
#include "platform/db/symbol_tables.h"
#include "platform/win/file_bytes.h"

namespace db {

namespace {

struct ParseError {
    int line;
    std::string what;
};

// A UTF-8 byte-order mark, which a text editor saving in UTF-8 puts before the first line.
bool startsWithByteOrderMark(std::string_view text) { return text.substr(0, 3) == "\xEF\xBB\xBF"; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The bytes other readers take as no part of a file's text when they stand after its end: blanks and
// line ends, NUL (a file made longer than its text, zeros a crash left) and the DOS end mark (Ctrl+Z).
bool holdsNoRecord(std::string_view tail) {
    return tail.find_first_not_of(std::string_view(" \t\r\n\0\x1a", 6)) == std::string_view::npos;
}

// What stands after the EOF, when it holds no record, in words for the person when it may tell of a
// fault (NUL bytes: a file longer than what was written into it); "" when nothing needs saying.
std::string afterTheEnd(std::string_view tail, int eofLine) {
    const std::size_t nul = static_cast<std::size_t>(std::count(tail.begin(), tail.end(), '\0'));
    if (nul == 0) return {};
    return std::to_string(nul) + (nul == 1 ? " NUL byte stands" : " NUL bytes stand") + " after the file's end (EOF, line " +
           std::to_string(eofLine) + "): no part of the drawing, left out";
}

// Splits the text into tags. Throws ParseError on a truncated file, a bad code or a bad number, and
// on a record after the end (EOF); `tail` says what stood after the end when that is worth saying.
// A UTF-8 byte-order mark before the first line is no part of it.
TagList tokenize(const std::string& text, std::string& tail) {
    std::vector<std::string_view> lines;
    std::size_t pos = startsWithByteOrderMark(text) ? 3 : 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string_view l(text.data() + pos, nl - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        pos = nl + 1;
    }
    TagList tags;
    tags.reserve(lines.size() / 2);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        int lineNo = static_cast<int>(i) + 1;
        std::string_view cs = trim(lines[i]);
        if (cs.empty() && i + 1 >= lines.size()) break;  // a final empty line
        if (i + 1 >= lines.size()) throw ParseError{lineNo, "the file ends after a group code"};
        int code = 0;
        auto r = std::from_chars(cs.data(), cs.data() + cs.size(), code);
        if (r.ec != std::errc() || r.ptr != cs.data() + cs.size())
            throw ParseError{lineNo, "bad group code \"" + std::string(cs) + "\""};
        std::string_view value = lines[i + 1];
        Tag t;
        t.code = code;
        t.line = lineNo;
        ValueKind kind = dxfValueKind(code);
        if (code == 999) continue;
        auto readReal = [&](std::string_view v, double& out) {
            v = trim(v);
            auto rr = std::from_chars(v.data(), v.data() + v.size(), out);
            // "nan" and "inf" parse, but no drawing can hold them (nor could it be saved).
            if (rr.ec != std::errc() || rr.ptr != v.data() + v.size() || v.empty() || !std::isfinite(out))
                throw ParseError{lineNo + 1, "bad number \"" + std::string(v) + "\""};
        };
        switch (kind) {
        case ValueKind::Real: readReal(value, t.v[0]); break;
        case ValueKind::Int16:
        case ValueKind::Int32: {
            std::string_view v = trim(value);
            auto rr = std::from_chars(v.data(), v.data() + v.size(), t.i);
            if (rr.ec != std::errc() || rr.ptr != v.data() + v.size() || v.empty()) {
                // Some writers put a real where an integer belongs ("1.0"): take it when whole and
                // within the group's range (a huge or non-finite real has no integer to become).
                double d = 0;
                readReal(v, d);
                if (!(d >= -2147483648.0 && d <= 4294967295.0) || d != std::trunc(d))
                    throw ParseError{lineNo + 1, "bad number \"" + std::string(v) + "\""};
                t.i = static_cast<long>(d);
            }
            // A 16-bit group holds -32768 to 65535 (signed or unsigned as the writer saw it), a
            // 32-bit group -2^31 to 2^32 - 1: anything wider would be cut to another value. The
            // 64-bit groups (160-169: sizes of data this layer skips) are only checked above.
            const bool wide = code >= 160 && code <= 169;
            const long low = kind == ValueKind::Int16 ? -32768L : -2147483648L;
            const long high = kind == ValueKind::Int16 ? 65535L : 4294967295L;
            if (!wide && (t.i < low || t.i > high))
                throw ParseError{lineNo + 1, "number out of range \"" + std::string(v) + "\""};
            break;
        }
        case ValueKind::Point:
            readReal(value, t.v[0]);
            t.dims = 1;
            {
                // y and z follow as code+10 and code+20 (z may be missing in 2D points).
                if (i + 3 < lines.size()) {
                    std::string_view ycs = trim(lines[i + 2]);
                    int yc = 0;
                    auto yr = std::from_chars(ycs.data(), ycs.data() + ycs.size(), yc);
                    if (yr.ec == std::errc() && yc == code + 10) {
                        readReal(lines[i + 3], t.v[1]);
                        t.dims = 2;
                        i += 2;
                        if (i + 3 < lines.size()) {
                            std::string_view zcs = trim(lines[i + 2]);
                            int zc = 0;
                            auto zr = std::from_chars(zcs.data(), zcs.data() + zcs.size(), zc);
                            if (zr.ec == std::errc() && zc == code + 20) {
                                readReal(lines[i + 3], t.v[2]);
                                t.dims = 3;
                                i += 2;
                            }
                        }
                    }
                }
            }
            break;
        default:
            t.s.assign(value.data(), value.size());
            // A carriage return inside a value (the line's own end is taken off above) is read as the
            // blank every file written from the drawing holds there: read as itself, a body text
            // would read otherwise the first time than once saved.
            std::replace(t.s.begin(), t.s.end(), '\r', ' ');
            break;
        }
        // Names (group 2, and the layer, style and other names that refer to them) keep their blanks:
        // trimmed in one place and not the other, a name " " would come back as two different names.
        if (readsTrimmed(code)) t.s = std::string(trim(t.s));
        // The end, also with the DOS end mark or NUL bytes on its own line ("EOF" then Ctrl+Z).
        std::string_view word = trim(t.s);
        while (code == 0 && !word.empty() && (word.back() == '\0' || word.back() == '\x1a')) word.remove_suffix(1);
        const bool end = code == 0 && trim(word) == "EOF";
        if (end) t.s = "EOF";
        tags.push_back(std::move(t));
        if (!end) continue;
        // What follows the end: bytes that hold no record are passed over as other readers pass them;
        // a record there is refused at its line (the reader would keep it nowhere).
        const char* after = lines[i + 1].data() + lines[i + 1].find("EOF") + 3;
        const std::string_view rest(after, static_cast<std::size_t>(text.data() + text.size() - after));
        if (holdsNoRecord(rest)) {
            tail = afterTheEnd(rest, lineNo);
            return tags;
        }
        std::size_t next = i + 2;
        while (next < lines.size() && holdsNoRecord(lines[next])) ++next;
        throw ParseError{static_cast<int>(next) + 1, "the file goes on after its end (EOF, line " + std::to_string(lineNo) + ")"};
    }
    return tags;
}

// A section's name as the reader knows it: its blanks taken off and in capitals, so that a section
// named "entities" is read as the ENTITIES it is, not passed over as one of another name.
std::string sectionName(std::string_view written) {
    std::string name(trim(written));
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// The largest handle the file names, as an object's own or in a reference.
std::uint64_t largestHandle(const TagList& tags) {
    std::uint64_t largest = 0;
    for (const Tag& t : tags)
        if (t.code == 5 || t.code == 105 || dxfValueKind(t.code) == ValueKind::Name)
            largest = std::max(largest, AcDbHandle(t.s.c_str()).value());
    return largest;
}

// The sections in the order the reader takes them, whatever order the file gives them in: the
// tables and blocks before the entities that name them (an ENTITIES section before its TABLES would
// otherwise be read into a model space the tables then replace), the objects last. Sections of one
// name keep their order; so does a section of a name the reader does not know, after the objects.
// A file whose sections are not each closed by ENDSEC, or that holds anything between them, is left
// as it stands: the reader refuses it naming the line, as it would have.
TagList inReadingOrder(TagList tags) {
    struct Section {
        std::size_t begin, end;
        int rank;
    };
    static const char* const kOrder[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
    const auto rankOf = [](std::string_view name) {
        for (int r = 0; r < 6; ++r)
            if (name == kOrder[r]) return r;
        return 6;
    };
    std::vector<Section> sections;
    std::size_t i = 0;
    while (i < tags.size() && !(tags[i].code == 0 && tags[i].s == "EOF")) {
        if (tags[i].code != 0 || tags[i].s != "SECTION" || i + 1 >= tags.size() || tags[i + 1].code != 2) return tags;
        std::size_t next = i + 1;
        while (next < tags.size() && !(tags[next].code == 0 && (tags[next].s == "SECTION" || tags[next].s == "EOF"))) ++next;
        if (tags[next - 1].code != 0 || tags[next - 1].s != "ENDSEC") return tags;
        sections.push_back({i, next, rankOf(sectionName(tags[i + 1].s))});
        i = next;
    }
    if (std::is_sorted(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.rank < b.rank; }))
        return tags;
    std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.rank < b.rank; });
    TagList ordered;
    ordered.reserve(tags.size());
    for (const Section& s : sections)
        for (std::size_t k = s.begin; k < s.end; ++k) ordered.push_back(std::move(tags[k]));
    for (std::size_t k = i; k < tags.size(); ++k) ordered.push_back(std::move(tags[k]));
    return ordered;
}

class Reader {
public:
    Reader(const TagList& tags, AcDbDatabase& db) : t_(tags), db_(db), in_(&db) { in_.fromFile = true; }

    // What the file holds and the reader did not keep, each with its line: "" when nothing.
    std::string notKeptReport() const {
        std::string report;
        for (const std::string& p : notKept_) report += (report.empty() ? "" : "; ") + p;
        if (notKeptCount_ > notKept_.size())
            report += "; and " + std::to_string(notKeptCount_ - notKept_.size()) + " more not kept";
        return report;
    }

    void run() {
        // What the reader makes (a layer an entity names, a handle an object lacks, the BLOCK of a
        // record) takes handles past every one the file names, never one a later object holds or
        // a reference points to.
        if (std::uint64_t largest = largestHandle(t_); largest < UINT64_MAX)
            db_.raiseHandseed(AcDbHandle(largest + 1));
        bool sawEof = false;
        while (i_ < t_.size()) {
            const Tag& tag = t_[i_];
            if (tag.code != 0) throw ParseError{tag.line, "expected a group 0 (SECTION or EOF)"};
            if (tag.s == "EOF") {
                sawEof = true;
                // What follows the end is no part of the drawing, and could be kept nowhere: a file
                // that goes on (a second drawing, an older one's tail under a shorter one) is refused.
                if (i_ + 1 < t_.size())
                    throw ParseError{t_[i_ + 1].line, "the file goes on after its end (EOF, line " + std::to_string(tag.line) + ")"};
                break;
            }
            if (tag.s != "SECTION") throw ParseError{tag.line, "expected SECTION, found \"" + tag.s + "\""};
            ++i_;
            if (i_ >= t_.size() || t_[i_].code != 2) throw ParseError{tag.line, "a SECTION without its name"};
            const std::string asWritten(trim(t_[i_].s));
            const std::string name = sectionName(asWritten);
            ++i_;
            section_ = name;
            sectionLine_ = tag.line;
            if (name == "HEADER") header();
            else if (name == "CLASSES") classes();
            else if (name == "TABLES") tables();
            else if (name == "BLOCKS") blocks();
            else if (name == "ENTITIES") entities();
            else if (name == "OBJECTS") objects();
            else keepSection(asWritten);
        }
        if (!sawEof) throw ParseError{t_.empty() ? 1 : t_.back().line, "the file ends without EOF"};
        finish();
    }

private:
    bool atZero(const char* s) const { return i_ < t_.size() && t_[i_].code == 0 && t_[i_].s == s; }
    void expectMore() const {
        if (i_ >= t_.size()) throw ParseError{t_.empty() ? 1 : t_.back().line, "the file ends inside a section"};
    }
    // What stands at the reader: a group 0 by its word, another group by its code.
    std::string found() const {
        return t_[i_].code == 0 ? "\"" + t_[i_].s + "\"" : "group " + std::to_string(t_[i_].code);
    }
    // Whether a group 0 opens or closes a part of the file's frame (in any spelling of its word).
    // Met where another part's end is expected, it means that part was not closed, and what follows
    // could only be taken into it or dropped: the file is refused there.
    bool atFrameWord() const {
        if (i_ >= t_.size() || t_[i_].code != 0) return false;
        for (const char* word : {"SECTION", "ENDSEC", "EOF", "TABLE", "ENDTAB", "BLOCK", "ENDBLK"})
            if (std::equal(t_[i_].s.begin(), t_[i_].s.end(), word, word + std::char_traits<char>::length(word),
                           [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
                return true;
        return false;
    }
    [[noreturn]] void notClosed(const std::string& end, const std::string& part, int line) const {
        throw ParseError{t_[i_].line, "expected " + end + " to close " + part + " of line " + std::to_string(line) +
                                          ", found " + found()};
    }
    [[noreturn]] void sectionNotClosed() const { notClosed("ENDSEC", "the " + section_ + " section", sectionLine_); }
    // Within a section, past its end: a record of the section must stand here (a group 0; one of
    // the word given, when one is), else the file is refused with the line.
    void expectRecord(const char* record, const char* word = nullptr) const {
        if (word ? atZero(word) : t_[i_].code == 0 && !atFrameWord()) return;
        if (atFrameWord()) sectionNotClosed();
        throw ParseError{t_[i_].line, std::string("expected ") + record + ", found " + found()};
    }
    // A section of a kind this layer does not read (a THUMBNAILIMAGE, an ACDSDATA) is kept as read
    // and written back after the objects: its references point to objects by id, as a kept
    // object's do.
    void keepSection(const std::string& name) {
        AcDbDatabase::KeptSection kept{name, {}};
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                ++i_;
                db_.keepSection(std::move(kept));
                return;
            }
            if (atFrameWord()) sectionNotClosed();
            kept.groups.push_back(t_[i_++]);
            if (dxfValueKind(kept.groups.back().code) == ValueKind::Name) kept.groups.back().id = in_.resolve(kept.groups.back());
        }
    }
    // The tags of one object: from after its 0 tag to the next 0 tag.
    TagList take() {
        TagList out;
        ++i_;
        while (i_ < t_.size() && t_[i_].code != 0) out.push_back(t_[i_++]);
        return out;
    }

    void header() {
        Header& h = db_.headerForUpdate();
        std::map<std::string, Tag> vars;
        auto& asRead = h.variablesAsRead;
        asRead.clear();
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                ++i_;
                break;
            }
            if (t_[i_].code == 0) sectionNotClosed();  // a header holds no group 0 but its end
            const Tag& tag = t_[i_++];
            if (tag.code == 9) {
                asRead.emplace_back(tag.s, TagList{});
                continue;
            }
            if (asRead.empty())
                throw ParseError{tag.line, "group " + std::to_string(tag.code) + " in the HEADER section before its first variable (group 9)"};
            const std::string& name = asRead.back().first;
            if (!vars.count(name)) vars[name] = tag;
            asRead.back().second.push_back(tag);
            if (dxfValueKind(tag.code) == ValueKind::Name) asRead.back().second.back().id = in_.resolve(tag);
        }
        auto real = [&](const char* n, double& out) { if (vars.count(n)) out = vars[n].v[0]; };
        auto point = [&](const char* n, AcGePoint3d& out) { if (vars.count(n)) out = vars[n].point(); };
        auto i16 = [&](const char* n, short& out) { if (vars.count(n)) out = static_cast<short>(vars[n].i); };
        real("$LTSCALE", h.ltscale);
        real("$TEXTSIZE", h.textsize);
        real("$CELTSCALE", h.celtscale);
        real("$PLINEWID", h.plinewid);
        point("$EXTMIN", h.extmin);
        point("$EXTMAX", h.extmax);
        short ortho = h.orthomode ? 1 : 0;
        i16("$ORTHOMODE", ortho);
        h.orthomode = ortho != 0;
        i16("$INSUNITS", h.insunits);
        i16("$MEASUREMENT", h.measurement);
        i16("$SPLINESEGS", h.splinesegs);
        i16("$CECOLOR", h.cecolor);
#define DB_M(n, c, d) { std::string v = "$" #n; for (char& ch : v) ch = static_cast<char>(std::toupper(ch)); real(v.c_str(), h.dim.n); }
        DB_DIMVARS_REAL(DB_M)
#undef DB_M
#define DB_M(n, c, d) { std::string v = "$" #n; for (char& ch : v) ch = static_cast<char>(std::toupper(ch)); if (vars.count(v)) h.dim.n = static_cast<decltype(h.dim.n)>(vars[v].i); }
        DB_DIMVARS_INT(DB_M)
        DB_DIMVARS_BOOL(DB_M)
        DB_DIMVARS_COLOR(DB_M)
#undef DB_M
        if (vars.count("$ACADVER") && vars["$ACADVER"].s.rfind("AC", 0) == 0)
            std::from_chars(vars["$ACADVER"].s.data() + 2, vars["$ACADVER"].s.data() + vars["$ACADVER"].s.size(), in_.version);
        if (vars.count("$HANDSEED")) handseed_ = AcDbHandle(vars["$HANDSEED"].s.c_str());
        for (const char* n : {"$CLAYER", "$CELTYPE", "$TEXTSTYLE", "$DIMSTYLE"})
            if (vars.count(n)) names_[n] = vars[n].s;
    }

    // The application classes the file declares, kept for the objects it holds.
    void classes() {
        std::vector<TagList> records = db_.classRecords();
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                ++i_;
                break;
            }
            expectRecord("CLASS", "CLASS");
            records.push_back(take());
        }
        db_.setClassRecords(std::move(records));
    }

    AcDbObjectId placeObject(AcDbObject* o, const TagList& tags, int line) {
        AcDbObjectId id = placeUnderHandle(o, tags);
        fill(o, tags, line);
        return id;
    }

    // Puts the object into the database under the handle its tags give (a new one when they give
    // none, or one already taken).
    AcDbObjectId placeUnderHandle(AcDbObject* o, const TagList& tags) {
        AcDbHandle h;
        if (std::size_t at = handleGroupAt(tags, o->dxfClass().handleCode); at < tags.size()) h = AcDbHandle(tags[at].s.c_str());
        AcDbObjectId id;
        if (h.isNull() || db_.addObjectWithHandle(o, h, id) != Acad::eOk) {
            // No handle, or one already taken: the object gets a new one.
            db_.addAcDbObject(id, o);
            o->close();
        }
        return id;
    }

    // Reads the object's tags through its table; an entity kept as read keeps them too.
    void fill(AcDbObject* o, const TagList& tags, int line) {
        expectGroupsClosed(tags, line);
        if (auto* e = AcDbEntity::cast(o)) {
            // What an entity does not say is layer 0, ByLayer.
            if (!db_.layerZero().isNull()) e->setLayer(db_.layerZero());
            if (!db_.byLayerLinetype().isNull()) e->setLinetype(db_.byLayerLinetype());
            e->setColorIndex(256);
        }
        readObject(*o, tags, in_, true);
        if (in_.status() != Acad::eOk) throw ParseError{line, in_.message()};
        std::string missing = o->dxfInMissing();
        if (!missing.empty()) throw ParseError{line, o->dxfClass().dxfName + std::string(" without ") + missing};
        if (auto* kept = AcDbForeignEntity::cast(o)) kept->keepGroups(tags, in_);
        else if (auto* keptObject = AcDbForeignObject::cast(o)) keptObject->keepGroups(tags, in_);
        else if (auto* e = AcDbEntity::cast(o); !e || e->checkGeometry() == Acad::eOk) noteUnread(*o, line);
    }

    // Before an object's first subclass marker, 102 groups hold its reactors, its extension
    // dictionary and other applications' groups: one not closed by its "}" before the next opens,
    // the marker comes or the object ends would take the object's own groups into it.
    static void expectGroupsClosed(const TagList& tags, int objectLine) {
        const Tag* open = nullptr;
        for (const Tag& t : tags) {
            if (open && (t.code == 100 || (t.code == 102 && t.s != "}")))
                throw ParseError{t.line, "expected 102 \"}\" to close \"" + open->s + "\" of line " +
                                             std::to_string(open->line) + ", found group " + std::to_string(t.code)};
            if (t.code == 100) break;
            if (t.code == 102) open = t.s == "}" ? nullptr : &t;
        }
        if (open)
            throw ParseError{tags.empty() ? objectLine : tags.back().line,
                             "the object of line " + std::to_string(objectLine) + " ends without 102 \"}\" to close \"" +
                                 open->s + "\" of line " + std::to_string(open->line)};
    }

    // The groups of a kind this layer models that it does not hold, named by kind and group when
    // the reading is done.
    void noteUnread(const AcDbObject& o, int line) {
        for (const Tag& t : in_.unread) {
            auto [at, first] = unread_.try_emplace({o.dxfClass().dxfName, t.code}, Unread{0, line});
            ++at->second.count;
        }
    }
    struct Unread {
        std::size_t count;
        int line;  // of the first
    };
    std::map<std::pair<std::string, int>, Unread> unread_;

    void nameUnread() {
        auto meaning = [](int code) -> std::string {
            switch (code) {
            case 420: return " (a true colour)";
            case 430: return " (a colour's name)";
            case 440: return " (a transparency)";
            case 347: return " (a material)";
            case 348: return " (a visual style)";
            case 370: return " (a lineweight)";
            case 380: case 390: return " (a plot style)";
            case 284: return " (a shadow mode)";
            case 92: case 310: return " (a picture for programs that do not know the kind)";
            default: return "";
            }
        };
        for (const auto& [what, u] : unread_)
            notKept(u.line, "group " + std::to_string(what.second) + meaning(what.second) + " of a " + what.first +
                                (u.count > 1 ? " (" + std::to_string(u.count) + " in the file)" : std::string()) +
                                " is not kept");
    }

    void tables() {
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                ++i_;
                return;
            }
            expectRecord("TABLE", "TABLE");
            int line = t_[i_].line;
            TagList head = take();
            std::string name;
            AcDbHandle h;
            for (const Tag& tg : head) {
                if (tg.code == 2 && name.empty()) name = trim(tg.s);
                if (tg.code == 5 && h.isNull()) h = AcDbHandle(tg.s.c_str());
            }
            // A table given twice (in one TABLES section or two) would be a second table of the
            // name, whose records every reference to the first would miss.
            if (auto [first, isNew] = tableLines_.try_emplace(name, line); !isNew)
                throw ParseError{line, "a second " + name + " table (the first is at line " + std::to_string(first->second) +
                                           "): a drawing holds each table once"};
            AcDbSymbolTable* table = makeTable(name);
            AcDbObjectId tableId;
            if (table) {
                if (h.isNull() || db_.addObjectWithHandle(table, h, tableId) != Acad::eOk) {
                    db_.addAcDbObject(tableId, table);
                    table->close();
                }
                tableIds_[name] = tableId;
            }
            while (true) {
                expectMore();
                if (atZero("ENDTAB")) {
                    ++i_;
                    setTables();  // later tables look names up in this one
                    break;
                }
                if (t_[i_].code != 0) throw ParseError{t_[i_].line, "expected a table record, found " + found()};
                if (atFrameWord()) notClosed("ENDTAB", "the " + name + " table", line);
                int recLine = t_[i_].line;
                std::string kind = t_[i_].s;
                TagList tags = take();
                AcDbObject* rec = table ? createDxfObject(kind, tags) : nullptr;
                // A listed table (VPORT, VIEW, UCS) keeps records of its own kind only.
                auto* listed = AcDbListedTableRecord::cast(rec);
                const bool fits = rec && table &&
                                  (table->recordClass() ? rec->isKindOf(table->recordClass())
                                                        : listed && listed->kind() == table->tableName());
                if (!fits) {
                    delete rec;
                    notKept(recLine, "a " + kind + " record in the " + (table ? std::string(table->tableName()) : name) +
                                         " table is not kept: " + (table ? "it belongs to another table" : "that table is no DXF table"));
                    continue;
                }
                AcDbObjectId id = placeObject(rec, tags, recLine);
                // A name is one record: one without a name, or a second one of a name, could never be
                // told from the others (but the viewports of one screen, which share theirs).
                auto* named = AcDbSymbolTableRecord::cast(rec);
                if (listed && !*listed->name()) {
                    db_.eraseInternal(id);
                    notKept(recLine, "a " + kind + " record without a name is not kept");
                    continue;
                }
                if (named && !*named->name()) throw ParseError{recLine, kind + " without a name (group 2)"};
                if (named && !listed && table->has(named->name()))
                    throw ParseError{recLine, "a second " + kind + " named \"" + std::string(named->name()) + "\""};
                rec->setOwnerId(tableId);
                table->attachRecord(id);
            }
        }
    }

    AcDbSymbolTable* makeTable(const std::string& name) {
        if (name == "BLOCK_RECORD") return new AcDbBlockTable;
        if (name == "LAYER") return new AcDbLayerTable;
        if (name == "STYLE") return new AcDbTextStyleTable;
        if (name == "LTYPE") return new AcDbLinetypeTable;
        if (name == "DIMSTYLE") return new AcDbDimStyleTable;
        if (name == "APPID") return new AcDbRegAppTable;
        if (name == "VPORT") return new AcDbListedTable("VPORT");
        if (name == "VIEW") return new AcDbListedTable("VIEW");
        if (name == "UCS") return new AcDbListedTable("UCS");
        return nullptr;
    }

    void setTables() {
        auto id = [&](const char* n) { return tableIds_.count(n) ? tableIds_[n] : AcDbObjectId(); };
        db_.setTableIds(id("BLOCK_RECORD"), id("LAYER"), id("STYLE"), id("LTYPE"), id("DIMSTYLE"), id("APPID"),
                        id("VPORT"), id("VIEW"), id("UCS"));
        db_.refreshDefaultIds();
    }

    // The followers of the last owner are over; it completes itself once every handle of the file
    // is known, so that what it makes takes no handle a later object holds.
    void endFollowers() {
        if (lastOwner_) followed_.push_back(lastOwner_);
        lastOwner_ = nullptr;
    }

    // What follows a polyline (its VERTEX records) or an INSERT (its ATTRIBs), up to the SEQEND.
    void follower(const std::string& kind, const TagList& tags, int line) {
        AcDbObject* f = nullptr;
        // The followers of an entity kept as read, and the attributes of an INSERT, are kept so.
        if (kind != "SEQEND" && (AcDbForeignEntity::cast(lastOwner_) || kind == "ATTRIB"))
            f = new AcDbForeignEntity(kind);
        else
            f = createDxfObject(kind, tags);
        bool taken = false;
        if (f && lastOwner_) {
            placeObject(f, tags, line);
            f->setOwnerId(lastOwner_->objectId());
            taken = lastOwner_->dxfInFollower(f);
            if (!taken) db_.eraseInternal(f->objectId());
        } else {
            delete f;
        }
        if (kind == "SEQEND") endFollowers();
        else if (!taken)
            notKept(line, std::string(kind == "ATTRIB" ? "an " : "a ") + kind + " is not kept: it follows no " +
                              (kind == "ATTRIB" ? "INSERT" : "POLYLINE that holds a vertex of its kind"));
    }

    // One entity (and, for a polyline or an INSERT, what follows it) into a block. A kind this layer
    // does not model, or one it cannot hold, is kept as read.
    void entity(AcDbBlockTableRecord* block, bool useSpaceFlag) {
        int line = t_[i_].line;
        std::string kind = t_[i_].s;
        TagList tags = take();
        if (kind == "VERTEX" || kind == "ATTRIB" || kind == "SEQEND") {
            follower(kind, tags, line);
            return;
        }
        endFollowers();
        AcDbObject* o = createDxfObject(kind, tags);
        if (o && !AcDbEntity::cast(o)) {
            delete o;
            notKept(line, "a " + kind + " among the entities is not kept: it is no entity");
            return;
        }
        if (!o) {
            if (!keepsAsEntityName(kind)) {
                notKept(line, "an entity named \"" + kind + "\" is not kept: that is no DXF name");
                return;
            }
            o = new AcDbForeignEntity(kind);
        }
        AcDbBlockTableRecord* target = block;
        if (useSpaceFlag) {
            // The space is the entity's own group 67, where a writer puts it: one that another
            // subclass of a kept entity holds says nothing of where the entity is.
            bool paper = false;
            const TagRange own = entityGroupRange(tags);
            for (std::size_t k = own.begin; k < own.end; ++k)
                if (tags[k].code == 67) paper = tags[k].i == 1;
            target = static_cast<AcDbBlockTableRecord*>(
                (paper ? db_.paperSpaceId() : db_.modelSpaceId()).stub()->object.get());
        }
        AcDbObjectId id = placeObject(o, tags, line);
        if (static_cast<AcDbEntity*>(o)->checkGeometry() != Acad::eOk) {
            // What this layer cannot hold (a leader of one vertex, a solid of curved faces or of a
            // body text that cannot be read) is kept as read, under the same handle.
            o = new AcDbForeignEntity(kind);
            db_.replaceObject(id, o);
            fill(o, tags, line);
        }
        if (std::string left = o->dxfInNotKept(); !left.empty()) notKept(line, describe(*o) + ": " + left);
        o->setOwnerId(target->objectId());
        target->attachEntity(id);
        lastOwner_ = o;
        if (AcDbBlockReference::cast(o)) insertLines_[id] = line;
    }

    // A block that would hold itself (A inserts B, B inserts A) could only be expanded for ever:
    // the INSERT that closes the circle, as the blocks are walked in the table's order, is not
    // kept (written back, it would be the same circle to every reader). The walk keeps its own
    // stack: a chain of many blocks is no deeper a call.
    void leaveOutCircles() {
        auto* table = AcDbBlockTable::cast(db_.blockTableId().isNull() ? nullptr : db_.blockTableId().stub()->object.get());
        if (!table) return;
        auto recordOf = [](AcDbObjectId id) {
            return AcDbBlockTableRecord::cast(id.isNull() ? nullptr : id.stub()->object.get());
        };
        enum State { kNew, kOpen, kDone };
        std::unordered_map<const AcDbBlockTableRecord*, State> state;
        struct Step {
            AcDbBlockTableRecord* block;
            std::vector<AcDbObjectId> entities;
            std::size_t next = 0;
        };
        for (AcDbObjectId rootId : table->recordIds()) {
            AcDbBlockTableRecord* root = recordOf(rootId);
            if (!root || state[root] != kNew) continue;
            std::vector<Step> stack{{root, root->entityIds()}};
            state[root] = kOpen;
            while (!stack.empty()) {
                Step& step = stack.back();
                if (step.next == step.entities.size()) {
                    state[step.block] = kDone;
                    stack.pop_back();
                    continue;
                }
                const AcDbObjectId id = step.entities[step.next++];
                auto* ref = AcDbBlockReference::cast(id.stub()->object.get());
                AcDbBlockTableRecord* inner = ref ? recordOf(ref->blockTableRecord()) : nullptr;
                if (!inner) continue;
                if (state[inner] == kOpen) {
                    notKept(insertLines_.count(id) ? insertLines_[id] : 0,
                            describe(*ref) + " is not kept: block \"" + std::string(step.block->name()) +
                                "\" would hold itself through it");
                    db_.eraseInternal(id);
                } else if (state[inner] == kNew) {
                    state[inner] = kOpen;
                    stack.push_back({inner, inner->entityIds()});
                }
            }
        }
    }

    // Entities need the tables every drawing has; a file without them gets them made (the
    // dictionaries wait for the OBJECTS section).
    void requireTables() {
        setTables();
        db_.ensureDefaults(false);
        tableIds_["BLOCK_RECORD"] = db_.blockTableId();
        tableIds_["LAYER"] = db_.layerTableId();
        tableIds_["STYLE"] = db_.textStyleTableId();
        tableIds_["LTYPE"] = db_.linetypeTableId();
        tableIds_["DIMSTYLE"] = db_.dimStyleTableId();
        tableIds_["APPID"] = db_.regAppTableId();
        tableIds_["VPORT"] = db_.viewportTableId();
        tableIds_["VIEW"] = db_.viewTableId();
        tableIds_["UCS"] = db_.UCSTableId();
    }

    // Every block the file defines gets its record before the first entity is read, so that an
    // INSERT finds a block defined after it (in a later block, or in a BLOCKS section after the
    // ENTITIES), as files of other programs have them.
    void recordBlocksAhead() {
        if (blocksAhead_) return;
        blocksAhead_ = true;
        bool inBlocks = false;
        for (std::size_t k = 0; k < t_.size(); ++k) {
            const Tag& tag = t_[k];
            if (tag.code != 0) continue;
            if (tag.s == "SECTION") inBlocks = k + 1 < t_.size() && t_[k + 1].code == 2 && sectionName(t_[k + 1].s) == "BLOCKS";
            else if (tag.s == "ENDSEC") inBlocks = false;
            else if (inBlocks && tag.s == "BLOCK")
                for (std::size_t j = k + 1; j < t_.size() && t_[j].code != 0; ++j)
                    if (t_[j].code == 2) {
                        blockRecord(t_[j].s, tag.line);
                        break;
                    }
        }
    }

    void blocks() {
        requireTables();
        recordBlocksAhead();
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                ++i_;
                return;
            }
            expectRecord("BLOCK", "BLOCK");
            int line = t_[i_].line;
            TagList head = take();
            std::string name;
            AcDbHandle begin, owner;
            AcGePoint3d origin;
            bool seenMarker = false;
            for (const Tag& tg : head) {
                if (tg.code == 100) seenMarker = true;
                if (tg.code == 2 && name.empty()) name = tg.s;
                if (tg.code == 5) begin = AcDbHandle(tg.s.c_str());
                if (tg.code == 330 && !seenMarker) owner = AcDbHandle(tg.s.c_str());
                if (tg.code == 10) origin = tg.point();
            }
            AcDbBlockTableRecord* rec = blockRecord(name, line);
            // A block defined twice (in one BLOCKS section or two) would hold both definitions.
            if (auto [first, isNew] = blockLines_.try_emplace(rec, line); !isNew)
                throw ParseError{line, "a second definition of block \"" + name + "\" (the first is at line " +
                                           std::to_string(first->second) + "): a drawing defines each block once"};
            rec->setOrigin(origin);
            if (!begin.isNull()) db_.getAcDbObjectId(rec->beginId, true, begin);
            while (true) {
                expectMore();
                if (atZero("ENDBLK")) {
                    TagList end = take();
                    for (const Tag& tg : end)
                        if (tg.code == 5) db_.getAcDbObjectId(rec->endId, true, AcDbHandle(tg.s.c_str()));
                    break;
                }
                if (t_[i_].code != 0) throw ParseError{t_[i_].line, "expected an entity, found " + found()};
                if (atFrameWord()) notClosed("ENDBLK", "block \"" + name + "\"", line);
                entity(rec, false);
            }
            endFollowers();
            (void)owner;
        }
    }

    AcDbBlockTableRecord* blockRecord(const std::string& name, int line) {
        AcDbObjectId id = db_.recordId(db_.blockTableId(), name.c_str());
        if (id.isNull()) {
            // A block listed in no BLOCK_RECORD table (older writers): make its record.
            AcDbBlockTable* bt = static_cast<AcDbBlockTable*>(db_.blockTableId().stub()->object.get());
            auto* rec = new AcDbBlockTableRecord;
            if (rec->setName(name.c_str()) != Acad::eOk) {
                delete rec;
                throw ParseError{line, "a BLOCK without a name"};
            }
            db_.addAcDbObject(id, rec);
            rec->close();
            rec->setOwnerId(bt->objectId());
            bt->attachRecord(id);
        }
        return static_cast<AcDbBlockTableRecord*>(id.stub()->object.get());
    }

    void entities() {
        if (db_.modelSpaceId().isNull()) requireTables();
        recordBlocksAhead();
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                endFollowers();
                ++i_;
                return;
            }
            expectRecord("an entity");
            entity(nullptr, true);
        }
    }

    // The named-object dictionary is the first object of the file's first OBJECTS section: a
    // second section's first dictionary is one of its objects.
    void objects() {
        bool& first = firstObject_;
        while (true) {
            expectMore();
            if (atZero("ENDSEC")) {
                ++i_;
                return;
            }
            expectRecord("an object");
            int line = t_[i_].line;
            std::string kind = t_[i_].s;
            TagList tags = take();
            AcDbObject* o = createDxfObject(kind, tags);
            // Entities belong to blocks, tables and their records to the TABLES section: here they
            // would be objects no section writes, and a reference to one would come back as none.
            if (o && (AcDbEntity::cast(o) || AcDbSymbolTable::cast(o) || AcDbSymbolTableRecord::cast(o))) {
                const char* home = AcDbEntity::cast(o) ? "a block" : "the tables";
                delete o;
                notKept(line, "a " + kind + " among the objects is not kept: it belongs to " + home);
                first = false;
                continue;
            }
            // An object of a kind this layer does not hold is kept as read.
            if (!o) {
                if (!keepsAsEntityName(kind)) {
                    notKept(line, "an object named \"" + kind + "\" is not kept: that is no DXF name");
                    first = false;
                    continue;
                }
                o = new AcDbForeignObject(kind);
            }
            AcDbObjectId id = placeObject(o, tags, line);
            if (first && AcDbDictionary::cast(o)) db_.setNamedObjectsDictionaryId(id);
            first = false;
        }
    }

    void finish() {
        nameUnread();
        for (AcDbObject* o : followed_) o->dxfInFollowersEnd(&db_);
        leaveOutCircles();
        // The BLOCK and ENDBLK of a block keep handles no object holds: a record whose BLOCK never
        // came, or whose handles an object of the file took, gets handles of its own.
        for (AcDbObjectId id : db_.allObjectIds()) {
            auto* b = AcDbBlockTableRecord::cast(id.stub()->object.get());
            if (!b) continue;
            for (AcDbObjectId* end : {&b->beginId, &b->endId})
                if (end->isNull() || end->stub()->object) db_.getAcDbObjectId(*end, true, db_.nextHandle());
        }
        if (db_.blockTableId().isNull()) setTables();
        // Dictionary entries and group members that name objects the file never held are dropped,
        // so no reference points nowhere.
        for (AcDbObjectId id : db_.allObjectIds()) {
            AcDbObject* o = id.stub()->object.get();
            if (auto* d = AcDbDictionary::cast(o))
                std::erase_if(d->rawEntries(), [](const auto& e) { return e.second.isNull() || !e.second.stub()->object; });
        }
        db_.ensureDefaults();
        // Dimensions draw the blocks the file gave them until they change.
        for (AcDbObjectId id : db_.allObjectIds())
            if (auto* d = AcDbDimension::cast(id.stub()->object.get())) d->keepBlockAsRead();
        Header& h = db_.headerForUpdate();
        auto look = [&](const char* var, AcDbObjectId table, AcDbObjectId& out) {
            if (!names_.count(var)) return;
            AcDbObjectId id = db_.recordId(table, names_[var].c_str());
            if (!id.isNull()) out = id;
        };
        look("$CLAYER", db_.layerTableId(), h.clayer);
        look("$CELTYPE", db_.linetypeTableId(), h.celtype);
        look("$TEXTSTYLE", db_.textStyleTableId(), h.textstyle);
        look("$DIMSTYLE", db_.dimStyleTableId(), h.dimstyle);
        // A name no record has (a style another program did not put in the file) is written back
        // as it came while the variable stands for what the reader made of it.
        h.namesAsRead.clear();
        for (auto [var, id] : {std::pair<const char*, AcDbObjectId>{"$CLAYER", h.clayer}, {"$CELTYPE", h.celtype},
                               {"$TEXTSTYLE", h.textstyle}, {"$DIMSTYLE", h.dimstyle}})
            if (names_.count(var)) h.namesAsRead[var] = {names_[var], id};
        db_.raiseHandseed(handseed_);
    }

    // One thing the reader does not keep; the first few are named, the rest counted.
    void notKept(int line, std::string what) {
        if (notKept_.size() < kNamedNotKept) notKept_.push_back("line " + std::to_string(line) + ": " + std::move(what));
        ++notKeptCount_;
    }
    static constexpr std::size_t kNamedNotKept = 20;

    const TagList& t_;
    std::size_t i_ = 0;
    std::string section_;  // the section being read, and the line of its SECTION
    int sectionLine_ = 0;
    std::vector<std::string> notKept_;
    std::size_t notKeptCount_ = 0;
    bool blocksAhead_ = false;
    bool firstObject_ = true;
    std::map<std::string, int> tableLines_;                      // the line of each table read
    std::unordered_map<const AcDbBlockTableRecord*, int> blockLines_;  // of each block's definition
    std::unordered_map<AcDbObjectId, int> insertLines_;  // the line of every INSERT read
    AcDbDatabase& db_;
    DxfIn in_;
    std::map<std::string, AcDbObjectId> tableIds_;
    std::map<std::string, std::string> names_;
    AcDbObject* lastOwner_ = nullptr;
    std::vector<AcDbObject*> followed_;
    AcDbHandle handseed_;
};

}  // namespace

// A drawing in a form this reader does not read, named for what it is ("" for text, which the
// reader reads or refuses by its line).
std::string otherForm(const std::string& file) {
    // A byte-order mark some programs put first does not make the rest text.
    const std::string_view text = std::string_view(file).substr(startsWithByteOrderMark(file) ? 3 : 0);
    if (text.rfind("AutoCAD Binary DXF", 0) == 0) return "a binary DXF file";
    // A DWG file begins with its version: "AC1015" for AutoCAD 2000 and on, "AC1.2", "AC1.50",
    // "AC2.10" and "MC0.0" for the oldest; two letters (in either case), a digit, then two or three
    // digits or points, and no more of a version after them.
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    if (text.size() < 5 || !(upper(text[0]) == 'A' || upper(text[0]) == 'M') || upper(text[1]) != 'C' || !digit(text[2])) return {};
    std::size_t end = 3;
    while (end < text.size() && end < 6 && (digit(text[end]) || text[end] == '.')) ++end;
    const bool more = end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '.');
    if (end < 5 || more) return {};
    return "a DWG drawing (" + std::string(text.substr(0, end)) + ")";
}

Acad::ErrorStatus readDxf(const std::string& text, AcDbDatabase& db, std::string& message) {
    if (const std::string form = otherForm(text); !form.empty()) {
        message = "it is " + form + ": only text DXF is read (save it as DXF in text, ASCII, form)";
        return Acad::eBadDxfFile;
    }
    try {
        std::string tail;
        TagList tags = inReadingOrder(tokenize(text, tail));
        std::string notes = takeTextsIn(tags, startsWithByteOrderMark(text));
        if (!tail.empty()) notes += (notes.empty() ? "" : "; ") + tail;
        Reader reader(tags, db);
        reader.run();
        message = reader.notKeptReport();
        db.setNotKeptWhenRead(message);
        // What the texts' code page changed is said once, at the read.
        if (!notes.empty()) message = notes + (message.empty() ? "" : "; " + message);
    } catch (const ParseError& e) {
        message = "line " + std::to_string(e.line) + ": " + e.what;
        return Acad::eBadDxfFile;
    }
    return Acad::eOk;
}

}  // namespace db

Acad::ErrorStatus AcDbDatabase::readDxfFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        lastError_ = path + ": cannot open the file";
        return Acad::eFileNotFound;
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return readDxfBytes(ss.str(), path, win::seenOf(path));
}

Acad::ErrorStatus AcDbDatabase::readDxfBytes(const std::string& bytes, const std::string& path, const win::FileSeen& seen) {
    AcDbDatabase fresh(false);
    std::string message;
    Acad::ErrorStatus es = db::readDxf(bytes, fresh, message);
    if (es != Acad::eOk) {
        lastError_ = path + ": " + message;
        return es;
    }
    swapContents(fresh);
    filename_ = path;
    file_ = seen;
    fileDigest_ = win::digestOf(bytes);
    lastError_ = message.empty() ? std::string() : path + ": " + message;
    return Acad::eOk;
}
