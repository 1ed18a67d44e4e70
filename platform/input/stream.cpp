// The input stream and the transcript.
#include "platform/input/stream.h"
#include <cstdio>
#include <iostream>
#include <sstream>
#include "platform/text/encoding.h"

namespace input {
namespace {

std::string trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A ';' starts a comment unless it is inside double quotes.
std::string stripComment(const std::string& s) {
    bool quoted = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') quoted = !quoted;
        else if (s[i] == ';' && !quoted) return s.substr(0, i);
    }
    return s;
}

std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}

}  // namespace

Stream& Stream::instance() {
    static Stream s;
    return s;
}

void Stream::openScript(std::unique_ptr<std::istream> in, std::string name) {
    close();
    owned_ = std::move(in);
    in_ = owned_.get();
    name_ = std::move(name);
}

void Stream::openTerminal(std::istream& in) {
    close();
    in_ = &in;
    terminal_ = &in;
    name_ = "terminal";
}

void Stream::setText(std::string_view utf8Lines, std::string name) {
    openScript(std::make_unique<std::istringstream>(std::string(utf8Lines)), std::move(name));
}

void Stream::close() {
    owned_.reset();
    in_ = nullptr;
    terminal_ = nullptr;
    lineNo_ = 0;
    pending_.reset();
    ahead_.clear();
    mismatches_ = 0;
}

void Stream::typeAhead(std::string_view cp936) {
    // A command line typed at the host is split at line ends; a trailing blank ends a command name
    // as Enter does.
    std::string cur;
    auto flush = [&] {
        ahead_.push_back(Line{cur, 0, "typed ahead"});
        cur.clear();
    };
    for (char c : cp936) {
        if (c == '\n' || c == '\r') {
            flush();
        } else if (c == '\x03') {
            if (!cur.empty()) flush();
            ahead_.push_back(Line{"\x03", 0, "typed ahead"});
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) flush();
    // Typed-ahead text is read before anything already taken from the script.
    if (pending_) {
        ahead_.push_back(*pending_);
        pending_.reset();
    }
}

bool Stream::fill() {
    if (pending_) return true;
    if (!ahead_.empty()) {
        pending_ = ahead_.front();
        ahead_.pop_front();
        return true;
    }
    if (!in_) return false;
    std::string raw;
    while (std::getline(*in_, raw)) {
        ++lineNo_;
        std::string t = trim(stripComment(raw));
        // A line that held only a comment is no answer at all; an empty line is Enter.
        if (t.empty() && trim(raw).size() > 0) continue;
        pending_ = Line{text::fromUtf8(t), lineNo_, name_};
        return true;
    }
    return false;
}

std::optional<Line> Stream::peek() {
    if (!fill()) return std::nullopt;
    return pending_;
}

std::optional<Line> Stream::next() {
    if (!fill()) return std::nullopt;
    auto l = pending_;
    pending_.reset();
    return l;
}

bool Stream::atEnd() { return !fill(); }

void Stream::reportMismatch(const Line& line, std::string_view expected) {
    ++mismatches_;
    std::string where = line.number > 0 ? line.source + ":" + std::to_string(line.number) : line.source;
    std::cerr << where << ": \"" << text::toUtf8(line.text) << "\" does not answer " << text::toUtf8(std::string(expected))
              << "; the request is cancelled\n";
}

void transcript(std::string_view cp936) {
    std::string u = text::toUtf8(cp936);
    if (sink()) sink()(u);
    else {
        std::fwrite(u.data(), 1, u.size(), stdout);
        std::fflush(stdout);
    }
}

void setTranscriptSink(std::function<void(std::string_view)> s) { sink() = std::move(s); }

}  // namespace input
