// A drawing command's refusals: a drawing it cannot make from the project's data (a value no drawing
// can take, a member or table it needs missing, a shape its sizes cannot build) is told to the person
// as the command tells it (a message box, a line) and noted for the run, which then ends with the
// status that says a command was refused (platform/rx/run_setbacks.h). What the person cancels is no
// refusal, nor a part a command leaves out and says so while it draws the rest (a layout element of
// a table the project does not fill).
#pragma once
#include "platform/mfc/cstring.h"
#include "platform/win/win32.h"

// Notes the refusal of the command running, with what it said (code page 936; its first refusal of
// the command's run is kept).
void NoteRefusal(const CString& said);
// Every refusal noted since the program began, each counted (a command that refuses twice counts
// twice): a run that compares it before and after knows whether it was refused, whatever it called.
// A member of the base's state object (project_state.h).
extern long& g_RefusalsNoted;
// Tells a refusal in the application's message box (AfxMessageBox, of that type) and notes it.
int RefuseInMessageBox(const CString& text, UINT type = MB_OK);
// A value the drawing cannot work with (a spacing that divides by zero, a count below zero, a shape
// the bars cannot follow), said in one form on every sheet: the member, the table it was read from
// (`table`, the row type's kTable or the table the query reads), the field (its column, with its
// meaning where the table's words give one: "r1（第一区间距）"), the value as read, why it cannot be
// drawn ("须大于0", "小于钢筋直径2.8") and what a designer changes (`change`, "请…"; none given,
// "请修改" the column, the field before its meaning's bracket):
// "数据错误：0号桥台：[肋板式桥台耳墙钢筋布置信息表]的r1（第一区间距）为0，须大于0，不能用于绘图。请修改r1。"
CString BadValueText(const CString& member, const char* table, const CString& field, const CString& value,
                     const CString& why, const CString& change = "");
// The same after a refusal's own first words ("您的伸缩缝数据有误!", "斜交角度不能为零!"), which stand
// in for its "数据错误：" ("您的伸缩缝数据有误!第2道伸缩缝：[伸缩缝信息表]的…"); the text as it is
// without words, or where it is not in that form.
CString WordedRefusal(const CString& words, const CString& text);
