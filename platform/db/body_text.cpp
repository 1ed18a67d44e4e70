// Writing and reading the body text. The writer numbers the records in blocks (faces, loops, planes,
// coedges, edges, curves, vertices, points) so that every pointer is known before it is written;
// the reader follows the pointers from the body down and checks each record's kind on the way, so
// that a text that is not what it claims gets a message, never a crash.
#include "platform/db/body_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include "platform/ge/measure.h"

namespace db {

namespace {

std::string number(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string vec(const AcGeVector3d& v) { return number(v.x) + " " + number(v.y) + " " + number(v.z); }
std::string pnt(const AcGePoint3d& p) { return number(p.x) + " " + number(p.y) + " " + number(p.z); }
std::string ptr(int i) { return "$" + std::to_string(i); }

// The record's head: its name, no attributes, no id, no pattern.
std::string head(const char* name) { return std::string(name) + " $-1 -1 $-1"; }

}  // namespace

std::vector<std::string> bodyTextLines(const ge::Polyhedron& body) {
    std::vector<std::string> out;
    if (body.empty()) return out;
    // The corners numbered as the faces first use them, which is how a reader meets them: a body
    // read back writes the text it was read from.
    ge::Polyhedron p = body;
    ge::compact(p);
    const int faceCount = static_cast<int>(p.faces.size());
    const std::vector<std::pair<int, int>> edgeList = ge::edges(p);
    std::map<std::pair<int, int>, int> edgeOf;
    for (int e = 0; e < static_cast<int>(edgeList.size()); ++e) edgeOf[edgeList[e]] = e;
    std::vector<int> coedgeStart;
    int coedgeCount = 0;
    for (const auto& f : p.faces) {
        coedgeStart.push_back(coedgeCount);
        coedgeCount += static_cast<int>(f.size());
    }
    const int edgeCount = static_cast<int>(edgeList.size()), vertexCount = static_cast<int>(p.vertices.size());
    const int face0 = 3, loop0 = face0 + faceCount, plane0 = loop0 + faceCount, coedge0 = plane0 + faceCount;
    const int edge0 = coedge0 + coedgeCount, curve0 = edge0 + edgeCount, vertex0 = curve0 + edgeCount;
    const int point0 = vertex0 + vertexCount;

    // Each edge's two coedges, partners of each other; the first one the edge's own.
    std::vector<std::vector<int>> coedgesOfEdge(edgeList.size());
    std::vector<int> firstEdgeOfVertex(p.vertices.size(), -1);
    for (int f = 0; f < faceCount; ++f) {
        const auto& face = p.faces[f];
        for (size_t k = 0; k < face.size(); ++k) {
            int a = face[k], b = face[(k + 1) % face.size()];
            coedgesOfEdge[edgeOf[{std::min(a, b), std::max(a, b)}]].push_back(coedge0 + coedgeStart[f] + static_cast<int>(k));
        }
    }
    for (int e = 0; e < edgeCount; ++e)
        for (int v : {edgeList[e].first, edgeList[e].second})
            if (firstEdgeOfVertex[v] < 0) firstEdgeOfVertex[v] = e;

    out.push_back("700 0 1 0 ");
    // A fixed date keeps the file the same from run to run.
    out.push_back("@8 Travenna @12 ACIS 32.0 NT @24 Thu Jan  1 00:00:00 1970 ");
    out.push_back("1 9.9999999999999995e-007 1e-010 ");
    out.push_back(head("body") + " $1 $-1 $-1 #");
    out.push_back(head("lump") + " $-1 $2 $0 #");
    out.push_back(head("shell") + " $-1 $-1 " + ptr(face0) + " $-1 $1 #");
    for (int f = 0; f < faceCount; ++f)
        out.push_back(head("face") + " " + (f + 1 < faceCount ? ptr(face0 + f + 1) : "$-1") + " " + ptr(loop0 + f) +
                      " $2 $-1 " + ptr(plane0 + f) + " forward single #");
    for (int f = 0; f < faceCount; ++f)
        out.push_back(head("loop") + " $-1 " + ptr(coedge0 + coedgeStart[f]) + " " + ptr(face0 + f) + " #");
    for (int f = 0; f < faceCount; ++f) {
        const auto& face = p.faces[f];
        const AcGePoint3d& o = p.vertices[face[0]];
        AcGeVector3d n = ge::areaNormal(p, face).normal(), u = (p.vertices[face[1]] - o).normal();
        out.push_back(head("plane-surface") + " " + pnt(o) + " " + vec(n) + " " + vec(u) + " forward_v I I I I #");
    }
    for (int f = 0; f < faceCount; ++f) {
        const auto& face = p.faces[f];
        const int m = static_cast<int>(face.size()), first = coedge0 + coedgeStart[f];
        for (int k = 0; k < m; ++k) {
            int a = face[k], b = face[(k + 1) % m];
            int e = edgeOf[{std::min(a, b), std::max(a, b)}];
            int self = first + k, partner = -1;
            for (int c : coedgesOfEdge[e])
                if (c != self) partner = c;
            out.push_back(head("coedge") + " " + ptr(first + (k + 1) % m) + " " + ptr(first + (k + m - 1) % m) + " " +
                          ptr(partner) + " " + ptr(edge0 + e) + (a < b ? " forward " : " reversed ") + ptr(loop0 + f) +
                          " $-1 #");
        }
    }
    for (int e = 0; e < edgeCount; ++e) {
        auto [a, b] = edgeList[e];
        double length = p.vertices[a].distanceTo(p.vertices[b]);
        out.push_back(head("edge") + " " + ptr(vertex0 + a) + " 0 " + ptr(vertex0 + b) + " " + number(length) + " " +
                      ptr(coedgesOfEdge[e].front()) + " " + ptr(curve0 + e) + " forward @7 unknown #");
    }
    for (int e = 0; e < edgeCount; ++e) {
        auto [a, b] = edgeList[e];
        out.push_back(head("straight-curve") + " " + pnt(p.vertices[a]) + " " +
                      vec((p.vertices[b] - p.vertices[a]).normal()) + " I I #");
    }
    for (int v = 0; v < vertexCount; ++v)
        out.push_back(head("vertex") + " " + ptr(edge0 + firstEdgeOfVertex[v]) + " " + ptr(point0 + v) + " #");
    for (int v = 0; v < vertexCount; ++v) out.push_back(head("point") + " " + pnt(p.vertices[v]) + " #");
    out.push_back("End-of-ACIS-data ");
    return out;
}

std::string swapBodyCharacters(std::string_view line) {
    std::string s;
    for (char c : line) {
        if (c == ' ') {
            s += ' ';
        } else if (c == 'A') {
            s += "^ ";  // 159 - 'A' is the caret, which the file escapes
        } else {
            s += static_cast<char>(159 - static_cast<unsigned char>(c));
        }
    }
    return s;
}

std::string unswapBodyCharacters(std::string_view line) {
    std::string s;
    for (size_t i = 0; i < line.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == ' ') {
            s += ' ';
        } else if (c == '^') {
            s += 'A';
            if (i + 1 < line.size() && line[i + 1] == ' ') ++i;
        } else {
            s += static_cast<char>(159 - c);
        }
    }
    return s;
}

namespace {

// One record: its name and the tokens after the attribute pointer (and the id, from version 700).
struct Record {
    std::string name;
    std::vector<std::string> tokens;
};

struct Malformed {
    std::string why;
};
struct NotPlanar {};

// Splits the records' text into tokens; a string "@n text" is one token, blanks and all.
std::vector<std::string> tokenize(const std::string& text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size()) break;
        size_t j = i;
        while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        std::string t = text.substr(i, j - i);
        i = j;
        if (t.size() > 1 && t[0] == '@') {
            size_t n = 0;
            auto r = std::from_chars(t.data() + 1, t.data() + t.size(), n);
            if (r.ec == std::errc() && r.ptr == t.data() + t.size() && i < text.size()) {
                size_t start = i + 1;
                std::string s = text.substr(start, std::min(n, text.size() - std::min(start, text.size())));
                tokens.push_back(s);
                i = start + s.size();
                continue;
            }
        }
        tokens.push_back(t);
    }
    return tokens;
}

