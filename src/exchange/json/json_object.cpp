/*
 * Builds a JSON object as text, by appending members in the order of the calls. All adding methods
 * end in Member and return the object, so calls can be chained. Numbers and flags are written as
 * quoted strings, such as "6" and "TRUE".
 */
#include "exchange/json/json_object.h"

#include <vector>

void EscapeQuotes(Util::TString& text)
{
    Util::TString escaped;
    for (const char character : Util::MakeValidUtf8(text)) {
        if (static_cast<unsigned char>(character) < ' ') {
            escaped += Util::Format("\\u%04X", character);
            continue;
        }
        if (character == '\'')
            escaped += '\'';
        else if (character == '"' || character == '\\')
            escaped += '\\';
        escaped += character;
    }
    text = std::move(escaped);
}

JsonObject& JsonObject::Text(std::string_view key, std::string_view text)
{
    Util::TString escaped(text);
    EscapeQuotes(escaped);
    return Member(key, '"' + escaped + '"');
}

JsonObject& JsonObject::Number(std::string_view key, std::int64_t number)
{
    return Member(key, '"' + std::to_string(number) + '"');
}

JsonObject& JsonObject::Flag(std::string_view key, bool flag)
{
    return Text(key, flag ? "TRUE" : "FALSE");
}

JsonObject& JsonObject::Object(std::string_view key, const JsonObject& object)
{
    return Member(key, object.ToString());
}

JsonObject& JsonObject::Array(std::string_view key, std::span<const JsonObject> objects)
{
    std::vector<std::string> written;
    for (const JsonObject& object : objects)
        written.push_back(object.ToString());
    return Array(key, written);
}

// The elements must already be JSON, as they are joined unescaped. No elements give [].
JsonObject& JsonObject::Array(std::string_view key, std::span<const std::string> written)
{
    std::string elements;
    for (const std::string& object : written)
        elements.append(elements.empty() ? "\n" : ",\n").append(object);
    return Member(key, '[' + elements + ']');
}

// Key and value go in as they are, so escaping is up to the caller.
JsonObject& JsonObject::Member(std::string_view key, std::string_view value)
{
    m_Members.append(m_Members.empty() ? "\"" : ", \"").append(key).append("\": ").append(value);
    return *this;
}
