// The application: its entry point with the five messages it handles, start-up and shutdown, and
// the drawing-load sequence. The host calls shell::registerApplication() before it sends
// kInitAppMsg.
#pragma once
#include "platform/rx/app.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);

void InitApplication();
void UnloadApplication();
// The steps run when a drawing is loaded.
void LoadDrawing();

namespace shell {
// Hands the entry point to the host's runtime under the module name "Travenna.arx".
void registerApplication();
}  // namespace shell
