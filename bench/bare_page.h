/*
 * Holds everything an invoice page needs before drawing: the logo, and faces that pair a font with
 * its metrics and colour. They are made once with the page, which needs a running QGuiApplication
 * for its fonts, so that Draw spends its time on painting alone.
 */
#pragma once

#include "workload.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

class QPainter;

/// The yardstick: the page of a new company's invoice, drawn with fixed positions. Its unit is a tenth of a point.
class BarePage
{
public:
    static constexpr int kDotsPerInch = 720;
    // Eight and a half inches, or 6120 units; multiplying before halving keeps the integer exact.
    static constexpr int kWidth = 17 * kDotsPerInch / 2;

    explicit BarePage(const std::filesystem::path& logo);

    void Draw(QPainter& painter, const WorkInvoice& invoice) const;

private:
    struct Face
    {
        Face(int points, QFont::Weight weight, QRgb color);

        // Must stay ahead of metrics, whose initialiser reads it.
        QFont font;
        QFontMetricsF metrics;
        QColor color;
    };
    class Writer;

    void DrawCaptions(Writer& out) const;
    void DrawValues(Writer& out, const WorkInvoice& invoice) const;

    static constexpr QRgb kBlack = 0;
    static constexpr QRgb kAccent = 0x1F3A5F;

    QImage m_Logo;
    Face m_Title{24, QFont::Bold, kAccent};
    Face m_Company{16, QFont::Bold, kBlack};
    Face m_Address{10, QFont::Normal, kBlack};
    Face m_Label{8, QFont::Bold, kAccent};
    Face m_FooterLabel{9, QFont::Bold, kAccent};
    Face m_TotalLabel{11, QFont::Bold, kAccent};
    Face m_Total{9, QFont::Bold, kBlack};
    Face m_Value{9, QFont::Normal, kBlack};
};
