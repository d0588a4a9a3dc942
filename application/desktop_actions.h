// What the main window's menus and buttons do.
#pragma once

#include "host/base/handles.h"
#include "host/company/custom_style.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

/// What the user has selected in the main window.
struct DesktopSelection
{
    HWND window = nullptr;
    CustomFormType kind = CustomFormType::Invoice;
    RecNum transaction = kNoRecord;
    CCustomStyle style;
};

struct DesktopAction
{
    /// Does what the user asked for.
    using Run = void (*)(const DesktopSelection&);
    /// The same, for an action that can leave the user on another template: it gives the template that the user ended
    /// on, to be selected afterwards.
    using RunToTemplate = CCustomStyle (*)(const DesktopSelection&);

    /// The number of its menu item in desktop.res, which is also the id of its button, if it has one.
    short command;
    bool (*applies)(const DesktopSelection&);
    /// What it throws is shown to the user.
    std::variant<Run, RunToTemplate> run;
};

std::span<const DesktopAction> DesktopActions();

/// Lets the user name the PDF file of a transaction, proposing one named after its kind and number; nothing when they
/// cancel.
std::optional<std::string> AskWherePdfGoes(HWND owner, TViewType view, const Util::TString& number);

/// Lets the user look through the company's preferences and change them.
void ShowPreferencesWindow(HWND parent);
