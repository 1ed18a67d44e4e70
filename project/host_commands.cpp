// Command lines to the host's main window.
#include "project/host_commands.h"

#include <string>
#include "platform/mfc/cstring.h"
#include "platform/win/main_window.h"
#include "platform/win/window.h"

void SendCommandToAcad(const char* text) {
    HWND main = adsw_acadMainWnd();
    if (!main || !text) return;
    COPYDATASTRUCT data;
    data.dwData = 1;
    data.cbData = static_cast<DWORD>(std::char_traits<char>::length(text) + 1);  // the zero goes too
    data.lpData = const_cast<char*>(text);
    // SendMessage returns only once the window has handled the message, so the struct on this
    // stack and the caller's text, passed by pointer, stay valid for as long as the receiver reads
    // them.
    SendMessage(main, WM_COPYDATA, reinterpret_cast<WPARAM>(main), reinterpret_cast<LPARAM>(&data));
}

int SendDdeCommand(const char* text) {
    SendCommandToAcad(text);
    if (text && CString(text).Find('\x03') < 0) g_CommandSentFlag = 1;
    return 1;
}
