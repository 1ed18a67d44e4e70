// What the program shows, caught for a test: the transcript of the command line and the message
// boxes; and the answers it reads, as a script holds them. Texts in code page 936 unless named UTF-8.
#pragma once
#include <string>
#include <vector>

// Collects the transcript (UTF-8) while it lives.
class TranscriptCapture {
public:
    TranscriptCapture();
    ~TranscriptCapture();
    TranscriptCapture(const TranscriptCapture&) = delete;
    TranscriptCapture& operator=(const TranscriptCapture&) = delete;

    const std::string& text() const { return text_; }  // UTF-8
    std::string cp936() const;
    // Whether the transcript holds the code page 936 message.
    bool shows(const std::string& messageCp936) const;
    void clear() { text_.clear(); }

private:
    std::string text_;
};

// Answers as a script holds them, one a line; they replace whatever the input stream held.
void SetAnswers(const std::string& cp936);
// The lines the program typed ahead into the input stream and nothing read, taken out of it.
std::vector<std::string> TakeTypedAhead();
// The texts of the message boxes shown since the log was last cleared.
std::vector<std::string> MessageBoxTexts();
