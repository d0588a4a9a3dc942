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
/// binders can call them, and never call it. Other libraries derive fields of their own, so the order of the virtual
/// operations is an interface: new ones go at the end.
class FormField
{
public:
    /// No entry is added to a side that has this many.
    static constexpr int kMaxEntries = 33;

    FormField() = default;
    /// Copies every member; no font count changes.
    FormField(const FormField&) = default;

    // ---- The virtual operations, in their fixed order ----

    /// Takes over the other field's entries, state and title, and whatever else their kinds have in common. The
    /// identity (identifier, defaults, controls, owner) and hide-on-print stay.
    virtual FormField& operator=(const FormField& other);
    /// Tells the field which set it belongs to.
    virtual void SetFormFieldManager(FormFieldManager* manager) { m_pFormFieldManager = manager; }

    /// What the field prints, and which one it is.
    virtual CF_DATA_TYPE GetDataType() const { return m_DataType; }
    virtual STYLE_FIELDS GetID() const { return m_ID; }
    /// Whether the field can have entries on that side.
    virtual bool UsesLabel() const { return m_Labels.used; }
    virtual bool UsesData() const { return m_Data.used; }
    /// Whether a template-wide font change leaves that side alone.
    virtual bool HasOwnLabelFontSetting() const { return !UsesLabel() || m_Labels.ownFont; }
    virtual bool HasOwnDataFontSetting() const { return !UsesData() || m_Data.ownFont; }
    /// Whether the layout designer offers the field.
    virtual bool CanBeAddedByUser() const { return m_CanBeAddedByUser; }

