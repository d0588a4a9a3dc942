/*
 * Lets the user edit a VTFontTAG in Qt's own font dialog. The caller's font is turned into a QFont
 * that presets the dialog, and on acceptance the choice is laid over a copy of that same font. A
 * QFont carries no colour, so the colour stays in m_Font, where the added button changes it and
 * the sample line shows it. The caller's font is written last, so a false result leaves it as it
 * was.
 */
#include "printing/print_dialogs.h"

#include "graphics/qt_font.h"
#include "host/windows/choosers.h"
#include "host/windows/window_system.h"
#include "windows/qt_support.h"
#include "windows/window.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

/// Qt's font dialog, with a button for the colour.
class FontDialog : public QFontDialog
{
public:
    FontDialog(const VTFontTAG& font, std::string_view sample) : QFontDialog(DialogParent()), m_Font(font)
    {
        // The lookups of child widgets below depend on Qt's own dialog, since a native one would
        // not have these children.
        setOptions(DontUseNativeDialog | ScalableFonts);
        setWindowTitle("Font");
        QFont shown = ToQFont(font.lfFont);
        // QFontInfo names the family that is really used, so the list can select something even
        // when the wanted face is not installed.
        shown.setFamilies({QFontInfo(shown).family()});
        setCurrentFont(shown);
        // Read back from the dialog, so that Chosen() compares two names in the dialog's own
        // spelling.
        m_FirstFamily = currentFont().family();

        m_Sample = findChild<QLineEdit*>("qt_fontDialog_sampleEdit");
        if (m_Sample)
            m_Sample->setText(ToQString(sample));
        if (auto* buttons = findChild<QDialogButtonBox*>()) {
            connect(buttons->addButton("&Color...", QDialogButtonBox::ActionRole), &QPushButton::clicked, this, [this] {
                ChooseZoritColor(nullptr, m_Font.color);
                ColorSample();
            });
        }
        ColorSample();
    }

    // Call it after the dialog was accepted, because Qt fills selectedFont() at that point.
    VTFontTAG Chosen() const
    {
        const QFont selected = selectedFont();
        // Starting from the template keeps the chosen colour and the fields not set below. Qt adds
        // a foundry in brackets where several supply a family, so "Helvetica [Cronyx]" is stored
        // as "Helvetica".
        VTFontTAG font = m_Font;
        // The list shows what stands in for a face that is not installed; the template keeps the face itself.
        if (selected.family() != m_FirstFamily)
            font.lfFont.faceName =
                Util::CutToBytes(selected.family().section(" [", 0, 0).toStdString(), LOGFONTA::kMaxFaceName);
        // Heights are negative point sizes: 12 points become -12.
        font.lfFont.height = -selected.pointSize();
        // Two weights are kept, so a light face is stored as normal.
        font.lfFont.weight = selected.bold() ? LOGFONTA::kBoldWeight : LOGFONTA::kNormalWeight;
        font.lfFont.italic = selected.italic();
        font.lfFont.underline = selected.underline();
        font.lfFont.strikeOut = selected.strikeOut();
        return font;
    }

private:
    void ColorSample()
    {
        if (!m_Sample)
            return;
        QPalette colors = m_Sample->palette();
        colors.setColor(QPalette::Text, ToQColor(m_Font.color));
        m_Sample->setPalette(colors);
    }

    VTFontTAG m_Font;
    QString m_FirstFamily;
    // Belongs to the dialog; null when Qt's dialog has no widget of that name, and then no sample
    // is shown.
    QLineEdit* m_Sample = nullptr;
};

} // namespace

bool ShowFontDialog(VTFontTAG& font, std::string_view sample)
{
    if (!WindowSystem::IsRunning())
        return false;
    FontDialog dialog(font, sample);
    if (!RunDialog(dialog))
        return false;
    font = dialog.Chosen();
    return true;
}
