#pragma once

#include "core/fields/field_traits.h"
#include "core/fields/print_res_info.h"
#include "host/base/functors.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/printing/print_types.h"
#include "host/windows/binder.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class FontManager;
class FormFieldManager;
class SerializedRecordBuffer;
class UTagBufReader;
class UTagBufWriter;
struct UTag;
struct CustomStyleTag54;
struct FormWinTag;
struct ZoritTableTag;

/// The two kinds of print entry that a field has: captions and values.
enum class EntrySide {
    Label,
    Data,
};

inline constexpr std::array kEntrySides{EntrySide::Label, EntrySide::Data};

/// One field of a template: a header box, a column, a footer amount, the logo, the free texts.
///
/// A field prints exactly when it has a print entry and is not hidden on print. It keeps the use counts of the
/// template's font table in step with the fonts that its entries refer to. Setters accept a change callback, so that
/// binders can call them, and never call it.
class FormField
{
public:
    /// No entry is added to a side that has this many.
    static constexpr int kMaxEntries = 33;

    FormField() = default;
    /// Copies every member; no font count changes.
    FormField(const FormField&) = default;
    virtual ~FormField() = default;
    /// Takes over the other field's entries, state and title, and whatever else their kinds have in common. The
    /// identity (identifier, defaults, controls, owner) and hide-on-print stay.
    FormField& operator=(const FormField& other);

    /// Tells the field which set it belongs to.
    void SetFormFieldManager(FormFieldManager* manager) { m_pFormFieldManager = manager; }

    STYLE_FIELDS GetID() const { return m_ID; }
    CF_DATA_TYPE GetDataType() const { return m_DataType; }
    /// Whether the field can have entries on that side.
    bool Uses(EntrySide side) const { return SideOf(side).used; }
    bool UsesLabel() const { return Uses(EntrySide::Label); }
    bool UsesData() const { return Uses(EntrySide::Data); }
    /// Whether a template-wide font change leaves that side alone.
    bool HasOwnFontSetting(EntrySide side) const { return !Uses(side) || SideOf(side).ownFont; }
    bool HasOwnLabelFontSetting() const { return HasOwnFontSetting(EntrySide::Label); }
    bool HasOwnDataFontSetting() const { return HasOwnFontSetting(EntrySide::Data); }
    /// Whether the layout designer offers the field.
    virtual bool CanBeAddedByUser() const { return m_CanBeAddedByUser; }

    /// The field's controls on the transaction form and in the customization tabs, or `SCREEN_FIELD_NOTUSED`.
    int GetScreenFieldID() const { return m_ScreenFieldID; }
    int GetScreenFieldCount() const { return m_ScreenFieldCount; }
    int GetSetupTabID() const { return m_SetupTabID; }
    int GetSetupLabelID() const { return m_SetupLabelID; }
    int GetSetupScreenID() const { return m_SetupScreenID; }
    int GetSetupPrintID() const { return m_SetupPrintID; }
    int GetSetupTitleID() const { return m_SetupTitleID; }

    /// Restores the default visibility and title, with fresh entries. `wholeTemplate`: all fields are being reset.
    virtual void ResetDefaults(bool wholeTemplate);

    bool GetIsOnScreen() const { return m_OnScreen; }
    Result SetIsOnScreen(bool onScreen, CBFunctor0 onChange = {});
    bool GetIsVisible() const { return m_Visible; }
    Result SetIsVisible(bool visible, CBFunctor0 onChange = {});
    /// A locked field keeps the position that the layout designer gave it.
    bool GetLockedState() const { return m_Locked; }
    void SetLockedState(bool locked) { m_Locked = locked; }
    bool GetIsPrinted() const { return !m_HideOnPrint && HasEntries(); }
    /// Off deletes the entries; on gives a field without entries a default one on each side it uses.
    virtual Result SetIsPrinted(bool printed, CBFunctor0 onChange = {});
    /// Keeps the field from printing without touching its entries. The mark is not stored.
    virtual void SetHideOnPrint(bool hide) { m_HideOnPrint = hide; }
    bool GetHideOnPrint() const { return m_HideOnPrint; }