    /// Takes the attributes of the entries from the print engine's form.
    virtual void LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite);
    /// Puts the attributes of the entries into the print engine's form.
    virtual void SaveCFFAttributes(CUSTOM_FORM& form) const;

    /// Called on every field before the first one is written.
    virtual void BeforeWrite() {}
    /// Adds the field's record.
    virtual bool Write(UTagBufWriter& writer) const;
    /// Reads the record whose tag was just read. Its font references are counted by `UpdateFonts`.
    virtual bool Read(UTagBufReader& reader, const UTag& tag);
    /// Restores the default visibility and title, with fresh entries. `wholeTemplate`: all fields are being reset.
    virtual void ResetDefaults(bool wholeTemplate);

    /// Gives the font of entry 0 (`FONTMGR_NIL` without entries) and answers whether all entries share it.
    virtual bool GetLabelCommonFont(FontIndex& font) const { return FindCommonFont(m_Labels, font); }
    virtual bool GetDataCommonFont(FontIndex& font) const { return FindCommonFont(m_Data, font); }
    /// Gives each entry that has a font the id under which that font is registered with the printer.
    virtual void SetFontPrinterIndexes();
    /// After reading: turns each stored font reference into the font's place in the table, and counts the use.
    virtual void UpdateFonts(std::span<const FontIndex> newFonts, std::span<const FontIndex> storedFonts);

    /// The title on screen and in the customization tabs.
    virtual const Util::TString& GetScreenTitle() const { return m_ScreenTitle; }
    virtual Result SetScreenTitle(const Util::TString& title, CBFunctor0 onChange = {});
    /// Whether the transaction form shows the field.
    virtual bool GetIsOnScreen() const { return m_OnScreen; }
    virtual Result SetIsOnScreen(bool onScreen, CBFunctor0 onChange = {});
    /// Off deletes the entries; on gives a field without entries a default one on each side it uses.
    virtual bool GetIsPrinted() const { return !m_HideOnPrint && HasEntries(); }
    virtual Result SetIsPrinted(bool printed, CBFunctor0 onChange = {});
    /// Keeps the field from printing without touching its entries. The mark is not stored.
    virtual void SetHideOnPrint(bool hide) { m_HideOnPrint = hide; }
    /// Whether an entry-level form has the field.
    virtual bool GetIsVisible() const { return m_Visible; }
    virtual Result SetIsVisible(bool visible, CBFunctor0 onChange = {});
    /// A locked field keeps the position that the layout designer gave it.
    virtual bool GetLockedState() const { return m_Locked; }
    virtual Result SetLockedState(bool locked)
    {
        m_Locked = locked;
        return kOk;
    }

    /// How many entries a side has.
    virtual int GetNumberOfLabelFields() const { return static_cast<int>(m_Labels.entries.size()); }
    virtual int GetNumberOfDataFields() const { return static_cast<int>(m_Data.entries.size()); }
    /// Adding appends an entry and answers its index, or -1 when the side is full; the first label names the field.
    /// After a removal the later entries move up.
    virtual int AddLabelField(const CPrintResInfo& attributes, const Util::TString& title);
    virtual void RemoveLabelField(int index);
    virtual int AddDataField(const CPrintResInfo& attributes);
    virtual void RemoveDataField(int index);
    /// The title of a label entry; that of entry 0 is the screen title.
    virtual const Util::TString& GetTitle(int index) const;
    virtual Result SetTitle(const Util::TString& title, int index);
    /// The title that a reset restores.
    virtual const Util::TString& GetDefaultTitle() const { return m_DefaultTitle; }
    /// The attributes of an entry; default ones when there is no such entry. Set without `overwrite`, the entry keeps
    /// its border colour.
    virtual CPrintResInfo GetLabelRes(int index) const { return StoredRes(EntrySide::Label, index); }
    virtual Result SetLabelRes(const CPrintResInfo& attributes, int index, bool overwrite = true);
    virtual CPrintResInfo GetDataRes(int index) const { return StoredRes(EntrySide::Data, index); }
    virtual Result SetDataRes(const CPrintResInfo& attributes, int index, bool overwrite = true);

    /// Shows, hides and titles the field's controls when the transaction form is built.
    virtual void Create(FormWinTag* window, ZoritTableTag* table);
    /// Moves the field's controls after the transaction form grew by (dx, dy).
    virtual void ScreenResize(FormWinTag* window, int dx, int dy, bool changed);
    /// Moves the field's default records to where its kind belongs on the page.
    virtual void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page);
    /// The name under which the layout designer lists the field.
    virtual Util::TString GetLayoutDesignerStr() const { return GetDefaultTitle(); }
    /// What the layout designer draws inside the field's data box.
    virtual Util::TString GetSampleText() const { return {}; }
    /// Takes the field's settings from a template of the old fixed layout.
    virtual void GetEdlistData54(const CustomStyleTag54& record);

    virtual ~FormField() = default;

    // ---- The label or the data operation, for code that treats both sides alike ----

    /// Each is the label or the data operation of the same name, as `side` says.
    bool Uses(EntrySide side) const;
    bool HasOwnFontSetting(EntrySide side) const;
    bool GetCommonFont(EntrySide side, FontIndex& font) const;
    int GetNumberOfEntries(EntrySide side) const;
    CPrintResInfo GetRes(EntrySide side, int index) const;
    Result SetRes(EntrySide side, const CPrintResInfo& attributes, int index, bool overwrite = true);
    /// Lets `change` edit the attributes of every entry of a side that the field uses; font counts follow.
    void ChangeEntries(EntrySide side, const std::function<void(CPrintResInfo&)>& change);
    /// The same for one entry, if there is such.
    void ChangeEntry(EntrySide side, int index, const std::function<void(CPrintResInfo&)>& change);

    /// Whether the field is kept from printing for a while.
    bool GetHideOnPrint() const { return m_HideOnPrint; }

    /// The field's controls on the transaction form and in the customization tabs, or `SCREEN_FIELD_NOTUSED`.
    int GetScreenFieldID() const { return m_ScreenFieldID; }
    int GetScreenFieldCount() const { return m_ScreenFieldCount; }
    int GetSetupTabID() const { return m_SetupTabID; }
    int GetSetupLabelID() const { return m_SetupLabelID; }
    int GetSetupScreenID() const { return m_SetupScreenID; }
    int GetSetupPrintID() const { return m_SetupPrintID; }
    int GetSetupTitleID() const { return m_SetupTitleID; }

    /// The tag by which the print engine knows an entry.
    PrintTag GetLabelTag(int index) const;
    PrintTag GetDataTag(int index) const;
    static STYLE_FIELDS GetIDFromTag(PrintTag tag);
    static int GetIndexFromTag(PrintTag tag);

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

    /// Write and read the inner records: the base record, then the kind's.
    virtual bool InternalWrite(UTagBufWriter& writer) const;
    virtual bool InternalRead(UTagBufReader& reader);

    /// Applies a row of traits; for constructors.
    virtual void Describe(const FieldTraits& traits);
    /// Sets the default title; for constructors that compute it from their arguments.
    void SetDefaultTitle(Util::TString title) { m_DefaultTitle = std::move(title); }
    bool IsOnScreenByDefault() const { return m_DefaultOnScreen; }
    bool IsPrintedByDefault() const { return m_DefaultPrinted; }

    std::optional<OldField> GetOldField() const { return m_OldField; }
    /// Takes the title that stands in a slot of an old record, and where the field shows.
    void TakeOldSettings(std::span<const char> titleSlot, bool onScreen, bool printed);

    /// The assignment; each kind adds its own members when `other` is of that kind too.
    virtual void AssignFrom(const FormField& other);
    /// Stops the field printing right after it was read, while its font references are not yet counted.
    void StopPrintingAfterRead();

    /// The entry, or null.
    const Entry* FindEntry(EntrySide side, int index) const;
    Entry* FindEntry(EntrySide side, int index);
    /// The engine's record of an entry, found by the entry's tag, or null.
    CF_FIELD* FindCFField(CUSTOM_FORM& form, EntrySide side, int index) const;
    CF_FIELD* FindLabelCFField(CUSTOM_FORM& form, int index) const;
    CF_FIELD* FindDataCFField(CUSTOM_FORM& form, int index) const;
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
    Result StoreRes(EntrySide side, const CPrintResInfo& attributes, int index, bool overwrite);
    static bool FindCommonFont(const Side& side, FontIndex& font);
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
    std::optional<OldField> m_OldField;
};
