#include "superstructure/slab_cavities.h"

CavityShape CavityShapeOf(const CString& cavityType) {
    if (cavityType == "多边形") return CavityShape::Polygon;
    if (cavityType == "水平圆端形") return CavityShape::HorizontalRounded;
    if (cavityType == "竖直圆端形") return CavityShape::VerticalRounded;
    return CavityShape::Unknown;
}

std::vector<double> CavityCentreOffsets(const SlabDimensions& slab) {
    std::vector<double> offsets;
    const int n = slab.CavityNum;
    for (int i = 0; i < n; ++i) offsets.push_back((i - (n - 1) / 2.0) * slab.CavityDist);
    return offsets;
}

std::vector<CavityLevel> CavityElevationLevels(const SlabDimensions& s) {
    const double half = s.CavityHeight / 2;
    switch (CavityShapeOf(s.CavityType)) {
    case CavityShape::Polygon: return {{half, half}, {half - s.CavityTopHeight, half - s.CavityBotHeight}};
    case CavityShape::HorizontalRounded: return {{half, half}};
    case CavityShape::VerticalRounded:
        if (s.CavityWidth == 0) return {{half, half}};
        return {{half, half}, {(s.CavityHeight + s.CavityWidth) / 2, (s.CavityHeight + s.CavityWidth) / 2}};
    case CavityShape::Unknown: break;
    }
    return {};
}

std::vector<double> CavityPlanHalfWidths(const SlabDimensions& s) {
    const double half = s.CavityWidth / 2;
    switch (CavityShapeOf(s.CavityType)) {
    case CavityShape::Polygon: return {half, half - s.CavityTopWidth};
    case CavityShape::VerticalRounded: return {half};
    case CavityShape::HorizontalRounded:
        if (s.CavityWidth == 0) return {(s.CavityWidth + s.CavityHeight) / 2};
        return {(s.CavityWidth + s.CavityHeight) / 2, half};
    case CavityShape::Unknown: break;
    }
    return {};
}
