#pragma once

#include "core/form_style.h"

/// The constants that set one kind of transaction form apart.
struct TransactionKind
{
    CustomFormType view{};
    /// Entries of the application's lists of form names, default template names and print titles.
    int setupTitleIndex = 0;
    int defaultNameIndex = 0;
    int titleID = 0;
    /// The item list and layout of the form on screen.
    int screenForm = 0;
    CFormStyle::StyleReportNumbers reportNumber = CFormStyle::StyleReportNumbers::None;
    DOC_TYPE docType = DOC_TYPE::Sales;
    std::int16_t subDocType = 4;
    VTPrinterType printerType = 0;
    PRINTER_KIND printerKind = PRINTER_KIND::Sales;
    short nameType = 0;
    bool shadingPossible = true;
    /// The user can keep the totals off all but the last page.
    bool totalOnLastPageOption = false;
};

/// What the sales and order forms share: a form on screen, the sales fields, and a footer of amounts.
class TransactionStyle : public CFormStyle
{
public:
    bool GetShadingPossible() const override { return m_Kind->shadingPossible; }
    StyleReportNumbers MyFormPrintNumber() const override { return m_Kind->reportNumber; }
    short m_GetNameTypeUsed() const override { return m_Kind->nameType; }
    PRINTER_KIND GetPrinterKind() const override { return m_Kind->printerKind; }
    GFX_JOBEND_DIALOG_TYPE GetJobEndDialogType(bool singleForm) const override;
    int m_GetTitleID() const override { return m_JobTitleID; }
    DOC_TYPE m_GetDocType() const override { return m_Kind->docType; }
    bool IsOkToShowTotalOnLastPageOnlyPref() const override { return m_Kind->totalOnLastPageOption; }

    /// Gives the print jobs another title than the kind's.
    void m_SetTitleID(int titleID) { m_JobTitleID = titleID; }

protected:
    /// `kind` is a constant that outlives the template. The derived constructor adds the fields.
    TransactionStyle(const TransactionKind& kind, CCustomStyle* record, FeatureType feature);
    /// Takes the kind along, so it is for templates of one kind; others are assigned as CFormStyle.
    TransactionStyle& operator=(const TransactionStyle&) = default;

    /// The footer rows that fields start in, until they are renumbered for printing.
    static constexpr int kLongTextRow = 1;
    static constexpr int kSubtotalRow = 1;
    static constexpr int kSalesTaxRow = 2;
    static constexpr int kTaxSummaryRow = 3;
    static constexpr int kMessageRow = 4;
    /// The same for those that RowAfterTax moves.
    static constexpr int kTotalRow = 1;
    static constexpr int kPaymentsRow = 2;
    static constexpr int kBalanceRow = 3;
    static constexpr int kContactRow = 5;

    /// A footer row that lies two lower when the rows of subtotal and sales tax come before it.
    static int RowAfterTax(int rowWithoutTax);
    /// Adds e-mail address, phone, fax and web site.
    void AddCompanyContactFields();
    /// Adds the nine details of the customer or vendor, from the contact to the credit limit.
    void AddNameFields(FieldTitle prefix);
    /// Makes the tax-code column the anchor when the company has sales tax, and else the amount.
    void SetAnchorBySalesTax();

    /// Puts site, bin and serial number on screen, as far as the company tracks them on sales.
    void ShowTrackingColumns();
    /// Has payments and balance due print, and only the balance due show on screen.
    void ShowBalanceDue();
    /// Gives the total's label the subtotal font, and the balance due's the total font.
    void SetupBalanceFonts();
    /// Resets subtotal, sales tax, payments, balance due and account number, and takes them off the screen; off the
    /// page too, unless `keepPrinted`.
    void RetireFieldsNewInCastrel(bool keepPrinted);

    /// The amounts of a sales form's footer, from the top down.
    static std::span<const STYLE_FIELDS> FooterAmounts();
    /// Sets one font for the labels of all amounts but the last that prints.
    FontIndex SetupFontAboveBalance(SETUPFONT_TYPE type);
    /// Hands the total font on when the control is the Print box of the balance due.
    void OnFooterControlChanged(short id);

private:
    const TransactionKind* m_Kind;
    int m_JobTitleID;
};
