// Making the values that the data entries of a form print.
#pragma once

#include "core/form_style.h"
#include "host/company/transaction_record.h"

/// What a field gives the print engine; nothing when it makes no item at all.
using FieldValue = std::optional<PrintValue>;

/// An item that stands, but shows nothing.
inline PrintValue NoData()
{
    return {};
}

/// A text of any length.
inline PrintValue TextValue(Util::TString text)
{
    return text;
}

/// A date as a printed value.
inline PrintValue DateValue(DateType32 date)
{
    return ZoritDateToPrintDate(date);
}

/// A stamp; a null one shows nothing.
inline PrintValue ArtValue(HBITMAP art)
{
    return art;
}

/// An amount, quantity or percentage in a column, which has no currency sign.
inline PR_VAL LineValue(const BalType& value, const TargType& line)
{
    return ZoritBalToPrintBalWithCurrencyFormatting(value, line.GetCurrency(), false);
}

/// An amount of the footer, with its currency's sign.
inline PR_VAL FooterValue(const BalType& amount, const CCurrency& currency)
{
    return ZoritBalToPrintBalWithCurrencyFormatting(amount, currency, true);
}

/// The lines of an address, one below the other and without the empty ones.
inline PrintValue AddressValue(std::span<const Util::TString> lines)
{
    return CatStrings(lines, '\n');
}

/// Adds the value, if there is one, to the data, and answers whether it did.
inline bool AddValue(PrintData& result, PrintTag tag, FieldValue value)
{
    return value && PrintGeneric::AddDataToPrint(result, tag, std::move(*value));
}

/// Finds by a field's identifier, in constant time, the function that gives its value.
template <typename Source>
class ValueTable
{
public:
    using Getter = FieldValue (*)(const Source&);

    /// One field and the getter of its value.
    struct Row
    {
        STYLE_FIELDS id;
        Getter get;
    };

    constexpr ValueTable(std::initializer_list<Row> rows)
    {
        for (const Row& row : rows)
            m_Getters[row.id] = row.get;
    }

    /// Null for a field that the table does not have.
    Getter Find(STYLE_FIELDS id) const { return id >= 0 && id < STYLE_NUMFIELDS ? m_Getters[id] : nullptr; }

private:
    std::array<Getter, STYLE_NUMFIELDS> m_Getters{};
};

/// What the value of a header or footer field is taken from.
struct FormSource
{
    const CFormStyle& style;
    TEditTag& edit;
    PrintTag tag;

    /// The transaction, its master, and its target 0.
    const TransTag& Trans() const { return edit.trans; }
    const MasterType& Master() const { return *edit.trans.GetMaster(); }
    const TargType& Header() const { return *edit.trans.GetTarget(0); }
    /// The customer, job or vendor.
    CName Name() const { return Header().GetName(); }

    /// The template's field that is asked for, when it is of that class; else null.
    template <typename Field>
    const Field* FieldAs() const
    {
        return style.GetFieldManager().GetFieldAs<Field>(FormField::GetIDFromTag(tag));
    }
};

/// What the value of a column is taken from.
struct LineSource
{
    const CFormStyle& style;
    TEditTag& edit;
    /// The line as it prints, which may be a changed copy or a made-up one.
    const TargType& line;
    int lineIndex;
};

/// The values that one kind of form gives its fields.
struct KindValues
{
    ValueTable<FormSource> form;
    ValueTable<LineSource> lines;

    /// Adds the value of the entry `tag`, and answers whether there was one; nothing for a field of neither table.
    std::optional<bool> Add(const CFormStyle& style, TEditTag& edit, const TargType* line, PrintTag tag,
                            PrintData& result, int lineIndex) const
    {
        const STYLE_FIELDS id = FormField::GetIDFromTag(tag);
        if (line) {
            if (const auto get = lines.Find(id))
                return AddValue(result, tag, get({style, edit, *line, lineIndex}));
        } else if (const auto get = form.Find(id)) {
            return AddValue(result, tag, get({style, edit, tag}));
        }
        return std::nullopt;
    }

    /// What a kind's BuildFormDataToPrint answers: the value from these tables, or else the one that every form gives.
    bool AddOrCommon(CFormStyle& style, TEditTag* edit, const TargType* line, PrintTag tag, PrintData& result,
                     int lineIndex) const
    {
        if (!edit)
            return false;
        const auto added = Add(style, *edit, line, tag, result, lineIndex);
        return added ? *added : style.CFormStyle::BuildFormDataToPrint(edit, line, tag, result, lineIndex);
    }
};
