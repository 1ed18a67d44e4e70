// The resource handle through the document manager.
#include "project/module_resources.h"

#include "platform/ed/doc_manager.h"
#include "platform/mfc/app.h"

void PushModuleResources() { acDocManager->pushResourceHandle(AfxModuleInstance()); }

void RestoreResourceHandle() { acDocManager->popResourceHandle(); }
