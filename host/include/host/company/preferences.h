#pragma once

#include "host/base/date.h"
#include "host/company/custom_style.h"
#include "host/company/notify.h"

#include <functional>
#include <optional>
#include <vector>

/// What a default template is the default for; the first ten are the form kinds.
enum class TemplateUse {
    Invoice,
    CreditMemo,
    CashSale,
    PurchaseOrder,
    Statement,
    Estimate,
    SalesOrder,
    BuildAssembly,
    PaymentReceipt,
    BillPayment,
    InvPackingSlip,
    SOPackingSlip,
    SOPickList,
    SOInvoice,
    SOsInvoice,
    Count
};

enum class InvoiceType : std::int32_t { Professional = 0, Service = 1, Product = 2 };
enum class StatementType : std::int32_t { Standard = 0, Custom = 3 };
enum class UoMFeature : std::int32_t { Off = 0, Single = 1, Multiple = 2 };
/// What happens to printed invoices that are due to go online.
enum class UploadBehavior : std::int32_t { Now = 0, Later = 1, Never = 2 };

/// Who the company is.
struct CompanyInfo
{
    Util::TString name;
    std::array<Util::TString, 4> address;
    Util::TString phone;
    Util::TString fax;
    Util::TString email;
    Util::TString webSite;
    Util::TString taxId;
    /// The bare name of a file in the pictures directory.
    Util::TString logo;
};

/// The company's preferences; each member's name is its key.
struct Preferences
{
    CompanyInfo company;

    bool salesTax = false;
    bool extendedTax = false;
    bool classes = false;
    bool multiCurrency = false;
    UoMFeature unitsOfMeasure = UoMFeature::Off;
    bool sites = false;
    bool bins = false;
    bool serialNumbers = false;
    bool lotNumbers = false;
    bool serialNumbersOnSales = true;
    bool serialNumbersOnBuilds = true;
    bool expirationDatesOnBuilds = false;
    bool barcodes = false;
    bool advancedInventory = false;
    bool enhancedPricing = false;
    bool enhancedReceiving = false;
    bool receiveWorkflow = false;
    bool pickWorkflow = false;
    bool buildsReduceAvailable = false;
    bool vendorColumn = false;

    bool salesOrders = true;
    bool linkedPurchaseOrders = false;
    bool prepayments = false;
    bool hideZeroOrderLines = false;
    bool progressBilling = true;
    bool hideZeroProgressLines = false;

    bool merchantService = false;
    bool paymentLinkOnInvoices = false;
    bool paymentLinkOnPrinted = false;
    bool paymentLinkOnEmailed = false;
    bool uploadWithoutAsking = false;
    UploadBehavior uploadBehavior = UploadBehavior::Now;

    InvoiceType invoiceType = InvoiceType::Product;
    StatementType statementType = StatementType::Custom;
    bool ageFromTransactionDate = false;
    DateType32 lastStatementDate;

    bool layoutShowGrid = true;
    bool layoutSnapToGrid = true;
    std::int16_t layoutGridSpacing = 1;

    bool nonprofitTemplatesAdded = false;
    bool professionalTemplatesAdded = false;
    bool retailTemplatesAdded = false;
    bool wholesaleTemplatesAdded = false;

    /// The elements of the template list that were chosen, by TemplateUse.
    std::array<RecNum, static_cast<std::size_t>(TemplateUse::Count)> templates{};
};

/// Changes the current company's preferences, stores them and then notifies; false, changing nothing, on failure.
bool ChangePreferences(const std::function<void(Preferences&)>& change);

/// The preferences at one moment. Its setters change the current company's, as ChangePreferences does.
class PrefsTag
{
public:
    /// A copy of the values; the setters below still change the current company's.
    explicit PrefsTag(Preferences values = {}) : m_Values(std::move(values)) {}

    /// All of them at once.
    const Preferences& Values() const { return m_Values; }

    /// The company's name, address, tax id and logo file.
    const Util::TString& GetCompanyName() const { return m_Values.company.name; }
    const std::array<Util::TString, 4>& GetCompanyAddress() const { return m_Values.company.address; }
    const Util::TString& GetEmpID() const { return m_Values.company.taxId; }
    const Util::TString& GetLogoFileName() const { return m_Values.company.logo; }

