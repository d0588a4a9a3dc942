#pragma once

#include "host/printing/print_generic.h"
#include "printing/page.h"

#include <filesystem>

/// Where a job's pages go. An output that is destroyed before it is finished leaves nothing behind.
class PageOutput
{
public:
    virtual ~PageOutput() = default;

    /// Takes the next page; false when it could not.
    virtual bool Take(const ComposedPage& page) = 0;
    /// Whether further pages would only be dropped.
    virtual bool HasEnough() const { return false; }
    /// Completes the output, which has taken at least one page.
    virtual JOB_END_TYPE Finish() = 0;

protected:
    TextShaper m_Shaper;
};

/// Streams pages into a PDF file; null when it cannot be made.
std::unique_ptr<PageOutput> OpenPdfOutput(const std::filesystem::path& path, const Util::TString& title);

/// Streams pages to a system printer, the default one for an empty name; null when there is none such.
std::unique_ptr<PageOutput> OpenPrinterOutput(const Util::TString& printerName, const Util::TString& title);

/// Draws the first page into a device context.
std::unique_ptr<PageOutput> OpenThumbnailOutput(const ThumbNailParams& thumbnail);

/// Keeps the pages and shows them in the preview window, with a Print button if it `offersPrint`.
std::unique_ptr<PageOutput> OpenPreviewOutput(const Util::TString& title, bool offersPrint);
