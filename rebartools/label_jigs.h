// The drags of the bar labels that point at several bars: CLabelLeaderJig moves the label's circle
// about, with a leader from each bar to the circle; CLabelLineJig moves a point that fixes a ring
// about a fixed centre, with a leader from each bar straight out to the ring and the label's circle
// at the point. Their previews show leaders and circles, not the texts; they never reach a drawing.
#pragma once
#include <memory>
#include "platform/ed/jig.h"
#include "platform/ge/array.h"
#include "platform/ge/point.h"
#include "rebar/label_preview.h"

class AcGiWorldDraw;

class CLabelLeaderEntity : public CRebarPreviewEntity {
public:
    CLabelLeaderEntity(const AcGePoint3dArray* points, const AcGeVector3d* normal, const char* text, const char* style);
    void SetPoint(AcGePoint3d c) { m_point = c; }
    // A leader from each point to the circle about the current point, then the circle.
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;

    AcGePoint3d m_point{0, 0, 0};
    AcGeVector3d m_normal{0, 0, 1};
    AcGePoint3dArray m_points;
    const char* m_text;
    const char* m_style;
    double m_h;
    double m_radius;  // h × the Chinese width factor
};

class CLabelLineEntity : public CRebarPreviewEntity {
public:
    CLabelLineEntity(AcGePoint3d centre, const AcGePoint3dArray* points, const AcGeVector3d* normal, const char* text,
                     const char* style);
    void SetPoint(AcGePoint3d c) { m_point = c; }
    // The ring about the centre through the current point, a leader from each point along its
    // radius to the ring, and the label's circle at the current point.
    Adesk::Boolean worldDraw(AcGiWorldDraw* draw) override;

    AcGePoint3d m_point{0, 0, 0};
    AcGePoint3d m_centre;
    AcGeVector3d m_normal{0, 0, 1};
    AcGePoint3dArray m_points;
    const char* m_text;
    const char* m_style;
    double m_h;
    double m_radius;
};

class CLabelLeaderJig : public AcEdJig {
public:
    CLabelLeaderJig(const AcGePoint3dArray& points, const char* text, const char* style);
    // Drags the label's centre from the first point; the caller reads m_point afterwards.
    void DragLeader();
    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override { return m_preview.get(); }

    AcGePoint3d m_point{0, 0, 0};
    std::unique_ptr<CLabelLeaderEntity> m_preview;
    AcGePoint3dArray m_points;
    const char* m_text;
    const char* m_style;
};

class CLabelLineJig : public AcEdJig {
public:
    CLabelLineJig(AcGePoint3d centre, const AcGePoint3dArray& points, const char* text, const char* style);
    void DragRing();
    DragStatus sampler() override;
    bool update() override;
    AcDbEntity* entity() const override { return m_preview.get(); }

    AcGePoint3d m_point{0, 0, 0};
    std::unique_ptr<CLabelLineEntity> m_preview;
    AcGePoint3dArray m_points;
    AcGePoint3d m_centre;
    const char* m_text;
    const char* m_style;
};
