// The rows below an invoice's lines that lead the customer to a web page.
#pragma once

#include "host/base/log.h"
#include "host/base/text.h"
#include "print/table_rows.h"

class CTransaction;
struct TEditTag;

/// Whether the application puts payment links on invoices at all.
bool IsPaymentLinkFeatureOn();

/// Whether the company's general preference has this transaction's table end with its payment link.
bool TableEndsWithPaymentLink(const TEditTag& edit);

/// The words before the payment link.
const Util::TString& PaymentLinkCaption();

/// The invoice's own payment page for a PDF or for paper, or else the general one; empty when there is neither.
Util::TString PaymentLinkOf(const CTransaction& invoice, bool pdf);

/// Whether a payment link that was printed is also made a link of the PDF that is being written.
enum class LinkInPdf { Written, Left };

/// Prints the caption and that address as two rows, if there is an address. The edit record must have a transaction.
void PrintPaymentLinkRows(TableRows& rows, LinkInPdf inPdf = LinkInPdf::Written);

/// Prints the online billing service's message and address, when they apply; false when a row was refused. What goes
/// wrong is logged as coming from `source`, the table that the rows end.
bool PrintOnlineBillingRows(TableRows& rows, SourceContext source);

/// Whether the company may send its invoices electronically.
bool IsXn4pPreferenceOn();

/// Prints a row that links to the address which the application left for this invoice, and consumes that address; false
/// when the row was refused. Each step is logged as coming from `source`, the table that the row ends.
bool PrintEInvoicingRow(TableRows& rows, SourceContext source);
/// The same, answering what became of the row: empty when there was none.
TableRows::Outcome PrintEInvoicingLink(TableRows& rows, SourceContext source);
