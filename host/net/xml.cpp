#include "host/net/xml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

constexpr std::size_t kMaxDepth = 64;

void CollectDescendants(const XmlElement& element, std::string_view tag, std::vector<const XmlElement*>& found)
{
    for (const XmlElement& child : element.children) {
        if (child.name == tag)
            found.push_back(&child);
        CollectDescendants(child, tag, found);
    }
}

Util::TString Narrow(QStringView text)
{
    return text.toUtf8().toStdString();
}

void Write(QXmlStreamWriter& writer, const XmlElement& element)
{
    writer.writeStartElement(QString::fromStdString(element.name));
    for (const auto& [key, value] : element.attributes)
        writer.writeAttribute(QString::fromStdString(key), QString::fromStdString(value));
    if (!element.text.empty())
        writer.writeCharacters(QString::fromStdString(element.text));
    for (const XmlElement& child : element.children)
        Write(writer, child);
    writer.writeEndElement();
}

} // namespace

Util::TString XmlElement::Attribute(std::string_view key, std::string_view absent) const
{
    for (const auto& [attribute, value] : attributes)
        if (attribute == key)
            return value;
    return Util::TString(absent);
}

Util::TString XmlElement::AllText() const
{
    Util::TString all;
    std::size_t taken = 0;
    for (const XmlElement& child : children) {
        const std::size_t at = std::clamp(child.atParentText, taken, text.size());
        all.append(text, taken, at - taken);
        all += child.AllText();
        taken = at;
    }
    return all.append(text, taken);
}

std::vector<const XmlElement*> XmlElement::Descendants(std::string_view tag) const
{
    std::vector<const XmlElement*> found;
    CollectDescendants(*this, tag, found);
    return found;
}

void XmlElement::AddAttribute(std::string_view key, std::string_view value)
{
    attributes.emplace_back(key, value);
}

void XmlElement::AddAttribute(std::string_view key, long long value)
{
    AddAttribute(key, std::to_string(value));
}

XmlElement& XmlElement::AddChild(std::string_view tag)
{
    return children.emplace_back(XmlElement{.name = Util::TString(tag), .atParentText = text.size()});
}

std::optional<XmlElement> ParseXml(std::string_view document, Util::TString& reason)
{
    QXmlStreamReader reader(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
    reader.setNamespaceProcessing(false);
    const auto refuse = [&](const char* what) {
        reason = Util::Format("%s at line %lld, column %lld", what, reader.lineNumber(), reader.columnNumber());
        return std::nullopt;
    };

    XmlElement holder;
    std::vector<XmlElement*> open{&holder};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.size() > kMaxDepth)
                return refuse("elements are nested too deeply");
            open.push_back(&open.back()->AddChild(Narrow(reader.qualifiedName())));
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                open.back()->AddAttribute(Narrow(attribute.qualifiedName()), Narrow(attribute.value()));
            break;
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            open.back()->text += Narrow(reader.text());
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return refuse("document types and entities are not accepted");
        default:
            break;
        }
    }
    if (reader.hasError() || holder.children.empty())
        return refuse("the document is not well-formed");
    return std::move(holder.children.front());
}

std::optional<Util::TString> WriteXml(const XmlElement& root)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    Write(writer, root);
    return writer.hasError() ? std::nullopt : std::optional(document.toStdString());
}
