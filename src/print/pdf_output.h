#pragma once

#include "host/base/handles.h"
#include "host/base/status.h"
#include "host/printing/print_types.h"

class CTransaction;

constexpr Result kPdfGenerationFailed = MakeResult(0x80042307);
constexpr Result kPdfFolderNotCreated = MakeResult(0x8004231F);
constexpr Result kPaperSizeNotSupported = MakeResult(0x80042330);

/// What the log says when a transaction's form does not fit its page.
constexpr std::string_view kFormDoesNotFitLog = "GFX: register failed... form does not fit";

/// Asks the user for a file and prints a sale, an order or a build into it; true when the PDF was written. The user is
/// told of a failure.
bool SaveAsPDF(CTransaction* transaction, HWND owner, DOC_TYPE docType, GFX_JOBEND_DIALOG_TYPE jobEndDialog);
