#include "project/refusals.h"

#include <string>

#include "platform/ed/command_line.h"
#include "platform/mfc/app.h"
#include "platform/rx/run_setbacks.h"
#include "platform/text/encoding.h"

void NoteRefusal(const CString& said) {
    ++g_RefusalsNoted;
    // One line: the leading line break of a command-line text, and those within, go.
    CString line = said;
    line.Replace('\r', ' ');
    line.Replace('\n', ' ');
    line.TrimLeft();
    line.TrimRight();
    rx::noteRefusal(ed::commandRunNumber(), ed::activeCommand(), text::toUtf8(static_cast<LPCTSTR>(line)));
}

int RefuseInMessageBox(const CString& text, UINT type) {
    NoteRefusal(text);
    return AfxMessageBox(text, type);
}

CString BadValueText(const CString& member, const char* table, const CString& field, const CString& value,
                     const CString& why, const CString& change) {
    CString asked = change;
    if (asked.IsEmpty()) {
        const std::string name = static_cast<LPCTSTR>(field);
        asked = CString("请修改") + name.substr(0, name.find("（")).c_str();
    }
    return "数据错误：" + member + "：[" + table + "]的" + field + "为" + (value.IsEmpty() ? CString("空") : value) + "，" +
           why + "，不能用于绘图。" + asked + "。";
}

CString WordedRefusal(const CString& words, const CString& text) {
    static const CString kForm = "数据错误：";
    return !words.IsEmpty() && text.Find(kForm) == 0 ? words + text.Mid(kForm.GetLength()) : text;
}
