/*
 * Keeps a form field's printed labels and data as two lists of entries, each entry with its own
 * attributes and font reference. Most operations are written once for either side and pick the
 * label or data method by an EntrySide. Fonts belong to a counted table reached through the field
 * manager, so code that stores, replaces or drops a counted reference has to take or release it.
 * Printing follows from the entries: switching it on creates them and switching it off removes
 * them. Tags computed from the field id, side and entry index link the entries to the records of a
 * custom form.
 */
#include "core/fields/form_field.h"

#include "core/fields/form_field_manager.h"
#include "core/font_manager.h"
#include "host/base/log.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The pointer leads into the form itself, so a write through it changes the form; null means that
// no record has the tag.
CF_FIELD* FindRecordOfTag(CUSTOM_FORM& form, PrintTag tag)
{
    const auto record = std::ranges::find(form.fields, tag, &CF_FIELD::tag);
    return record != form.fields.end() ? &*record : nullptr;
}

// Each entry index has a block of tags, with one label tag and one data tag for each field id.
constexpr int kTagsPerEntryIndex = 2 * STYLE_NUMFIELDS;

template <class T>
void Apply(const std::optional<T>& trait, T& member)
{
    member = trait.value_or(member);
}

void Apply(const CompanyTrait<bool>& trait, bool& member)
{
    // A function takes precedence over a constant and is asked anew each time traits are applied.
    member = trait.compute ? trait.compute() : trait.constant.value_or(member);
}
} // namespace

// Runs once for each row of traits, from the base class towards the derived one, so a later row
// replaces only what it gives and keeps the rest.
void FormField::Describe(const FieldTraits& traits)
{
    Apply(traits.id, m_ID);
    Apply(traits.type, m_DataType);
    if (traits.title.compute)
        m_DefaultTitle = traits.title.compute();
    else if (traits.title.constant)
        m_DefaultTitle = LoadFieldTitle(*traits.title.constant);
    Apply(traits.screen.first, m_ScreenFieldID);
    Apply(traits.screen.count, m_ScreenFieldCount);
    Apply(traits.tab, m_SetupTabID);
    Apply(traits.setupRow.label, m_SetupLabelID);
    Apply(traits.setupRow.screen, m_SetupScreenID);
    Apply(traits.setupRow.print, m_SetupPrintID);
    Apply(traits.setupRow.title, m_SetupTitleID);
    Apply(traits.shown, m_DefaultOnScreen);
    Apply(traits.printed, m_DefaultPrinted);
    Apply(traits.addable, m_CanBeAddedByUser);
    Apply(traits.usesLabel, m_Labels.used);
    Apply(traits.usesData, m_Data.used);
    Apply(traits.ownLabelFont, m_Labels.ownFont);
    Apply(traits.ownDataFont, m_Data.ownFont);
    if (traits.old)
        m_OldField = traits.old;
}

FormField& FormField::operator=(const FormField& other)
{
    // Assigning a field to itself would empty its entries before they could be copied.
    if (this != &other)
        AssignFrom(other);
    return *this;
}

void FormField::AssignFrom(const FormField& other)
{
    for (const EntrySide side : kEntrySides) {
        // Releases the fonts of the old entries while their references are still there; the copied
        // entries are then counted in this field's own font manager.
        RemoveEntries(side);
        SideOf(side).entries = other.SideOf(side).entries;
        for (const Entry& entry : SideOf(side).entries)
            TakeFont(entry.attributes);
    }
    SetStateBits(other.GetStateBits());
    m_ScreenTitle = other.m_ScreenTitle;
}

void FormField::ResetDefaults(bool)
{
    // The entries go first because SetIsPrinted leaves existing ones alone. A label it creates
    // starts with the old screen title, which SetScreenTitle then replaces in both places.
    RemoveAllFields();
    SetIsPrinted(m_DefaultPrinted);
    SetIsOnScreen(m_DefaultOnScreen);
    SetScreenTitle(GetDefaultTitle());
    SetLockedState(false);
    m_HideOnPrint = false;
}

