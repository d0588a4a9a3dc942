// The controls that the order and build forms on screen move, show and hide, besides those of their fields.
#pragma once

#include "customize/screen_form.h"

namespace PurchaseOrderScreen {
using namespace ScreenControl;

/// Shown for a saved order.
constexpr short kSavedOrderNote = 657;
constexpr short kShipToName = 666;
constexpr short kSite = 715;

constexpr ControlMoves kMoves{.widened = {kGreyBar}, .down = {kTaxCodeLabel, kTaxCode, 900, 901, 902}};
} // namespace PurchaseOrderScreen

namespace SalesOrderScreen {

constexpr short kFrame = 30001;
constexpr short kName = 30003;
constexpr short kTitle = 30006;
constexpr short kBillToLabel = 30013;
constexpr short kBillTo = 30015;
constexpr short kClass = 30025;
constexpr short kTaxCodeLabel = 30026;
constexpr short kTaxCode = 30027;
constexpr short kMemoLabel = 30004;
constexpr short kMemo = 30005;
constexpr short kTemplate = 30060;

/// The bill-to block goes right; tax code, memo and the controls below them go down.
constexpr ControlMoves kMoves{.widened = {kTitle, ScreenControl::kGreyBar},
                              .grown = {kFrame},
                              .right = {70, kBillToLabel, kBillTo, 30014},
                              .down = {kTaxCodeLabel, kTaxCode, kMemoLabel, kMemo, 30080, 30077}};
} // namespace SalesOrderScreen

namespace BuildScreen {

constexpr short kFrame = 30001;
constexpr short kTemplateLabel = 30522;
constexpr short kTemplate = 30523;
constexpr short kTableHeading = 30519;
constexpr short kQuantityLabel = 30520;
constexpr short kQuantity = 30521;
constexpr short kMemoLabel = 30507;
constexpr short kMemo = 30508;
constexpr short kPrintLater = 30558;
constexpr short kBuildSubAssemblies = 30598;

/// The template and what is known of the stock go right, memo and check boxes down, and the quantity both ways.
constexpr ControlMoves kMoves{.grown = {kFrame},
                              .right = {70, kTemplateLabel, kTemplate, 30557, 30515, 30516, 30562, 30517, 30564, 30565,
                                        30563, 30567, 30566, 30518},
                              .down = {kMemoLabel, kMemo, kPrintLater, kBuildSubAssemblies, 30555},
                              .corner = {30556, kQuantityLabel, kQuantity, 30595}};
/// What is known of the stock at each site goes right too, where the company has sites.
constexpr ControlMoves kSiteMoves{
    .right = {30574, 30576, 30575, 30577, 30581, 30582, 30580, 30579, 30583, 30585, 30578, 30584, 30586}};
} // namespace BuildScreen
