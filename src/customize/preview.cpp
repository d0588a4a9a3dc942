#include "customize/preview.h"

#include "core/form_style.h"
#include "customize/controls.h"
#include "host/base/scope.h"
#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "host/windows/surface.h"

void InvalidatePreview(FormWinTag* window)
{
    FormWinInvalObj(window, WindowControl::kPreview);
}

RECT PreviewArea(FormWinTag* window, bool landscape)
{
    constexpr double kLetterWidth = 8.5;
    constexpr double kLetterLength = 11;
    RECT area = FormMgrGetObjRect(FormWinGetMgrHandle(window), WindowControl::kPreview);
    if (landscape)
        area.bottom = area.top + static_cast<int>(area.Width() * kLetterWidth / kLetterLength);
    return area;
}

std::optional<DeviceContext> BeginPreviewPaint(FormWinTag* window, const RECT& area, const PaintInfo& paint)
{
    DeviceContext dc = GetDC(FormWinGetWindow(window));
    if (!dc.IntersectClipRect(area) || !dc.IntersectClipRect(paint.update))
        return std::nullopt;
    dc.FillRect(area, kWhite);
    return dc;
}

Result CFormStyle::m_GeneratePreview(FormWinTag* window, bool draw, const PaintInfo* paint)
{
    // The window is also painted while its print preview is open.
    if (m_PreviewDepth > 0)
        return kOk;
    const ScopedValue depth(m_PreviewDepth, m_PreviewDepth + 1);

    if (!draw) {
        PrintForm(m_hCustomizeWin, true);
        return kOk;
    }
    const RECT area = PreviewArea(window, m_PageInfo.GetIsLandscape());
    if (std::optional<DeviceContext> dc = paint ? BeginPreviewPaint(window, area, *paint) : std::nullopt) {
        const ScopedValue printing(m_TemplatePrinting, true);
        PrintForm(m_hCustomizeWin, nullptr, true, DoRegisterFlagTag::IntoDevice, &*dc, area);
        m_PrintIntoWindow = false;
    }
    return kOk;
}