Result FormField::SetIsOnScreen(bool onScreen, CBFunctor0)
{
    m_OnScreen = onScreen;
    return kOk;
}

Result FormField::SetIsVisible(bool visible, CBFunctor0)
{
    m_Visible = visible;
    return kOk;
}

Result FormField::SetIsPrinted(bool printed, CBFunctor0)
{
    // Switching printing off discards the entries with their attributes, so switching it on again
    // starts from default attributes. A field that already has entries is left as it is, lock
    // included.
    if (!printed) {
        RemoveAllFields();
    } else if (!HasEntries()) {
        if (UsesLabel())
            m_Labels.entries.push_back({m_ScreenTitle, {}});
        if (UsesData())
            m_Data.entries.emplace_back();
        SetLockedState(false);
    }
    return kOk;
}

Result FormField::SetScreenTitle(const Util::TString& title, CBFunctor0)
{
    return SetTitle(title, 0);
}

const Util::TString& FormField::GetTitle(int index) const
{
    // The first title is known even when the field has no label entries, as when it is not
    // printed.
    if (index == 0)
        return m_ScreenTitle;
    const Entry* pLabelField = FindEntry(EntrySide::Label, index);
    return Util::Ops::Verify(pLabelField != nullptr, "pLabelField != NULL") ? pLabelField->title : m_ScreenTitle;
}

Result FormField::SetTitle(const Util::TString& title, int index)
{
    // The screen title and the first label's title are kept equal. Index 0 therefore succeeds
    // without an entry, while any other index without one changes nothing and returns
    // kInvalidArgument.
    Entry* entry = FindEntry(EntrySide::Label, index);
    if (entry)
        entry->title = title;
    if (index == 0)
        m_ScreenTitle = title;
    return entry || index == 0 ? kOk : kInvalidArgument;
}

