// Message boxes of the drawing services, shown through the platform's one message-box path.
#include "draw/message_box.h"
#include "platform/win/message_box.h"

void ShowMessageBox(const char* text) {
    win::showMessageBox("Travenna", text ? text : "", MB_OK);
}
