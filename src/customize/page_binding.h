// Ties the controls of a tab page to a template.
#pragma once

#include "core/fields/form_field_manager.h"
#include "core/style_types.h"
#include "host/windows/bindings.h"

#include <array>
#include <initializer_list>
#include <span>
#include <vector>

class CFormStyle;

/// What one control of a field's row edits. The Title of a long text is a long text itself.
enum class RowColumn { Screen, Print, Visible, Order, Title };

/// The usual rows, left to right.
namespace RowShape {
inline constexpr std::array kField{RowColumn::Screen, RowColumn::Print, RowColumn::Title};
inline constexpr std::array kColumn{RowColumn::Screen, RowColumn::Print, RowColumn::Order, RowColumn::Title};
/// Those of forms that are never on screen.
inline constexpr std::array kPrintedField{RowColumn::Print, RowColumn::Title};
inline constexpr std::array kPrintedColumn{RowColumn::Print, RowColumn::Order, RowColumn::Title};
} // namespace RowShape

using FieldList = std::vector<STYLE_FIELDS>;

/// The fields, followed by the first `count` custom fields of a family.
FieldList WithCustomFields(FieldList ids, CustomFieldFamily family, int count);

/// The bindings of a row for each of the fields. The row of a field that the template lacks is left unbound.
BindingList BindRows(const FormFieldManager& fields, std::span<const STYLE_FIELDS> ids,
                     std::span<const RowColumn> columns);

/// Gives a page the controls of one of this module's lists, and answers their manager; null when that is refused.
FormMgrTag* BindPage(SubFormTag* page, TabList list, BindingList bindings);

/// BindPage over BindRows: the whole of a page that lists fields.
FormMgrTag* BindFieldPage(SubFormTag* page, TabList list, const FormFieldManager& fields,
                          std::span<const STYLE_FIELDS> ids, std::span<const RowColumn> columns);

/// Runs the template's set-up steps over a page that has just been bound; false, running none, when it is null.
bool PreparePage(CFormStyle& style, FormMgrTag* page, std::initializer_list<Result (CFormStyle::*)(FormMgrTag*)> steps);

/// The procedure of the customization windows' tab controls.
long long StyleSubTabProc(SubTabTag* tabs, SubTabMsgType message, short tabId, long long value1, long long value2);

/// The procedure of every page.
long long StyleSubFormProc(FormMgrTag* page, FormEvent event, FormObjTag* object, short id, long long value1,
                           long long value2);
