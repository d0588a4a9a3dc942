#include "exchange/upload/template_export.h"

#include "core/form_style.h"
#include "exchange/upload/multipart_request.h"
#include "host/company/external_files.h"
#include "host/net/xml.h"

namespace {

using namespace FieldBorder;

constexpr std::string_view kVersion = "1.2";
/// What a stored entry has in place of a justification when it has none.
constexpr int kNoJustification = 32000;
constexpr auto kCheckAmount = static_cast<HJUST>(5);

template <typename Key>
using Words = std::initializer_list<std::pair<Key, std::string_view>>;

template <typename Key>
std::string_view WordFor(Key key, Words<Key> words, std::string_view otherwise)
{
    for (const auto& [known, word] : words)
        if (known == key)
            return word;
    return otherwise;
}

void AddUnlessEmpty(XmlElement& element, std::string_view key, std::string_view value)
{
    if (!value.empty())
        element.AddAttribute(key, value);
}

Util::TString ColorText(GlueColorTag color)
{
    const COLORREF rgb = GlueColorToColorRef(color);
    return Util::Format("#%02X%02X%02X", RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

Util::TString SidesText(CF_BORDER border)
{
    if ((border & kAllSides) == kAllSides)
        return "full";
    const auto side = [border](CF_BORDER bit, const char* word) { return Util::TString(border & bit ? word : ""); };
    const Util::TString sides[] = {side(kLeft, "left"), side(kRight, "right"), side(kTop, "top"),
                                   side(kBottom, "bottom")};
    return border & kAllSides ? CatStrings(sides, ',') : "none";
}

void CopyFieldPositionInfo(XmlElement& element, const CPrintResInfo& entry)
{
    const D_RECT rect = entry.GetRect();
    element.AddAttribute("left", rect.left);
    element.AddAttribute("top", rect.top);
    element.AddAttribute("width", rect.Width());
    element.AddAttribute("height", rect.Height());
}

void CopyFieldExtendedInfo(XmlElement& element, const CPrintResInfo& entry)
{
    const CF_BORDER border = entry.GetBorder();
    element.AddAttribute("borderThickness",
                         WordFor(border & kThicknessMask, {{kThin, "0"}, {kTwoPoints, "2"}, {kThreePoints, "3"}}, "1"));
    AddUnlessEmpty(element, "borderPattern",
                   WordFor(border & kPatternMask,
                           {{kNone, ""}, {kDashed, "dash"}, {kDotted, "dot"}, {kDouble, "double"}}, "normal"));
    AddUnlessEmpty(element, "borderRoundedCorner",
                   WordFor(border & kCornersMask,
                           {{kSmallCorners, "4500"}, {kMediumCorners, "9000"}, {kLargeCorners, "18000"}}, ""));
    if (static_cast<int>(entry.GetHJust()) != kNoJustification)
        element.AddAttribute("halign", WordFor(entry.GetHJust(),
                                               {{HJUST::Left, "left"},
                                                {HJUST::Right, "right"},
                                                {HJUST::Indent, "indented"},
                                                {HJUST::Decimal, "decimal"},
                                                {kCheckAmount, "checkamount"}},
                                               "center"));
    if (static_cast<int>(entry.GetVJust()) != kNoJustification)
        element.AddAttribute("valign",
                             WordFor(entry.GetVJust(), {{VJUST::Top, "top"}, {VJUST::Center, "center"}}, "bottom"));
    element.AddAttribute("border", SidesText(border));
    element.AddAttribute("borderColor", ColorText(entry.GetBorderColor()));
    if (entry.GetFillBackground())
        element.AddAttribute("fillColor", ColorText(entry.GetFillColor()));
}

void NameLabel(XmlElement& label, const FormField& field)
{
    label.AddAttribute("name", "test");
    label.AddAttribute("text", field.GetScreenTitle());
    label.AddAttribute("labelFor", field.GetID());
}

void NameData(XmlElement& data, const FormField& field, const Util::TString& suffix)
{
    data.AddAttribute("name", std::to_string(field.GetID()) + suffix);
    data.AddAttribute("fieldName", field.GetID());
}

bool HasScreenControl(const FormField& field)
{
    return field.GetIsOnScreen() && field.GetScreenFieldID() != SCREEN_FIELD_NOTUSED;
}

bool PictureExists(const Util::TString& name)
{
    const auto path = PicturePath(name);
    return path && GFileExists(*path);
}

/// Builds the two documents of one template.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(CFormStyle& style) : m_Style(style)
    {
        print.AddAttribute("version", kVersion);
        screen.AddAttribute("version", kVersion);
        AddPageData();
        AddLogo();
        for (const FormField* field : style.GetFieldManager().MakeMainIterator())
            if ((field->GetIsPrinted() || field->GetIsOnScreen()) && !dynamic_cast<const FormColumnField*>(field) &&
                !dynamic_cast<const FormLogoField*>(field))
                AddField(*field);
        AddDefaultStyle(m_DefaultLabelStyle, m_DefaultLabelFont, StockFont::kLabel);
        AddDefaultStyle(m_DefaultDataStyle, m_DefaultDataFont, StockFont::kData);
        for (const FormColumnField* column : style.GetFieldManager().MakeColumnIterator()) {
            if (column->GetIsPrinted())
                CreateColumnInfoNode(m_PrintColumns.AddChild("column"), *column, true);
            if (HasScreenControl(*column))
                CreateColumnInfoNode(m_ScreenColumns.AddChild("column"), *column, false);
        }
    }

    XmlElement print{.name = "form"};
    XmlElement screen{.name = "form"};
    /// The files of the pictures that the print document names.
    std::vector<Util::TString> pictures;

private:
    void AddPageData()
    {
        const CPageInfo& page = *m_Style.GetPageInfo();
        const bool custom = page.GetPaperSize() == PaperSize::kCustom;
        XmlElement& size = m_PrintElements.AddChild("pageData");
        size.AddAttribute("name", "PageSize");
        size.AddAttribute("Size", page.GetPaperSize());
        size.AddAttribute("Length", custom ? page.GetPaperLength().ToInteger() : 0);
        size.AddAttribute("Width", custom ? page.GetPaperWidth().ToInteger() : 0);
        XmlElement& orientation = m_PrintElements.AddChild("pageData");
        orientation.AddAttribute("name", "Orientation");
        orientation.AddAttribute("IsLandscape", page.GetIsLandscape() ? "1" : "0");
    }

    void AddLogo()
    {
        const auto* logo = m_Style.GetFieldManager().GetFieldAs<FormLogoField>(m_Style.GetLogoFieldID());
        if (!logo || !logo->GetIsPrinted() || !PictureExists(logo->GetFileName()))
            return;
        XmlElement& element = print.AddChild("logo");
        if (!logo->UsesData())
            return;
        CopyFieldPositionInfo(element, logo->GetDataRes(0));
        NamePicture(element, logo->GetFileName());
    }

    void NamePicture(XmlElement& element, const Util::TString& file)
    {
        element.AddAttribute("id", EncodeUploadName(file));
        pictures.push_back(file);
    }

    void AddField(const FormField& field)
    {
        if (field.UsesLabel())
            AddLabels(field);
        if (!field.UsesData())
            return;
        if (field.GetID() == m_Style.GetImageFieldID())
            AddImages(field);
        else
            AddDataFields(field);
    }

    static int PrintedEntries(const FormField& field, EntrySide side)
    {
        return field.GetIsPrinted() ? field.GetNumberOfEntries(side) : 0;
    }

    void AddLabels(const FormField& field)
    {
        if (m_DefaultLabelFont == FONTMGR_NIL && !field.HasOwnLabelFontSetting())
            field.GetLabelCommonFont(m_DefaultLabelFont);
        for (int index = 0; index < PrintedEntries(field, EntrySide::Label); ++index) {
            XmlElement& label = m_PrintElements.AddChild("label");
            NameLabel(label, field);
            DescribeEntry(label, field.GetLabelRes(index));
        }
        if (HasScreenControl(field))
            NameLabel(m_ScreenElements.AddChild("label"), field);
    }

    void AddDataFields(const FormField& field)
    {
        if (m_DefaultDataFont == FONTMGR_NIL && !field.HasOwnDataFontSetting())
            field.GetDataCommonFont(m_DefaultDataFont);
        for (int index = 0; index < PrintedEntries(field, EntrySide::Data); ++index) {
            XmlElement& data = m_PrintElements.AddChild("dataField");
            if (const auto* text = dynamic_cast<const FormTextField*>(&field); text && field.GetID() == TEXT)
                data.AddAttribute("text", text->GetText(index));
            else if (const auto* footer = dynamic_cast<const FormStaticTextFooterField*>(&field);
                     footer && field.GetID() == STATICTEXTFOOTER)
                data.AddAttribute("text", footer->GetStaticText());
            NameData(data, field, std::to_string(index));
            DescribeEntry(data, field.GetDataRes(index));
        }
        if (HasScreenControl(field))
            NameData(m_ScreenElements.AddChild("dataField"), field, "");
    }

    void AddImages(const FormField& field)
    {
        const auto* images = dynamic_cast<const FormImageField*>(&field);
        for (int index = 0; images && index < PrintedEntries(field, EntrySide::Data); ++index) {
            if (!PictureExists(images->GetFileName(index)))
                continue;
            XmlElement& image = m_PrintElements.AddChild("image");
            NamePicture(image, images->GetFileName(index));
            NameData(image, field, std::to_string(index));
            CopyFieldPositionInfo(image, field.GetDataRes(index));
        }
    }

    void AddDefaultStyle(XmlElement& element, FontIndex font, CF_FONT printerFont)
    {
        if (font != FONTMGR_NIL)
            return CopyFieldFontInfo(element, font);
        FontManager& fonts = *m_Style.GetFontManager();
        font = AddPrinterFont(fonts, m_Style.GetPrinterType(), m_Style.GetPrinterKind(), printerFont,
                              m_Style.GetUseStockFonts());
        CopyFieldFontInfo(element, font);
        if (font != FONTMGR_NIL)
            fonts.RemoveFont(font);
    }

    void CreateColumnInfoNode(XmlElement& column, const FormColumnField& field, bool forPrint) const
    {
        column.AddAttribute("order", field.GetOrder());
        for (const EntrySide side : kEntrySides) {
            if (!field.Uses(side))
                continue;
            XmlElement& element = column.AddChild(side == EntrySide::Label ? "label" : "dataField");
            if (forPrint && field.GetNumberOfEntries(side) > 0)
                DescribeEntry(element, field.GetRes(side, 0));
            side == EntrySide::Label ? NameLabel(element, field) : NameData(element, field, "d");
        }
    }

    void DescribeEntry(XmlElement& element, const CPrintResInfo& entry) const
    {
        CopyFieldPositionInfo(element, entry);
        CopyFieldExtendedInfo(element, entry);
        CopyFieldFontInfo(element, entry.GetFontRef());
    }

    void CopyFieldFontInfo(XmlElement& element, FontIndex index) const
    {
        VTFontTAG record;
        if (index == FONTMGR_NIL || !m_Style.GetFontManager()->GetFontInfo(index, record))
            return;
        const LOGFONTA& font = record.lfFont;
        element.AddAttribute("fontColor", ColorText(record.color));
        element.AddAttribute("fontFamily", font.faceName);
        if (font.weight == LOGFONTA::kNormalWeight)
            element.AddAttribute("fontWeight", font.italic ? "italic" : "regular");
        else if (font.weight == LOGFONTA::kBoldWeight)
            element.AddAttribute("fontWeight", font.italic ? "boldItalic" : "bold");
        element.AddAttribute("textDecoration", Util::Format("%d%d", font.underline, font.strikeOut));
        element.AddAttribute("fontSize", font.height);
    }

    CFormStyle& m_Style;
    // The skeletons of the documents, in their order.
    XmlElement& m_DefaultLabelStyle = print.AddChild("defaultLabelStyle");
    XmlElement& m_DefaultDataStyle = print.AddChild("defaultDataFieldStyle");
    XmlElement& m_PrintElements = print.AddChild("elements");
    XmlElement& m_PrintColumns = m_PrintElements.AddChild("table").AddChild("columns");
    XmlElement& m_ScreenElements = screen.AddChild("elements");
    XmlElement& m_ScreenColumns = m_ScreenElements.AddChild("table").AddChild("columns");
    FontIndex m_DefaultLabelFont = FONTMGR_NIL;
    FontIndex m_DefaultDataFont = FONTMGR_NIL;
};

} // namespace

Result CTemplateExport::ExportTemplate(ImageIds& imageIds, std::vector<Util::TString>& imageFiles,
                                       Util::TString& printXml, Util::TString& screenXml)
{
    const DocumentBuilder documents(*m_Style);
    auto print = WriteXml(documents.print);
    auto screen = WriteXml(documents.screen);
    if (!print || !screen) {
        Log(LogLevel::Failure, "ExportTemplate: A text of the template cannot be written as XML");
        return kFailure;
    }
    printXml = std::move(*print);
    screenXml = std::move(*screen);
    for (const Util::TString& file : documents.pictures) {
        const Util::TString id = EncodeUploadName(file);
        if (imageIds.emplace(id, id).second)
            imageFiles.push_back(file);
    }
    return kOk;
}