class Reader {
public:
    Reader(std::vector<Record> records, int version)
        : records_(std::move(records)), reached_(records_.size(), false), version_(version) {}

    ge::Polyhedron polyhedron() {
        int body = -1;
        for (size_t k = 0; k < records_.size() && body < 0; ++k)
            if (records_[k].name == "body") body = static_cast<int>(k);
        if (body < 0) throw Malformed{"no body record"};
        Cursor b = open(body, "body");
        int lump = b.pointer("lump");
        b.pointer(nullptr);  // wire
        int transformAt = b.pointer("transform");
        if (transformAt >= 0) readTransform(transformAt);
        ge::Polyhedron p;
        std::map<int, int> vertexIndex;
        for (int guard = 0; lump >= 0; ++guard) {
            limit(guard);
            reachOnce(lump);
            Cursor l = open(lump, "lump");
            int nextLump = l.pointer("lump");
            int shell = l.pointer("shell");
            for (int g2 = 0; shell >= 0; ++g2) {
                limit(g2);
                reachOnce(shell);
                Cursor s = open(shell, "shell");
                int nextShell = s.pointer("shell");
                s.pointer(nullptr);  // subshell
                int face = s.pointer("face");
                for (int g3 = 0; face >= 0; ++g3) {
                    limit(g3);
                    face = readFace(face, p, vertexIndex);
                }
                shell = nextShell;
            }
            lump = nextLump;
        }
        // A solid's every edge is run once each way.
        std::map<std::pair<int, int>, int> directed;
        for (const auto& f : p.faces)
            for (size_t k = 0; k < f.size(); ++k) ++directed[{f[k], f[(k + 1) % f.size()]}];
        for (const auto& [edge, count] : directed)
            if (count != 1 || !directed.count({edge.second, edge.first})) throw NotPlanar{};
        if (p.faces.empty()) throw NotPlanar{};
        if (transform_)
            for (AcGePoint3d& v : p.vertices) v = apply(v);
        // A corner past the drawing's range (a transform scaling by 1e300 takes one to infinity)
        // could not be written again: its face's normal, its edges' lengths would not be finite.
        for (size_t k = 0; k < p.vertices.size(); ++k) {
            const AcGePoint3d& v = p.vertices[k];
            if (!IsMeasure(v.x) || !IsMeasure(v.y) || !IsMeasure(v.z))
                throw Malformed{"corner " + std::to_string(k) + " lies at (" + number(v.x) + ", " + number(v.y) + ", " +
                                number(v.z) + "), past the drawing's range"};
        }
        return p;
    }

private:
    // Walks the tokens of one record.
    class Cursor {
    public:
        // From version 700 every topology and geometry record begins with its pattern pointer.
        Cursor(Reader& r, int index, bool pattern) : r_(r), index_(index) {
            if (pattern && r_.version_ >= 700) pointer(nullptr);
        }
        const std::string& next() {
            const Record& rec = r_.records_[index_];
            if (at_ >= rec.tokens.size()) throw Malformed{"record " + std::to_string(index_) + " (" + rec.name + ") ends early"};
            return rec.tokens[at_++];
        }
        // A pointer to a record of the kind named (any kind for null); -1 for none.
        int pointer(const char* kind) {
            const std::string& t = next();
            int i = 0;
            auto r = t.size() > 1 && t[0] == '$' ? std::from_chars(t.data() + 1, t.data() + t.size(), i)
                                                 : std::from_chars_result{t.data(), std::errc::invalid_argument};
            if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                throw Malformed{"record " + std::to_string(index_) + ": \"" + t + "\" is not a pointer"};
            if (i < 0) return -1;
            if (i >= static_cast<int>(r_.records_.size()))
                throw Malformed{"record " + std::to_string(index_) + " points to record " + std::to_string(i) + ", which is not there"};
            if (kind) {
                const std::string& name = r_.records_[i].name;
                // A surface or curve kind ends in its family's name: "plane-surface", "straight-curve".
                if (name != kind && !(name.size() > std::strlen(kind) && name.ends_with(std::string("-") + kind)))
                    throw Malformed{"record " + std::to_string(index_) + " points to a " + name + " where a " + kind + " belongs"};
            }
            return i;
        }
        double real() {
            const std::string& t = next();
            double v = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
                throw Malformed{"record " + std::to_string(index_) + ": \"" + t + "\" is not a number"};
            return v;
        }
        AcGePoint3d point() {
            double x = real(), y = real(), z = real();
            return {x, y, z};
        }
        // One of two words; true for the first.
        bool word(const char* yes, const char* no) {
            const std::string& t = next();
            if (t == yes) return true;
            if (t == no) return false;
            throw Malformed{"record " + std::to_string(index_) + ": \"" + t + "\" where " + yes + " or " + no + " belongs"};
        }

