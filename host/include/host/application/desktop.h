// The application's modeless windows. Each lives until the user closes it.
#pragma once

#include "host/base/handles.h"
#include "host/company/form_types.h"
#include "host/company/list_element.h"

/// Opens the window with the current company's transactions and templates; null when that fails.
FormWinTag* OpenMainWindow();

/// Whether transactions of this kind have a form on screen.
bool HasScreenForm(CustomFormType kind);

/// Opens the form of a stored transaction, or answers the one that is open; null when it has none or cannot be read.
FormWinTag* OpenTransactionForm(RecNum transaction);

constexpr int kMainWindow = 16400;

namespace MainControl {
constexpr short kKinds = 16401;
constexpr short kTransactions = 16402;
constexpr short kTemplates = 16403;
} // namespace MainControl

/// The items of the main window's menus. The button that does the same has the same id.
namespace DesktopCommand {
enum : short {
    kOpen = 16410,
    kPreview,
    kPrint,
    kSaveAsPdf,
    kPrintBatch,
    kPrintReceiveList,
    kStatements,

    kCustomize = 16420,
    kDesigner,
    kManage,
    kSetUp,
    kMakeDefault,
    kExport,
    kImport,
    kExportJson,
    kApplyDesign,
    kUpload,

    kNonprofitSet = 16440,
    kProfessionalSet,
    kRetailSet,
    kWholesaleSet,
    kEntryLevelSet,
    kWarehouseSet,

    kCompanyInfo = 16450,
    kPreferences
};
} // namespace DesktopCommand

/// The window that asks which design to apply.
constexpr int kImprintWindow = 16460;

namespace PreferencesWindow {
constexpr int kId = 16470;
constexpr short kTable = 16471;
constexpr short kValue = 16472;
} // namespace PreferencesWindow
