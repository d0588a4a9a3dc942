#pragma once

#include "core/fields/form_field.h"

/// A field of the footer: a band of up to ten rows that ends at the bottom of the printable area.
///
/// A layout pass starts with `SetPrintInformation`; then every printed footer field claims its rows with
/// `CalculateHeight`; only then are they placed. Fields of this class itself fill their row from right to left.
class FormFooterField : public FormField
{
public:
    static constexpr int kRowCount = 10;

    /// A field that starts in `row` (1 is the top one), with a default title if the form kind chooses it.
    explicit FormFooterField(int row, FieldTitle title = FieldTitle::None);

    /// The footer row that the field starts in, and how many rows it takes.
    virtual int GetFooterRowNumber() const { return m_Row; }
    virtual void SetFooterRowNumber(int row) { m_Row = row; }
    virtual int GetNumberOfRows() const { return m_NumberOfRows; }
    virtual void SetNumberOfRows(int rows) { m_NumberOfRows = rows; }

    /// Starts a layout pass: all rows are empty and end at `rightEdge`.
    static void SetPrintInformation(int rightEdge);
    /// The height of the first `rows` rows together.
    static int CombinedFooterHeight(int rows);

    /// Makes the field's row high enough for its two records.
    virtual void CalculateHeight(PrintGenericResType& data, PrintGenericResType& label);
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
    void Create(FormWinTag* window, ZoritTableTag* table) override;

protected:
    /// The claim on a row: 0 none, positive a fixed height, negative the height of a text that gives way to any fixed
    /// one. A row outside the band stands for the nearest one inside.
    static int& RowClaim(int row);
    /// Where the band of footer rows starts on the page.
    static int TopOfFooters(const PR_PAGEMETRIC& page);
    /// Where the field's first row starts on the page.
    int TopOfRow(const PR_PAGEMETRIC& page) const;
    /// Makes the field's row at least this high.
    void ClaimRowHeight(int height) const;

    void Describe(const FieldTraits& traits) override;
    void AssignFrom(const FormField& other) override;

private:
    int m_NumberOfRows = 1;
    int m_Row;
};

/// A footer field placed from the left edge.
class FormLeftFixedFooterField : public FormFooterField
{
public:
    using FormFooterField::FormFooterField;

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// A footer field placed from the right edge.
class FormRightFixedFooterField : public FormFooterField
{
public:
    using FormFooterField::FormFooterField;

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// A sum of money with its label beside it.
class FormAmountFooterField : public FormRightFixedFooterField
{
public:
    explicit FormAmountFooterField(int row, FieldTitle title = FieldTitle::None);

    void CalculateHeight(PrintGenericResType& data, PrintGenericResType& label) override;
};

/// A long text that is the same on every form. Its screen title is that text.
class FormStaticTextFooterField : public FormLeftFixedFooterField
{
public:
    explicit FormStaticTextFooterField(int row);

    /// The text that the field prints, and a new one for it.
    const Util::TString& GetStaticText() const { return m_StaticText; }
    Result SetStaticText(const Util::TString& text);

    const Util::TString& GetScreenTitle() const override { return m_StaticText; }
    Result SetScreenTitle(const Util::TString& title, CBFunctor0 onChange = {}) override;
    Util::TString GetLayoutDesignerStr() const override;
    Util::TString GetSampleText() const override { return m_StaticText; }
    void ResetDefaults(bool wholeTemplate) override;

protected:
    void AssignFrom(const FormField& other) override;
    bool InternalWrite(UTagBufWriter& writer) const override;
    bool InternalRead(UTagBufReader& reader) override;

private:
    Util::TString m_StaticText;
};
