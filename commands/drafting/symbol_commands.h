// The drafting symbols placed by hand, one a command: number circles, length labels that clear the
// lines under their text, arrows, elevation marks, leader notes, break lines and section marks.
#pragma once

void Num1();
void Num2();
void ArrowNum();
void Arrow1();
void Arrow2();
void Elev1();
void Elev2();
void NL();
void BL1();
void BL2();
void CL1();
void CL2();

// Opens the symbol toolbox when none is open; with one open it does nothing.
void Symbol();
