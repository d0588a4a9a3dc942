// What each standard template prints.
#include "designs.h"

#include "forms/statements/statement_field_ids.h"

using namespace StandardTemplates;

namespace {

// clang-format off
const Form kProduct{"Invoice", {{SHIPTO}, {DUEDATE}, {SHIPDATE}, {SHIPVIA}, {PASTDUE}}, {},
    {{QTY, 11}, {ITEM, 16, "Item Code"}, {DESC, 45}, {RATE, 14, "Price Each"}, {AMOUNT, 14}}};
// The shares of every column list in this file that is not empty add up to 100, so they read as
// percentages. Composer divides by the sum of the printed columns' widths, but keeping to 100 lets
// the lists be compared at a glance.
const Form kProfessionalFees{"Invoice", {{DUEDATE}, {PASTDUE}}, {PONUM},
    {{DESC, 80}, {AMOUNT, 20}}};
// RATE has no title here and so prints under its own, while kProduct calls it "Price Each".
const Form kService{"Invoice", {{DUEDATE}, {PASTDUE}}, {},
    {{ITEM, 15, "Service"}, {DESC, 46}, {QTY, 11}, {RATE, 14}, {AMOUNT, 14}}};

// Five designs' forms take these columns: the three below, the retail estimate and the sales order
// with a representative. A new width or title here changes them all. It must stay above the forms
// that copy it, because objects at namespace scope in one source file are initialized from top to
// bottom.
const std::vector<Column> kPricedItems{{ITEM, 16}, {DESC, 45}, {QTY, 11}, {RATE, 14, "Price Each"}, {AMOUNT, 14}};
// This form and the next two differ from one another in nothing but their title.
const Form kEstimateForm{"Estimate", {}, {}, kPricedItems};
const Form kSalesReceiptForm{"Sales Receipt", {}, {}, kPricedItems};
const Form kCreditMemoForm{"Credit Memo", {}, {}, kPricedItems};
// The empty column list leaves a statement the columns of its kind. The banded statement copies
// the list of added fields from here, so a field added to this form prints there too, and this
// definition has to come first.
const Form kStatementForm{"Statement", {{StmtField::kTerms}, {StmtField::kAccountNumber}}, {}, {}};
// Nobody could write an amount into the dark band.
const Form kBandedStatement{"Statement", kStatementForm.with, {StmtField::kAmountEnclosed}, {}};

// Lists the designs outside the entry-level set. A row that names no look gets Look::Plain from
// Design's default. The payment receipt and the bill payment have an empty Form, so they ask for
// no change to their kind's default. Forms are copied into the rows, and their titles are views of
// string literals, so the result stays valid after the call.
std::vector<Design> CompanyAndIndustryDesigns()
{
    return {
        {kProductInvoice, kProduct},
        {kProfessionalInvoice, kProfessionalFees},
        {kServiceInvoice, kService},
        {kStatement, kStatementForm},
        {kPaymentReceipt, {}},
        {kBillPayment, {}},

        {kPledge, {"Pledge",
            {{INVNUM, "Pledge No."}, {BILLTO, "Donor"}, {DUEDATE}, {JOB, "Program"}, {TOTAL, "Total Pledged"},
             {PREPAYMENT, "Received"}, {BALANCEDUE, "Remaining"}}, {PONUM, TERMS},
            {{DESC, 80, "Purpose"}, {AMOUNT, 20}}}},
        {kDonation, {"Donation Receipt",
            {{INVNUM, "Receipt No."}, {BILLTO, "Donor"}, {JOB, "Program"}, {TOTAL, "Total Given"},
             {STATICTEXTFOOTER, "Thank you for your gift. Please keep this receipt for your tax records."}}, {},
            {{DESC, 80, "Gift"}, {AMOUNT, 20}}}},

        {kProposal, {"Proposal",
            {{INVNUM, "Proposal No."}, {BILLTO, "Prepared For"},
             {STATICTEXTFOOTER, "To accept this proposal, please sign a copy and return it to us."}}, {},
            {{ITEM, 16, "Phase"}, {DESC, 44, "Scope of Work"}, {QTY, 12, "Est. Hours"}, {RATE, 13}, {AMOUNT, 15, "Fee"}}},
            Look::Serif},
        {kFixedFeeInvoice, {"Invoice", {{BILLTO, "Client"}, {DUEDATE}, {PASTDUE}}, {},
            {{ITEM, 18, "Service"}, {DESC, 64}, {AMOUNT, 18, "Fee"}}}, Look::Serif},
        {kTimeExpenseInvoice, {"Invoice", {{BILLTO, "Client"}, {DUEDATE}, {PASTDUE}}, {},
            {{SERVICEDATE, 13, "Date"}, {ITEM, 14, "Activity"}, {DESC, 37}, {QTY, 12, "Hours/Qty"}, {RATE, 11}, {AMOUNT, 13}}},
            Look::Serif},
        {kAttorneysInvoice, {"Invoice", {{BILLTO, "Client"}, {JOB, "Matter"}, {REP, "Attorney"}, {DUEDATE}, {PASTDUE}}, {PONUM},
            {{SERVICEDATE, 13, "Date"}, {DESC, 50, "Services Rendered"}, {QTY, 10, "Hours"}, {RATE, 12}, {AMOUNT, 15}}},
            Look::Serif},
        {kProposalInvoice, {"Invoice", {{BILLTO, "Client"}, {DUEDATE}, {PASTDUE}}, {},
            {{DESC, 40}, {ESTAMT, 15, "Proposed"}, {PREVAMT, 15, "Billed Before"}, {TOTALPERCENT, 14, "Complete"},
             {AMOUNT, 16, "This Invoice"}}}, Look::Serif},

        {kDailySalesSummary, {"Daily Sales", {{INVNUM, "Summary No."}, {BILLTO, "Store or Register"}}, {PONUM, JOB},
            {{ITEM, 20}, {DESC, 48}, {QTY, 14, "Sold"}, {AMOUNT, 18}}}},
        {kRetailEstimate, {"Estimate", {{BILLTO, "Customer"}, {REP, "Served By"}}, {JOB, TERMS}, kPricedItems}},
        {kReturnReceipt, {"Return Receipt", {{INVNUM, "Return No."}, {PONUM, "Original Sale"}}, {JOB},
            {{ITEM, 16}, {DESC, 45}, {QTY, 11, "Returned"}, {RATE, 14, "Price Each"}, {AMOUNT, 14}}}},
        {kWorkOrder, {"Work Order",
            {{INVNUM, "Order No."}, {BILLTO, "Customer"}, {SHIPTO, "Work Site"}, {SHIPDATE, "Promised"}, {SIGNATURE, "Approved By"}}, {},
            {{ITEM, 16}, {DESC, 45, "Work and Materials"}, {QTY, 11, "Quantity"}, {RATE, 14}, {AMOUNT, 14}}}},

        {kQuote, {"Quote", {{INVNUM, "Quote No."}, {SHIPTO}, {REP}, {FOB}}, {JOB},
            {{ITEM, 14}, {MANPARTNUM, 14}, {DESC, 36}, {QTY, 11}, {RATE, 12, "Unit Price"}, {AMOUNT, 13}}}},
        {kWholesaleWorkOrder, {"Work Order",
            {{INVNUM, "Order No."}, {SHIPDATE}, {SHIPVIA}, {SIGNATURE, "Completed By"}}, {TOTAL},
            {{ITEM, 18}, {MANPARTNUM, 16}, {DESC, 52}, {QTY, 14}}}},
        {kOrderWithRep, {"Sales Order", {{TERMS}, {REP}, {SHIPDATE}, {SHIPVIA}}, {JOB}, kPricedItems}},

        {kPackingSlip, {"Packing Slip", {{SHIPTO}, {SHIPDATE}, {SHIPVIA}, {FOB}},
            {TERMS, TOTAL, PREPAYMENT, BALANCEDUE, PAIDART},
            {{QTY, 12}, {ITEM, 22, "Item Code"}, {DESC, 66}}}},
        {kOrderPackingSlip, {"Packing Slip", {{SHIPDATE}, {SHIPVIA}, {FOB}}, {TOTAL},
            {{ITEM, 20, "Item Code"}, {DESC, 66}, {QTY, 14}}}},
        {kPickList, {"Pick List", {{SHIPDATE}, {SHIPVIA}, {SIGNATURE, "Picked By"}}, {TOTAL, JOB},
            {{ITEM, 18}, {DESC, 46}, {QTY, 12}, {TOPICKQTY, 12}, {QTYPICKED, 12}}}},
        {kReceiveList, {"Receive List", {{SHIPDATE}, {SHIPVIA}}, {TOTAL, MSG},
            {{ITEM, 16}, {DESC, 40}, {BARCODE, 20}, {QTY, 12, "Ordered"}, {RECEIVEDQTY, 12}}}},
    };
}
// clang-format on

} // namespace

// Puts the company and industry designs first and then adds one design for each file of
// kLumastepSet, whose position alone decides its form and look.
std::vector<Design> ListDesigns()
{
    // The entry-level set has these forms in this order, each in the three looks but for the last.
    const Form* const forms[] = {&kProduct,          &kProfessionalFees, &kService,        &kEstimateForm,
                                 &kSalesReceiptForm, &kCreditMemoForm,   &kBandedStatement};
    // This order must be the order of the looks within the set, or files would get each other's
    // look.
    constexpr Look kLooks[] = {Look::Modern, Look::Rounded, Look::Compact};

    std::vector<Design> designs = CompanyAndIndustryDesigns();
    // Three files in a row share a form: index 7 gives 7 / 3 = 2, kService, and 7 % 3 = 1,
    // Look::Rounded. Index 18 is the first with kBandedStatement, in Look::Modern. Seven forms and
    // three looks cover the indexes 0 to 20, so a set of more than 21 files needs another form in
    // the array first.
    for (std::size_t index = 0; index < std::size(kLumastepSet); ++index)
        designs.push_back({kLumastepSet[index], *forms[index / std::size(kLooks)], kLooks[index % std::size(kLooks)]});
    return designs;
}
