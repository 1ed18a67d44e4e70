// Each settings command shows its dialog with the module's resources and asks for "REGEN " after OK.
#include "commands/drafting/settings_commands.h"

#include "shell/font_setting_dialog.h"
#include "project/host_commands.h"
#include "project/module_resources.h"
#include "shell/line_width_dialog.h"
#include "shell/text_height_dialog.h"

namespace {

template <typename Dialog>
void ShowSettings() {
    ModuleResourceScope resources;
    Dialog dialog;
    if (dialog.DoModal() == IDOK) SendDdeCommand("REGEN ");
}

}  // namespace

void SetLW() { ShowSettings<CLineWidthDialog>(); }
void SetTH() { ShowSettings<CTextHeightDialog>(); }
void SetTS() { ShowSettings<CFontSettingDialog>(); }
