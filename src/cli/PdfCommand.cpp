// orbisk-cli pdf: an HTML page of ours printed to an A4 PDF file, with the
// page's title as the document's title and numbered pages.
#include "cli/CommandLine.h"
#include "cli/Commands.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

// Returns 1 when the page cannot be read or no PDF results, 0 otherwise. A missing --out throws
// before any file is touched.
int runPdf(CommandLine& line)
{
    const QString page = line.positional("PAGE.html");
    const QString out = line.value("--out");
    if (out.isEmpty()) throw UsageError(QStringLiteral("--out FILE.pdf is needed"));
    line.finish();

    QFile source(page);
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orbisk-cli: cannot read %s\n", qPrintable(page));
        return 1;
    }
    QTextDocument document;
    // Relative links in the page, such as pictures, resolve against its own location. The path is
    // made absolute because PAGE.html may be relative to the working directory.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath()));
    document.setHtml(QString::fromUtf8(source.readAll()));

    QPdfWriter writer(out);
    // The title comes from the parsed HTML, so this has to follow setHtml().
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QStringLiteral("orbisk-cli"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    // print() returns nothing, so failure is read from the file itself, absent or empty.
    if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0) {
        std::fprintf(stderr, "orbisk-cli: cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
