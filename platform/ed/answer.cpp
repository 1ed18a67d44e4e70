// Taking answers for editor requests, and parsing them.
#include "platform/ed/answer.h"
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "platform/ed/command_line.h"
#include "platform/ge/measure.h"
#include "platform/input/window_action.h"
#include "platform/rx/names.h"
#include "platform/text/encoding.h"

namespace ed {
namespace {

std::vector<std::deque<Arg>>& frames() {
    static std::vector<std::deque<Arg>> f;
    return f;
}

bool echoSuppressed = false;
bool endedFlag = false;
bool rejectedArgument = false;

void show(std::string_view s) {
    if (s.empty()) return;
    if (s.front() == '\n' && input::atLineStart()) s.remove_prefix(1);
    input::transcript(s);
}

std::string formatReal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

std::string describe(const Arg& a) {
    switch (a.kind) {
    case Arg::Text: return a.text;
    case Arg::Real: return formatReal(a.real);
    case Arg::Int: return std::to_string(a.integer);
    case Arg::Point: return formatReal(a.point.x) + "," + formatReal(a.point.y) + "," + formatReal(a.point.z);
    case Arg::EntName: return "<entity>";
    case Arg::Picks: return "<selection set>";
    }
    return {};
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool echoOn() { return !echoSuppressed; }
void setEchoSuppressed(bool off) { echoSuppressed = off; }
bool inputEnded() { return endedFlag; }
void resetInputEnded() { endedFlag = false; }

void pushArgs(std::deque<Arg> args) { frames().push_back(std::move(args)); }
void popArgs() {
    if (!frames().empty()) frames().pop_back();
}
bool argsLeft() { return !frames().empty() && !frames().back().empty(); }

Answer nextAnswer(std::string_view prompt) {
    if (echoOn()) show(prompt);
    Answer a;
    if (argsLeft()) {
        Arg arg = frames().back().front();
        frames().back().pop_front();
        a.fromArgs = true;
        a.where = input::Line{describe(arg), 0, "acedCommand"};
        if (arg.kind == Arg::Text) {
            a.text = std::string(trim(arg.text));
            a.kind = a.text.empty() ? Answer::Enter : Answer::Line;
        } else {
            a.kind = Answer::Value;
            a.arg = arg;
        }
        if (echoOn()) show(describe(arg) + "\n");
        return a;
    }
    input::Stream& in = input::Stream::instance();
    std::optional<input::Line> line = in.next();
    // A modeless dialog takes its "@dialog" lines at whatever request reads them; the request then
    // reads on.
    while (line && input::isDialogLine(line->text)) {
        std::optional<std::string> taken = input::answerModelessDialog(line->text);
        if (!taken) break;
        if (!taken->empty()) in.reportMismatch(*line, "the open dialog (" + *taken + ")");
        line = in.next();
    }
    if (!line) {
        endedFlag = true;
        if (echoOn()) show("*Cancel*\n");
        a.kind = Answer::End;
        return a;
    }
    a.where = *line;
    a.text = line->text;
    // Ctrl+C (typed ahead) and the script's "@cancel" are Escape.
    if (a.text == "\x03" || a.text == "@cancel") a.kind = Answer::Cancel;
    else a.kind = a.text.empty() ? Answer::Enter : Answer::Line;
    // A terminal echoes what the person types; everything else is echoed here.
    if (echoOn()) {
        // A Ctrl+C the program typed ahead that cancels a request of a running command is no
        // Escape of the person's: say whose it is.
        if (a.kind == Answer::Cancel && line->source == "typed ahead" && !activeCommand().empty())
            show("*Cancel* (a Ctrl+C the program typed ahead)\n");
        else if (a.kind == Answer::Cancel) show("*Cancel*\n");
        else if (line->source != "terminal") show(a.text + "\n");
    }
    return a;
}

void putBack(const Answer& a, std::string rest) {
    input::Line l = a.where;
    l.text = std::move(rest);
    if (a.fromArgs) {
        Arg arg;
        arg.text = l.text;
        if (frames().empty()) frames().emplace_back();
        frames().back().push_front(arg);
    } else {
        input::Stream::instance().putBack(l);
    }
}

void reject(const Answer& a, std::string_view expected) {
    if (a.fromArgs) rejectedArgument = true;
    input::Stream::instance().reportMismatch(a.where, expected);
}

bool askAgain(const Answer& a, std::string_view expected) {
    if (a.fromArgs || a.where.source != "terminal") {
        reject(a, expected);
        return false;
    }
    input::transcript(std::string(input::atLineStart() ? "" : "\n") + "  ! \"" + a.text + "\" does not answer " +
                      std::string(expected) + ": type it again.\n");
    return true;
}

bool takeArgumentRejected() {
    bool was = rejectedArgument;
    rejectedArgument = false;
    return was;
}

bool argumentRejected() { return rejectedArgument; }

std::optional<double> parseReal(std::string_view s) {
    std::string t(trim(s));
    if (t.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // A number no drawing can hold (1e308) is no answer either: it would never be drawn or saved.
    if (end != t.c_str() + t.size() || errno == ERANGE || !IsMeasure(v)) return std::nullopt;
    // strtod also reads hexadecimal and "inf"/"nan" spellings; the command line does not.
    for (char c : t) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    return v;
}

bool holdsNumberBeyondDrawing(std::string_view s) {
    std::string t(trim(s));
    if (!t.empty() && t[0] == '@') t.erase(0, 1);
    for (char& c : t)
        if (c == ',' || c == '<') c = ' ';
    const char* at = t.c_str();
    for (;;) {
        char* end = nullptr;
        errno = 0;
        const double v = std::strtod(at, &end);
        if (end == at) return false;
        if (std::isinf(v) || (std::isfinite(v) && std::fabs(v) > kLargestMeasure)) return true;
        at = end;
    }
}

std::optional<int> parseInt(std::string_view s) {
    std::string t(trim(s));
    if (t.empty()) return std::nullopt;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    for (size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return std::nullopt;
    if (t.size() - i > 6) return std::nullopt;
    long v = std::strtol(t.c_str(), nullptr, 10);
    if (v < -32768 || v > 32767) return std::nullopt;
    return static_cast<int>(v);
}

namespace {
std::optional<AcGePoint3d> pointOfText(std::string_view s, const AcGePoint3d* base) {
    std::string_view t = trim(s);
    bool relative = !t.empty() && t.front() == '@';
    if (relative) t.remove_prefix(1);
    AcGePoint3d origin = base ? *base : AcGePoint3d(0, 0, 0);
    if (relative && t.empty()) return origin;  // "@" alone: the base point itself
    size_t lt = t.find('<');
    if (lt != std::string_view::npos) {
        auto d = parseReal(t.substr(0, lt));
        auto ang = parseReal(t.substr(lt + 1));
        if (!d || !ang) return std::nullopt;
        double a = *ang * M_PI / 180.0;
        AcGePoint3d from = relative ? origin : AcGePoint3d(0, 0, origin.z);
        return AcGePoint3d(from.x + *d * std::cos(a), from.y + *d * std::sin(a), from.z);
    }
    std::vector<double> v;
    size_t start = 0;
    while (true) {
        size_t comma = t.find(',', start);
        auto part = parseReal(t.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (!part) return std::nullopt;
        v.push_back(*part);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (v.size() < 2 || v.size() > 3) return std::nullopt;
    double z = v.size() == 3 ? v[2] : (relative ? 0.0 : origin.z);
    if (relative) return AcGePoint3d(origin.x + v[0], origin.y + v[1], origin.z + z);
    return AcGePoint3d(v[0], v[1], v.size() == 3 ? v[2] : (base ? base->z : 0.0));
}
}  // namespace

std::optional<AcGePoint3d> parsePoint(std::string_view s, const AcGePoint3d* base) {
    std::optional<AcGePoint3d> p = pointOfText(s, base);
    // A point taken from a far base can land beyond what a drawing holds, each number within it.
    if (p && !(IsMeasure(p->x) && IsMeasure(p->y) && IsMeasure(p->z))) return std::nullopt;
    return p;
}

Keywords parseKeywords(std::string_view list) {
    Keywords k;
    bool global = false;
    size_t i = 0;
    while (i < list.size()) {
        while (i < list.size() && (list[i] == ' ' || list[i] == ',')) ++i;
        size_t j = i;
        while (j < list.size() && list[j] != ' ' && list[j] != ',') {
            if (text::isLeadByte(static_cast<unsigned char>(list[j])) && j + 1 < list.size()) ++j;
            ++j;
        }
        if (j > i) {
            std::string word(list.substr(i, j - i));
            if (word == "_") global = true;
            else (global ? k.global : k.local).push_back(word);
        }
        i = j;
    }
    // Without a global list the local names serve as global names; a short global list is padded.
    for (size_t n = k.global.size(); n < k.local.size(); ++n) k.global.push_back(k.local[n]);
    if (k.local.empty()) k.local = k.global;
    return k;
}

namespace {

bool keywordFits(const std::string& kw, std::string_view answer) {
    std::string a = rx::upperName(answer), w = rx::upperName(kw);
    if (a.empty()) return false;
    if (a == w) return true;
    bool hasLower = false, capsLead = true, inLead = true;
    std::string caps;
    size_t lead = 0;  // length of the beginning before the first small letter
    for (size_t i = 0; i < kw.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(kw[i]);
        bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
        if (lower) { hasLower = true; inLead = false; }
        if (upper) {
            caps += static_cast<char>(c);
            if (!inLead) capsLead = false;
        }
        if (inLead) ++lead;
    }
    if (!hasLower) return false;  // no short form: typed whole only
    if (!caps.empty() && a == caps) return true;
    // When the capitals lead the word, any longer beginning of it selects it too.
    return capsLead && lead > 0 && a.size() >= lead && w.compare(0, a.size(), a) == 0;
}

}  // namespace

std::optional<std::string> matchKeyword(const Keywords& k, std::string_view answer) {
    std::string_view a = trim(answer);
    if (a.empty()) return std::nullopt;
    if (a.front() == '_' && a.size() > 1) {
        std::string_view g = a.substr(1);
        for (const auto& w : k.global) if (rx::sameName(w, g)) return w;
        for (const auto& w : k.global) if (keywordFits(w, g)) return w;
        return std::nullopt;
    }
    for (size_t i = 0; i < k.local.size(); ++i) if (rx::sameName(k.local[i], a)) return k.global[i];
    for (size_t i = 0; i < k.local.size(); ++i) if (keywordFits(k.local[i], a)) return k.global[i];
    return std::nullopt;
}

}  // namespace ed
