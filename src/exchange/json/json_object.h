#pragma once

#include "host/base/text.h"

#include <cstdint>
#include <span>
#include <string>

/// Makes a text fit between the quotes of a JSON string, and doubles its single quotes, as the readers of the
/// documents expect.
void EscapeQuotes(Util::TString& text);

/// A JSON object that is written member by member. Its readers take numbers and truth values as strings.
class JsonObject
{
public:
    /// Each adds a member.
    JsonObject& Text(std::string_view key, std::string_view text);
    JsonObject& Number(std::string_view key, std::int64_t number);
    JsonObject& Flag(std::string_view key, bool flag);
    JsonObject& Object(std::string_view key, const JsonObject& object);
    JsonObject& Array(std::string_view key, std::span<const JsonObject> objects);
    /// An array of objects that are written already, each as ToString gives it.
    JsonObject& Array(std::string_view key, std::span<const std::string> written);

    /// The object with its braces.
    std::string ToString() const { return '{' + m_Members + '}'; }

private:
    JsonObject& Member(std::string_view key, std::string_view value);

    std::string m_Members;
};
