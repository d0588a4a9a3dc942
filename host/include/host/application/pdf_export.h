#pragma once

#include "host/company/custom_style.h"

#include <filesystem>
#include <span>

// Printing stored transactions to a PDF file without asking anything. The file appears whole, with every form, or not
// at all; what went wrong is thrown as a std::runtime_error with one sentence for the user.

/// The forms of one file.
struct PdfRequest
{
    CustomFormType kind = CustomFormType::None;
    /// At least one, all of that kind.
    std::span<const RecNum> transactions;
    /// The template for all of them; when it is no element, each prints through its own.
    CCustomStyle style;
    std::filesystem::path file;
};

/// Prints the forms in their order.
void ExportPdf(const PdfRequest& request);