const FormField::Entry* FormField::FindEntry(EntrySide side, int index) const
{
    const std::vector<Entry>& entries = SideOf(side).entries;
    // The signed size lets a negative index be compared correctly. The pointer leads into a
    // vector, so do not keep it across adding or removing entries.
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

FormField::Entry* FormField::FindEntry(EntrySide side, int index)
{
    return const_cast<Entry*>(std::as_const(*this).FindEntry(side, index));
}

int FormField::AddEntry(EntrySide side, Entry entry)
{
    const int index = GetNumberOfEntries(side);
    // Checked before the font is taken, so that a refused entry leaves no count behind.
    if (index >= kMaxEntries)
        return -1;
    TakeFont(entry.attributes);
    SideOf(side).entries.push_back(std::move(entry));
    return index;
}

int FormField::AddLabelField(const CPrintResInfo& attributes, const Util::TString& title)
{
    // Only the first label decides the screen title, and the list must be tested before the new
    // entry makes it non-empty.
    if (m_Labels.entries.empty())
        m_ScreenTitle = title;
    return AddEntry(EntrySide::Label, {title, attributes});
}

int FormField::AddDataField(const CPrintResInfo& attributes)
{
    return AddEntry(EntrySide::Data, {{}, attributes});
}

bool FormField::RemoveEntry(EntrySide side, int index)
{
    const Entry* pField = FindEntry(side, index);
    if (!Util::Ops::Verify(pField != nullptr, "pField != NULL"))
        return false;
    // The font is released before the erase, which ends the use of pField. Later entries move
    // down: after removing index 1 of three, the old index 2 is index 1.
    ReleaseFont(pField->attributes);
    std::vector<Entry>& entries = SideOf(side).entries;
    entries.erase(entries.begin() + index);
    return true;
}

void FormField::RemoveLabelField(int index)
{
    // The next label has moved to the front and gives the screen title. When no label is left, the
    // title stays and is used again if printing is switched on.
    if (RemoveEntry(EntrySide::Label, index) && index == 0 && !m_Labels.entries.empty())
        m_ScreenTitle = m_Labels.entries.front().title;
}

void FormField::RemoveDataField(int index)
{
    RemoveEntry(EntrySide::Data, index);
}

void FormField::RemoveEntries(EntrySide side)
{
    for (const Entry& entry : SideOf(side).entries)
        ReleaseFont(entry.attributes);
    SideOf(side).entries.clear();
}

void FormField::RemoveAllFields()
{
    for (const EntrySide side : kEntrySides)
        if (Uses(side))
            RemoveEntries(side);
}

void FormField::StopPrintingAfterRead()
{
    // Removing entries releases their fonts, but references just read are not counted until
    // UpdateFonts. Clearing them first keeps SetIsPrinted from lowering the counts of other users'
    // fonts.
    for (const EntrySide side : kEntrySides)
        for (Entry& entry : SideOf(side).entries)
            entry.attributes.SetFontRef(FONTMGR_NIL);
    SetIsPrinted(false);
}

CPrintResInfo FormField::StoredRes(EntrySide side, int index) const
{
    const Entry* entry = FindEntry(side, index);
    // A missing entry gives default attributes, so a caller that must tell the two apart has to
    // check the index itself.
    return entry ? entry->attributes : CPrintResInfo{};
}

bool FormField::Uses(EntrySide side) const
{
    return side == EntrySide::Label ? UsesLabel() : UsesData();
}

bool FormField::HasOwnFontSetting(EntrySide side) const
{
    return side == EntrySide::Label ? HasOwnLabelFontSetting() : HasOwnDataFontSetting();
}

bool FormField::GetCommonFont(EntrySide side, FontIndex& font) const
{
    return side == EntrySide::Label ? GetLabelCommonFont(font) : GetDataCommonFont(font);
}

int FormField::GetNumberOfEntries(EntrySide side) const
{
    return side == EntrySide::Label ? GetNumberOfLabelFields() : GetNumberOfDataFields();
}

CPrintResInfo FormField::GetRes(EntrySide side, int index) const
{
    return side == EntrySide::Label ? GetLabelRes(index) : GetDataRes(index);
}

Result FormField::SetRes(EntrySide side, const CPrintResInfo& attributes, int index, bool overwrite)
{
    return side == EntrySide::Label ? SetLabelRes(attributes, index, overwrite)
                                    : SetDataRes(attributes, index, overwrite);
}

Result FormField::StoreRes(EntrySide side, const CPrintResInfo& attributes, int index, bool overwrite)
{
    // A missing entry is refused before any font count changes.
    Entry* entry = FindEntry(side, index);
    if (!entry)
        return kInvalidArgument;
    // In this order, so that the count of an unchanged font never reaches zero.
    TakeFont(attributes);
    ReleaseFont(entry->attributes);
    if (overwrite)
        entry->attributes = attributes;
    else
        entry->attributes.CopyResInfoWithoutOverwrite(attributes);
    return kOk;
}

Result FormField::SetLabelRes(const CPrintResInfo& attributes, int index, bool overwrite)
{
    return StoreRes(EntrySide::Label, attributes, index, overwrite);
}

Result FormField::SetDataRes(const CPrintResInfo& attributes, int index, bool overwrite)
{
    return StoreRes(EntrySide::Data, attributes, index, overwrite);
}

void FormField::ChangeEntries(EntrySide side, const std::function<void(CPrintResInfo&)>& change)
{
    for (int index = 0; index < GetNumberOfEntries(side); ++index)
        ChangeEntry(side, index, change);
}

void FormField::ChangeEntry(EntrySide side, int index, const std::function<void(CPrintResInfo&)>& change)
{
    if (!Uses(side) || !FindEntry(side, index))
        return;
    // The change is made on a copy and stored through SetRes, so that a new font is taken and the
    // old one released. Editing the entry in place would lose the old reference without releasing
    // it.
    CPrintResInfo attributes = StoredRes(side, index);
    change(attributes);
    SetRes(side, attributes, index);
}

FontManager* FormField::GetFontManager() const
{
    return m_pFormFieldManager ? m_pFormFieldManager->GetFontManager() : nullptr;
}

void FormField::TakeFont(const CPrintResInfo& attributes) const
{
    // Without a field manager or its font table nothing is counted, although the attributes keep
    // their reference.
    if (FontManager* fonts = GetFontManager(); fonts && attributes.HasFont())
        fonts->IncrementFontUseCount(attributes.GetFontRef());
}

void FormField::ReleaseFont(const CPrintResInfo& attributes) const
{
    if (FontManager* fonts = GetFontManager(); fonts && attributes.HasFont())
        fonts->RemoveFont(attributes.GetFontRef());
}

bool FormField::FindCommonFont(const Side& side, FontIndex& font)
{
    const std::vector<Entry>& entries = side.entries;
    // The font is set even when the answer is false: fonts 3, 3 and 5 give false with 3, and no
    // entries give false with FONTMGR_NIL. Entries that all hold FONTMGR_NIL do agree.
    font = entries.empty() ? FONTMGR_NIL : entries.front().attributes.GetFontRef();
    return !entries.empty() &&
           std::ranges::all_of(entries, [&](const Entry& entry) { return entry.attributes.GetFontRef() == font; });
}

void FormField::SetFontPrinterIndexes()
{
    if (!Util::Ops::Verify(GetFontManager() != nullptr, "m_pFormFieldManager->GetFontManager() != NULL"))
        return;
    // Written straight into the entries, since the font references and so their counts stay the
    // same.
    for (const EntrySide side : kEntrySides)
        for (Entry& entry : SideOf(side).entries)
            if (Uses(side) && entry.attributes.HasFont())
                entry.attributes.SetFontPrinterIndex(
                    GetFontManager()->GetFontPrinterIndex(entry.attributes.GetFontRef()));
}

void FormField::UpdateFonts(std::span<const FontIndex> newFonts, std::span<const FontIndex> storedFonts)
{
    if (!Util::Ops::Verify(GetFontManager() != nullptr, "m_pFormFieldManager->GetFontManager() != NULL"))
        return;
    // The stored and the new references are walked in step. A reference that was not stored, or has no new one at
    // its place, is dropped: the table numbers the fonts it reads from 0, so kept, it would name whichever of them
    // took that number, uncounted.
    const std::size_t places = std::min(storedFonts.size(), newFonts.size());
    for (const EntrySide side : kEntrySides) {
        if (!Uses(side))
            continue;
        for (Entry& entry : SideOf(side).entries) {
            // With stored fonts 4 and 9 and new fonts 0 and 1, a reference to 9 is found at place
            // 1 and becomes 1. One that is not found gets place 2, which is past the end, and
            // becomes FONTMGR_NIL.
            const auto stored = std::ranges::find(storedFonts, entry.attributes.GetFontRef());
            const auto place = static_cast<std::size_t>(stored - storedFonts.begin());
            entry.attributes.SetFontRef(place < places ? newFonts[place] : FONTMGR_NIL);
            // Counts the new reference without releasing the old one, which was only a stored
            // number. A second call would translate and count the references again.
            TakeFont(entry.attributes);
        }
    }
}

PrintTag FormField::GetLabelTag(int index) const
{
    // If there were 100 field ids, a block would be 200 tags, and field 7 would have label tag 214
    // and data tag 215 at index 1.
    return static_cast<PrintTag>(index * kTagsPerEntryIndex + 2 * m_ID);
}

PrintTag FormField::GetDataTag(int index) const
{
    return static_cast<PrintTag>(GetLabelTag(index) + 1);
}

STYLE_FIELDS FormField::GetIDFromTag(PrintTag tag)
{
    // Undoes the tag arithmetic for labels and data alike: with blocks of 200, tags 214 and 215
    // both leave 14 or 15, and halving gives field 7.
    return Util::Ops::Verify(tag < SHRT_MAX, "tag < SHRT_MAX") ? static_cast<STYLE_FIELDS>(tag % kTagsPerEntryIndex / 2)
                                                               : NIL;
}

int FormField::GetIndexFromTag(PrintTag tag)
{
    // Whole division drops the field and side: 215 in blocks of 200 is index 1.
    return tag / kTagsPerEntryIndex;
}

CF_FIELD* FormField::FindCFField(CUSTOM_FORM& form, EntrySide side, int index) const
{
    return side == EntrySide::Label ? FindLabelCFField(form, index) : FindDataCFField(form, index);
}

CF_FIELD* FormField::FindLabelCFField(CUSTOM_FORM& form, int index) const
{
    return FindRecordOfTag(form, GetLabelTag(index));
}

CF_FIELD* FormField::FindDataCFField(CUSTOM_FORM& form, int index) const
{
    return FindRecordOfTag(form, GetDataTag(index));
}

void FormField::LoadEntry(EntrySide side, int index, const CF_FIELD& record, bool overwrite)
{
    // Starts from the present attributes, so whatever the record does not set keeps its value.
    CPrintResInfo attributes = GetRes(side, index);
    attributes.LoadCFFAttributes(record);
    SetRes(side, attributes, index, overwrite);
}

// The data entries go first, then the labels.
void FormField::LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite)
{
    if (!GetIsPrinted())
        return;
    for (const EntrySide side : {EntrySide::Data, EntrySide::Label})
        for (int index = 0; Uses(side) && index < GetNumberOfEntries(side); ++index)
            if (const CF_FIELD* record = FindCFField(form, side, index))
                LoadEntry(side, index, *record, overwrite);
}

