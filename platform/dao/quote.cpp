// Quoting of outside text for Access SQL; the translation reads the doubled quote and bracket back.
#include "platform/dao/quote.h"
#include <string>

namespace dao {
namespace {
// A lead byte with nothing after it would swallow the closing bracket as its second byte: drop it.
CString withoutDanglingLeadByte(const CString& text) {
    const std::string& s = text.str();
    std::size_t i = 0, last = 0;
    while (i < s.size()) {
        last = i;
        i += mbcs::charLength(s, i);
    }
    if (!s.empty() && static_cast<unsigned char>(s[last]) >= 0x81 && last == s.size() - 1) return text.Left(text.GetLength() - 1);
    return text;
}
}  // namespace

CString quote(const CString& text) {
    CString body(text);
    body.Replace("\"", "\"\"");
    return "\"" + body + "\"";
}

CString quoteName(const CString& name) {
    CString body = withoutDanglingLeadByte(name);
    body.Replace("]", "]]");
    return "[" + body + "]";
}

}  // namespace dao
