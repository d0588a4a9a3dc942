// The ready-made templates. Each creator imports its template files from the host's start-up folder into the current
// company. A file that cannot be read is passed over. With `overwrite` a template replaces the one of its name;
// without, that one stays. With `makeDefaults` the set's templates become the company's defaults.
#pragma once

#include "core/style_registry.h"

#include <string_view>

namespace VTStyle {

/// The kinds of form that have shipping templates.
enum class FormType { Invoice = 0, SalesOrder = 1, PurchaseOrder = 2 };

/// Whether a preference is to name the template: it was imported (the write that follows may still have failed), or a
/// template of the name and kind is there.
enum class ShippingTemplatePrefSetResult { DoNotSet = 0, Set = 1 };

} // namespace VTStyle

/// The templates of every company: three invoices, a statement, the shipping forms and the two payment forms, and the
/// industry sets that the feature switches ask for. It chooses the defaults. The shipping forms are written over only
/// when `overwrite` is exactly 1.
void StyleCreateStandard(unsigned char overwrite);

/// The entry-level forms, in three looks. The first look becomes the default.
void CreateLumastepTemplates(bool overwrite);

/// The industry sets.
void CreateStandardNonprofitTemplates(bool overwrite, bool makeDefaults);
void CreateStandardProfessionalTemplates(bool overwrite, bool makeDefaults);
void CreateStandardRetailTemplates(bool overwrite, bool makeDefaults);
void CreateStandardWholesaleTemplates(bool overwrite, bool makeDefaults);

/// The invoice's packing slip, which becomes the one in use. It is imported again only when `overwrite` is exactly 1.
void CreateStandardPackingSlipTemplates(unsigned char overwrite);
/// The same for the sales order's packing slip and pick list; it also sees to a plain sales order.
void CreateStandardSOShippingTemplates(bool overwrite);
/// Imports one shipping template, unless there is a template of that name already. It is not predefined. An import
/// counts whether or not the template could then be written.
VTStyle::ShippingTemplatePrefSetResult CreateStandardShippingTemplates(std::string_view name, std::string_view fileName,
                                                                       VTStyle::FormType kind, bool overwrite);

/// Gives the receive list, after adding it when the company has none; when that fails the object has not been read.
StylePtr CreateStandardPORxvListTemplate(bool overwrite);

/// The payment receipt, while that feature is on, and the bill payment stub. No exception leaves them.
void CreatePaymentReceiptTemplate(bool overwrite, bool makeDefaults);
void CreateBillPaymentTemplate(bool overwrite, bool makeDefaults);

/// Sees to the build assembly's default template.
void CreateDefaultBuildStyle();
