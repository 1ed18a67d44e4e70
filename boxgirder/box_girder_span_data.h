// The girder of one box-girder span as the box views read it: the members of its kind's table
// ([简支等截面箱梁立面、平面信息表], [简支变截面箱梁立面、平面信息表], [连续等截面箱梁立面、平面信息表],
// [连续变截面箱梁立面、平面信息表]) and the stakes derived from the span and its piers. The kinds of
// the box-girder drawer (superstructure/) fill it.
#pragma once
#include "platform/mfc/cstring.h"

// Lengths are drawing centimetres times the reader's scale, pitches degrees as stored (90 a square
// end), stakes metres. Each kind reads the members of its own table (its row type lists them); the
// others stay 0.
struct BoxGirderSpanData {
    CString Position;  // continuous kinds: "左边跨", "中跨" or "右边跨"
    double BoxLength = 0;
    double BoxHeight = 0;        // constant depth
    double BoxEndHeight = 0;     // simply supported variable depth: at the ends and at mid-span
    double BoxCenterHeight = 0;  // (also the continuous variable depth at mid-span)
    double BoxEndHeightL = 0;    // continuous variable depth: at the left and the right end
    double BoxEndHeightR = 0;
    double EndLineLength = 0;  // variable depth: the straight end and middle parts of the bottom
    double EndLineLengthL = 0;
    double EndLineLengthR = 0;
    double CenterLineLength = 0;
    double DistToBearing = 0;
    double DiaphragmWidth = 0;
    double DiaphragmWidthL = 0;
    double DiaphragmWidthR = 0;
    double DiaphragmPlyL = 0;
    double DiaphragmPlyR = 0;
    double WebChangeSect = 0;
    double WebChangeSect1 = 0;  // continuous: at the start and at the end
    double WebChangeSect2 = 0;
    // The haunches between the end diaphragm and the cells (along the girder).
    double CavityTopWidth = 0;
    double CavityTopHeight = 0;
    double CavityBotWidth = 0;
    double CavityBotHeight = 0;
    double CavityTopWidth1 = 0;  // continuous variable depth: at the start and at the end
    double CavityTopHeight1 = 0;
    double CavityBotWidth1 = 0;
    double CavityBotHeight1 = 0;
    double CavityTopWidth2 = 0;
    double CavityTopHeight2 = 0;
    double CavityBotWidth2 = 0;
    double CavityBotHeight2 = 0;
    double StartPitch = 0;
    double EndPitch = 0;
    // Derived from the span and pier rows.
    double GirderStartStake = 0;  // the girder's two ends
    double GirderEndStake = 0;
    double SpanStartStake = 0;  // simply supported kinds: the span's two support axes
    double SpanEndStake = 0;
};