void FormField::SaveCFFAttributes(CUSTOM_FORM& form) const
{
    if (!GetIsPrinted())
        return;
    // Fills only records that the form already has; an entry without one is skipped, and no record
    // is added.
    for (const EntrySide side : {EntrySide::Data, EntrySide::Label})
        for (int index = 0; Uses(side) && index < GetNumberOfEntries(side); ++index)
            if (CF_FIELD* record = FindCFField(form, side, index))
                GetRes(side, index).SaveCFFAttributes(*record);
}

const FormField* FormField::FindPrintedField(STYLE_FIELDS id) const
{
    // Null covers three cases alike: no manager, no field with this id, and a field that is not
    // printed.
    const FormField* field = m_pFormFieldManager ? m_pFormFieldManager->GetFieldByID(id) : nullptr;
    return field && field->GetIsPrinted() ? field : nullptr;
}

void FormField::CalculatePosition(PrintGenericResType&, PrintGenericResType&, const PR_PAGEMETRIC&) {}

void FormField::Create(FormWinTag*, ZoritTableTag*) {}

void FormField::ScreenResize(FormWinTag*, int, int, bool) {}

Binder FormField::IsOnScreenBinder()
{
    return MakeBinder(*this, &FormField::GetIsOnScreen, &FormField::SetIsOnScreen);
}

Binder FormField::IsPrintedBinder()
{
    // Binds the setter rather than a flag, so a change made through the binder also creates or
    // removes entries.
    return MakeBinder(*this, &FormField::GetIsPrinted, &FormField::SetIsPrinted);
}

Binder FormField::IsVisibleBinder()
{
    return MakeBinder(*this, &FormField::GetIsVisible, &FormField::SetIsVisible);
}

Binder FormField::ScreenTitleBinder()
{
    // A pointer to a virtual method calls the override, so a static text field changes its own
    // text through this binder.
    return MakeBinder(*this, &FormField::GetScreenTitle, &FormField::SetScreenTitle);
}
