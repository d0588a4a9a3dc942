#pragma once

#include "host/base/text.h"

#include <cstddef>
#include <list>
#include <optional>
#include <vector>

/// An element of an XML document, with everything in it.
struct XmlElement
{
    Util::TString name;
    /// In the order of the document.
    std::vector<std::pair<Util::TString, Util::TString>> attributes;
    /// The text directly inside it.
    Util::TString text;
    std::list<XmlElement> children;
    /// Where it stands in the text of the element around it: after so many of its bytes.
    std::size_t atParentText = 0;

    /// The attribute's value, or `absent`.
    Util::TString Attribute(std::string_view key, std::string_view absent = {}) const;
    /// The text inside it and inside the elements in it, in the order of the document: "abcd" for <t>ab<i>c</i>d</t>.
    Util::TString AllText() const;
    /// Every element of this name below this one, in the order of the document.
    std::vector<const XmlElement*> Descendants(std::string_view tag) const;

    /// Adds an attribute behind the others.
    void AddAttribute(std::string_view key, std::string_view value);
    void AddAttribute(std::string_view key, long long value);
    /// Adds an empty element behind the other children.
    XmlElement& AddChild(std::string_view tag);
};

/// Reads a document and gives its root. One that is malformed, has a document type declaration or is nested too deeply
/// gives nothing, and a reason that quotes none of its content.
std::optional<XmlElement> ParseXml(std::string_view document, Util::TString& reason);

/// The element as a document in UTF-8, without a declaration; nothing when a text has a character that XML forbids.
std::optional<Util::TString> WriteXml(const XmlElement& root);
