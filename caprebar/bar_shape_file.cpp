/*
 * Writes bars as blank-separated text and reads them back, so that a list of bars can be passed
 * through a file on disk. A bar is one line of eight numbers followed by a line for each vertex,
 * and the reader relies on the vertex count in the eighth number to find the next bar. The file
 * object holds one open file at a time: it must be created before bars are passed through it, and
 * closing it deletes it from the disk.
 */
#include "caprebar/bar_shape_file.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <system_error>

#include "platform/ge/point.h"
#include "platform/win/settings_home.h"
#include "rebar/bar_sheet.h"

namespace {

// "%lf": six decimals, in the "C" form.
void AppendFixed(std::string& out, double value) {
    // Room for the largest double in fixed form: 309 digits before the point, six after it, the
    // point and a sign.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, error == std::errc() ? end : buffer);
}

void AppendInteger(std::string& out, long value) {
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

// The next blank-separated word of the file; empty at its end.
std::string NextWord(std::FILE* file) {
    // Blanks before the word are skipped and the one blank that ends it is consumed, line ends
    // included, so line breaks mean nothing to the reader.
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
    // from_chars takes no leading plus sign, so it is stepped over here.
    if (!word.empty() && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, word.data() + word.size(), value);
    // The whole word must be a number: "12.5x" stops short of the word's end and is refused.
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

bool ReadInteger(std::FILE* file, int& value) {
    const std::string word = NextWord(file);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}

int NumberOf(const RebarBar& bar) {
    int number = 0;
    // Leading digits are enough here: "12a" gives 12, while a number that starts with a letter
    // leaves 0.
    std::from_chars(bar.number.data(), bar.number.data() + bar.number.size(), number);
    return number;
}

// "CapBeam.log" as "CapBeam.<n>.log".
std::string NumberedName(const std::string& name, int n) {
    // The first try keeps the plain name; n = 2 turns "CapBeam.log" into "CapBeam.2.log".
    if (n == 1) return name;
    const std::size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? "" : name.substr(dot);
    return stem + "." + std::to_string(n) + ext;
}

}  // namespace

// The order of the fields is the order ReadBarShapes reads them in, so the two must change
// together. Of the lengths just the first is written, and of the points x and y.
std::string FormatBarShape(const RebarBar& bar, GradeField field) {
    std::string text;
    AppendInteger(text, NumberOf(bar));
    text += ' ';
    AppendInteger(text, field == GradeField::Kind ? static_cast<int>(bar.kind) : bar.grade);
    for (double value : {static_cast<double>(bar.diameter), bar.lengths[0], bar.startHookAngle, bar.endHookAngle}) {
        text += ' ';
        AppendFixed(text, value);
    }
    text += ' ';
    AppendInteger(text, bar.count);
    text += ' ';
    AppendInteger(text, static_cast<long>(bar.points.size()));
    text += '\n';
    for (const AcGePoint3d& p : bar.points) {
        AppendFixed(text, p.x);
        text += ' ';
        AppendFixed(text, p.y);
        text += '\n';
    }
    return text;
}

void ReadBarShapes(std::FILE* file, GradeField field, const std::function<bool(const RebarBar&)>& each) {
    for (;;) {
        int number = 0, gradeField = 0, count = 0, vertices = 0;
        double diameter = 0, cutLength = 0, startHook = 0, endHook = 0;
        // Ends the reading at the end of the file and equally at the first header that does not
        // parse; bars handed on before that stay handed on.
        if (!ReadInteger(file, number) || !ReadInteger(file, gradeField) || !ReadNumber(file, diameter) ||
            !ReadNumber(file, cutLength) || !ReadNumber(file, startHook) || !ReadNumber(file, endHook) ||
            !ReadInteger(file, count) || !ReadInteger(file, vertices))
            return;
        std::vector<AcGePoint3d> points;
        for (int i = 0; i < vertices; ++i) {
            double x = 0, y = 0;
            // A vertex that cannot be read ends the list early, and the bar still goes on with the
            // points read so far.
            if (!ReadNumber(file, x) || !ReadNumber(file, y)) break;
            points.emplace_back(x, y, 0);
        }
        // The kind is written as it stands and read back one higher as the grade: a 1 in the file
        // becomes grade 2.
        const int grade = field == GradeField::Kind ? gradeField + 1 : gradeField;
        RebarBar bar = GradedBar(number, grade, diameter, count, cutLength, std::move(points));
        bar.startHookAngle = startHook;
        bar.endHookAngle = endHook;
        if (!each(bar)) return;
    }
}

bool BarShapeFile::Create(const std::string& folder) {
    // A file still held from an earlier call is closed and deleted first.
    Close();
    path_ = folder + "/" + kind_.name;
    if (!win::makeFolders(folder)) return false;
    // Exclusive making: a name another run holds is passed over, any other refusal ends the search.
    constexpr int kNames = 1000;
    for (int n = 1; n <= kNames; ++n) {
        const std::string path = folder + "/" + NumberedName(kind_.name, n);
        errno = 0;
        // The "x" makes fopen fail when the name exists, so no existing file is overwritten; "w+"
        // allows the reading back through the same handle.
        file_ = std::fopen(path.c_str(), "w+x");
        if (file_) {
            path_ = path;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// The bars in read have been through the text form, so their coordinates and first length are
// rounded to six decimals.
bool BarShapeFile::PassThrough(const std::vector<RebarBar>& bars, std::vector<RebarBar>& read) {
    read.clear();
    if (!file_ || std::fseek(file_, 0, SEEK_SET) != 0) return false;
    for (const RebarBar& bar : bars) {
        const std::string text = FormatBarShape(bar, kind_.field);
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) return false;
    }
    // The rewind writes what waits in the buffer: a refusal now is a refused write.
    if (std::fflush(file_) != 0 || std::ferror(file_) || std::fseek(file_, 0, SEEK_SET) != 0) return false;
    ReadBarShapes(file_, kind_.field, [&](const RebarBar& bar) {
        read.push_back(bar);
        return true;
    });
    // What the file does not hold goes on with the bar it belongs to: the range of a bar that stands
    // for several lengths and its segments' range labels.
    for (std::size_t i = 0; i < read.size() && i < bars.size(); ++i) {
        // The two lists are matched by position; at the first differing number the pairing no
        // longer holds, and the bars from there on keep just what the file gave.
        if (read[i].number != bars[i].number) break;
        read[i].lengths[1] = bars[i].lengths[1];
        read[i].lengths[2] = bars[i].lengths[2];
        read[i].labels = bars[i].labels;
    }
    return true;
}

// A second call does nothing, as the handle is cleared. The file is closed before it is removed
// because Windows refuses to delete a file that fopen still holds open.
void BarShapeFile::Close() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    std::remove(path_.c_str());
}
