// The colour dialog answered from the input stream, and the palette's colour values.
#include "platform/ed/color_dialog.h"
#include <cctype>
#include <string>
#include "platform/db/aci_palette.h"
#include "platform/ed/answer.h"
#include "platform/input/stream.h"

namespace {

constexpr std::string_view kTag = "@color";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

// The words after "@color" when the line is a colour answer.
std::optional<std::string_view> colorWords(std::string_view line) {
    line = trim(line);
    if (line.substr(0, kTag.size()) != kTag || (line.size() > kTag.size() && line[kTag.size()] != ' ' && line[kTag.size()] != '\t'))
        return std::nullopt;
    return trim(line.substr(kTag.size()));
}

std::string colorName(int c) {
    if (c == 256) return "BYLAYER";
    if (c == 0) return "BYBLOCK";
    return std::to_string(c);
}

constexpr int kCancelled = -1, kInputEnded = -2;

// At a terminal: asks until the person names a colour the dialog takes; kCancelled for Enter or
// Ctrl+C, kInputEnded when the input ended.
int askAtTerminal(bool allowMeta) {
    auto& in = input::Stream::instance();
    while (true) {
        input::transcript("@color ");
        auto line = in.askTerminal("@color", [](const std::string& typed) {
            std::string_view t = trim(typed);
            if (t == "\x03") return std::string("@cancel");
            if (auto w = colorWords(t)) t = *w;
            return t.empty() ? std::string("@cancel") : "@color " + std::string(t);
        });
        if (!line) return kInputEnded;
        if (line->text == "@cancel") return kCancelled;
        auto words = colorWords(line->text);
        if (auto c = ed::parseColorAnswer(words ? *words : line->text, allowMeta)) return *c;
        input::transcript(std::string("  ! no colour this dialog takes: a number from 1 to 255") +
                          (allowMeta ? ", BYLAYER or BYBLOCK" : "") + "; Enter cancels.\n");
    }
}

}  // namespace

namespace ed {

std::optional<int> parseColorAnswer(std::string_view answer, bool allowMeta) {
    std::string u = upper(trim(answer));
    if (u == "BYLAYER") return allowMeta ? std::optional<int>(256) : std::nullopt;
    if (u == "BYBLOCK") return allowMeta ? std::optional<int>(0) : std::nullopt;
    auto n = parseInt(u);
    if (n && *n >= 1 && *n <= 255) return *n;
    return std::nullopt;
}

}  // namespace ed

Adesk::Boolean acedSetColorDialog(int& color, Adesk::Boolean allowMetaColor, int currentLayerColor) {
    input::transcript("[Select Color] " + colorName(color) + (allowMetaColor ? " (BYLAYER shows " + colorName(currentLayerColor) + ")" : "") + "\n");
    auto& in = input::Stream::instance();
    std::optional<int> chosen;
    bool asked = false;
    if (in.interactive()) {
        int answer = askAtTerminal(allowMetaColor);
        // Once the input has ended the dialog goes as at the end of a script.
        asked = answer != kInputEnded;
        if (answer >= 0) chosen = answer;
    }
    // Once the person at the terminal ended the input no line typed ahead is taken for them.
    if (!asked && !in.endedAtTerminal()) {
        auto line = in.peekForWindow();
        if (line && (line->text == "@cancel" || colorWords(line->text))) {
            in.nextForWindow();
            if (auto words = colorWords(line->text)) {
                chosen = ed::parseColorAnswer(*words, allowMetaColor);
                if (!chosen)
                    in.reportMismatch(*line, allowMetaColor ? "a colour: a number from 1 to 255, BYLAYER or BYBLOCK"
                                                            : "a colour: a number from 1 to 255");
            }
        }
    }
    if (!chosen) {
        input::transcript("[Select Color] -> CANCEL\n");
        return Adesk::kFalse;
    }
    color = *chosen;
    input::transcript("[Select Color] -> " + colorName(color) + "\n");
    return Adesk::kTrue;
}

unsigned long acedGetRGB(int color) {
    db::Rgb c = db::aciRgb(color);
    return static_cast<unsigned long>(c.r) | (static_cast<unsigned long>(c.g) << 8) | (static_cast<unsigned long>(c.b) << 16);
}
