// The DXF writer: header, tables, blocks, entities and objects, each object through its attribute
// table. Numbers are written in their shortest form that reads back to the same double.
#include "platform/db/dxf_writer.h"
#include <cctype>
#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <unistd.h>
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/dxf_strings.h"
#include "platform/db/entity.h"
#include "platform/text/path_bytes.h"
#include "platform/win/file_bytes.h"
#include "platform/win/file_identity.h"
#include "platform/win/save_gate.h"

namespace db {

namespace {

// Writes tags straight into a growing buffer (the file is one string, written at once).
class TextSink : public TagSink {
public:
    // The buffer is raw memory (not a zero-filled string) so that growing it costs no extra pass.
    // `front` bytes are left free before the text, for text that is written last but goes first
    // (prepend): the file's header, which needs the largest handle of everything after it.
    TextSink(std::string* out, std::size_t capacity, std::size_t front = 0)
        : out_(out), cap_(std::max<std::size_t>(capacity, 4096) + front) {
        buf_ = static_cast<char*>(std::malloc(cap_));
        if (!buf_) throw std::bad_alloc();
        start_ = buf_ + front;
        p_ = start_;
        end_ = buf_ + cap_;
    }
    ~TextSink() override { std::free(buf_); }
    void finish() {
        if (out_) out_->assign(start_, size());
    }
    const char* data() const { return start_; }
    std::size_t size() const { return static_cast<std::size_t>(p_ - start_); }
    void ensure(std::size_t n) {
        if (static_cast<std::size_t>(end_ - p_) >= n) return;
        std::size_t front = static_cast<std::size_t>(start_ - buf_);
        std::size_t used = static_cast<std::size_t>(p_ - buf_);
        std::size_t cap = std::max(cap_ * 2, used + n + 4096);
        char* b = static_cast<char*>(std::realloc(buf_, cap));
        if (!b) throw std::bad_alloc();
        buf_ = b, cap_ = cap;
        start_ = buf_ + front;
        p_ = buf_ + used;
        end_ = buf_ + cap_;
    }
    // Puts the text before what is written: into the room left in front, or (more than that room)
    // by moving the rest once.
    void prepend(const char* d, std::size_t n) {
        std::size_t front = static_cast<std::size_t>(start_ - buf_);
        if (n > front) {
            ensure(n - front);
            std::memmove(start_ + (n - front), start_, size());
            p_ += n - front;
            start_ = buf_ + n;
        }
        start_ -= n;
        std::memcpy(start_, d, n);
    }
    void code(int c) {
        ensure(24);
        if (c >= 0 && c < 1000) {
            // Right-aligned in three columns, as the host writes group codes.
            p_[0] = p_[1] = ' ';
            int k = 2;
            do {
                p_[k--] = static_cast<char>('0' + c % 10);
                c /= 10;
            } while (c > 0);
            p_[3] = '\n';
            p_ += 4;
            return;
        }
        auto r = std::to_chars(p_, p_ + 16, c);
        std::size_t n = static_cast<std::size_t>(r.ptr - p_);
        if (n < 3) {
            std::memmove(p_ + 3 - n, p_, n);
            std::memset(p_, ' ', 3 - n);
            n = 3;
        }
        p_ += n;
        *p_++ = '\n';
    }
    void text(int c, std::string_view s) override {
        // Past what a DXF string holds a drawn text is cut (xdata strings are stored data and
        // left alone), and the cut said.
        if (s.size() > kMostStringBytes && c < 1000) {
            s = s.substr(0, headWithin(s, kMostStringBytes));
            cut_.push_back((where_.empty() ? std::string() : where_ + ": ") + cutTextMessage(s));
        }
        line(c, s);
    }
    void storedText(int c, std::string_view s) override {
        for (const std::string& piece : storedStringPieces(s)) line(c, piece);
    }
    // What the texts cut so far belong to ("entity 2A (DIMENSION)"), for their messages.
    void setWhere(std::string where) { where_ = std::move(where); }
    const std::vector<std::string>& cutTexts() const { return cut_; }
    // Forgets the cuts after the first n (of an entity then left out whole).
    void keepCuts(std::size_t n) { cut_.resize(std::min(n, cut_.size())); }
    void line(int c, std::string_view s) {
        code(c);
        ensure(s.size() + 1);
        std::memcpy(p_, s.data(), s.size());
        // A line break inside a value would break the file's pairing of lines.
        for (char* q = p_; q < p_ + s.size(); ++q)
            if (*q == '\n' || *q == '\r') *q = ' ';
        p_ += s.size();
        *p_++ = '\n';
    }
    void number(double v) {
        if (!std::isfinite(v)) {
            bad_ = true;
            v = 0;
        }
        ensure(48);
        auto r = std::to_chars(p_, p_ + 40, v);
        bool plain = true;
        for (char* q = p_; q < r.ptr; ++q)
            if (*q == '.' || *q == 'e' || *q == 'n') plain = false;
        p_ = r.ptr;
        if (plain) *p_++ = '.', *p_++ = '0';
        *p_++ = '\n';
    }
    void real(int c, double v) override {
        code(c);
        number(v);
    }
    void point(int c, const AcGePoint3d& p, bool only2d) override {
        real(c, p.x);
        real(c + 10, p.y);
        if (!only2d) real(c + 20, p.z);
    }
    void integer(int c, long v) {
        code(c);
        ensure(24);
        p_ = std::to_chars(p_, p_ + 22, v).ptr;
        *p_++ = '\n';
    }
    void int16(int c, int v) override { integer(c, v); }
    void int32(int c, long v) override { integer(c, v); }
    void ref(int c, AcDbObjectId id) override {
        if (id.isNull() || !id.stub()->object || id.isErased()) text(c, "0");
        else handle(c, id.handle());
    }
    void handle(int c, AcDbHandle h) override {
        if ((c == 5 || c == 105) && largest_ < h) largest_ = h;
        char buf[20];
        h.getIntoAsciiBuffer(buf);
        text(c, buf);
    }
    bool bad() const { return bad_; }
    // Where the text stands now, to go back to when what follows cannot be written.
    std::size_t mark() const { return size(); }
    // Drops what was written after the mark (and the unwritable number that was in it).
    void backTo(std::size_t mark) {
        p_ = start_ + mark;
        bad_ = false;
    }
    // The largest handle an object was written with.
    AcDbHandle largestHandle() const { return largest_; }
private:
    AcDbHandle largest_;
    std::vector<std::string> cut_;
    std::string where_;
    std::string* out_;  // where finish() puts the text; null: the caller takes data() itself
    std::size_t cap_;
    char* buf_;
    char* start_;  // where the text begins (after the room left in front)
    char* p_;
    char* end_;
    bool bad_ = false;
};

AcDbObject* objectOf(AcDbObjectId id) { return id.isNull() ? nullptr : id.stub()->object.get(); }

void writeHeader(AcDbDatabase& db, TextSink& s, AcDbHandle handseed) {
    const Header& h = db.header();
    std::set<std::string> written;
    auto var = [&](const char* name) {
        written.insert(name);
        s.text(9, name);
    };
    // The record's name, or the name the file gave while the variable stands for what it did then.
    auto recName = [&](const char* variable, AcDbObjectId id) -> std::string {
        if (auto read = h.namesAsRead.find(variable); read != h.namesAsRead.end() && read->second.id == id)
            return read->second.name;
        auto* r = static_cast<AcDbSymbolTableRecord*>(objectOf(id));
        return r ? r->name() : "";
    };
    var("$ACADVER"), s.text(1, "AC1015");
    var("$DWGCODEPAGE"), s.text(3, "ANSI_936");
    // The insertion base: the file's own, else the origin.
    auto insbase = std::find_if(h.variablesAsRead.begin(), h.variablesAsRead.end(),
                                [](const auto& v) { return v.first == "$INSBASE"; });
    var("$INSBASE");
    if (insbase != h.variablesAsRead.end()) for (const Tag& t : insbase->second) writeTagAsRead(s, t);
    else s.point(10, AcGePoint3d(0, 0, 0), false);
    var("$EXTMIN"), s.point(10, h.extmin, false);
    var("$EXTMAX"), s.point(10, h.extmax, false);
    var("$ORTHOMODE"), s.int16(70, h.orthomode ? 1 : 0);
    var("$LTSCALE"), s.real(40, h.ltscale);
    var("$TEXTSIZE"), s.real(40, h.textsize);
    var("$TEXTSTYLE"), s.text(7, recName("$TEXTSTYLE", h.textstyle));
    var("$CLAYER"), s.text(8, recName("$CLAYER", h.clayer));
    var("$CELTYPE"), s.text(6, recName("$CELTYPE", h.celtype));
    var("$CECOLOR"), s.int16(62, h.cecolor);
    var("$CELTSCALE"), s.real(40, h.celtscale);
    var("$DIMSTYLE"), s.text(2, recName("$DIMSTYLE", h.dimstyle));
#define DB_M(n, c, d) { std::string v = "$" #n; for (char& ch : v) ch = static_cast<char>(std::toupper(ch)); var(v.c_str()); s.real(40, h.dim.n); }
    DB_DIMVARS_REAL(DB_M)
#undef DB_M
#define DB_M(n, c, d) { std::string v = "$" #n; for (char& ch : v) ch = static_cast<char>(std::toupper(ch)); var(v.c_str()); s.int16(70, h.dim.n); }
    DB_DIMVARS_INT(DB_M)
    DB_DIMVARS_BOOL(DB_M)
    DB_DIMVARS_COLOR(DB_M)
#undef DB_M
    var("$PLINEWID"), s.real(40, h.plinewid);
    var("$SPLINESEGS"), s.int16(70, h.splinesegs);
    var("$INSUNITS"), s.int16(70, h.insunits);
    var("$MEASUREMENT"), s.int16(70, h.measurement);
    var("$HANDSEED"), s.handle(5, handseed);
    // What another program's file gave and the system does not set goes back as it came (a
    // variable given twice, once).
    for (const auto& [name, tags] : h.variablesAsRead) {
        if (!written.insert(name).second) continue;
        s.text(9, name);
        for (const Tag& t : tags) writeTagAsRead(s, t);
    }
}

void writeTable(AcDbDatabase& db, TextSink& s, AcDbObjectId tableId) {
    auto* t = static_cast<AcDbSymbolTable*>(objectOf(tableId));
    if (!t) return;
    std::vector<AcDbObjectId> recs = t->recordIds();
    s.text(0, "TABLE");
    s.text(2, t->tableName());
    s.handle(5, t->handle());
    s.ref(330, AcDbObjectId());
    s.text(100, "AcDbSymbolTable");
    s.int16(70, static_cast<int>(recs.size()));
    if (std::string(t->tableName()) == "DIMSTYLE") {
        s.text(100, "AcDbDimStyleTable");
        s.int16(71, 0);
    }
    for (AcDbObjectId r : recs) writeObject(*objectOf(r), s);
    s.text(0, "ENDTAB");
}

void writeEntity(const AcDbObject& e, TextSink& s) {
    writeObject(e, s);
    e.dxfOutFollowers(s);
}

// An entity with a number that is not finite would make the file unreadable. As a CAD host's
// audit does, it is left out (erased: its groups let it go) and named in the report; the rest of the
// drawing is written.
void writeEntityOrLeaveOut(AcDbObject& e, TextSink& s, std::vector<std::string>& leftOut) {
    const std::size_t before = s.mark(), cutsBefore = s.cutTexts().size();
    s.setWhere(describe(e));
    writeEntity(e, s);
    s.setWhere({});
    if (!s.bad()) return;
    s.backTo(before);
    s.keepCuts(cutsBefore);
    leftOut.push_back(describe(e));
    e.setErasedFlag(true);
    e.subErase(true);
}

void writeBlock(AcDbDatabase& db, TextSink& s, AcDbBlockTableRecord& b, std::vector<std::string>& leftOut) {
    bool layout = b.isLayout();
    bool paper = b.objectId() == db.paperSpaceId();
    s.text(0, "BLOCK");
    s.handle(5, b.beginId.handle());
    s.ref(330, b.objectId());
    s.text(100, "AcDbEntity");
    if (paper) s.int16(67, 1);
    s.text(8, "0");
    s.text(100, "AcDbBlockBegin");
    s.text(2, b.name());
    s.int16(70, b.isAnonymous() ? 1 : 0);
    s.point(10, b.origin(), false);
    s.text(3, b.name());
    s.text(1, "");
    // Model and paper space entities go to the ENTITIES section, as R2000 files have them.
    if (!layout)
        for (AcDbObjectId id : b.entityIds()) writeEntityOrLeaveOut(*objectOf(id), s, leftOut);
    s.text(0, "ENDBLK");
    s.handle(5, b.endId.handle());
    s.ref(330, b.objectId());
    s.text(100, "AcDbEntity");
    if (paper) s.int16(67, 1);
    s.text(8, "0");
    s.text(100, "AcDbBlockEnd");
}

// Objects of the OBJECTS section: the named-object dictionary first, then every other object that
// is neither an entity nor a table or table record (those have sections of their own), in handle
// order. Every one is written, reachable from a dictionary or not: an object another one refers to
// then always comes back, and one a file from another program left hanging is kept as it was.
std::vector<AcDbObjectId> objectsToWrite(AcDbDatabase& db) {
    std::vector<AcDbObjectId> out;
    for (AcDbObjectId id : db.objectIdsUnordered()) {
        AcDbObject* o = objectOf(id);
        if (!o || o->isErased()) continue;
        if (AcDbEntity::cast(o) || AcDbSymbolTable::cast(o) || AcDbSymbolTableRecord::cast(o)) continue;
        out.push_back(id);
    }
    std::sort(out.begin(), out.end());
    auto nod = std::find(out.begin(), out.end(), db.namedObjectsDictionaryId());
    if (nod != out.end()) std::rotate(out.begin(), nod, nod + 1);
    return out;
}

}  // namespace

namespace {
Acad::ErrorStatus writeAll(AcDbDatabase& db, TextSink& s, std::string& message);

// The report of the entities a save left out: "" when none was.
std::string leftOutReport(const std::vector<std::string>& leftOut) {
    std::string report;
    for (const std::string& e : leftOut) report += (report.empty() ? "" : "; ") + e;
    if (!report.empty()) report += leftOut.size() == 1 ? " holds a number that is not finite: left out of the file"
                                                       : ": each holds a number that is not finite: left out of the file";
    return report;
}
}

// Room left in front of the sections for the header, which is written last: a header of this
// layer takes about 3 KB; a longer one costs a move of the whole text.
constexpr std::size_t kDxfHeaderRoom = 16384;

Acad::ErrorStatus writeDxf(AcDbDatabase& db, std::string& out, std::string& message) {
    TextSink s(&out, db.objectIdsUnordered().size() * 160, kDxfHeaderRoom);
    Acad::ErrorStatus es = writeAll(db, s, message);
    s.finish();
    return es;
}

namespace {
// A write refused by the system, with its cause: a full disk, a limit on the size of files.
std::string writingFailed(int error) { return std::string("writing failed (") + std::strerror(error) + ")"; }
}  // namespace

std::size_t digestOf(std::string_view text) { return win::digestOf(text); }

// The digest of the bytes of the file at the path while it is still the file given; none when it is
// gone, another, or cannot be read.
std::optional<std::size_t> digestOfFile(const std::string& path, const win::FileIdentity& file) {
    if (!file.known() || win::identityOf(path) != file) return std::nullopt;
    const std::optional<win::FileDigest> digest = win::digestOfFile(path);
    if (!digest || win::identityOf(path) != file) return std::nullopt;
    return *digest;
}

// Writes the file to an open descriptor straight from the buffer.
Acad::ErrorStatus writeDxfTo(AcDbDatabase& db, int fd, std::string& message) {
    TextSink s(nullptr, db.objectIdsUnordered().size() * 160, kDxfHeaderRoom);
    Acad::ErrorStatus es = writeAll(db, s, message);
    if (es != Acad::eOk) return es;
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            message = writingFailed(n < 0 ? errno : ENOSPC);
            return Acad::eFileAccessErr;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return Acad::eOk;
}

namespace {
Acad::ErrorStatus writeSections(AcDbDatabase& db, TextSink& s, std::string& message,
                                std::vector<std::string>& leftOut);

Acad::ErrorStatus writeAll(AcDbDatabase& db, TextSink& s, std::string& message) {
    message.clear();
    updateDimensionBlocks(db);
    // The sections after the header go first: $HANDSEED is then one past the largest handle the
    // file holds, whatever handles the database gave out and dropped (a file read back the same
    // writes the same seed), and the extents are those of what the file holds (an entity left out
    // is not measured). The header then goes in front of them, into the room left for it.
    std::vector<std::string> leftOut;
    Acad::ErrorStatus es = writeSections(db, s, message, leftOut);
    if (es != Acad::eOk) return es;
    const std::string notMeasured = db.updateExt();
    TextSink header(nullptr, 8192);
    header.text(0, "SECTION");
    header.text(2, "HEADER");
    writeHeader(db, header, AcDbHandle(s.largestHandle().value() + 1));
    header.text(0, "ENDSEC");
    if (header.bad()) {
        message = "the header holds a number that is not finite";
        return Acad::eInvalidInput;
    }
    s.prepend(header.data(), header.size());
    message = leftOutReport(leftOut);
    for (const std::string& cut : s.cutTexts()) message += (message.empty() ? "" : "; ") + cut;
    if (!notMeasured.empty()) message += (message.empty() ? "" : "; ") + notMeasured;
    // What the file read did not keep is missing from every file written from it: said each time.
    if (!db.notKeptWhenRead().empty())
        message += (message.empty() ? "" : "; ") + std::string("written without what was not kept when the drawing was read: ") +
                   db.notKeptWhenRead();
    return Acad::eOk;
}

Acad::ErrorStatus writeSections(AcDbDatabase& db, TextSink& s, std::string& message,
                                std::vector<std::string>& leftOut) {
    s.text(0, "SECTION");
    s.text(2, "CLASSES");
    for (const TagList& record : db.classRecords()) {
        s.text(0, "CLASS");
        for (const Tag& t : record) writeTagAsRead(s, t);
    }
    s.text(0, "ENDSEC");
    s.text(0, "SECTION");
    s.text(2, "TABLES");
    for (AcDbObjectId t : {db.viewportTableId(), db.linetypeTableId(), db.layerTableId(), db.textStyleTableId(),
                           db.viewTableId(), db.UCSTableId(), db.regAppTableId(), db.dimStyleTableId(),
                           db.blockTableId()})
        writeTable(db, s, t);
    s.text(0, "ENDSEC");
    if (s.bad()) {
        message = "a table record holds a number that is not finite";
        return Acad::eInvalidInput;
    }
    s.text(0, "SECTION");
    s.text(2, "BLOCKS");
    auto* bt = static_cast<AcDbBlockTable*>(objectOf(db.blockTableId()));
    for (AcDbObjectId id : bt->recordIds())
        writeBlock(db, s, *static_cast<AcDbBlockTableRecord*>(objectOf(id)), leftOut);
    s.text(0, "ENDSEC");
    s.text(0, "SECTION");
    s.text(2, "ENTITIES");
    for (AcDbObjectId space : {db.modelSpaceId(), db.paperSpaceId()}) {
        auto* b = static_cast<AcDbBlockTableRecord*>(objectOf(space));
        if (!b) continue;
        for (AcDbObjectId id : b->entityIds()) writeEntityOrLeaveOut(*objectOf(id), s, leftOut);
    }
    s.text(0, "ENDSEC");
    if (s.bad()) {
        message = "a block holds a number that is not finite";
        return Acad::eInvalidInput;
    }
    s.text(0, "SECTION");
    s.text(2, "OBJECTS");
    for (AcDbObjectId id : objectsToWrite(db)) {
        s.setWhere(describe(*objectOf(id)));
        writeObject(*objectOf(id), s);
    }
    s.setWhere({});
    s.text(0, "ENDSEC");
    for (const AcDbDatabase::KeptSection& kept : db.keptSections()) {
        s.text(0, "SECTION");
        s.text(2, kept.name);
        for (const Tag& t : kept.groups) writeTagAsRead(s, t);
        s.text(0, "ENDSEC");
    }
    s.text(0, "EOF");
    if (s.bad()) {
        message = "an object holds a number that is not finite";
        return Acad::eInvalidInput;
    }
    return Acad::eOk;
}
}  // namespace

}  // namespace db

