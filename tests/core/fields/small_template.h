#pragma once

#include "core/fields/form_field_manager.h"
#include "core/font_manager.h"
#include "host/base/tagged_buffer.h"

template <STYLE_FIELDS id>
inline constexpr FieldTraits kPrintedField{.id = id, .title = FieldTitle::Terms, .printed = true};

/// A field of a generic kind that prints by default, titled "Terms".
template <class Kind, STYLE_FIELDS id>
using TestField = FieldOf<Kind, kPrintedField<id>>;

inline VTFontTAG Font(std::string face, int points = 10)
{
    VTFontTAG font;
    font.lfFont.faceName = std::move(face);
    font.lfFont.height = -points;
    return font;
}

inline Bytes BytesOf(const UTagBufWriter& writer)
{
    return {writer.Content().begin(), writer.Content().end()};
}

/// A font table and one field of each kind that has something of its own to store.
struct SmallTemplate
{
    SmallTemplate()
    {
        fields.AddEach<TestField<FormBoxField, TERMS>, TestField<FormColumnField, ITEM>,
                       TestField<FormColumnField, QTY>, TestField<FormLogoField, LOGO>, TestField<FormTextField, TEXT>,
                       TestField<FormImageField, IMAGE>>();
        fields.Add<TestField<FormStaticTextFooterField, STATICTEXTFOOTER>>(2);
    }

    FormField& operator[](STYLE_FIELDS id) const { return *fields.GetFieldByID(id); }
    FormColumnField& Column(STYLE_FIELDS id) const { return *fields.GetColumnFieldByID(id); }

    void SetDataFont(STYLE_FIELDS id, const VTFontTAG& font)
    {
        const FontIndex index = fonts.AddFont(font);
        (*this)[id].ChangeEntries(EntrySide::Data, [&](CPrintResInfo& entry) { entry.SetFontRef(index); });
        fonts.RemoveFont(index);
    }

    /// The face of the field's data font; empty when it has none.
    std::string DataFace(STYLE_FIELDS id) const
    {
        VTFontTAG font;
        GetFont(font, fonts, (*this)[id].GetDataRes(0).GetFontRef());
        return font.lfFont.faceName;
    }

    /// The field part and the font part; empty when they cannot be written.
    Bytes Write()
    {
        UTagBufWriter writer;
        return fields.Write(writer) && fonts.Write(writer) ? BytesOf(writer) : Bytes{};
    }

    bool ReadFields(UTagBufReader& reader, bool quiet = true)
    {
        UTag tag;
        return reader.GetNextTag(tag) && fields.Read(reader, tag, quiet);
    }

    bool Read(ByteView stored, bool quiet = true)
    {
        UTagBufReader reader(stored);
        UTag tag;
        return ReadFields(reader, quiet) && reader.GetNextTag(tag) &&
               fonts.Read(reader, tag, [this](auto newFonts, auto storedFonts) {
                   for (FormField* field : fields.GetFields())
                       field->UpdateFonts(newFonts, storedFonts);
               });
    }

    /// Whether every entry's font is in the table and every font's count is its number of entries.
    bool FontCountsAreRight() const
    {
        std::map<FontIndex, int> references;
        for (const FontIndex index : fonts.GetFontIndexes())
            references[index] = 0;
        for (const FormField* field : fields.GetFields())
            for (const EntrySide side : kEntrySides)
                for (int entry = 0; entry < field->GetNumberOfEntries(side); ++entry)
                    ++references[field->GetRes(side, entry).GetFontRef()];
        references.erase(FONTMGR_NIL);
        return std::ranges::all_of(references, [&](auto font) { return fonts.GetUseCount(font.first) == font.second; });
    }

    FontManager fonts;
    FormFieldManager fields{&fonts};
};
