// The application's message box (OK only), answered from the input stream like every box.
#pragma once

void ShowMessageBox(const char* text);
