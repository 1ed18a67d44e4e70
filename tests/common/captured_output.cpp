// The transcript sink, the input stream and the message-box log of the platform, seen by a test.
#include "tests/common/captured_output.h"

#include "platform/input/stream.h"
#include "platform/text/encoding.h"
#include "platform/win/message_box.h"

TranscriptCapture::TranscriptCapture() {
    input::setTranscriptSink([this](std::string_view utf8) { text_ += utf8; });
}

TranscriptCapture::~TranscriptCapture() { input::setTranscriptSink(nullptr); }

std::string TranscriptCapture::cp936() const { return text::fromUtf8(text_); }

bool TranscriptCapture::shows(const std::string& messageCp936) const {
    return text_.find(text::toUtf8(messageCp936)) != std::string::npos;
}

void SetAnswers(const std::string& cp936) { input::Stream::instance().setText(text::toUtf8(cp936)); }

std::vector<std::string> TakeTypedAhead() {
    std::vector<std::string> lines;
    input::Stream& in = input::Stream::instance();
    while (auto line = in.peek()) {
        if (line->number != 0) break;  // a script line, not typed ahead
        lines.push_back(in.next()->text);
    }
    return lines;
}

std::vector<std::string> MessageBoxTexts() {
    std::vector<std::string> texts;
    for (const auto& box : win::messageBoxLog()) texts.push_back(box.text);
    return texts;
}
