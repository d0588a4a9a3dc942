#pragma once

#include "host/graphics/font.h"
#include "host/printing/print_generic.h"

#include <filesystem>
#include <span>

struct ComposedPage;

/// Where and how a job for paper is printed.
struct PrintChoices
{
    /// Empty for the default printer.
    Util::TString printer;
    /// When it is named, a PDF file that takes the printer's place.
    std::filesystem::path file;
    int copies = 1;
    bool shading = false;
};

/// Lets the user change the choices; false when they cancel. Without windows the choices stand. A file chosen there is
/// proposed under `fileName`.
bool ShowPrintDialog(const DOC_INFO& document, const Util::TString& fileName, PrintChoices& choices);

/// Lets the user leaf through the pages; true when they press Print, which it offers only if `offersPrint`. Without
/// windows it is closed at once.
bool ShowPrintPreview(const Util::TString& title, std::span<const ComposedPage> pages, bool offersPrint);

/// Lets the user change a font and its colour; false when they cancel, or there are no windows.
bool ShowFontDialog(VTFontTAG& font, std::string_view sample);
