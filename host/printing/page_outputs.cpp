/*
 * Gives a job's pages four places to go behind one interface: Take() for each page, then Finish()
 * for the result. The PDF and printer outputs draw pages as they come through the shared Draw(),
 * the thumbnail draws the first and wants no more, and the preview collects them and shows them at
 * the end. PDF data runs from the painter through QPdfWriter and WriterDevice into a FileWriter,
 * and Finish() has to end them in that order before it commits.
 */
#include "printing/page_outputs.h"

#include "graphics/surface.h"
#include "host/base/files.h"
#include "host/base/log.h"
#include "printing/print_dialogs.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr const char* kCreator = "Vantrel";

QPageLayout LayoutOf(QSizeF size)
{
    const bool landscape = size.width() > size.height();
    // Qt wants the upright size with the orientation beside it: 1100 by 850 is passed on as 850 by
    // 1100, in points, and Landscape. A square page counts as portrait.
    const QSizeF upright = (landscape ? size.transposed() : size) / kDotsPerPoint;
    QPageLayout layout(QPageSize(upright, QPageSize::Point), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       {});
    // Puts the origin at the paper's corner, where PaintPage() expects it, and not at a margin.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

/// Draws each page as it comes on a device that has pages.
class PagedOutput : public PageOutput
{
protected:
    bool Draw(QPagedPaintDevice& device, QPainter& painter, const ComposedPage& page, bool links)
    {
        // A new layout must be set before the page is begun. m_PageSize starts out as an invalid
        // size, so the first page sets one too.
        if (m_PageSize != page.Size())
            device.setPageLayout(LayoutOf(page.Size()));
        m_PageSize = page.Size();
        // The first page begins the painter, which itself opens a page; later ones ask the device
        // for a new one.
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            return false;
        painter.setRenderHint(QPainter::LosslessImageRendering);
        // This replaces the last page's transform, so the scales do not multiply. A device with
        // twice kDotsPerInch gets a scale of 2.
        painter.setTransform(QTransform::fromScale(qreal(device.logicalDpiX()) / kDotsPerInch,
                                                   qreal(device.logicalDpiY()) / kDotsPerInch));
        PaintPage(painter, m_Shaper, page, links);
        return true;
    }

private:
    QSizeF m_PageSize;
};

/// Lets the PDF writer write through a FileWriter, which keeps the cause of a failure. The writer's many small pieces
/// go to the file in large ones.
class WriterDevice : public QIODevice
{
public:
    explicit WriterDevice(FileWriter& writer) : m_Writer(writer) { open(QIODevice::WriteOnly); }

    bool isSequential() const override { return false; }
    // The file reaches to the end of what was written or of what is still held, whichever is
    // further, since a write may go back into earlier parts.
    qint64 size() const override { return std::max<qint64>(m_Size, m_Start + static_cast<qint64>(m_Pending.size())); }

    void close() override
    {
        // close() cannot return a failure, so PdfOutput::Finish() asks the FileWriter afterwards.
        Flush();
        QIODevice::close();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    // Collects adjoining writes into one run that starts at m_Start. With 500 bytes held from 0, a
    // write at 500 is appended; a write at 20 first sends the 500 off and then starts a new run at
    // 20. A run of 65536 bytes or more is written at once.
    qint64 writeData(const char* data, qint64 length) override
    {
        constexpr std::size_t kPieceSize = 1 << 16;
        // What does not follow on from the pieces held goes after them.
        if (pos() != m_Start + static_cast<qint64>(m_Pending.size()) && !Flush())
            return -1;
        if (m_Pending.empty())
            m_Start = pos();
        m_Pending.append(data, static_cast<std::size_t>(length));
        return m_Pending.size() < kPieceSize || Flush() ? length : -1;
    }

private:
    bool Flush()
    {
        const bool written = m_Pending.empty() || m_Writer.WriteAt(m_Pending, static_cast<std::uint64_t>(m_Start));
        // Must be read while m_Start and m_Pending still describe the same run: 30 bytes held from
        // 20 make the size at least 50. The run is dropped even when writing failed, and the
        // result tells the caller.
        m_Size = size();
        m_Start += static_cast<qint64>(m_Pending.size());
        m_Pending.clear();
        return written;
    }

    FileWriter& m_Writer;
    std::string m_Pending;
    qint64 m_Start = 0;
    qint64 m_Size = 0;
};

/// Writes the file beside the one it replaces, as every output is written.
class PdfOutput : public PagedOutput
{
public:
    PdfOutput(const std::filesystem::path& path, const Util::TString& title) : m_Writer(path)
    {
        // With the writer at kDotsPerInch, the scale in Draw() comes to 1.
        m_Pdf.setResolution(kDotsPerInch);
        m_Pdf.setTitle(QString::fromStdString(title));
        m_Pdf.setCreator(kCreator);
    }

    bool Open() { return m_Writer.IsOpen() || ReportFailure(); }

    bool Take(const ComposedPage& page) override
    {
        // ReportFailure() returns false, so the expression logs and fails in one go. The writer is
        // asked as well, because Draw() knows just what the painter and the device report.
        return (Draw(m_Pdf, m_Painter, page, true) && m_Writer.IsOpen()) || ReportFailure();
    }

    JOB_END_TYPE Finish() override
    {
        // The last bytes are written only as the painter ends.
        const bool ended = m_Painter.end();
        // Sends off the pieces still held; a commit before this would miss the end of the file.
        m_Device.close();
        const bool written = ended && m_Writer.IsOpen() && m_Writer.Commit();
        return written || ReportFailure() ? JOB_END_TYPE::Printed : JOB_END_TYPE::Failed;
    }

private:
    bool ReportFailure() const
    {
        // A good outcome here means that the writer knows of no failure, so the fault arose while
        // drawing and a general message has to do.
        const WriteOutcome& outcome = m_Writer.Outcome();
        Log(LogLevel::Failure, outcome ? "The PDF file " + Util::QuotedPath(outcome.file) + " could not be finished."
                                       : WhyNotWritten(outcome));
        return false;
    }

    // Each of these members uses the one before it. They are destroyed in reverse, so the painter
    // ends while its PDF writer, device and file still exist.
    FileWriter m_Writer;
    WriterDevice m_Device{m_Writer};
    QPdfWriter m_Pdf{&m_Device};
    QPainter m_Painter;
};

class PrinterOutput : public PagedOutput
{
public:
    PrinterOutput(const QPrinterInfo& printer, const Util::TString& title)
        : m_Printer(printer, QPrinter::HighResolution)
    {
        // Counts from the paper's corner, as the layouts in LayoutOf() do.
        m_Printer.setFullPage(true);
        m_Printer.setDocName(QString::fromStdString(title));
        m_Printer.setCreator(kCreator);
    }

    ~PrinterOutput() override
    {
        // A painter that is still active means Finish() never ran. Without the abort, the
        // painter's own destructor would end the job normally and the pages so far could print.
        if (m_Painter.isActive())
            m_Printer.abort();
    }

    bool Take(const ComposedPage& page) override { return Draw(m_Printer, m_Painter, page, false); }

    JOB_END_TYPE Finish() override
    {
        // The printer's state is read after the painter has ended, so it covers the end of the job
        // too.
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
        // The first page counts as drawn even when the area is empty, so HasEnough() turns true
        // and later pages are skipped.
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
    PreviewOutput(Util::TString title, bool offersPrint) : m_Title(std::move(title)), m_OffersPrint(offersPrint) {}

    bool Take(const ComposedPage& page) override
    {
        // A copy is needed because the caller may reuse its page, as Paginator::TurnPage() does.
        // The form, the values and the shaped texts are shared, not copied.
        m_Pages.push_back(page);
        return true;
    }

    JOB_END_TYPE Finish() override
    {
        return ShowPrintPreview(m_Title, m_Pages, m_OffersPrint) ? JOB_END_TYPE::PrintFromPreview
                                                                 : JOB_END_TYPE::PreviewClosed;
    }

private:
    Util::TString m_Title;
    bool m_OffersPrint;
    std::vector<ComposedPage> m_Pages;
};

} // namespace

std::unique_ptr<PageOutput> OpenPdfOutput(const std::filesystem::path& path, const Util::TString& title)
{
    auto output = std::make_unique<PdfOutput>(path, title);
    // Open() has logged the cause by the time null is returned.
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

std::unique_ptr<PageOutput> OpenPreviewOutput(const Util::TString& title, bool offersPrint)
{
    return std::make_unique<PreviewOutput>(title, offersPrint);
}
