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
constexpr short kOpen = 16410;
constexpr short kPreview = 16411;
constexpr short kPrint = 16412;
constexpr short kSaveAsPdf = 16413;
constexpr short kPrintBatch = 16414;
constexpr short kPrintReceiveList = 16415;
constexpr short kStatements = 16416;
constexpr short kExit = 16417;

constexpr short kCustomize = 16420;
constexpr short kDesigner = 16421;
constexpr short kManage = 16422;
constexpr short kSetUp = 16423;
constexpr short kMakeDefault = 16424;
constexpr short kExport = 16425;
constexpr short kImport = 16426;
constexpr short kExportJson = 16427;
constexpr short kApplyDesign = 16428;
constexpr short kUpload = 16429;

constexpr short kNonprofitSet = 16440;
constexpr short kProfessionalSet = 16441;
constexpr short kRetailSet = 16442;
constexpr short kWholesaleSet = 16443;
constexpr short kEntryLevelSet = 16444;
constexpr short kWarehouseSet = 16445;

constexpr short kCompanyInfo = 16450;
constexpr short kPreferences = 16451;
} // namespace DesktopCommand

/// The window that asks which design to apply.
constexpr int kImprintWindow = 16460;

namespace PreferencesWindow {
constexpr int kId = 16470;
constexpr short kTable = 16471;
constexpr short kValue = 16472;
} // namespace PreferencesWindow