    /// The title on screen and in the customization tabs.
    virtual const Util::TString& GetScreenTitle() const { return m_ScreenTitle; }
    virtual Result SetScreenTitle(const Util::TString& title, CBFunctor0 onChange = {});
    /// The title of a label entry; that of entry 0 is the screen title.
    virtual const Util::TString& GetTitle(int index) const;
    virtual Result SetTitle(const Util::TString& title, int index);
    const Util::TString& GetDefaultTitle() const { return m_DefaultTitle; }
    /// The name under which the layout designer lists the field.
    virtual Util::TString GetLayoutDesignerStr() const { return m_DefaultTitle; }
    /// What the layout designer draws inside the field's data box.
    virtual Util::TString GetSampleText() const { return {}; }

    int GetNumberOfEntries(EntrySide side) const { return static_cast<int>(SideOf(side).entries.size()); }
    int GetNumberOfLabelFields() const { return GetNumberOfEntries(EntrySide::Label); }
    int GetNumberOfDataFields() const { return GetNumberOfEntries(EntrySide::Data); }
    /// Appends an entry and answers its index, or -1 when the side is full. The first label names the field.
    virtual int AddLabelField(const CPrintResInfo& attributes, const Util::TString& title);
    virtual int AddDataField(const CPrintResInfo& attributes);
    /// Removes an entry; the later ones move up.
    virtual void RemoveLabelField(int index);
    virtual void RemoveDataField(int index);

    /// The attributes of an entry; default attributes when there is no such entry.
    CPrintResInfo GetRes(EntrySide side, int index) const;
    CPrintResInfo GetLabelRes(int index) const { return StoredRes(EntrySide::Label, index); }
    virtual CPrintResInfo GetDataRes(int index) const { return StoredRes(EntrySide::Data, index); }
    /// Replaces the attributes of an entry; without `overwrite` it keeps its border colour.
    Result SetRes(EntrySide side, const CPrintResInfo& attributes, int index, bool overwrite = true);
    Result SetLabelRes(const CPrintResInfo& attributes, int index, bool overwrite = true);
    Result SetDataRes(const CPrintResInfo& attributes, int index, bool overwrite = true);
    /// Lets `change` edit the attributes of every entry of a side that the field uses; font counts follow.
    void ChangeEntries(EntrySide side, const std::function<void(CPrintResInfo&)>& change);
    /// The same for one entry, if there is such.
    void ChangeEntry(EntrySide side, int index, const std::function<void(CPrintResInfo&)>& change);

    /// Gives the font of entry 0 (`FONTMGR_NIL` without entries) and answers whether all entries share it.
    bool GetCommonFont(EntrySide side, FontIndex& font) const;
    bool GetLabelCommonFont(FontIndex& font) const { return GetCommonFont(EntrySide::Label, font); }
    bool GetDataCommonFont(FontIndex& font) const { return GetCommonFont(EntrySide::Data, font); }
    /// Gives each entry that has a font the id under which that font is registered with the printer.
    void SetFontPrinterIndexes();
    /// After reading: turns each stored font reference into the font's place in the table, and counts the use.
    void UpdateFonts(std::span<const FontIndex> newFonts, std::span<const FontIndex> storedFonts);

    /// The tag by which the print engine knows an entry.
    PrintTag GetLabelTag(int index) const;
    PrintTag GetDataTag(int index) const;
    static STYLE_FIELDS GetIDFromTag(PrintTag tag);
    static int GetIndexFromTag(PrintTag tag);

    /// Takes the attributes of the entries from the print engine's form.
    virtual void LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite);
    /// Puts the attributes of the entries into the print engine's form.
    virtual void SaveCFFAttributes(CUSTOM_FORM& form) const;
    /// Moves the field's default records to where its kind belongs on the page.
    virtual void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page);

    /// Shows, hides and titles the field's controls when the transaction form is built.
    virtual void Create(FormWinTag* window, ZoritTableTag* table);
    /// Moves the field's controls after the transaction form grew by (dx, dy).
    virtual void ScreenResize(FormWinTag* window, int dx, int dy, bool changed);

    /// Called on every field before the first one is written.
    virtual void BeforeWrite() {}
    /// Adds the field's record.
    bool Write(UTagBufWriter& writer) const;
    /// Reads the record whose tag was just read. Its font references are counted by `UpdateFonts`.
    bool Read(UTagBufReader& reader, const UTag& tag);
    /// Takes the field's settings from a template of the old fixed layout.
    virtual void GetEdlistData54(const CustomStyleTag54& record);

    /// Binders for the customization tabs; they must not outlive the field.
    Binder IsOnScreenBinder();
    Binder IsPrintedBinder();
    Binder IsVisibleBinder();
    Binder ScreenTitleBinder();

