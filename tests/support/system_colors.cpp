/*
 * Swaps the window colour in the application's palette, keeps its other colours, and puts the
 * saved palette back on destruction.
 */
#include "support/system_colors.h"

#include <QGuiApplication>
#include <QPalette>

ButtonFaceColor::ButtonFaceColor(COLORREF face) : m_Before(std::make_unique<QPalette>(QGuiApplication::palette()))
{
    QPalette palette = *m_Before;
    palette.setColor(QPalette::Window, QColor(RedOf(face), GreenOf(face), BlueOf(face)));
    QGuiApplication::setPalette(palette);
}

ButtonFaceColor::~ButtonFaceColor()
{
    QGuiApplication::setPalette(*m_Before);
}
