// Keeps a template's custom boxes and columns in step with the company's definitions.
#include "core/form_style.h"

#include "core/style_errors.h"
#include "host/base/log.h"
#include "host/base/scope.h"
#include "host/base/settings.h"

namespace {

/// Identifiers were handed out in runs, as releases allowed more custom fields.
struct IdRun
{
    // Both ends belong to the run, and the identifiers between them must be consecutive, as IdAt
    // and PositionOf count from `first`.
    STYLE_FIELDS first;
    STYLE_FIELDS last;
    int firstPosition;
};

// Each run starts where the one before it ends: seven boxes fill positions 0 to 6, so the next run
// starts at 7.
constexpr IdRun kNameRuns[] = {
    {CUSTFLDBOX1, CUSTFLDBOX7, 0}, {CUSTFLDBOX8, CUSTFLDBOX12, 7}, {CUSTFLDBOX13, CUSTFLDBOX15, 12}};
constexpr IdRun kItemRuns[] = {{CUSTFLD1, CUSTFLD5, 0}, {CUSTFLD6, CUSTFLD15, 5}};

constexpr int kNameFieldCount = 12;

// Position 8 of kNameRuns lies past the seven of the first run and is offset 1 of the second. A
// position in no run, a negative one included, gives NIL.
STYLE_FIELDS IdAt(std::span<const IdRun> runs, int position)
{
    for (const IdRun& run : runs)
        if (const int offset = position - run.firstPosition; offset >= 0 && offset <= run.last - run.first)
            return static_cast<STYLE_FIELDS>(run.first + offset);
    return NIL;
}

// The inverse of IdAt. IsItemCustomField and IsNameCustomField rely on kNoCustomField being
// negative.
int PositionOf(std::span<const IdRun> runs, STYLE_FIELDS id)
{
    for (const IdRun& run : runs)
        if (id >= run.first && id <= run.last)
            return run.firstPosition + (id - run.first);
    return kNoCustomField;
}

/// What a template says about one custom field; by default, that it is not used.
struct Settings
{
    bool onScreen = false;
    bool printed = false;
    Util::TString title{};
    short order = 0;
    BalType width{};
};

Settings SettingsOf(const FormField& field)
{
    Settings settings{field.GetIsOnScreen(), field.GetIsPrinted(), field.GetScreenTitle()};
    // Only a column has an order and a width; for a box these keep their defaults.
    if (const auto* column = dynamic_cast<const FormColumnField*>(&field)) {
        settings.order = column->GetOrder();
        settings.width = column->GetWidth();
    }
    return settings;
}

// With default Settings this switches the field off, empties its title and, for a column, resets
// order and width.
void Apply(const Settings& settings, FormField& field)
{
    field.SetIsOnScreen(settings.onScreen);
    field.SetIsPrinted(settings.printed);
    field.SetScreenTitle(settings.title);
    if (auto* column = dynamic_cast<FormColumnField*>(&field)) {
        column->SetOrder(settings.order);
        column->SetWidth(settings.width);
    }
}

/// A position whose definition has changed.
struct Move
{
    int to;
    /// Negative for a definition that is new, and for a position that is now free.
    int from;
};

// Compares the definitions of before and now by dictionary index. If {7, 9, 4} has become {9, 4},
// position 0 takes over from 1, position 1 from 2, and position 2 is freed. A definition that
// stayed in its place gives no move.
std::vector<Move> FindMoves(CustomFieldRow row, const CustomFieldPositions& previous, int count)
{
    const auto begin = previous.begin();
    // The old list ends at its first negative entry. The search below stops there, so that an
    // undefined position cannot match an unused entry.
    const auto end = std::find_if(begin, begin + count, [](std::int16_t dictIndex) { return dictIndex < 0; });

    std::vector<Move> moves;
    for (int position = 0; position < count; ++position) {
        const std::int16_t dictIndex = CCustomFieldDefs::GetDictIndex(row, position);
        const auto found = std::find(begin, end, dictIndex);
        const int from = found != end ? static_cast<int>(found - begin) : kNoCustomField;
        const bool isOrWasDefined = dictIndex >= 0 || position < end - begin;
        if (isOrWasDefined && from != position)
            moves.push_back({position, from});
    }
    return moves;
}

} // namespace