Acad::ErrorStatus AcDbDatabase::writeDxf(std::string& out) {
    std::string message;
    Acad::ErrorStatus es = db::writeDxf(*this, out, message);
    lastError_ = message;
    return es;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const std::string& asked, win::Replacing replacing) {
    // This host writes drawings as DXF only: a name ending in ".dwg" (a format it cannot write) is
    // saved as the same name ending in ".dxf", and filename() then names that file.
    std::string path = asked;
    if (path.size() >= 4) {
        std::string ext = path.substr(path.size() - 4);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".dwg") path = path.substr(0, path.size() - 4) + ".dxf";
    }
    Acad::ErrorStatus es = Acad::eFileAccessErr;
    std::string message, refused;
    win::FileSeen written;
    std::optional<win::FileDigest> digest;
    const bool saved = win::saveThroughGate({path, win::SavedKind::Drawing, {filename_, file_, fileDigest_}, replacing},
                                            [&](int fd, std::string& why) {
                                                es = db::writeDxfTo(*this, fd, message);
                                                if (es != Acad::eOk) why = message;
                                                return es == Acad::eOk;
                                            },
                                            refused, &written, &digest);
    if (!saved) {
        lastError_ = refused;
        return es == Acad::eOk ? Acad::eFileAccessErr : es;
    }
    filename_ = path;
    file_ = written;
    fileDigest_ = digest;
    // What was written is the file's bytes: their digest is taken from the file when a question
    // asks it (never, for a run's last save), not from the text at every save.
    savedDigest_.reset();
    savedToItsFile_ = true;
    seedWhenSaved_ = handseed_;
    lastError_ = message.empty() ? std::string() : text::shownPath(text::pathFromBytes(path)) + ": " + message;
    return Acad::eOk;
}

