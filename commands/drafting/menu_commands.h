// The drafting tools' commands that the menu window offers beside the drawing tools: AppAbout
// (关于Travenna), and DoNothing, the handler of the commands kept for menus and typed input that
// do nothing (WalkWay, SubSlab, DecimalDigits, CBSLD1, CBSLD2).
#pragma once

void AppAbout();
void DoNothing();