    /// Which features the company has turned on, each the preference of its name.
    bool GetSalesTaxEnabled() const { return m_Values.salesTax; }
    bool GetUseClasses() const { return m_Values.classes; }
    bool GetUseMultiCurrency() const { return m_Values.multiCurrency; }
    UoMFeature GetUoMFeature() const { return m_Values.unitsOfMeasure; }
    bool GetMultiSite() const { return m_Values.sites; }
    bool GetRSB() const { return m_Values.bins; }
    bool GetSerialNumberTracking() const { return m_Values.serialNumbers; }
    bool GetLotNumberTracking() const { return m_Values.lotNumbers; }
    bool GetSerialNumberSales() const { return m_Values.serialNumbersOnSales; }
    bool GetSerialNumberBuilds() const { return m_Values.serialNumbersOnBuilds; }
    bool GetExpirationDateBuilds() const { return m_Values.expirationDatesOnBuilds; }
    /// The company's word for one serial or lot number.
    Util::TString GetSerialOrLotNumberStr() const;
    bool IsBarcodeStyleEnabled() const { return m_Values.barcodes; }
    bool GetEnhancedPricing() const { return m_Values.enhancedPricing; }
    bool GetEnhancedInventoryReceiving() const { return m_Values.enhancedReceiving; }
    bool IsWarehouseReceiveWorkflowEnabled() const { return m_Values.receiveWorkflow; }
    bool IsPickWorkflowEnabled() const { return m_Values.pickWorkflow; }
    bool GetIncludeBuildsInQtyAvail() const { return m_Values.buildsReduceAvailable; }
    /// Whether forms of this view offer the vendor column.
    bool IsTxnVendorFieldEnableForTxnForms(TViewType view) const;

    /// Whether sales orders are on, and whether purchase orders can be made from them.
    bool GetSalesOrderEnableFlag() const { return m_Values.salesOrders; }
    bool IsSOPOLinkFeatureEnabled() const { return m_Values.linkedPurchaseOrders; }
    /// Whether prepayments are on; every part of that feature follows the one preference.
    bool GetPrePaymentEnabled(std::string_view /*part*/ = {}) const { return m_Values.prepayments; }
    bool GetDontPrintItemsWithZeroAmount() const { return m_Values.hideZeroOrderLines; }

    /// Where invoices carry the online payment link, and what becomes of printed invoices that are due to go online.
    bool GetIncludeOplLinkOnInvoices() const { return m_Values.paymentLinkOnInvoices; }
    bool GetIncludeOplLinkOnPrintedInvoices() const { return m_Values.paymentLinkOnPrinted; }
    bool GetIncludeOplLinkOnEmailedInvoices() const { return m_Values.paymentLinkOnEmailed; }
    bool GetVTBSUploadNeverAsk() const { return m_Values.uploadWithoutAsking; }
    UploadBehavior GetVTBSUploadBehaviorChoice() const { return m_Values.uploadBehavior; }

    /// The look of the company's invoices and statements, and whether statements age from the transaction date.
    InvoiceType GetInvType() const { return m_Values.invoiceType; }
    StatementType GetStmtType() const { return m_Values.statementType; }
    bool GetAgeFromTxDate() const { return m_Values.ageFromTransactionDate; }

    /// The layout designer's grid: shown, snapped to, and its spacing; the setters store it for the company.
    bool GetLayoutShowGrid() const { return m_Values.layoutShowGrid; }
    bool GetLayoutSnap2Grid() const { return m_Values.layoutSnapToGrid; }
    std::int16_t GetLayoutGridSpacing() const { return m_Values.layoutGridSpacing; }
    static bool SetLayoutShowGrid(bool show);
    static bool SetLayoutSnap2Grid(bool snap);
    static bool SetLayoutGridSpacing(std::int16_t spacing);

    /// The template chosen for a use; no element when none was.
    CCustomStyle GetStyle(TemplateUse use) const;
    /// Chooses the template for a use; an element that is not valid is ignored, and the attempt logged.
    static bool SetStyle(TemplateUse use, const CCustomStyle& style);

private:
    Preferences m_Values;
};

/// The current company's preferences, held in memory; never null.
const PrefsTag* PrefGetPrefHandle();

/// The company's contact details and the marks that change with its work.
class CDynamicPrefs
{
public:
    /// The company's e-mail, web, phone and fax.
    static const Util::TString& GetEmailAddress();
    static const Util::TString& GetWebSiteAddress();
    static const Util::TString& GetPhoneNumber();
    static const Util::TString& GetFaxNumber();
    /// The date of the last statements run; false when it could not be stored.
    static DateType32 GetLastStmtDate();
    static bool SetLastStmtDate(DateType32 date);
};

/// The preferences of estimates.
struct EJXAddonPrefTag
{
    bool progressBilling = false;
    bool dontPrintZeroAmountLines = false;
};

/// Reads the preferences of estimates from the current company.
EJXAddonPrefTag EJXReadPref();
/// Whether estimates can be invoiced in parts.
bool ProgressBillingEnabled();

namespace RCFCachedValues {

/// Whether each line shows its own tax code and forms carry a tax summary.
bool UsingExtendedTaxModel();

} // namespace RCFCachedValues

/// Sent after this user has changed the preferences.
struct CNotifyDataPrefsChanged
{
    const PrefsTag* before = nullptr;
    const PrefsTag* after = nullptr;
};

/// The keys of all preferences, such as "salesTax", "company.phone" and "invoiceTemplate".
std::vector<Util::TString> ListPreferenceKeys();

/// A preference as text: "on" or "off", a word, a number, a date or a template's name. Throws CompanyError for an
/// unknown key.
Util::TString GetPreference(std::string_view key);

/// Changes a preference from such a text, as ChangePreferences does. Throws CompanyError when it cannot.
void SetPreference(std::string_view key, std::string_view value);
