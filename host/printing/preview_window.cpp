#include "printing/print_dialogs.h"

#include "host/windows/form_window.h"
#include "host/windows/window_system.h"
#include "printing/page.h"
#include "windows/look.h"
#include "windows/qt_support.h"
#include "windows/window.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>

#include <algorithm>

namespace {

constexpr int kDeskMargin = 14;
constexpr qreal kZoomedPixelsPerInch = 130;
constexpr SIZE kWindowSize{780, 900};

/// Shows one page on the desk.
class PageView : public QWidget
{
public:
    void Show(const ComposedPage& page, bool zoomed)
    {
        m_Page = &page;
        const QSize paper = (page.Size() * kZoomedPixelsPerInch / kDotsPerInch).toSize();
        setMinimumSize(zoomed ? paper + QSize(2 * kDeskMargin, 2 * kDeskMargin) : QSize(0, 0));
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Look::kDesk);
        const QRect area = rect().adjusted(kDeskMargin, kDeskMargin, -kDeskMargin, -kDeskMargin);
        if (m_Page && !area.isEmpty())
            PaintPageInto(painter, area, m_Shaper, *m_Page);
    }

    const ComposedPage* m_Page = nullptr;
    TextShaper m_Shaper;
};

class PreviewWindow : public QDialog
{
public:
    PreviewWindow(const Util::TString& title, std::span<const ComposedPage> pages, bool offersPrint)
        : QDialog(DialogParent()), m_Pages(pages), m_Desk(new QScrollArea(this)), m_View(new PageView),
          m_Position(new QLabel(this))
    {
        setWindowTitle(ToQString(title.empty() ? "Print Preview" : "Print Preview - " + title));
        m_Desk->setWidget(m_View);
        m_Desk->setWidgetResizable(true);
        m_Desk->setFrameShape(QFrame::NoFrame);

        auto* bar = new QHBoxLayout;
        m_Previous = AddButton(*bar, "Pre&vious", [this] { TurnTo(m_Shown - 1); });
        bar->addWidget(m_Position);
        m_Next = AddButton(*bar, "&Next", [this] { TurnTo(m_Shown + 1); });
        m_Zoom = AddButton(*bar, {}, [this] {
            m_Zoomed = !m_Zoomed;
            TurnTo(m_Shown);
        });
        bar->addStretch();
        if (offersPrint)
            AddButton(*bar, "&Print...", [this] { accept(); })->setDefault(true);
        AddButton(*bar, "Close", [this] { reject(); })->setDefault(!offersPrint);

        auto* column = new QVBoxLayout(this);
        column->addLayout(bar);
        column->addWidget(m_Desk);

        AddKey(Qt::Key_PageUp, [this] { TurnTo(m_Shown - 1); });
        AddKey(Qt::Key_PageDown, [this] { TurnTo(m_Shown + 1); });
        AddKey(Qt::Key_Home, [this] { TurnTo(0); });
        AddKey(Qt::Key_End, [this] { TurnTo(LastPage()); });

        const RECT workArea = GetWorkArea();
        resize(std::min(kWindowSize.cx, workArea.Width()), std::min(kWindowSize.cy, workArea.Height() * 9 / 10));
        TurnTo(0);
    }

private:
    QPushButton* AddButton(QBoxLayout& bar, const QString& text, std::function<void()> action)
    {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, std::move(action));
        bar.addWidget(button);
        return button;
    }

    void AddKey(Qt::Key key, std::function<void()> action)
    {
        connect(new QShortcut(key, this), &QShortcut::activated, this, std::move(action));
    }

    int LastPage() const { return static_cast<int>(m_Pages.size()) - 1; }

    void TurnTo(int page)
    {
        m_Shown = std::clamp(page, 0, LastPage());
        m_View->Show(m_Pages[m_Shown], m_Zoomed);
        m_Desk->ensureVisible(0, 0);
        m_Position->setText(QString("Page %1 of %2").arg(m_Shown + 1).arg(LastPage() + 1));
        m_Previous->setEnabled(m_Shown > 0);
        m_Next->setEnabled(m_Shown < LastPage());
        m_Zoom->setText(m_Zoomed ? "&Zoom Out" : "&Zoom In");
    }

    std::span<const ComposedPage> m_Pages;
    int m_Shown = 0;
    bool m_Zoomed = false;
    QScrollArea* m_Desk;
    PageView* m_View;
    QLabel* m_Position;
    QPushButton* m_Previous = nullptr;
    QPushButton* m_Next = nullptr;
    QPushButton* m_Zoom = nullptr;
};

} // namespace

bool ShowPrintPreview(const Util::TString& title, std::span<const ComposedPage> pages, bool offersPrint)
{
    if (!WindowSystem::IsRunning() || pages.empty())
        return false;
    PreviewWindow window(title, pages, offersPrint);
    return RunDialog(window);
}
