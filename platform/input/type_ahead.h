// The host's main window receives command lines from the application (WM_COPYDATA with dwData 1);
// this is where such a line goes: typed ahead on the input stream, read before the next script line
// by the command prompt or by whatever request comes next.
#pragma once

namespace host {

// cp936: the text as sent, in code page 936, without its terminating zero. Null does nothing.
void typeAhead(const char* cp936);

}  // namespace host