bool AcDbDatabase::drawnSince(AcDbHandle seed) const {
    for (AcDbObjectId space : {modelSpace_, paperSpace_}) {
        const auto* b = AcDbBlockTableRecord::cast(space.isNull() ? nullptr : space.stub()->object.get());
        if (!b) continue;
        for (AcDbObjectId id : b->entityIds()) {
            const AcDbObject* e = id.isNull() ? nullptr : id.stub()->object.get();
            if (e && !e->isErased() && !(id.handle() < seed)) return true;
        }
    }
    return false;
}

bool AcDbDatabase::changedSinceSaved() {
    // An entity drawn in model or paper space since is in the file the drawing would write now and
    // was in none then: it changed, and nothing need be written to know it (a sheet drawn and not
    // saved). Else the DXF it would write is held against the DXF then.
    if ((savedDigest_ || savedToItsFile_) && drawnSince(seedWhenSaved_)) return true;
    // Saved since: the file it wrote, while it is still that file (one changed or put in its place
    // since is not the drawing as saved).
    if (!savedDigest_ && savedToItsFile_) savedDigest_ = db::digestOfFile(filename_, file_.identity);
    std::string text;
    const std::string error = lastError_;  // asking changes no message of a read or save
    const bool written = writeDxf(text) == Acad::eOk;
    lastError_ = error;
    return !written || !savedDigest_ || *savedDigest_ != db::digestOf(text);
}

void AcDbDatabase::markUnchanged() {
    std::string text;
    const std::string error = lastError_;
    if (writeDxf(text) == Acad::eOk) savedDigest_ = db::digestOf(text);
    savedToItsFile_ = false;
    seedWhenSaved_ = handseed_;
    lastError_ = error;
}

Acad::ErrorStatus AcDbDatabase::save() {
    if (filename_.empty()) {
        lastError_ = "the drawing has no file name yet";
        return Acad::eNoDatabase;
    }
    return saveAs(filename_);
}