protected:
    struct Entry
    {
        Util::TString title;
        CPrintResInfo attributes;
    };

    /// Applies a row of traits; for constructors.
    virtual void Describe(const FieldTraits& traits);
    /// Sets the default title; for constructors that compute it from their arguments.
    void SetDefaultTitle(Util::TString title) { m_DefaultTitle = std::move(title); }
    bool IsOnScreenByDefault() const { return m_DefaultOnScreen; }
    bool IsPrintedByDefault() const { return m_DefaultPrinted; }

    /// The assignment; each kind adds its own members when `other` is of that kind too.
    virtual void AssignFrom(const FormField& other);
    /// Write and read the inner records: the base record, then the kind's.
    virtual bool InternalWrite(UTagBufWriter& writer) const;
    virtual bool InternalRead(UTagBufReader& reader);
    /// Stops the field printing right after it was read, while its font references are not yet counted.
    void StopPrintingAfterRead();

    /// The entry, or null.
    const Entry* FindEntry(EntrySide side, int index) const;
    Entry* FindEntry(EntrySide side, int index);
    /// The engine's record of an entry, or null.
    CF_FIELD* FindCFField(CUSTOM_FORM& form, EntrySide side, int index) const;
    /// Loads the engine's record into an entry.
    void LoadEntry(EntrySide side, int index, const CF_FIELD& record, bool overwrite);

    /// The set that the field belongs to, or null.
    FormFieldManager* GetFormFieldManager() const { return m_pFormFieldManager; }
    /// Another field of the same template, when it is there and prints; else null.
    const FormField* FindPrintedField(STYLE_FIELDS id) const;

private:
    struct Side
    {
        std::vector<Entry> entries;
        bool used = true;
        bool ownFont = false;
    };

    const Side& SideOf(EntrySide side) const { return side == EntrySide::Label ? m_Labels : m_Data; }
    Side& SideOf(EntrySide side) { return side == EntrySide::Label ? m_Labels : m_Data; }
    bool HasEntries() const { return !m_Labels.entries.empty() || !m_Data.entries.empty(); }
    CPrintResInfo StoredRes(EntrySide side, int index) const;
    int AddEntry(EntrySide side, Entry entry);
    bool RemoveEntry(EntrySide side, int index);
    void RemoveEntries(EntrySide side);
    void RemoveAllFields();

    FontManager* GetFontManager() const;
    void TakeFont(const CPrintResInfo& attributes) const;
    void ReleaseFont(const CPrintResInfo& attributes) const;

    std::uint8_t GetStateBits() const;
    void SetStateBits(std::uint32_t bits);
    void ReadCurrentBody(SerializedRecordBuffer& body);
    void ReadOldBody(SerializedRecordBuffer& body);

    STYLE_FIELDS m_ID = NIL;
    CF_DATA_TYPE m_DataType = CF_DATA_TYPE::None;
    FormFieldManager* m_pFormFieldManager = nullptr;
    Side m_Labels;
    Side m_Data;
    Util::TString m_ScreenTitle;
    Util::TString m_DefaultTitle;
    bool m_Locked = false;
    bool m_OnScreen = false;
    bool m_Visible = false;
    bool m_HideOnPrint = false;
    bool m_DefaultOnScreen = false;
    bool m_DefaultPrinted = false;
    bool m_CanBeAddedByUser = true;
    int m_ScreenFieldID = SCREEN_FIELD_NOTUSED;
    int m_ScreenFieldCount = 0;
    int m_SetupTabID = SCREEN_FIELD_NOTUSED;
    int m_SetupLabelID = SCREEN_FIELD_NOTUSED;
    int m_SetupScreenID = SCREEN_FIELD_NOTUSED;
    int m_SetupPrintID = SCREEN_FIELD_NOTUSED;
    int m_SetupTitleID = SCREEN_FIELD_NOTUSED;
};
