#include "caprebar/bar_shape_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/win/settings_home.h"

namespace {

// "%lf": six decimals, in the "C" form.
void AppendFixed(std::string& out, double value) {
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, error == std::errc() ? end : buffer);
}

void AppendInteger(std::string& out, int value) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

// The next blank-separated word of the file; empty at its end.
std::string NextWord(std::FILE* file) {
    int c = std::fgetc(file);
    while (c != EOF && std::isspace(c)) c = std::fgetc(file);
    std::string word;
    while (c != EOF && !std::isspace(c)) {
        word.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    return word;
}

bool ReadNumber(std::FILE* file, double& value) {
    const std::string word = NextWord(file);
    const char* first = word.data();
    if (!word.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

bool ReadInteger(std::FILE* file, int& value) {
    const std::string word = NextWord(file);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string ScratchFilePath(const char* name) { return win::settingsPath(name); }

std::string FormatBarShapeRecord(const BarShapeRecord& r) {
    std::string text;
    AppendInteger(text, r.number);
    text += ' ';
    AppendInteger(text, r.grade);
    for (double value : {r.diameter, r.cutLength, r.startHook, r.endHook}) {
        text += ' ';
        AppendFixed(text, value);
    }
    text += ' ';
    AppendInteger(text, r.count);
    text += ' ';
    AppendInteger(text, static_cast<int>(r.vertices.size()));
    text += '\n';
    for (const AcGePoint3d& p : r.vertices) {
        AppendFixed(text, p.x);
        text += ' ';
        AppendFixed(text, p.y);
        text += '\n';
    }
    return text;
}

bool BarShapeFile::Create(const std::string& utf8Path) {
    Close();
    next_ = 1;
    failed_ = false;
    records_.clear();
    const std::size_t slash = utf8Path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !win::makeFolders(utf8Path.substr(0, slash))) return false;
    file_ = std::fopen(utf8Path.c_str(), "w+");
    return file_ != nullptr;
}

int BarShapeFile::Append(const BarShapeRecord& record) {
    for (BarShapeRecord& kept : records_)
        if (SameBar(kept, record)) {
            kept.count += record.count;
            return kept.number;
        }
    records_.push_back(record);
    records_.back().number = next_++;
    return records_.back().number;
}

namespace {

// A bar as its segments' lengths and the turns between them (radians, left positive).
struct BarPath {
    std::vector<double> lengths, turns;
};

BarPath PathOf(const std::vector<AcGePoint3d>& points) {
    BarPath path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) path.lengths.push_back(points[i].distanceTo(points[i + 1]));
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const AcGeVector3d in = points[i] - points[i - 1], out = points[i + 1] - points[i];
        path.turns.push_back(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
    }
    return path;
}

bool Alike(const std::vector<double>& a, const std::vector<double>& b, bool reversed, double sign, double tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - sign * b[reversed ? b.size() - 1 - i : i]) > tolerance) return false;
    return true;
}

}  // namespace

bool SameBar(const BarShapeRecord& a, const BarShapeRecord& b) {
    // Bars less than a millimetre apart (the schedule prints tenths of a centimetre) are one bar: a
    // loop averaged over one end's stirrups and the same loop over the other's come out a hair apart.
    constexpr double kLength = 0.1, kTurn = 1e-3;  // cm, radians
    if (a.grade != b.grade || a.diameter != b.diameter || a.vertices.size() != b.vertices.size() ||
        std::fabs(a.cutLength - b.cutLength) >= kLength)
        return false;
    const BarPath p = PathOf(a.vertices), q = PathOf(b.vertices);
    for (bool reversed : {false, true}) {
        const double start = reversed ? b.endHook : b.startHook, end = reversed ? b.startHook : b.endHook;
        if (a.startHook != start || a.endHook != end || !Alike(p.lengths, q.lengths, reversed, 1, kLength)) continue;
        // Walked backward a bar turns the other way; turned over, too.
        for (double sign : {1.0, -1.0})
            if (Alike(p.turns, q.turns, reversed, sign, kTurn)) return true;
    }
    return false;
}

int AppendBarShape(BarShapeFile& file, int grade, double diameter, double cutLength, int count,
                   const std::vector<AcGePoint3d>& points, double startHook, double endHook) {
    BarShapeRecord record;
    record.grade = grade;
    record.diameter = diameter;
    record.cutLength = cutLength;
    record.startHook = startHook;
    record.endHook = endHook;
    record.count = count;
    record.vertices = points;
    return file.Append(record);
}

bool BarShapeFile::ReadBack(const std::function<bool(const BarShapeRecord&)>& each) {
    if (!file_) return false;
    if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
    for (const BarShapeRecord& record : records_) {
        const std::string text = FormatBarShapeRecord(record);
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
    }
    // The rewind writes what waits in the buffer: a refusal now is a refused write.
    if (failed_ || std::fflush(file_) != 0 || std::ferror(file_)) {
        failed_ = true;
        return false;
    }
    if (std::fseek(file_, 0, SEEK_SET) != 0) return false;
    ReadBarShapeRecords(file_, each);
    return true;
}

void ReadBarShapeRecords(std::FILE* file, const std::function<bool(const BarShapeRecord&)>& each) {
    for (;;) {
        BarShapeRecord r;
        int vertices = 0;
        if (!ReadInteger(file, r.number) || !ReadInteger(file, r.grade) || !ReadNumber(file, r.diameter) ||
            !ReadNumber(file, r.cutLength) || !ReadNumber(file, r.startHook) || !ReadNumber(file, r.endHook) ||
            !ReadInteger(file, r.count) || !ReadInteger(file, vertices))
            return;
        for (int i = 0; i < vertices; ++i) {
            double x = 0, y = 0;
            if (!ReadNumber(file, x) || !ReadNumber(file, y)) break;
            r.vertices.emplace_back(x, y, 0);
        }
        if (!each(r)) return;
    }
}

void BarShapeFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}
