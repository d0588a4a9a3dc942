// What the drop-downs of a transaction form offer. The value of each item is its element's record number.
#pragma once

#include "host/company/custom_fields.h"
#include "host/company/form_types.h"
#include "host/company/list_element.h"
#include "host/windows/form_manager.h"

/// The company's lists that a drop-down on a form can offer.
enum class FormList {
    Customers,
    Vendors,
    Classes,
    /// The accounts that are neither a bank's nor a card's.
    Receivables,
    Banks,
    Terms,
    Reps,
    ShipMethods,
    Messages,
    PaymentMethods,
    TaxCodes,
    Items,
    Assemblies,
    Units,
    /// The sites and their bins.
    SitesAndBins,
    Sites,
    Bins
};

/// A blank item, then the list's elements by name. Of the inactive ones it holds only `chosen`.
ValueList ListChoices(FormList list, RecNum chosen = kNoRecord);
/// The same with all inactive ones, for a column whose cells must be able to name any.
ValueList AllListChoices(FormList list);
/// Passes what the user can choose of those: nothing inactive and, of the items, no group.
ChoiceFilter ChoosableFilter(FormList list);

/// The templates of a kind; of the inactive ones only `chosen`.
ValueList TemplateChoices(CustomFormType kind, RecNum chosen);

/// The texts that the names, or the items, have in the custom field at a position.
ValueList CustomFieldChoices(CustomFieldRow row, int position);

/// The sites and their bins.
EdListTag* GetSiteListPtr();

/// Passes the elements of a list that have no more than `level` parents.
ChoiceFilter SubLevelFilter(EdListTag* list, int level);
/// Passes all items but the taxes.
ChoiceFilter ExcludeSalesTaxItemsCustomFilter();
/// Passes the tax codes that charge a tax: a purchase that is free of tax has no code.
ChoiceFilter TaxCodeForPurchasesCustomFilter();

namespace Bind {

/// A drop-down over a list.
Binding List(ValueSource element, FormList list);
/// The edits of a date, of a form's number, of an address and of a memo.
Binding Date(ValueSource date);
Binding DocNumber(ValueSource number);
Binding WholeAddress(ValueSource address);
Binding Memo(ValueSource memo);

} // namespace Bind