STYLE_FIELDS CFormStyle::GetItemCustomFieldID(int position)
{
    return IdAt(kItemRuns, position);
}

STYLE_FIELDS CFormStyle::GetNameCustomFieldID(int position)
{
    return IdAt(kNameRuns, position);
}

int CFormStyle::GetItemCustomFieldOffset(STYLE_FIELDS id)
{
    return PositionOf(kItemRuns, id);
}

int CFormStyle::GetNameCustomFieldOffset(STYLE_FIELDS id)
{
    return PositionOf(kNameRuns, id);
}

bool CFormStyle::IsItemCustomField(STYLE_FIELDS id)
{
    return GetItemCustomFieldOffset(id) >= 0;
}

bool CFormStyle::IsNameCustomField(STYLE_FIELDS id)
{
    return GetNameCustomFieldOffset(id) >= 0;
}

// A limit of 0 switches off the custom fields of that list. The answer is then null, as it is for
// a list that is neither of the two.
CustomFieldFamily CFormStyle::GetCustomFieldFamily(const EdListTag* list) const
{
    if (m_NameCustomFieldLimit > 0 && list == GetNameListPtr())
        return GetNameCustomFieldID;
    if (m_ItemCustomFieldLimit > 0 && list == GetItemListPtr())
        return GetItemCustomFieldID;
    return nullptr;
}

// Reads the template first, then turns the dictionary index into a position and that into an
// identifier. `read` lets the caller tell an unreadable template from a field that was not found.
STYLE_FIELDS CFormStyle::m_FindCustomField(EdListTag* list, int dictIndex, CustomFieldRow dictKind,
                                           std::string_view styleName, bool* read)
{
    const bool wasRead = ReadStoredTemplate(styleName);
    if (read)
        *read = wasRead;
    const CustomFieldFamily family = GetCustomFieldFamily(list);
    if (!family)
        return NIL;
    // Only an item index is shifted, and dictKind counts only for the name list.
    return family(list == GetItemListPtr() ? CCustomFieldDefs::CustomDictIndexInUse(dictIndex + kItemDictionaryOffset)
                                           : CCustomFieldDefs::CustomDictIndexInUse(dictIndex, dictKind));
}

// The offset is already the position, so the dictionary is not asked.
STYLE_FIELDS CFormStyle::m_FindCustomFieldDirect(EdListTag* list, int offset, std::string_view styleName, bool reread)
{
    if (!Util::Ops::Verify(offset >= 0, "offset >= 0"))
        return NIL;
    if (reread)
        ReadStoredTemplate(styleName);
    const CustomFieldFamily family = GetCustomFieldFamily(list);
    return family ? family(offset) : NIL;
}

bool CFormStyle::m_CustomFieldInUse(EdListTag* list, int dictIndex, CustomFieldRow dictKind)
{
    return m_FieldInUse(m_FindCustomField(list, dictIndex, dictKind, {}));
}

bool CFormStyle::m_CustomFieldChangeLabel(EdListTag* list, int dictIndex, CustomFieldRow dictKind,
                                          std::string_view styleName, std::string_view newLabel)
{
    // A template that could not be read is not written over with what it holds.
    bool read = false;
    FormField* field = m_FieldMgr.GetFieldByID(m_FindCustomField(list, dictIndex, dictKind, styleName, &read));
    // The lock comes last, so that it is asked for only when there is a new label to write.
    if (!read || !field || Util::CompareStrings(field->GetScreenTitle(), newLabel) == 0 || !m_LockStyle(nullptr))
        return false;
    field->SetScreenTitle(Util::TString(newLabel));
    return m_Write(styleName);
}

bool CFormStyle::IsPrevInUseTableEmpty(const CustomFieldTable& table, CustomFieldRow row) const
{
    // None is no row of the table and has to be ruled out before at() is reached.
    return row == CustomFieldRow::None ||
           std::ranges::all_of(table.at(static_cast<std::size_t>(row)), [](std::int16_t entry) { return entry < 0; });
}

void CFormStyle::FixCustomFieldsOnForm(EdListTag* list, const CustomFieldTable& prevInUse, std::string_view styleName,
                                       CustomFieldRow row)
{
    const CustomFieldFamily family = GetCustomFieldFamily(list);
    if (family && !IsPrevInUseTableEmpty(prevInUse, row))
        CarryCustomFields(row, prevInUse.at(static_cast<std::size_t>(row)), std::span(&family, 1),
                          row == CustomFieldRow::Item ? kCustomFieldPositions : kNameFieldCount, styleName);
}

