// The yardstick as a program: invoices straight into a PDF, with no template and no database.
#include "bare_page.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage: vtbench_bare INVOICES LOGO OUTPUT\n";
        return 2;
    }
    // Set up as vtforms is, which would otherwise have a head start that is none of its library's making.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 30 << 20);
    mallopt(M_TRIM_THRESHOLD, 60 << 20);
#endif
    const QGuiApplication application(argc, argv);

    const Workload work{.invoices = std::stoi(argv[1])};
    const BarePage page(argv[2]);
    QPdfWriter writer(argv[3]);
    writer.setResolution(BarePage::kDotsPerInch);
    writer.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}});
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    for (int index = 0; index < work.invoices; ++index) {
        if (index > 0)
            writer.newPage();
        page.Draw(painter, work.Invoice(index));
    }
    return painter.end() ? 0 : 1;
}
