#include "printing/page_outputs.h"

#include "graphics/surface.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "printing/print_dialogs.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr const char* kCreator = "Vantrel";

QPageLayout LayoutOf(QSizeF size)
{
    const bool landscape = size.width() > size.height();
    const QSizeF upright = (landscape ? size.transposed() : size) / kDotsPerPoint;
    QPageLayout layout(QPageSize(upright, QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       {});
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

/// Draws each page as it comes on a device that has pages.
class PagedOutput : public PageOutput
{
protected:
    bool Draw(QPagedPaintDevice& device, QPainter& painter, const ComposedPage& page, bool links)
    {
        if (m_PageSize != page.Size())
            device.setPageLayout(LayoutOf(page.Size()));
        m_PageSize = page.Size();
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.setTransform(QTransform::fromScale(qreal(device.logicalDpiX()) / kDotsPerInch,
                                                   qreal(device.logicalDpiY()) / kDotsPerInch));
        PaintPage(painter, m_Shaper, page, links);
        return true;
    }

private:
    QSizeF m_PageSize;
};

/// Writes the file beside the one it replaces, as every output is written.
class PdfOutput : public PagedOutput
{
public:
    PdfOutput(const std::filesystem::path& path, const Util::TString& title)
        : m_Target(path), m_Pending(path), m_File(QFile::decodeName(m_Pending.Path().c_str()))
    {
        m_Writer.setResolution(kDotsPerInch);
        m_Writer.setTitle(QString::fromStdString(title));
        m_Writer.setCreator(kCreator);
    }

    bool Open() { return m_File.open(QIODevice::WriteOnly | QIODevice::NewOnly) || ReportFailure(); }

    bool Take(const ComposedPage& page) override
    {
        return (Draw(m_Writer, m_Painter, page, true) && m_File.error() == QFile::NoError) || ReportFailure();
    }

    JOB_END_TYPE Finish() override
    {
        // The last bytes are written only as the file is closed.
        const bool ended = m_Painter.end() && m_File.flush() && m_File.error() == QFile::NoError;
        m_File.close();
        const bool written = ended && m_File.error() == QFile::NoError;
        return (written && m_Pending.Commit()) || ReportFailure() ? JOB_END_TYPE::Printed : JOB_END_TYPE::Failed;
    }

private:
    bool ReportFailure() const
    {
        Log(LogLevel::Failure, QString("Cannot write %1: %2")
                                   .arg(QFile::decodeName(m_Target.c_str()), m_File.errorString())
                                   .toStdString());
        return false;
    }

    std::filesystem::path m_Target;
    PendingFile m_Pending;
    QFile m_File;
    QPdfWriter m_Writer{&m_File};
    QPainter m_Painter;
};

class PrinterOutput : public PagedOutput
{
public:
    PrinterOutput(const QPrinterInfo& printer, const Util::TString& title)
        : m_Printer(printer, QPrinter::HighResolution)
    {
        m_Printer.setFullPage(true);
        m_Printer.setDocName(QString::fromStdString(title));
        m_Printer.setCreator(kCreator);
    }

    ~PrinterOutput() override
    {
        if (m_Painter.isActive())
            m_Printer.abort();
    }

    bool Take(const ComposedPage& page) override { return Draw(m_Printer, m_Painter, page, false); }

    JOB_END_TYPE Finish() override
    {
        const bool ended = m_Painter.end();
        // The user may take the job out of the printer's queue while it is being sent.
        if (m_Printer.printerState() == QPrinter::Aborted)
            return JOB_END_TYPE::Cancelled;
        return ended && m_Printer.printerState() != QPrinter::Error ? JOB_END_TYPE::Printed : JOB_END_TYPE::Failed;
    }

private:
    QPrinter m_Printer;
    QPainter m_Painter;
};

class ThumbnailOutput : public PageOutput
{
public:
    explicit ThumbnailOutput(const ThumbNailParams& thumbnail) : m_Thumbnail(thumbnail) {}

    bool Take(const ComposedPage& page) override
    {
        if (!std::exchange(m_Drawn, true) && !m_Thumbnail.area.IsEmpty()) {
            SurfacePainter painter(*m_Thumbnail.dc);
            PaintPageInto(painter, ToQRect(m_Thumbnail.area), m_Shaper, page);
        }
        return true;
    }

    bool HasEnough() const override { return m_Drawn; }
    JOB_END_TYPE Finish() override { return JOB_END_TYPE::Printed; }

private:
    ThumbNailParams m_Thumbnail;
    bool m_Drawn = false;
};

class PreviewOutput : public PageOutput
{
public:
    explicit PreviewOutput(Util::TString title) : m_Title(std::move(title)) {}

    bool Take(const ComposedPage& page) override
    {
        m_Pages.push_back(page);
        return true;
    }

    JOB_END_TYPE Finish() override
    {
        return ShowPrintPreview(m_Title, m_Pages) ? JOB_END_TYPE::PrintFromPreview : JOB_END_TYPE::PreviewClosed;
    }

private:
    Util::TString m_Title;
    std::vector<ComposedPage> m_Pages;
};

} // namespace

std::unique_ptr<PageOutput> OpenPdfOutput(const std::filesystem::path& path, const Util::TString& title)
{
    auto output = std::make_unique<PdfOutput>(path, title);
    return output->Open() ? std::move(output) : nullptr;
}

std::unique_ptr<PageOutput> OpenPrinterOutput(const Util::TString& printerName, const Util::TString& title)
{
    const QPrinterInfo printer = printerName.empty() ? QPrinterInfo::defaultPrinter()
                                                     : QPrinterInfo::printerInfo(QString::fromStdString(printerName));
    return printer.isNull() ? nullptr : std::make_unique<PrinterOutput>(printer, title);
}

std::unique_ptr<PageOutput> OpenThumbnailOutput(const ThumbNailParams& thumbnail)
{
    return std::make_unique<ThumbnailOutput>(thumbnail);
}

std::unique_ptr<PageOutput> OpenPreviewOutput(const Util::TString& title)
{
    return std::make_unique<PreviewOutput>(title);
}