// Moves the settings of custom fields to the positions that their definitions have now, in each of
// the families, and writes the template once at the end.
void CFormStyle::CarryCustomFields(CustomFieldRow row, const CustomFieldPositions& previous,
                                   std::span<const CustomFieldFamily> families, int count, std::string_view styleName)
{
    const std::vector<Move> moves = FindMoves(row, previous, count);
    if (moves.empty())
        return;

    // The clean-up goes by the new positions, so it has to wait until the settings have followed their definitions.
    const ScopedValue keep(m_KeepStoredCustomFields, true);
    // Declared after `keep`, so it runs while that value is still set, also on the early returns
    // below.
    const ScopeExit cleanUp([this] { CustomFieldCleanUp(); });
    if (!ReadStoredTemplate(styleName))
        return;

    // Everything is copied before anything is applied, because a target can be the source of
    // another move: if positions 0 and 1 swap, applying at once would leave both with the same
    // settings.
    std::vector<std::pair<FormField*, Settings>> changes;
    for (const CustomFieldFamily family : families) {
        for (const Move& move : moves) {
            FormField* target = m_FieldMgr.GetFieldByID(family(move.to));
            const FormField* source = m_FieldMgr.GetFieldByID(family(move.from));
            if (target)
                changes.emplace_back(target, source ? SettingsOf(*source) : Settings{});
        }
    }
    if (changes.empty() || !m_LockStyle(nullptr))
        return;

    const FormColumnField* removed = nullptr;
    bool tableChanged = false;
    for (const auto& [field, settings] : changes) {
        // Asked before Apply, which overwrites the printed state.
        if (const auto* column = dynamic_cast<FormColumnField*>(field); column && column->GetIsPrinted()) {
            tableChanged = true;
            if (!settings.printed)
                removed = column;
        }
        Apply(settings, *field);
    }
    // Waits until the columns have their new orders and widths, from which the printed positions
    // are worked out.
    if (tableChanged && GetHasBeenToLayoutEditor())
        FixupColumnPositions(m_hStyleFields, removed);
    if (!m_Write(styleName))
        ReportStyleError(StyleError::NotSaved);
}

void CFormStyle::CustomFieldCleanUp()
{
    const CustomFieldRow nameRow =
        m_View == CustomFormType::PurchaseOrder ? CustomFieldRow::Vendor : CustomFieldRow::Customer;
    // Both removals run in full: a lost box does not keep the columns from being cleaned up.
    const bool lostBox =
        m_NameCustomFieldLimit > 0 && RemoveUndefinedCustomFields(nameRow, GetNameCustomFieldID, kNameFieldCount);
    const bool lostColumn =
        m_ItemCustomFieldLimit > 0 &&
        RemoveUndefinedCustomFields(CustomFieldRow::Item, GetItemCustomFieldID, kCustomFieldPositions);
    if ((lostBox || lostColumn) && !IsServerMode())
        Log(LogLevel::Warning, "The template you have chosen contained custom fields that are not available in your "
                               "company file. These fields have been removed.");
}

// Switches off the fields at positions without a definition, and answers whether one of them was
// in use.
bool CFormStyle::RemoveUndefinedCustomFields(CustomFieldRow row, CustomFieldFamily family, int count)
{
    bool anyInUse = false;
    for (int position = 0; position < count; ++position) {
        if (CCustomFieldDefs::GetDictIndex(row, position) >= 0)
            continue;
        const STYLE_FIELDS id = family(position);
        // This and the use below have to be read before SetFieldUse switches the field off.
        const bool wasPrinted = IsFieldPrinted(id);
        anyInUse = anyInUse || m_FieldInUse(id);
        SetFieldUse(id, false, false);

        if (FormColumnField* column = m_FieldMgr.GetColumnFieldByID(id)) {
            column->SetOrder(0);
            // Closes the gap at once, since each call takes back the room of a single column.
            if (wasPrinted && GetHasBeenToLayoutEditor())
                FixupColumnPositions(column);
        }
    }
    return anyInUse;
}
