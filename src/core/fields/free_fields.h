#pragma once

#include "core/fields/form_field.h"
#include "host/graphics/image.h"

/// A field whose data entries are items that the user placed freely, each with a text of its own as its title.
class FormItemListField : public FormField
{
public:
    /// The text of an item.
    const Util::TString& GetTitle(int index) const override;
    Result SetTitle(const Util::TString& title, int index) override;

protected:
    explicit FormItemListField(CF_DATA_TYPE type);

    /// Appends an item and answers its index, or -1 when the field is full.
    int AddItem(const CPrintResInfo& attributes, const Util::TString& text);

    bool InternalWrite(UTagBufWriter& writer) const override;
    bool InternalRead(UTagBufReader& reader) override;
};

/// The pictures that the user added to a template, by file name.
class FormImageField : public FormItemListField
{
public:
    FormImageField() : FormItemListField(CF_DATA_TYPE::Image) {}

    /// Adds a picture with its attributes and file name; gives its index.
    virtual int AddImageField(const CPrintResInfo& attributes, const Util::TString& fileName)
    {
        return AddItem(attributes, fileName);
    }
    /// Takes the picture of that index away.
    virtual void RemoveImageField(int index) { RemoveDataField(index); }
    /// The file name of a picture, and a new one for it.
    const Util::TString& GetFileName(int index) const { return GetTitle(index); }
    Result SetFileName(const Util::TString& fileName, int index) { return SetTitle(fileName, index); }

    Util::TString GetLayoutDesignerStr() const override { return LoadFieldTitle(FieldTitle::Image); }
};

/// The texts that the user added to a template.
class FormTextField : public FormItemListField
{
public:
    FormTextField() : FormItemListField(CF_DATA_TYPE::Text) {}

    /// Adds a text with its attributes; gives its index.
    virtual int AddTextField(const CPrintResInfo& attributes, const Util::TString& text)
    {
        return AddItem(attributes, text);
    }
    /// Takes the text of that index away.
    virtual void RemoveTextField(int index) { RemoveDataField(index); }
    /// The words of a text, and new ones for it.
    const Util::TString& GetText(int index) const { return GetTitle(index); }
    Result SetText(const Util::TString& text, int index) { return SetTitle(text, index); }

    Util::TString GetLayoutDesignerStr() const override { return LoadFieldTitle(FieldTitle::Text); }
};

/// A stamp. It always prints where the print resource puts it.
class FormFixedArtField : public FormField
{
public:
    FormFixedArtField();

    /// The host's stamp picture of that id; null for id 0.
    static HBITMAP GetArt(int id);
    /// The field's own stamp; null when it has none.
    virtual HBITMAP GetArt() const;

    void SaveCFFAttributes(CUSTOM_FORM&) const override {}
};