    private:
        Reader& r_;
        int index_;
        size_t at_ = 0;
    };

    Cursor open(int index, const char* kind, bool pattern = true) {
        if (records_[index].name != kind && !records_[index].name.ends_with(std::string("-") + kind))
            throw Malformed{"record " + std::to_string(index) + " is a " + records_[index].name + ", not a " + kind};
        return Cursor(*this, index, pattern);
    }

    // A chain longer than the records could make goes round in a circle.
    void limit(int steps) const {
        if (steps > static_cast<int>(records_.size())) throw Malformed{"a chain of records that never ends"};
    }

    // A lump, shell, face, loop or coedge belongs to one owner: reached a second time, the chains
    // cross (and walking them again for every owner would cost the cube of the records).
    void reachOnce(int index) {
        if (reached_[static_cast<size_t>(index)])
            throw Malformed{"record " + std::to_string(index) + " (" + records_[static_cast<size_t>(index)].name +
                            ") is reached from two places"};
        reached_[static_cast<size_t>(index)] = true;
    }

    // One face into the polyhedron; the next face of the shell.
    int readFace(int index, ge::Polyhedron& p, std::map<int, int>& vertexIndex) {
        reachOnce(index);
        Cursor f = open(index, "face");
        int next = f.pointer("face");
        int loop = f.pointer("loop");
        f.pointer(nullptr);  // shell
        f.pointer(nullptr);  // subshell
        int surface = f.pointer("surface");
        f.word("reversed", "forward");
        bool twoSided = f.word("double", "single");
        if (twoSided || surface < 0 || records_[surface].name != "plane-surface" || loop < 0) throw NotPlanar{};
        reachOnce(loop);
        Cursor l = open(loop, "loop");
        if (l.pointer("loop") >= 0) throw NotPlanar{};  // a face with a hole
        int first = l.pointer("coedge");
        std::vector<int> corners;
        int coedge = first;
        for (int guard = 0; coedge >= 0; ++guard) {
            limit(guard);
            reachOnce(coedge);
            Cursor c = open(coedge, "coedge");
            int nextCoedge = c.pointer("coedge");
            c.pointer("coedge");  // previous
            c.pointer("coedge");  // partner
            int edge = c.pointer("edge");
            bool reversed = c.word("reversed", "forward");
            if (edge < 0) throw Malformed{"coedge " + std::to_string(coedge) + " has no edge"};
            Cursor e = open(edge, "edge");
            int start = e.pointer("vertex");
            if (version_ >= 500) e.real();
            int end = e.pointer("vertex");
            if (version_ >= 500) e.real();
            e.pointer("coedge");
            int curve = e.pointer("curve");
            if (curve < 0 || records_[curve].name != "straight-curve") throw NotPlanar{};
            int vertex = reversed ? end : start;
            if (vertex < 0) throw Malformed{"edge " + std::to_string(edge) + " has no vertex"};
            auto known = vertexIndex.find(vertex);
            if (known == vertexIndex.end()) {
                Cursor v = open(vertex, "vertex");
                v.pointer("edge");
                int point = v.pointer("point");
                if (point < 0) throw Malformed{"vertex " + std::to_string(vertex) + " has no point"};
                Cursor pt = open(point, "point");
                p.vertices.push_back(pt.point());
                known = vertexIndex.emplace(vertex, static_cast<int>(p.vertices.size()) - 1).first;
            }
            corners.push_back(known->second);
            coedge = nextCoedge;
            if (coedge == first) break;
        }
        if (coedge != first) throw Malformed{"the loop of face " + std::to_string(index) + " does not close"};
        if (corners.size() < 3) throw NotPlanar{};
        p.faces.push_back(corners);
        return next;
    }

