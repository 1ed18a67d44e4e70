// Command lines handed to the running host: the text goes to the host's main window as typed input,
// and the closing messages learn whether any went since the drawing was last offered for saving.
#pragma once

// Set when a command line without Ctrl+C was handed to the host; the closing messages then ask
// whether to save the drawing, and clear it (a member of the base's state object).
extern int& g_CommandSentFlag;
// Set when a drawing's load handed the host "init " (a drawing without a set-up of its own); the
// Init it runs takes it back: that Init is the program's, not the user's (a member of the base's
// state object).
extern bool& g_InitHandedAtLoad;

// Hands the text to the host's main window as typed input ("LM " runs LM).
void SendCommandToAcad(const char* text);
// The same, and marks that a command was sent unless the text holds Ctrl+C. Returns 1.
int SendDdeCommand(const char* text);
