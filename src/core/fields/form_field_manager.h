#pragma once

#include "core/fields/column_field.h"
#include "core/fields/footer_fields.h"
#include "core/fields/free_fields.h"
#include "core/fields/header_fields.h"

/// Which fields an operation on the whole set touches.
enum class WhichFieldsType {
    All,
    Printed,
};

/// Which fields keep their attributes when the print engine's are loaded.
enum class SkipFieldsType {
    None,
    Locked,
};

/// Compares two column orders as signed numbers: -1 when `a` comes first, 1 when `b` does, 0 when they are equal.
int CompareShortOrder(const short* a, const short* b);

/// The ordered set of a template's fields. It owns them and finds them by identifier in constant time.
class FormFieldManager
{
public:
    /// An empty set whose fields count their fonts in `fonts` (which may be null).
    explicit FormFieldManager(FontManager* fonts) : m_pFontManager(fonts) {}
    FormFieldManager(const FormFieldManager&) = delete;
    /// Assigns each field from the other set's field of the same identifier. No font count changes.
    FormFieldManager& operator=(const FormFieldManager& other);

    /// Takes the field, resets it to its defaults and files it by its kind.
    void AddField(std::unique_ptr<FormField> field);
    /// Builds a field from the arguments and adds it.
    template <class Field, class... Arguments>
    void Add(Arguments... arguments)
    {
        AddField(std::make_unique<Field>(arguments...));
    }
    /// Adds a field of each class, in order; each is built from the same arguments.
    template <class... Fields, class... Arguments>
    void AddEach(Arguments... arguments)
    {
        (Add<Fields>(arguments...), ...);
    }
    /// Adds the fields of a numbered family: `Field(0, arguments...)` up to `Field(count - 1, arguments...)`.
    template <class Field, class... Arguments>
    void AddNumbered(int count, Arguments... arguments)
    {
        for (int number = 0; number < count; ++number)
            Add<Field>(number, arguments...);
    }
    /// Answers whether the field belongs to the set. It stays there: a set never shrinks.
    bool RemoveField(const FormField* field) const;

    /// The field of that kind with the identifier, or null.
    FormField* GetFieldByID(STYLE_FIELDS id) const { return m_All.Find(id); }
    FormBoxField* GetBoxFieldByID(STYLE_FIELDS id) const { return m_Boxes.Find(id); }
    FormColumnField* GetColumnFieldByID(STYLE_FIELDS id) const { return m_Columns.Find(id); }
    FormFooterField* GetFooterFieldByID(STYLE_FIELDS id) const { return m_Footers.Find(id); }
    FormField* GetNonColumnFieldByID(STYLE_FIELDS id) const { return m_NonColumns.Find(id); }
    /// The field with the identifier when it is of the given class, or null.
    template <class Field>
    Field* GetFieldAs(STYLE_FIELDS id) const
    {
        return dynamic_cast<Field*>(GetFieldByID(id));
    }

    /// The fields of one kind in the order added; the columns as `SortColumnsByOrder` left them.
    const std::vector<FormField*>& GetFields() const { return m_All.fields; }
    const std::vector<FormBoxField*>& GetBoxes() const { return m_Boxes.fields; }
    const std::vector<FormColumnField*>& GetColumns() const { return m_Columns.fields; }
    const std::vector<FormFooterField*>& GetFooters() const { return m_Footers.fields; }
    const std::vector<FormField*>& GetNonColumnFields() const { return m_NonColumns.fields; }

    /// A copy of one of those lists, which stays as it is while the caller changes the set.
    std::vector<FormField*> MakeMainIterator() const { return GetFields(); }
    std::vector<FormBoxField*> MakeBoxIterator() const { return GetBoxes(); }
    std::vector<FormColumnField*> MakeColumnIterator() const { return GetColumns(); }
    std::vector<FormFooterField*> MakeFooterIterator() const { return GetFooters(); }
    std::vector<FormField*> MakeNonColumnIterator() const { return GetNonColumnFields(); }

    /// The columns that pass a test, such as being printed, by their orders. Equal orders keep their sequence.
    std::vector<FormColumnField*> GetColumnsByOrder(bool (FormColumnField::*passes)() const) const;

    /// The number of print entries (not of fields) of one kind.
    int GetNumFields() const;
    int GetNumBoxes() const;
    int GetNumColumns() const;
    int GetNumFooters() const;
    int GetNumNonColumnFields() const;
    /// How many stored field records the last `Read` had no field for.
    int GetNumProblemFields() const { return m_ProblemFieldCount; }

