/*
 * Splits a text by hopping from each token's start to its end.
 */
#include "core/tokenize.h"

std::vector<Util::TString> TokenizeString(std::string_view text, std::string_view delimiters)
{
    std::vector<Util::TString> tokens;
    for (auto start = text.find_first_not_of(delimiters); start != std::string_view::npos;) {
        const auto end = text.find_first_of(delimiters, start);
        // For a last token without a delimiter behind it, end is npos; substr then stops at the
        // end of the text.
        tokens.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return tokens;
}
