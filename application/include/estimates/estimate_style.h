#pragma once

#include "core/style_registry.h"
#include "forms/transaction_style.h"

/// The template of an estimate. The kind belongs to the application, which adds it to the template library's registry.
class EstimateStyle : public TransactionStyle
{
public:
    explicit EstimateStyle(CCustomStyle* record = nullptr, FeatureType feature = kDefaultFeature);

    Result m_SetupOthersTab(FormMgrTag* page) override;
    Result m_SetupHeaderTab(FormMgrTag* page) override;
    void m_GetDefaults(StyleGetDefaultOption option) override;
    void m_SetupOtherCheckBoxes(FormMgrTag* page, StyleEditTag& edit) override;
    bool BuildFormDataToPrint(TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                              int lineIndex) override;
    FontIndex SetupFontTotal(SETUPFONT_TYPE type) override;
    FontIndex SetupFontSubtotal(SETUPFONT_TYPE type) override;
    void FixupFooterFieldRows() override;
    std::span<const STYLE_FIELDS> GetFooterFields(bool texts) const override;

private:
    void AddHeaderFields();
    void AddColumns();
    void AddFooterFields();
};

/// Adds the estimate to the form kinds; to be called after StyleInitMod.
void RegisterEstimateStyle();

/// The estimate's create procedure, by a name that a program which opens this library at run time can look up.
extern "C" CFormStyle* EstimateStyleCreateProc(StyleMsgType message, void* object, FeatureType feature);