    /// The column that stays last when others come into use.
    STYLE_FIELDS GetAnchorColumn() const { return m_AnchorColumn; }
    void SetAnchorColumn(STYLE_FIELDS id) { m_AnchorColumn = id; }
    /// The fonts of the template that the fields belong to.
    FontManager* GetFontManager() const { return m_pFontManager; }

    /// Resets every field.
    void ResetDefaults();
    /// Nothing is held back from the fields, so there is nothing to write out.
    void Flush() const {}
    /// Locks or unlocks all fields, or the printed ones.
    void SetFieldsLockedState(bool locked, WhichFieldsType which);
    /// Moves the attributes of the fields from and to the print engine's form.
    void LoadCFFAttributes(CUSTOM_FORM& form, SkipFieldsType skip, bool overwrite);
    void SaveCFFAttributes(CUSTOM_FORM& form) const;
    /// Adds `delta` to every column order that is `from` or more.
    void ShiftAllColumnFieldOrderBy(int delta, int from);
    /// Sorts `GetColumns` by order, unless no column has a print entry. Equal orders keep their sequence. Answers
    /// whether the columns could be gathered, which they always can.
    bool SortColumnsByOrder();

    /// Reads the field part whose tag was just read. Records of unknown fields are skipped, and the user is told so
    /// unless `quiet`.
    bool Read(UTagBufReader& reader, const UTag& tag, bool quiet);
    /// Adds the field part to a template record.
    bool Write(UTagBufWriter& writer);

    /// A binder on a field's property. For a field that the template lacks it reads as empty and refuses every value.
    Binder GetIsOnScreenBinderByID(STYLE_FIELDS id) const;
    Binder GetIsPrintedBinderByID(STYLE_FIELDS id) const;
    Binder GetIsVisibleBinderByID(STYLE_FIELDS id) const;
    Binder GetScreenTitleBinderByID(STYLE_FIELDS id) const;
    Binder GetOrderBinderByID(STYLE_FIELDS id) const;

    /// The properties of such a field, so that every control of a tab can be bound whatever the form kind. A set
    /// that another library derives may answer them otherwise; the set is never deleted through such a base.
    virtual bool GetEmptyIsVisible() const { return false; }
    virtual Result SetEmptyIsVisible(bool, const CBFunctor0&) const { return kNotImplemented; }
    virtual const Util::TString& GetEmptyScreenTitle() const;
    virtual Result SetEmptyScreenTitle(const Util::TString&, const CBFunctor0&) const { return kNotImplemented; }
    virtual bool GetEmptyIsOnScreen() const { return false; }
    virtual Result SetEmptyIsOnScreen(bool, const CBFunctor0&) const { return kNotImplemented; }
    virtual bool GetEmptyIsPrinted() const { return false; }
    virtual Result SetEmptyIsPrinted(bool, const CBFunctor0&) const { return kNotImplemented; }
    virtual const short& GetEmptyOrder() const;
    virtual Result SetEmptyOrder(short, const CBFunctor0&) const { return kNotImplemented; }
    /// A binder on the first of them.
    Binder EmptyIsVisibleBinder() const;

private:
    static bool IsValidID(STYLE_FIELDS id) { return id >= 0 && id < STYLE_NUMFIELDS; }

    template <class Field>
    struct IndexedList
    {
        void Append(Field* field)
        {
            fields.push_back(field);
            byID[field->GetID()] = field;
        }
        Field* Find(STYLE_FIELDS id) const { return IsValidID(id) ? byID[id] : nullptr; }

        std::vector<Field*> fields;
        std::array<Field*, STYLE_NUMFIELDS> byID{};
    };

    Binder EmptyIsOnScreenBinder() const;
    Binder EmptyIsPrintedBinder() const;
    Binder EmptyScreenTitleBinder() const;
    Binder EmptyOrderBinder() const;

    void ReportProblemFields(bool quiet) const;

    std::vector<std::unique_ptr<FormField>> m_Owned;
    IndexedList<FormField> m_All;
    IndexedList<FormBoxField> m_Boxes;
    IndexedList<FormColumnField> m_Columns;
    IndexedList<FormFooterField> m_Footers;
    IndexedList<FormField> m_NonColumns;
    FontManager* m_pFontManager;
    STYLE_FIELDS m_AnchorColumn = NIL;
    int m_ProblemFieldCount = 0;
};
