// The module's own resources (its dialogs, menus and bitmaps) made the host's current ones around the
// code that loads them.
#pragma once

// The module's resources become the host's current ones (the opening half of RestoreResourceHandle).
void PushModuleResources();
void RestoreResourceHandle();
// Pushes the module's resources for a scope; the handle is restored on every way out.
class ModuleResourceScope {
public:
    ModuleResourceScope() { PushModuleResources(); }
    ~ModuleResourceScope() { RestoreResourceHandle(); }
    ModuleResourceScope(const ModuleResourceScope&) = delete;
    ModuleResourceScope& operator=(const ModuleResourceScope&) = delete;
};
