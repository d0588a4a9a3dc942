// How the customization sequence runs each of its dialogs.
#pragma once

#include "host/base/handles.h"
#include "host/company/custom_style.h"

#include <memory>
#include <optional>

class CFormStyle;

/// Runs one dialog on the template that is being customized.
class CustomizationUI
{
public:
    using StyleSlot = std::unique_ptr<CFormStyle>;

    explicit CustomizationUI(CCustomStyle& record) : m_Record(record) {}

    /// Answers the id that closed the dialog. `window` is the transaction form, or null; `style` may be empty, and is
    /// replaced when the user turns to another template.
    virtual short Run(HWND parent, CustomFormType view, FormWinTag* window, StyleSlot& style,
                      std::string_view name) = 0;
    virtual ~CustomizationUI() = default;

protected:
    CCustomStyle& m_Record;
};

struct CustBasicCustomizationUI final : CustomizationUI
{
    using CustomizationUI::CustomizationUI;
    short Run(HWND parent, CustomFormType view, FormWinTag* window, StyleSlot& style, std::string_view name) override;
};

struct CustTemplateSelectUI final : CustomizationUI
{
    using CustomizationUI::CustomizationUI;
    short Run(HWND parent, CustomFormType view, FormWinTag* window, StyleSlot& style, std::string_view name) override;
};

struct CustAdvancedCustomizationUI final : CustomizationUI
{
    using CustomizationUI::CustomizationUI;
    short Run(HWND parent, CustomFormType view, FormWinTag* window, StyleSlot& style, std::string_view name) override;
};

struct CustLayoutDesignerUI final : CustomizationUI
{
    using CustomizationUI::CustomizationUI;
    short Run(HWND parent, CustomFormType view, FormWinTag* window, StyleSlot& style, std::string_view name) override;
};

/// The template that a payment form uses.
struct PaymentTemplate
{
    CustomFormType view;
    CCustomStyle record;
};

/// The payment forms have no CStyleUI: each names its template, or leaves it to the company's default. Nothing for
/// any other window.
std::optional<PaymentTemplate> PaymentTemplateOf(FormWinTag* window);
