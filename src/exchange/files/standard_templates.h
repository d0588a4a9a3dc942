// The standard template files, and how each one is brought into a company.
#pragma once

#include "host/company/form_types.h"

#include <string_view>

/// An entry of one of the host's lists of template names.
struct TemplateName
{
    // Number of the host's list that holds the name. The entries below use two lists, kNames and
    // kLumastepNames.
    int list = 0;
    // Place of the name within that list. The entries below start at 1, so the default 0 is not
    // the place of any of them.
    int index = 0;

    /// The name, in the host's list.
    std::string_view Text() const;
};

/// What an import does besides taking the company's letterhead and writing the template.
namespace ImportStep {

// Each step is a bit of its own, so that a template can combine steps with |. The steps here fill
// 1 to 32, which leaves 64 as the next free value.
constexpr unsigned kPredefined = 1;
/// Holds the template and the list from before the import until after the write.
constexpr unsigned kLock = 2;
// A separate bit from kLock, not an addition to it: of the sets below only kPayment has it, and
// that set leaves kLock out.
constexpr unsigned kLockWrite = 4;
/// Shows the tax codes when the company has sales tax.
constexpr unsigned kTax = 8;
// Taken by kCompany, kIndustry, kShipping and kPayment. The professional and both Lumastep sets
// leave it out.
constexpr unsigned kRemoveFonts = 16;
/// The application acts by itself.
constexpr unsigned kInternal = 32;

} // namespace ImportStep

/// One standard template: its kind, its file, its name, and the import steps that it takes.
struct StandardTemplate
{
    // Does not identify a template, as many entries share a kind.
    CustomFormType kind;
    // A view that owns nothing, so it must point at text that outlives the entry, as the literals
    // below do. It is no unique key either: kProductInvoice and kInventoryInvoice both use
    // NORVPROD.DES and differ only in their names, 1 and 34.
    std::string_view file;
    // Only the two numbers are kept, which lets the entries be constexpr; the text is looked up
    // when Text() is called.
    TemplateName name;
    // ImportStep bits joined with |, so a single step has to be tested with & and not by comparing
    // the whole value.
    unsigned steps;
};

namespace StandardTemplates {

using enum VtEnumerations::CustomFormType;
using namespace ImportStep;

// Each list has its own numbering, so an index means nothing without its list: 1 here goes with
// NORVPROD.DES, while 1 in kLumastepNames goes with LS Product Invoice Modern.des.
constexpr int kNames = 14150;
constexpr int kLumastepNames = 14125;

// 1 + 32 + 8 + 16 = 57. It has neither of the lock steps.
constexpr unsigned kCompany = kPredefined | kInternal | kTax | kRemoveFonts;
// 1 + 2 + 8 + 16 = 27. It differs from kCompany in having kLock where that has kInternal.
constexpr unsigned kIndustry = kPredefined | kLock | kTax | kRemoveFonts;
// 1 + 2 + 8 = 11, which is kIndustry without kRemoveFonts.
constexpr unsigned kProfessional = kPredefined | kLock | kTax;
// 2 + 16 = 18. The only set without kPredefined; it has no tax step either.
constexpr unsigned kShipping = kLock | kRemoveFonts;
// 1 + 4 + 16 = 21.
constexpr unsigned kPayment = kPredefined | kLockWrite | kRemoveFonts;
// 1 + 32 = 33, for the invoices of kLumastepSet; its other kinds take kLumastep, which has kLock
// in place of kInternal.
constexpr unsigned kLumastepInvoice = kPredefined | kInternal;
constexpr unsigned kLumastep = kPredefined | kLock;

// clang-format off
constexpr StandardTemplate
    kProductInvoice      {Invoice,        "NORVPROD.DES",                      {kNames, 1},  kCompany},
    kProfessionalInvoice {Invoice,        "NORVPROF.DES",                      {kNames, 2},  kCompany},
    kServiceInvoice      {Invoice,        "NORVSERV.DES",                      {kNames, 3},  kCompany},
    kStatement           {Statement,      "NORVSTMT.DES",                      {kNames, 5},  kCompany},
    kInventoryInvoice    {Invoice,        "NORVPROD.DES",                      {kNames, 34}, kCompany},

    kPledge              {Invoice,        "PLEDGE.DES",                        {kNames, 7},  kIndustry},
    kDonation            {CashSale,       "DONATION.DES",                      {kNames, 8},  kIndustry},

