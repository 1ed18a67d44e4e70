// The state the program starts with, for the libraries a test program links.
#pragma once

// Resets the state object of every library this test program links (project, draw, route, ...,
// rebar tools), from the top layer down: the menu window goes while the projects it shows are still
// open. A library the program does not link has nothing to reset, and is not linked for it.
void ResetLinkedState();
