#pragma once

#include "host/base/geometry.h"
#include "host/graphics/device_context.h"
#include "host/printing/print_types.h"
#include "printing/text_shaper.h"

#include <optional>

/// Draws the layout designer's paper and entries with the code that prints them.
class DrawJob
{
public:
    /// The paper's size is in page units.
    explicit DrawJob(SIZE paper) : m_Paper(paper) {}

    void SetZoomLevel(int level);
    void SetScrollOrigin(POINT origin) { m_Scroll = origin; }

    /// Keeps the context's origin and clip region as they are now, until EndPaint.
    void BeginPaint(const DeviceContext& context, const RECT& view);
    void PaintPaper();
    void DrawField(const CF_FIELD& field, std::string_view text);
    void EndPaint();
    /// How many paints have ended, each begun and ended through the service.
    int PaintsEnded() const { return m_PaintsEnded; }

private:
    int ToPixels(std::int32_t units) const;
    /// The paper's corner in the context's pixels.
    POINT Corner() const;

    SIZE m_Paper;
    int m_PixelsPerInch = 48;
    POINT m_Scroll;
    RECT m_View;
    std::optional<DeviceContext> m_Context;
    TextShaper m_Shaper;
    int m_PaintsEnded = 0;
};

/// How many paints the designer's draw job of that number has been through; 0 for one that is not open.
int EditorPaintsEnded(PrintJobNumber job);
