#pragma once

#include "host/company/custom_style.h"

#include <filesystem>
#include <span>

struct StmtEditTag;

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

/// Prints a run of statements, through the company's default template when `style` is no element. As on paper, this
/// dates the statement charges, and a customer whose charge another user is editing is left out with a message. The
/// others' statements are then written all the same, and what is missing is thrown afterwards.
void ExportStatementsPdf(StmtEditTag run, CCustomStyle style, const std::filesystem::path& file);
