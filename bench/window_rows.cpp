// The rows that work the real windows, offscreen, in this process.
#include "rows.h"

#include "bare_page.h"
#include "customize/controls.h"
#include "customize/customization.h"
#include "customize/preview.h"
#include "designer/designer_fixture.h"
#include "host/windows/surface.h"
#include "support/style_fixture.h"

#include <QPainter>

#include <memory>

namespace {

// One repaint is too short to time well by itself, so each cost is the average of this many.
constexpr int kPaints = 50;

/// Draws the page into an image so many pixels wide. It has no rows, since the designer shows none.
Work BareDrawing(const std::string& company, int width)
{
    const auto page = std::make_shared<BarePage>(Bench::LogoOf(company));
    const WorkInvoice invoice = Workload{.lines = 0}.Invoice(0);
    // The height follows the Letter proportions of 17 to 22: a width of 850 gives 1100. The page
    // is shared because std::function needs a callable that can be copied, and the logo and fonts
    // are loaded outside the timed part.
    return [=, image = QImage(width, width * 22 / 17, QImage::Format_RGB32)]() mutable {
        return TimeOfEach(kPaints, [&] {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            // Maps the page's 6120 units onto the image, so 850 pixels give a factor of about
            // 0.139.
            painter.scale(qreal(width) / BarePage::kWidth, qreal(width) / BarePage::kWidth);
            page->Draw(painter, invoice);
        });
    };
}

Work Repainting(FormWinTag* window, int control)
{
    return [=] {
        return TimeOfEach(kPaints, [=] {
            // Marks the control as stale so that UpdateWindow has something to paint, and paints
            // it at once instead of at some later turn of the message loop.
            FormWinInvalObj(window, control);
            UpdateWindow(FormWinGetWindow(window));
        });
    };
}

/// Drags a field down and back, a grid line a step; the press and the release are shared out among the steps.
Work Dragging(Designer& designer)
{
    // Must be a multiple of twice kStepsDown, so that the drag ends where it began. The grip is
    // computed once, and a later run can take hold of the field there only if it is back in its
    // place.
    constexpr int kSteps = 200;
    constexpr int kStepsDown = 20;
    const POINT grip = Coord::ToWindow(Designer::Centre(designer.Data(BILLTO)));
    MouseScript drag;
    drag.Press(grip);
    for (int step = 1; step <= kSteps; ++step) {
        // A zigzag between 0 and 20: step 1 gives 1, step 20 gives 20, step 30 gives 10 and step
        // 40 gives 0 again. 200 steps make five trips down and back.
        const int lines = kStepsDown - std::abs(step % (2 * kStepsDown) - kStepsDown);
        drag.MoveTo({grip.x, grip.y + lines * designer.Editor().GetGrid()});
    }
    drag.Release();
    // The designer is captured by reference, so this work must not outlive it. One replay of the
    // whole script is timed and divided by 200.
    return [&designer, drag] { return Cost{TimeOfEach(1, [&] { designer.Play(drag); }).seconds / kSteps}; };
}

} // namespace

// The measuring sits in the handler, which has to be registered before the last line opens the
// editor. The bare image takes the width of the paper on screen, so it is drawn after the resize
// and both sides fill a page of equal width.
void MeasureDesigner(Bench& bench)
{
    const std::string company = bench.Company({});
    const VTCompanyFile open(company);
    ScriptedUser user;
    user.OnWindow(DesignerWindow::kEditor, [&](ScriptedForm& window) {
        Designer designer(window);
        // Large enough to show the whole page.
        designer.Resize(900, 1200);
        const Work bare = BareDrawing(company, designer.Editor().GetPaper().Width());
        bench.ReportTime("one designer drag step against a bare image", bench.Compare(Dragging(designer), bare), 1);
        bench.ReportTime("a full designer repaint against a bare image",
                         bench.Compare(Repainting(window.Window(), EditorControl::kPane), bare), 4);
        // Leaves the editor by its cancel button once both rows are printed; the handler's
        // references to the designer end here too.
        designer.Click(FormButton::kCancel);
    });
    const StylePtr style = ReadDefaultTemplate();
    StyleEditTag edit;
    style->GetStyleData(edit);
    style->SpawnLayoutEditor(nullptr, &edit);
}

// Follows the same order as the designer's rows: the handler is in place before the customization
// window opens. The bare page is drawn as wide as the preview area, so that the two repaints are
// of comparable size.
void MeasurePreview(Bench& bench)
{
    const std::string company = bench.Company({});
    const VTCompanyFile open(company);
    ScriptedUser user;
    user.OnWindow(CustomizeWindow::kBasic, [&](ScriptedForm& window) {
        const Work bare = BareDrawing(company, PreviewArea(window.Window(), false).Width());
        bench.ReportTime("a preview refresh against a bare image",
                         bench.Compare(Repainting(window.Window(), WindowControl::kPreview), bare), 5);
        window.Click(FormButton::kCancel);
    });
    ReadDefaultTemplate()->m_BasicCustomization(nullptr, nullptr, nullptr, {});
}
