// The in-process clipboard and global memory blocks.
#include "platform/win/clipboard.h"
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// The one clipboard of the process. The Windows-style calls below work only while open is set;
// win::clipboardText and win::setClipboardText reach the text without opening it.
struct Clip {
    bool open = false;
    std::optional<std::string> text;
};

Clip& clip() {
    static Clip c;
    return c;
}

// Live blocks from GlobalAlloc, keyed by the address of their own bytes, so a handle and the
// pointer GlobalLock gives are the same value.
std::map<void*, std::vector<char>>& blocks() {
    static std::map<void*, std::vector<char>> b;
    return b;
}

}  // namespace

namespace win {
std::optional<std::string> clipboardText() { return clip().text; }
void setClipboardText(std::string text) { clip().text = std::move(text); }
}  // namespace win

BOOL OpenClipboard(HWND) {
    if (clip().open) return FALSE;
    clip().open = true;
    return TRUE;
}

BOOL CloseClipboard() {
    if (!clip().open) return FALSE;
    clip().open = false;
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!clip().open) return FALSE;
    clip().text.reset();
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (!clip().open || format != CF_TEXT) return nullptr;
    auto it = blocks().find(data);
    if (it == blocks().end()) return nullptr;
    const auto& bytes = it->second;
    // The text ends at the first zero byte, or at the end of the block if it holds none, so an
    // unterminated block is not read past its size.
    clip().text = std::string(bytes.data(), strnlen(bytes.data(), bytes.size()));
    // The clipboard owns the block from now on.
    blocks().erase(it);
    return data;
}

HANDLE GetClipboardData(UINT format) {
    if (!clip().open || format != CF_TEXT || !clip().text) return nullptr;
    // A fresh block each time, kept until the program frees it or ends.
    static std::vector<std::unique_ptr<char[]>> handed;
    auto& t = *clip().text;
    handed.push_back(std::make_unique<char[]>(t.size() + 1));
    std::memcpy(handed.back().get(), t.c_str(), t.size() + 1);
    return handed.back().get();
}

BOOL IsClipboardFormatAvailable(UINT format) { return format == CF_TEXT && clip().text ? TRUE : FALSE; }

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    // A request for zero bytes still gets one, because an empty vector has no address of its own
    // to serve as the key.
    std::vector<char> block(bytes ? bytes : 1, 0);
    void* key = block.data();
    // Moving the vector hands over its buffer, so the address taken as the key stays that of the
    // stored bytes. A copy would break this.
    blocks()[key] = std::move(block);
    return key;
}

LPVOID GlobalLock(HGLOBAL block) {
    auto it = blocks().find(block);
    return it == blocks().end() ? nullptr : it->second.data();
}

BOOL GlobalUnlock(HGLOBAL block) { return blocks().count(block) ? TRUE : FALSE; }

HGLOBAL GlobalFree(HGLOBAL block) {
    if (!block) return nullptr;
    // As in Windows, null means success and the handle itself means that no such block was found.
    return blocks().erase(block) ? nullptr : block;
}

std::size_t GlobalSize(HGLOBAL block) {
    auto it = blocks().find(block);
    return it == blocks().end() ? 0 : it->second.size();
}
