// The commands that open the project: LoadDB (the recent-project dialog) and LoadDBAuto (the
// registered project, else one asked for). CloseDB belongs to the project connection below.
#pragma once

void LoadDBAuto();
void LoadDB();
