#pragma once

#include "exchange/design/design_records.h"
#include "host/base/color.h"
#include "host/base/status.h"
#include "host/graphics/font.h"

class CFormStyle;
class CPrintResInfo;
class DesignXMLParser;
class FormField;

// How one style of a design changes one print entry.

/// Whether a text of a design is that word, in any case.
bool IsDesignWord(std::string_view text, std::string_view word);

/// Reads "#RRGGBB"; false, with the colour untouched, for a text of another shape.
bool HexToGlueColor(const Util::TString& hexColor, GlueColorTag& color);

/// Whether the computer has the font's family.
bool IsFontInstalled(const LOGFONTA& font);

/// Gives the font the style's family, size and emphasis. A style without a usable family changes nothing.
void ApplyDesignFontToLogfont(LOGFONTA& font, const FieldDesignInfo& style);

/// Gives the entry the style's borders, fill and their colours.
void ApplyBorderInfoToPrintResInfo(CPrintResInfo& entry, const FieldDesignInfo& style);

/// Gives an entry of the field the style's font, justification and frame; a failure leaves it as it was. The font has
/// no use until the entry is stored, so the template's font table must be keeping its fonts until then.
Result ApplyFontToPrintResInfo(CPrintResInfo& entry, const FieldDesignInfo& style, CFormStyle& form,
                               const FormField& field, const DesignXMLParser& design);
