#include "exchange/design/design_xml_parser.h"

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/net/xml.h"

#include <tuple>

namespace {

/// Null when the document has none of that name, or several.
const XmlElement* GetSingleElementByTagName(const XmlElement& root, std::string_view tag)
{
    const std::vector<const XmlElement*> elements = root.Descendants(tag);
    return elements.size() == 1 ? elements.front() : nullptr;
}

int NumberAttribute(const XmlElement& element, std::string_view key)
{
    return Util::LeadingNumber(element.Attribute(key, std::to_string(kNotGiven)));
}

FieldDesignInfo ReadFieldDesignAttributes(const XmlElement& element)
{
    return {.name = element.Attribute("name"),
            .fontFamily = element.Attribute("fontFamily"),
            .fontSize = NumberAttribute(element, "fontSize"),
            .fontColor = element.Attribute("fontColor"),
            .fontWeight = element.Attribute("fontWeight"),
            .fontStyle = element.Attribute("fontStyle"),
            .textDecoration = element.Attribute("textDecoration"),
            .halign = element.Attribute("halign"),
            .valign = element.Attribute("valign"),
            .left = NumberAttribute(element, "left"),
            .top = NumberAttribute(element, "top"),
            .height = NumberAttribute(element, "height"),
            .width = NumberAttribute(element, "width"),
            .style = NumberAttribute(element, "style"),
            .zorder = element.Attribute("zorder"),
            .fillColor = element.Attribute("fillColor"),
            .borderThickness = element.Attribute("borderThickness"),
            .borderColor = element.Attribute("borderColor"),
            .operation = element.Attribute("operation")};
}

/// False when the document does not have exactly one such element.
bool ReadSingleStyle(const XmlElement& root, std::string_view tag, FieldDesignInfo& style)
{
    const XmlElement* element = GetSingleElementByTagName(root, tag);
    if (element)
        style = ReadFieldDesignAttributes(*element);
    return element != nullptr;
}

ImageInfo ReadImageAttributes(const XmlElement& element)
{
    return {.name = element.Attribute("name"),
            .imageId = element.Attribute("imageId"),
            .left = NumberAttribute(element, "left"),
            .top = NumberAttribute(element, "top"),
            .height = NumberAttribute(element, "height"),
            .width = NumberAttribute(element, "width")};
}

template <typename Record>
auto LocationOf(const Record& record)
{
    return std::tuple(record.left, record.top, record.height, record.width);
}

} // namespace

bool DesignXMLParser::Parse()
{
    ClearInternalData();
    if (m_XMLFilePath.empty())
        return false;

    const auto document = ReadWholeFile(m_XMLFilePath, kMaxDesignDocumentSize);
    if (!document) {
        Log(LogLevel::Note, "File is missing or not readable:  " + m_XMLFilePath);
        return false;
    }
    Util::TString reason;
    const auto root = ParseXml(*document, reason);
    if (!root) {
        Log(LogLevel::Note, "Parse error:  " + reason);
        return false;
    }
    return ExtractDesignDataFromXML(*root);
}

void DesignXMLParser::GetLogoLocation(int& left, int& top, int& height, int& width) const
{
    std::tie(left, top, height, width) = LocationOf(m_Design.logo);
}

void DesignXMLParser::GetGridLocation(int& left, int& top, int& height, int& width) const
{
    std::tie(left, top, height, width) = LocationOf(m_Design.grid);
}

void DesignXMLParser::ClearInternalData()
{
    m_Design = {};
}

bool DesignXMLParser::ExtractDesignDataFromXML(const XmlElement& root)
{
    ExtractDesignName(root);
    if (!ExtractGlobalLabelOrData(root, true) || !ExtractGlobalLabelOrData(root, false))
        return false;
    ExtractImageInfo(root);
    ExtractLabelOrDataFieldInfo(root, true);
    ExtractLabelOrDataFieldInfo(root, false);
    ExtractLogoInfo(root);
    return ExtractGridInfo(root);
}

void DesignXMLParser::ExtractDesignName(const XmlElement& root)
{
    m_Design.name = root.Attribute("name");
}

bool DesignXMLParser::ExtractGlobalLabelOrData(const XmlElement& root, bool label)
{
    FieldDesignInfo& style = label ? m_Design.defaultLabel : m_Design.defaultData;
    if (!ReadSingleStyle(root, label ? "defaultLabelStyle" : "defaultDataFieldStyle", style))
        return false;
    style.isLabel = label;
    return true;
}

void DesignXMLParser::ExtractImageInfo(const XmlElement& root)
{
    for (const XmlElement* element : root.Descendants("image"))
        m_Design.images.emplace_back(ReadImageAttributes(*element)).zorder = element->Attribute("zorder");
}

void DesignXMLParser::ExtractLabelOrDataFieldInfo(const XmlElement& root, bool label)
{
    for (const XmlElement* element : root.Descendants(label ? "label" : "dataField")) {
        FieldDesignInfo& field = m_Design.fields.emplace_back(ReadFieldDesignAttributes(*element));
        field.fieldName = element->Attribute(label ? "labelFor" : "fieldName");
        field.text = label ? element->Attribute("text") : "";
        field.isLabel = label;
    }
}

void DesignXMLParser::ExtractLogoInfo(const XmlElement& root)
{
    const XmlElement* logo = GetSingleElementByTagName(root, "logo");
    m_Design.logo = logo ? ReadImageAttributes(*logo) : ReadImageAttributes({});
}

bool DesignXMLParser::ExtractGridInfo(const XmlElement& root)
{
    const XmlElement* style = GetSingleElementByTagName(root, "style");
    if (!style)
        return false;
    m_Design.gridStyle = Util::LeadingNumber(style->text);
    return ReadSingleStyle(root, "table", m_Design.grid) &&
           ReadSingleStyle(root, "columnHeader", m_Design.columnHeader) &&
           ReadSingleStyle(root, "columnData", m_Design.columnData);
}
