#pragma once

#include "core/font_manager.h"

#include <utility>

/// Holds one use of a font of a template's font table, or of none.
class FontUse
{
public:
    FontUse() = default;
    /// Takes one more use of the font.
    FontUse(FontManager* fonts, FontIndex index) : m_Fonts(fonts), m_Index(index)
    {
        if (Holds())
            m_Fonts->IncrementFontUseCount(m_Index);
    }
    FontUse(const FontUse& other) : FontUse(other.m_Fonts, other.m_Index) {}
    FontUse& operator=(FontUse other)
    {
        std::swap(m_Fonts, other.m_Fonts);
        std::swap(m_Index, other.m_Index);
        return *this;
    }
    ~FontUse()
    {
        if (Holds())
            m_Fonts->DecrementFontUseCount(m_Index);
    }

    /// Takes over the use that adding the font to the table gave.
    static FontUse Adopt(FontManager* fonts, FontIndex index)
    {
        FontUse use;
        use.m_Fonts = fonts;
        use.m_Index = index;
        return use;
    }

    /// Whether it holds a use of a font, and which font.
    bool Holds() const { return m_Fonts && m_Index != FONTMGR_NIL; }
    FontIndex Index() const { return m_Index; }

private:
    FontManager* m_Fonts = nullptr;
    FontIndex m_Index = FONTMGR_NIL;
};
