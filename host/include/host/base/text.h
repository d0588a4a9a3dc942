#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Util {

/// The host's text: narrow, in UTF-8.
using TString = std::string;

/// Whether a comparison tells upper from lower case.
enum class Case { Ignore = 0, Exact = 1 };

/// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareStrings(std::string_view a, std::string_view b, Case sensitivity = Case::Ignore);

/// The position of the first `part` at or after `start`, or TString::npos.
std::size_t FindString(std::string_view text, std::string_view part, std::size_t start, Case sensitivity);

/// The text with each word's first letter in upper case and the others in lower case.
TString MakeMixedcase(std::string_view text);

/// The text in upper case.
TString MakeUppercase(std::string_view text);

/// The text with a replacement character for each byte that is not UTF-8.
TString MakeValidUtf8(std::string_view text);

/// The text without leading and trailing white space.
std::string_view Trim(std::string_view text);

/// The longest start of the text that has at most `maxBytes` bytes and ends at a character boundary.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);

/// The text as a message shows it, on one line and safe on a terminal: controls, line and paragraph separators,
/// characters that reorder or hide text, and bytes that are not UTF-8 are written as escapes ("\n", "\x1b", "\x85" for
/// a lone byte, "\u0085", "\u202e").
TString OnOneLine(std::string_view text);

/// The text between double quotes for a message: escaped as OnOneLine escapes, with its quotes and backslashes escaped
/// too, and cut short with "..." at a character boundary after some tens of bytes.
TString Quoted(std::string_view text);

/// A path between double quotes for a message, escaped as Quoted escapes; a long one keeps its end, which names the
/// file.
TString QuotedPath(const std::filesystem::path& path);

/// printf into a text of any length. The format must be the program's own.
TString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Fills the conversions of a loaded text ("%s", "%d", "%ld" ...) with the values in order; "%%" is a percent sign.
TString Substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

/// The number that the text starts with, after white space and a sign; 0 without digits, and the nearest that fits
/// for too many.
int LeadingNumber(std::string_view text);

/// Overwrites a secret and empties the text.
void Wipe(TString& text);

/// A new random identifier in the form 8-4-4-4-12.
TString CreateUuid();

} // namespace Util

/// Joins the parts that are not empty.
Util::TString CatStrings(std::span<const Util::TString> parts, char separator);

/// Removes every `character` from the text.
void StripChars(Util::TString& text, char character);

/// Fills a fixed-size name with as much of the text as fits, and zeros.
void CopyToBuffer(std::span<char> buffer, std::string_view text);

/// The text of a fixed-size name, which need not end in a zero.
std::string_view TextOfBuffer(std::span<const char> buffer);
