#include "printing/print_dialogs.h"

#include "host/base/text.h"
#include "host/windows/choosers.h"
#include "host/windows/window_system.h"
#include "windows/qt_support.h"
#include "windows/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int kMostCopies = 9999;
constexpr int kPrinterListWidth = 260;

/// The file that printing to a file proposes: the name that it was given, as the name of a file.
std::string ProposedFileName(Util::TString name)
{
    StripChars(name, '/');
    return (Util::Trim(name).empty() ? Util::TString("Form") : name) + ".pdf";
}

class PrintDialog : public QDialog
{
public:
    PrintDialog(const DOC_INFO& document, const Util::TString& fileName, const PrintChoices& choices)
        : QDialog(DialogParent()), m_FileName(fileName), m_File(choices.file), m_Printer(new QComboBox(this)),
          m_Copies(new QSpinBox(this)), m_Shading(new QCheckBox("&Shade every second row", this))
    {
        setWindowTitle(ToQString(document.title.empty() ? "Print" : "Print - " + document.title));
        ListPrinters(choices);
        m_Copies->setRange(1, kMostCopies);
        m_Copies->setValue(choices.copies);
        m_Copies->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_Shading->setChecked(choices.shading);
        m_Shading->setVisible(document.shadingPossible);

        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        buttons->addButton("&Print", QDialogButtonBox::AcceptRole)->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto* rows = new QFormLayout(this);
        rows->setSizeConstraint(QLayout::SetFixedSize);
        rows->addRow("P&rinter:", m_Printer);
        rows->addRow("Number of &copies:", m_Copies);
        rows->addRow(QString(), m_Shading);
        if (document.lightningBolt)
            rows->addRow(new QLabel("This form will also be sent online.", this));
        rows->addRow(buttons);
    }

    PrintChoices Choices() const
    {
        return {.printer = PrintsToFile() ? Util::TString() : m_Printer->currentText().toStdString(),
                .file = PrintsToFile() ? m_File : std::filesystem::path(),
                .copies = m_Copies->value(),
                .shading = m_Shading->isChecked()};
    }

    /// Stays open when a file is needed and the user names none.
    void accept() override
    {
        if (PrintsToFile() && m_File.empty()) {
            m_File = DoFileSaveDlg({.title = "Print to File",
                                    .filterName = "PDF Files",
                                    .patterns = "*.pdf",
                                    .startPath = ProposedFileName(m_FileName)})
                         .value_or("");
            if (m_File.empty())
                return;
        }
        QDialog::accept();
    }

private:
    /// The system's printers, and a file as the last of them.
    void ListPrinters(const PrintChoices& choices)
    {
        m_Printer->setMinimumWidth(kPrinterListWidth);
        m_Printer->addItems(QPrinterInfo::availablePrinterNames());
        m_Printer->addItem(m_File.empty() ? "PDF file" : ToQString("PDF file (" + m_File.filename().string() + ")"));
        if (m_File.empty())
            m_Printer->setCurrentText(choices.printer.empty() ? QPrinterInfo::defaultPrinterName()
                                                              : ToQString(choices.printer));
        else
            m_Printer->setCurrentIndex(m_Printer->count() - 1);
    }

    bool PrintsToFile() const { return m_Printer->currentIndex() == m_Printer->count() - 1; }

    Util::TString m_FileName;
    std::filesystem::path m_File;
    QComboBox* m_Printer;
    QSpinBox* m_Copies;
    QCheckBox* m_Shading;
};

} // namespace

bool ShowPrintDialog(const DOC_INFO& document, const Util::TString& fileName, PrintChoices& choices)
{
    if (!WindowSystem::IsRunning())
        return true;
    PrintDialog dialog(document, fileName, choices);
    if (!RunDialog(dialog))
        return false;
    choices = dialog.Choices();
    return true;
}
