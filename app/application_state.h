// The application's state, layer by layer: each library that keeps something for the rest of the
// run owns it in one state object with its own reset (project, draw, route, drafting, frame,
// substructure, layout). The shell and the command libraries keep nothing of their own.
#pragma once

// Gives the whole application the state it has when the program starts: the menu window and its
// bars destroyed, the open projects closed, every setting back to its start value. Each test
// starts and ends with it.
void ResetApplicationState();
