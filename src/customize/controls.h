#pragma once

#include "core/fields/field_traits.h"

// The ids of the customization windows, their pages and their controls, as resources/customize has them. The controls
// of a field's own row are known to the field.

/// A run of consecutive control ids.
struct ControlRange
{
    short first;
    short last;

    /// Whether the id lies in the range.
    constexpr bool Contains(int id) const { return id >= first && id <= last; }
};

/// The item lists of the windows.
namespace CustomizeWindow {
constexpr short kSetup = 12300;
constexpr short kBasic = 12305;
constexpr short kAdditional = 12306;
} // namespace CustomizeWindow

/// The item lists of the pages that no form kind replaces.
namespace PageList {
constexpr short kSetupHeader = 12340;
constexpr short kFormat = 12700;
constexpr short kPrinter = 12725;
constexpr short kCompany = 12750;
constexpr short kVisibleFields = 12768;
constexpr short kAdditionalFooter = 28622;
constexpr short kAdditionalPrint = 28624;
} // namespace PageList

/// The tabs besides those that fields name as theirs.
namespace FieldTab {
constexpr int kCompany = 106;
constexpr int kPrinter = 107;
constexpr int kVisibleFields = 108;
constexpr int kAdvancedBody = 110;
constexpr int kAdvancedFooter = 111;
constexpr int kAdvancedPrint = 112;
} // namespace FieldTab

/// The controls of the three windows themselves.
namespace WindowControl {
constexpr short kSetupTabs = 12301;
constexpr short kName = 12302;
constexpr short kInactive = 12303;
constexpr short kAdditionalTabs = 12307;
constexpr short kPrintPreview = 28425;
constexpr short kManageTemplates = 28426;
constexpr short kAdditionalCustomization = 28427;
constexpr short kPreview = 28428;
constexpr short kUpdateInformation = 28429;
constexpr short kLayoutDesigner = 28430;
constexpr short kBasicCustomization = 28442;
} // namespace WindowControl

/// Fonts, stamps and trailing zeros: on the Format and Print pages and in the basic window.
namespace FormatControl {
constexpr short kFontChoice = 12701;
constexpr short kFontExample = 12702;
constexpr short kChangeFont = 12703;
constexpr short kPageNumbers = 12704;
constexpr short kStatusStamp = 12705;
constexpr short kStatusStampGroup = 12706;
constexpr short kStatusStampNote = 12707;
constexpr short kZerosGroup = 12708;
constexpr short kPrintZeros = 12709;
constexpr short kDecimalPlaces = 12710;
constexpr short kZerosNote = 12711;
constexpr short kMinimumPlacesLabel = 12712;
constexpr short kFixedZerosExample = 12713;
constexpr short kFixedZerosGroup = 12715;
constexpr short kFixedPlacesLabel = 12716;
constexpr short kFixedZerosNote = 12717;
constexpr short kTaxableMark = 12723;
/// A line of the print options, below the taxable mark; it moves up with the rest when the mark does not apply.
constexpr short kPrintOptionsLine = 15805;
constexpr short kTotalOnLastPage = 12724;
constexpr short kPastDueStamp = 32386;
constexpr short kPastDueStampNote = 32387;
constexpr ControlRange kStatusStampControls{kStatusStamp, kStatusStampNote};
constexpr ControlRange kPastDueStampControls{kPastDueStamp, kPastDueStampNote};
} // namespace FormatControl

/// The printer settings: on the Printer and Print pages.
namespace PrinterControl {
constexpr short kUsePrinterSetup = 12726;
constexpr short kUseSpecified = 12727;
/// All that "use specified" governs, and among it the paper types and the custom size.
constexpr ControlRange kSettings{12728, 12743};
constexpr ControlRange kPaperTypes{12729, 12731};
constexpr ControlRange kCustomSize{12735, 12738};
constexpr short kDrawLines = 12732;
constexpr short kPaperSize = 12734;
constexpr short kHeight = 12736;
constexpr short kWidth = 12738;
constexpr short kPortrait = 12740;
constexpr short kLandscape = 12741;
constexpr short kCopies = 12743;
} // namespace PrinterControl

/// Company information, logo and colours: on the Company page and in the basic window.
namespace CompanyControl {
constexpr short kEmail = 12751;
constexpr short kPhone = 12752;
constexpr short kFax = 12753;
constexpr short kWebSite = 12754;
constexpr short kUseLogo = 12755;
constexpr short kSelectLogo = 12756;
constexpr short kName = 12757;
constexpr short kAddress = 12758;
constexpr short kLogoPicture = 12759;
constexpr short kLogoFileName = 12760;
constexpr short kLogoFileSize = 12761;
constexpr short kLogoNote = 12762;
constexpr short kColorScheme = 12770;
constexpr short kCompanyId = 12772;
constexpr short kApplyColorScheme = 12773;
constexpr ControlRange kContacts{kEmail, kWebSite};
constexpr ControlRange kLogoTexts{kLogoFileName, kLogoNote};
} // namespace CompanyControl

/// Rows and headings of the field pages that are addressed whether or not the template has their field.
namespace PageRow {
constexpr ControlRange kShipTo{12357, 12360};
constexpr ControlRange kShipDate{12421, 12424};
constexpr ControlRange kSalesOrderNumber{12469, 12472};
constexpr ControlRange kBalanceDue{12680, 12683};
constexpr ControlRange kSubtotal{12684, 12687};
constexpr ControlRange kSalesTax{12688, 12691};
constexpr ControlRange kPayments{12692, 12695};
constexpr ControlRange kPaymentLink{12696, 12699};
constexpr ControlRange kEstimateHeadings{15778, 15782};
constexpr ControlRange kSalesOrderHeadings{15783, 15787};
constexpr ControlRange kCustomerBalance{15801, 15804};
constexpr ControlRange kJobBalance{15805, 15808};
constexpr ControlRange kTaxSummary{15833, 15836};
} // namespace PageRow

/// Single controls of such rows.
namespace RowControl {
constexpr short kLongTextScreen = 12678;
constexpr short kSalesTaxLabel = 12688;
constexpr short kPaymentLinkScreen = 12697;
constexpr short kCostPrint = 15859;
constexpr short kSerialNumberLabel = 19046;
} // namespace RowControl
