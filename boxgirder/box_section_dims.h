// One box-girder cross-section position (mid-span or support) as the section tables describe it:
// [单箱单室箱梁横断面信息表], [单箱多室箱梁横断面信息表] and [多箱单室箱梁横断面信息表]. The box
// views read it; the box-girder drawer (superstructure/) fills it.
#pragma once

// Lengths are drawing centimetres (the table's centimetres times the reader's scale), slopes
// fractions signed along +x (0.02 for a table's 2 %). Which fields a section type reads is listed
// with its row type (superstructure/box_girder_drawer.cpp); the others stay 0.
struct BoxSectionDims {
    int BoxNumber = 0;  // cells of a multi-cell box, boxes of a multi-box section
    double TopWidth = 0;
    double BottomWidth = 0;  // of the box, or of one box of a multi-box section
    double BottomSpace = 0;  // multi-box: the gap between the bottoms of neighbouring boxes
    double SuspendWidth1 = 0;  // cantilever: outer and inner part, from the deck edge inwards
    double SuspendWidth2 = 0;
    double ConnectWidth1 = 0;  // multi-box: the thinning flange next to a joint, and the joint
    double ConnectWidth2 = 0;
    double TopDeckPly = 0;
    double BottomDeckPly = 0;
    double WebPly = 0;  // horizontal; the outer webs (column OutWebPly) of a multi-cell box
    double CenterWebPly = 0;
    double SuspendHeight1 = 0;  // cantilever thickness at the edge, at SuspendWidth1 and at the root
    double SuspendHeight2 = 0;
    double SuspendHeight3 = 0;
    double SuspendHeight4 = 0;  // multi-box: flange thickness at a joint
    double TopLeftSlope = 0;    // the deck left and right of the centre line
    double TopRightSlope = 0;
    double BottomSlope = 0;       // single box
    double BottomLeftSlope = 0;   // multi-box: the line of the box bottoms
    double BottomRightSlope = 0;
    // Chamfers inside a cell, top and bottom: the leg along the slab and the leg along the web.
    // Never 0 once read (0 becomes 0.001).
    double CavityTopWidth = 0;
    double CavityTopHeight = 0;
    double CavityBotWidth = 0;
    double CavityBotHeight = 0;
};
