/*
 * Takes the magnification from the parameters' two scales when it exceeds 1; otherwise asks until
 * the value is above 0 and derives LocalScale from it.
 */
#include "superstructure/section_magnification.h"

#include <cmath>

#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "project/drawing_parameters.h"

MagnificationAnswer SectionMagnification(DrawingParameters* parameters, double* magnification, bool cancelEnds) {
    DrawingParameters& dp = *parameters;
    double m = dp.TotalScale / dp.LocalScale;
    if (std::isfinite(m) && m > 1) {
        *magnification = m;
        return MagnificationAnswer::Kept;
    }
    // A LocalScale of 0 leaves no finite ratio to offer, so 1 is.
    if (!std::isfinite(m)) m = 1;
    for (;;) {
        CString prompt;
        prompt.Format("\n横断面图相对于立面图的放大倍数:<%lf>", m);
        double answer = 0;
        const int status = acedGetReal(prompt, &answer);
        if (status == RTNORM)
            m = answer;
        else if (status != RTNONE && (cancelEnds || !(m > 0)))
            return MagnificationAnswer::Cancelled;
        if (m > 0) break;
        acutPrintf("\n放大倍数必须大于0。");
    }
    // TotalScale 100 and an answer of 2 give 50, so the next call finds 2.
    dp.LocalScale = dp.TotalScale / m;
    *magnification = m;
    return MagnificationAnswer::Asked;
}
