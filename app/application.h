// The application: its entry point with the five messages it handles, start-up and shutdown, and
// the drawing-load sequence. The host calls shell::registerApplication() before it sends
// kInitAppMsg.
#pragma once
#include <string>
#include "platform/rx/app.h"
#include "platform/win/save_gate.h"

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* pkt);

void InitApplication();
void UnloadApplication();
// The steps run when a drawing is loaded.
void LoadDrawing();

namespace shell {
// Hands the entry point to the host's runtime under the module name "Travenna.arx".
void registerApplication();
// The host's save at the end of a run (--save, and its own question at a terminal): what a Yes to the
// application's question at the end does (drafting/drawing_save.h, SaveAndRecordDrawing) on the open
// project, without asking. `path` is the file's bytes. False, with the cause (UTF-8), when the
// drawing was not saved.
bool saveDrawingAtEnd(const std::string& path, win::Replacing replacing, std::string& error);
}  // namespace shell
