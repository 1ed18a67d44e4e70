// The message map of the dialog with every kind of control.
#include "every_control_dialog.h"

BEGIN_MESSAGE_MAP(EveryControlDialog, CDialog)
    ON_BN_CLICKED(1016, OnBrowse)
    ON_CBN_SELCHANGE(1007, OnStyleChange)
END_MESSAGE_MAP()
