#pragma once

#include "core/fields/form_field.h"
#include "host/base/decimal.h"

/// A column of the line-item table. It has at most one label entry and one data entry.
class FormColumnField : public FormField
{
public:
    FormColumnField();

    /// The column's place among the columns in use, from 1; 0 when it has none.
    virtual const short& GetOrder() const { return m_Order; }
    virtual Result SetOrder(short order, CBFunctor0 onChange = {});
    /// The column's place among the printed columns, from 0. It is not stored.
    virtual short GetPrintOrder() const { return m_PrintOrder; }
    virtual Result SetPrintOrder(short order, CBFunctor0 onChange = {});
    /// Widths are shares of some tens each; a damaged one must not overflow their sum.
    static constexpr double kMaxWidth = 1e6;
    /// Whether `width` is one that a column can have: no damaged record holds it.
    static bool IsPossibleWidth(const BalType& width);

    /// The column's share of the table's width, relative to the other printed columns.
    virtual const BalType& GetWidth() const { return m_Width; }
    virtual Result SetWidth(const BalType& width, CBFunctor0 onChange = {});
    virtual const BalType& GetDefaultWidth() const { return m_DefaultWidth; }
    /// The order that the column would like when it comes into use; 0 for no preference.
    virtual short GetSuggestedOrder() const { return 0; }
    /// Whether the column is on screen or printed.
    bool IsInUse() const { return GetIsOnScreen() || GetIsPrinted(); }

    /// The column's Order edit in the customization tab.
    int GetSetupOrderID() const { return m_SetupOrderID; }
    /// The attributes that the data entry had when the column last stopped printing.
    const CF_FIELD& GetOldCFField() const { return m_OldCFField; }
    /// A binder on the order; it must not outlive the field.
    Binder OrderBinder();

    void ResetDefaults(bool wholeTemplate) override;
    Result SetIsPrinted(bool printed, CBFunctor0 onChange = {}) override;
    void SetHideOnPrint(bool hide) override;
    int AddLabelField(const CPrintResInfo& attributes, const Util::TString& title) override;
    int AddDataField(const CPrintResInfo& attributes) override;
    /// A column loses its entries only by no longer printing.
    void RemoveLabelField(int) override {}
    void RemoveDataField(int) override {}
    void LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite) override;
    void SaveCFFAttributes(CUSTOM_FORM& form) const override;
    void Create(FormWinTag* window, ZoritTableTag* table) override;
    void GetEdlistData54(const CustomStyleTag54& record) override;

protected:
    void Describe(const FieldTraits& traits) override;
    void AssignFrom(const FormField& other) override;
    bool InternalWrite(UTagBufWriter& writer) const override;
    bool InternalRead(UTagBufReader& reader) override;

private:
    void RememberDataEntry();

    short m_Order = 0;
    short m_PrintOrder = 0;
    BalType m_Width;
    BalType m_DefaultWidth;
    int m_SetupOrderID = 0;
    CF_FIELD m_OldCFField;
};