    // The body's placement: a 3 × 3 matrix by rows (points multiply it from the left), then the move.
    void readTransform(int index) {
        Cursor t = open(index, "transform", false);
        transform_.emplace();
        for (double& v : *transform_) v = t.real();
    }
    AcGePoint3d apply(const AcGePoint3d& p) const {
        const auto& m = *transform_;
        return {p.x * m[0] + p.y * m[3] + p.z * m[6] + m[9], p.x * m[1] + p.y * m[4] + p.z * m[7] + m[10],
                p.x * m[2] + p.y * m[5] + p.z * m[8] + m[11]};
    }

    std::vector<Record> records_;
    std::vector<bool> reached_;
    int version_;
    std::optional<std::array<double, 12>> transform_;
};

}  // namespace

BodyRead readBodyText(const std::vector<std::string>& lines, ge::Polyhedron& p, std::string& why) {
    p = ge::Polyhedron();
    if (lines.size() < 3) {
        why = "a body text of fewer than its three head lines";
        return BodyRead::Malformed;
    }
    int version = 0;
    {
        std::string first = lines[0];
        size_t blank = first.find(' ');
        std::string v = first.substr(0, blank);
        auto r = std::from_chars(v.data(), v.data() + v.size(), version);
        if (r.ec != std::errc() || version <= 0) {
            why = "a body text without its version";
            return BodyRead::Malformed;
        }
    }
    std::string text;
    for (size_t k = 3; k < lines.size(); ++k) {
        if (lines[k].starts_with("End-of-ACIS-data") || lines[k].starts_with("End-of-ASM-data") ||
            lines[k].starts_with("Begin-of-ACIS-History-data"))
            break;
        text += lines[k];
        text += ' ';
    }
    std::vector<Record> records;
    size_t from = 0;
    while (from < text.size()) {
        size_t hash = text.find('#', from);
        std::string piece = text.substr(from, hash == std::string::npos ? std::string::npos : hash - from);
        from = hash == std::string::npos ? text.size() : hash + 1;
        std::vector<std::string> tokens = tokenize(piece);
        if (tokens.empty()) continue;
        // A record may begin with its number, written negative.
        if (tokens[0].size() > 1 && tokens[0][0] == '-' && std::isdigit(static_cast<unsigned char>(tokens[0][1])))
            tokens.erase(tokens.begin());
        size_t skip = version >= 700 ? 3 : 2;  // name, attributes, and the id from version 700
        if (tokens.size() < skip) {
            why = "record " + std::to_string(records.size()) + " is cut short";
            return BodyRead::Malformed;
        }
        records.push_back({tokens[0], std::vector<std::string>(tokens.begin() + static_cast<long>(skip), tokens.end())});
    }
    try {
        p = Reader(std::move(records), version).polyhedron();
        return BodyRead::Read;
    } catch (const Malformed& m) {
        p = ge::Polyhedron();
        why = m.why;
        return BodyRead::Malformed;
    } catch (const NotPlanar&) {
        p = ge::Polyhedron();
        return BodyRead::NotPlanar;
    }
}

}  // namespace db
