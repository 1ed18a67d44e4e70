// The About box is the menu window's dialog, shown with the module's resources.
#include "commands/drafting/menu_commands.h"

#include "frame/about_dialog.h"
#include "project/module_resources.h"

void AppAbout() {
    ModuleResourceScope resources;
    CAboutDialog about(nullptr);
    about.DoModal();
}

void DoNothing() {}
