/*
 * Reads a design file into the records that the getters hand out. Parse clears the former design,
 * loads and parses the XML, then runs the Extract methods, each filling its own part of m_Design.
 * The default styles and the line-item table are required, while the logo, pictures and fields may
 * be absent. When Parse answers false, some records may already be filled, so callers must go by
 * its result.
 */
#include "exchange/design/design_xml_parser.h"

#include "host/base/files.h"
#include "host/base/log.h"
#include "host/net/xml.h"

#include <tuple>

namespace {

/// Every element of that name below the root, at any depth, in document order; not the root itself.
std::vector<const XmlElement*> GetDocumentElementsByTagName(const XmlElement& root, std::string_view tag)
{
    return root.Descendants(tag);
}

/// Null when the document has none of that name, or several.
const XmlElement* GetSingleElementByTagName(const XmlElement& root, std::string_view tag)
{
    // Elements at any depth count, so a second one of the same name nested elsewhere also makes
    // the answer null.
    const std::vector<const XmlElement*> elements = GetDocumentElementsByTagName(root, tag);
    return elements.size() == 1 ? elements.front() : nullptr;
}

Util::TString GetAttributeOrDefault(const XmlElement& element, std::string_view key, std::string_view absent)
{
    return element.Attribute(key, absent);
}

int NumberAttribute(const XmlElement& element, std::string_view key)
{
    // A missing attribute is replaced by the text "-1", so it takes the same path as a given one
    // and ends up as kNotGiven.
    return Util::LeadingNumber(GetAttributeOrDefault(element, key, std::to_string(kNotGiven)));
}

// Leaves fieldName, text and isLabel at their defaults for the callers to set. The initializers
// must keep the order in which FieldDesignInfo declares its members, or this does not compile.
FieldDesignInfo ReadFieldDesignAttributes(const XmlElement& element)
{
    return {.name = GetAttributeOrDefault(element, "name", ""),
            .fontFamily = GetAttributeOrDefault(element, "fontFamily", ""),
            .fontSize = NumberAttribute(element, "fontSize"),
            .fontColor = GetAttributeOrDefault(element, "fontColor", ""),
            .fontWeight = GetAttributeOrDefault(element, "fontWeight", ""),
            .fontStyle = GetAttributeOrDefault(element, "fontStyle", ""),
            .textDecoration = GetAttributeOrDefault(element, "textDecoration", ""),
            .halign = GetAttributeOrDefault(element, "halign", ""),
            .valign = GetAttributeOrDefault(element, "valign", ""),
            .left = NumberAttribute(element, "left"),
            .top = NumberAttribute(element, "top"),
            .height = NumberAttribute(element, "height"),
            .width = NumberAttribute(element, "width"),
            .style = NumberAttribute(element, "style"),
            .zorder = GetAttributeOrDefault(element, "zorder", ""),
            .fillColor = GetAttributeOrDefault(element, "fillColor", ""),
            .borderThickness = GetAttributeOrDefault(element, "borderThickness", ""),
            .borderColor = GetAttributeOrDefault(element, "borderColor", ""),
            .operation = GetAttributeOrDefault(element, "operation", "")};
}

/// False when the document does not have exactly one such element.
bool ReadSingleStyle(const XmlElement& root, std::string_view tag, FieldDesignInfo& style)
{
    // The style is overwritten as a whole when the element is found and left untouched when it is
    // not.
    const XmlElement* element = GetSingleElementByTagName(root, tag);
    if (element)
        style = ReadFieldDesignAttributes(*element);
    return element != nullptr;
}

// Shared by pictures and the logo. It does not read zorder, which ExtractImageInfo adds for
// pictures, and filePath stays empty until a download sets it.
ImageInfo ReadImageAttributes(const XmlElement& element)
{
    return {.name = GetAttributeOrDefault(element, "name", ""),
            .imageId = GetAttributeOrDefault(element, "imageId", ""),
            .left = NumberAttribute(element, "left"),
            .top = NumberAttribute(element, "top"),
            .height = NumberAttribute(element, "height"),
            .width = NumberAttribute(element, "width")};
}

template <typename Record>
auto LocationOf(const Record& record)
{
    // Height comes before width, as in the std::tie calls that unpack this. All four are int, so a
    // changed order would still compile and swap the values silently.
    return std::tuple(record.left, record.top, record.height, record.width);
}

} // namespace

