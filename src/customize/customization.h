// The customization sequence: it leads the user from one customization window to the next, and back.
#pragma once

#include "customize/windows.h"
#include "host/base/status.h"
#include "host/company/custom_style.h"

#include <memory>
#include <vector>

class CFormStyle;
class CStyleUI;

/// Customizes a template, starting where `name` (one of CustomizeEntry) says. It always answers success.
Util::Status FormsCustomizationProcess(Util::TString name, const CCustomStyle& record, HWND parent);
/// The same, and `endedWith` becomes the template that the user ended with: a copy made on the way, or one chosen in
/// the selection.
Util::Status FormsCustomizationProcess(Util::TString name, const CCustomStyle& record, HWND parent,
                                       CCustomStyle& endedWith);

/// The same for the template of an open transaction form, which afterwards uses the one that the user ended with.
Util::Status FormsCustomizationProcess(Util::TString name, FormWinTag* window);

/// The stations of the sequence.
enum class CustomizeDialog {
    /// No dialog: where the way back ends.
    Init,
    Basic,
    TemplateSelection,
    Additional,
    LayoutDesigner,
    DownloadTemplates
};

/// One run of the sequence.
class Customization
{
public:
    /// A run for a template; `window` may be null. Without `style` it makes a template object of its own.
    Customization(Util::TString name, FormWinTag* window, const CCustomStyle& record, CustomFormType view, HWND parent,
                  std::unique_ptr<CFormStyle> style);
    /// A run for the template that a transaction form uses.
    Customization(Util::TString name, FormWinTag* window);
    Customization(const Customization&) = delete;
    Customization& operator=(const Customization&) = delete;
    virtual ~Customization();

    /// Runs the dialogs until the user has left the first. Fails when the launch is refused or the name is unknown.
    Util::Status DoCustomization();
    /// The template that the user ended with.
    const CCustomStyle& CustomStyle() const { return m_CustomStyle; }

private:
    using DialogStack = std::vector<CustomizeDialog>;

    void UsePaymentTemplate();
    void MakeStyle(CustomFormType view);
    /// Offers a copy of a predefined template; without one, the dialog on top is left again.
    void UnlockLockedTemplateIfUserWants(DialogStack& dialogs);
    /// Runs a dialog and answers the id that closed it.
    short CustomizationDialogFactory(CustomizeDialog dialog);
    /// Removes the copies that no window has stored since they were made, and goes back to the template copied.
    void RemoveUnusedCopies();

    /// A copy made of a predefined template, and what it was made of.
    struct Copy
    {
        CCustomStyle copy;
        std::int32_t revision;
        CCustomStyle source;
    };

    HWND m_hParentWnd = nullptr;
    std::unique_ptr<CFormStyle> m_pStyle;
    CustomFormType m_View = CustomFormType::Invoice;
    CCustomStyle m_CustomStyle;
    Util::TString m_Name;
    CStyleUI* m_pStyleUI = nullptr;
    FormWinTag* m_pFormWin = nullptr;
    std::vector<Copy> m_Copies;
};
