// HelpFinder (帮助 > 联机帮助): starts the HTML Help viewer on the help file in the folder the suite's
// settings name ("Location" of "HelpFile Location").
#pragma once

void HelpFinder();