bool DesignXMLParser::Parse()
{
    // Tested before clearing, so a call without a path keeps the design that was read earlier.
    if (m_XMLFilePath.empty())
        return false;
    ClearInternalData();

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
    // The grid's border is read again whenever the grid's style is found.
    Design cleared;
    // Saved from the old design before the assignment below replaces it whole. A member added to
    // Design is therefore reset without further code here, while the path and the imprint lie
    // outside Design and survive.
    cleared.grid.borderThickness = std::move(m_Design.grid.borderThickness);
    cleared.grid.borderColor = std::move(m_Design.grid.borderColor);
    m_Design = std::move(cleared);
}

bool DesignXMLParser::ExtractDesignDataFromXML(const XmlElement& root)
{
    // The labels are read before the data fields because both append to the same list, and its
    // order is promised to callers. The table comes last, so when it is missing the other parts
    // have already been filled.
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
    m_Design.name = GetAttributeOrDefault(root, "name", "");
}

bool DesignXMLParser::ExtractGlobalLabelOrData(const XmlElement& root, bool label)
{
    FieldDesignInfo& style = label ? m_Design.defaultLabel : m_Design.defaultData;
    if (!ReadSingleStyle(root, label ? "defaultLabelStyle" : "defaultDataFieldStyle", style))
        return false;
    // Set after the read, which replaces the whole record and would reset the flag to false.
    style.isLabel = label;
    return true;
}

void DesignXMLParser::ExtractImageInfo(const XmlElement& root)
{
    // emplace_back returns the new record, so zorder is set on the stored picture itself.
    for (const XmlElement* element : GetDocumentElementsByTagName(root, "image"))
        m_Design.images.emplace_back(ReadImageAttributes(*element)).zorder =
            GetAttributeOrDefault(*element, "zorder", "");
}

void DesignXMLParser::ExtractLabelOrDataFieldInfo(const XmlElement& root, bool label)
{
    for (const XmlElement* element : GetDocumentElementsByTagName(root, label ? "label" : "dataField")) {
        // The reference holds only until the next emplace_back, which may move the list's storage,
        // so it must not be kept beyond this pass.
        FieldDesignInfo& field = m_Design.fields.emplace_back(ReadFieldDesignAttributes(*element));
        field.fieldName = GetAttributeOrDefault(*element, label ? "labelFor" : "fieldName", "");
        field.text = label ? GetAttributeOrDefault(*element, "text", "") : "";
        field.isLabel = label;
    }
}

void DesignXMLParser::ExtractLogoInfo(const XmlElement& root)
{
    const XmlElement* logo = GetSingleElementByTagName(root, "logo");
    // Without a single logo an empty element is read instead. That leaves the identifier empty, so
    // no download is tried, and sets the position and size to -1 rather than the 0 of a fresh
    // record.
    m_Design.logo = logo ? ReadImageAttributes(*logo) : ReadImageAttributes({});
}

bool DesignXMLParser::ExtractGridInfo(const XmlElement& root)
{
    const XmlElement* style = GetSingleElementByTagName(root, "style");
    if (!style)
        return false;
    // The number is the element's text, not an attribute: <style>3</style> gives 3, which is
    // DesignStyle::kRuled. It is stored without a range check, so users of it must expect other
    // values.
    m_Design.gridStyle = Util::LeadingNumber(style->text);
    // The chain stops at the first element that is missing or repeated, and the records after it
    // keep their cleared state.
    return ReadSingleStyle(root, "table", m_Design.grid) &&
           ReadSingleStyle(root, "columnHeader", m_Design.columnHeader) &&
           ReadSingleStyle(root, "columnData", m_Design.columnData);
}
