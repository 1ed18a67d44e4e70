// The commands that hand the layout's site data to the site library's editors and bring the layout
// drawing up to date afterwards: the ground line, the design profile, one borehole, the water
// levels, the navigation clearance, the horizontal alignment and the deck edges.
#pragma once

// EditGround (and EditGroud): a point picked on the ground line; after an edit the ground line and
// the boreholes are drawn again, and in every case the ruler, the design line, the water levels,
// the plan's design line and the deck outline that the drawing holds.
void EditGround();
// EditVert: the design profile, drawn again once this command has ended.
void EditVert();
// EditDrill: one picked borehole, drawn again.
void EditDrill();
// EditWater (and EditWaterElev): the hydrology; both water levels drawn again where they stood,
// moved along the elevation as far as the library says.
void EditWater();
// EditNavi: the navigation clearance, drawn again.
void EditNavi();
// EditPlan (and EditCenterLine): the horizontal alignment; the plan design line drawn again (which
// asks for its start and rotation), then the deck outline when the drawing shows one.
void EditPlan();
// EditOut (and EditEdgeLine): the deck edges; nothing is drawn again.
void EditOut();