    kProposal            {Estimate,       "ProSvcs Proposal.DES",              {kNames, 20}, kProfessional},
    kFixedFeeInvoice     {Invoice,        "ProSvcs Fixed Fee Invoice.DES",     {kNames, 16}, kProfessional},
    kTimeExpenseInvoice  {Invoice,        "ProSvcs Time Expense Invoice.DES",  {kNames, 17}, kProfessional},
    kAttorneysInvoice    {Invoice,        "ProSvcs Attorney's Invoice.DES",    {kNames, 18}, kProfessional},
    kProposalInvoice     {Invoice,        "ProSvcs Invoice from Proposal.DES", {kNames, 19}, kProfessional},

    kDailySalesSummary   {CashSale,       "Daily Sales Summary.DES",           {kNames, 21}, kIndustry},
    kRetailEstimate      {Estimate,       "Retail Estimate.DES",               {kNames, 23}, kIndustry},
    kReturnReceipt       {CreditMemo,     "Return Receipt.DES",                {kNames, 25}, kIndustry},
    kWorkOrder           {SalesOrder,     "Work Order.DES",                    {kNames, 26}, kIndustry},

    kQuote               {Estimate,       "WholesaleQuote.DES",                {kNames, 14}, kIndustry},
    kWholesaleWorkOrder  {SalesOrder,     "WholesaleWorkOrder.DES",            {kNames, 15}, kIndustry},
    kOrderWithRep        {SalesOrder,     "WholesaleSalesOrderWithRep.DES",    {kNames, 13}, kIndustry},

    kPackingSlip         {Invoice,        "PackingSlip.DES",                   {kNames, 27}, kShipping},
    kOrderPackingSlip    {SalesOrder,     "NorvaneSOPackingSlip.DES",          {kNames, 29}, kShipping},
    kPickList            {SalesOrder,     "NorvaneSOPickList.DES",             {kNames, 30}, kShipping},
    kReceiveList         {PurchaseOrder,  "NorvanePOReceiveList.DES",          {kNames, 35}, kShipping},

    kPaymentReceipt      {PaymentReceipt, "NorvaneStandardPaymentReceipt.DES", {kNames, 37}, kPayment},
    kBillPayment         {BillPayment,    "NorvaneStandardBillPayment.DES",    {kNames, 38}, kPayment};

// An array, so that the set can be walked as a whole, unlike the single constants above. The name
// index is written out for each entry because it does not follow the position: the sales receipts,
// 16 to 18, stand before the credit memos, 13 to 15.
constexpr StandardTemplate kLumastepSet[] = {
    {Invoice,    "LS Product Invoice Modern.des",       {kLumastepNames, 1},  kLumastepInvoice},
    {Invoice,    "LS Product Invoice Rounded.des",      {kLumastepNames, 2},  kLumastepInvoice},
    {Invoice,    "LS Product Invoice Compact.des",      {kLumastepNames, 3},  kLumastepInvoice},
    {Invoice,    "LS Professional Invoice Modern.des",  {kLumastepNames, 4},  kLumastepInvoice},
    {Invoice,    "LS Professional Invoice Rounded.des", {kLumastepNames, 5},  kLumastepInvoice},
    {Invoice,    "LS Professional Invoice Compact.des", {kLumastepNames, 6},  kLumastepInvoice},
    {Invoice,    "LS Service Invoice Modern.des",       {kLumastepNames, 7},  kLumastepInvoice},
    {Invoice,    "LS Service Invoice Rounded.des",      {kLumastepNames, 8},  kLumastepInvoice},
    {Invoice,    "LS Service Invoice Compact.des",      {kLumastepNames, 9},  kLumastepInvoice},
    {Estimate,   "LS Estimate Modern.des",              {kLumastepNames, 10}, kLumastep},
    {Estimate,   "LS Estimate Rounded.des",             {kLumastepNames, 11}, kLumastep},
    {Estimate,   "LS Estimate Compact.des",             {kLumastepNames, 12}, kLumastep},
    {CashSale,   "LS Sales Receipt Modern.des",         {kLumastepNames, 16}, kLumastep},
    {CashSale,   "LS Sales Receipt Rounded.des",        {kLumastepNames, 17}, kLumastep},
    {CashSale,   "LS Sales Receipt Compact.des",        {kLumastepNames, 18}, kLumastep},
    {CreditMemo, "LS Credit Memo Modern.des",           {kLumastepNames, 13}, kLumastep},
    {CreditMemo, "LS Credit Memo Rounded.des",          {kLumastepNames, 14}, kLumastep},
    {CreditMemo, "LS Credit Memo Compact.des",          {kLumastepNames, 15}, kLumastep},
    {Statement,  "LS Statement.des",                    {kLumastepNames, 19}, kLumastep},
};
// clang-format on

} // namespace StandardTemplates
