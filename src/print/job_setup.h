// The steps that the print entries of all kinds take before and after a job.
#pragma once

#include "core/form_style.h"

/// The sub-document type of the jobs that windows and batches start.
constexpr std::int16_t kWindowSubDocType = 4;

/// The application's notice, after a print, that forms can be sent too.
constexpr int kSendFormsNotice = 2226;

/// What a caller decides about a job.
struct JobDescription
{
    DOC_TYPE docType = DOC_TYPE::None;
    GFX_JOBEND_DIALOG_TYPE jobEndDialog = GFX_JOBEND_DIALOG_TYPE::None;
    std::int16_t subDocType = kWindowSubDocType;
    /// Among the application's print titles; 0 for none.
    int titleId = 0;
};

/// The document information of such a job, with the template's shading and copies.
DOC_INFO MakeDocumentInfo(const CFormStyle& style, const JobDescription& job);

/// Has the template remember the shading that the user chose in the print dialog.
void AdoptShadingChoice(CFormStyle& style, const DOC_INFO& document);

/// Measures the page again and gives the quantity columns the decimals that the transaction needs.
void PrepareForTransaction(CFormStyle& style, TEditTag* edit);

/// Warns, once for each user, that the unit-of-measure column may not fit preprinted paper.
void WarnOfUnitsOnPreprintedForms(const CFormStyle& style);

/// Whether the forms of this view can be sent as well as printed.
bool CanBeSent(TViewType view);
