/*
 * Takes one export from the dialog to the closing message. A cancelled dialog and a failed build
 * both return before the clipboard is cleared, so clearing happens only when the new text is
 * complete.
 */
#include "mainwindow/exportdialog/CopyData.h"

#include "analysis/ExportText.h"
#include "platform/Clipboard.h"
#include "platform/ExportDialog.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

#include <exception>

void CopyData(const Services& services, const clComplexImage& engine, const std::array<int32_t, 5>& guiColor)
{
    const std::optional<ExportOptions> options = services.exportDialog.ShowExportDialog(guiColor[0], guiColor[1]);
    // Lets the window repaint where the dialog stood, before building the text keeps the event
    // loop waiting.
    QCoreApplication::processEvents();
    if (!options) return;
    QString text;
    try {
        // Built whole before the clipboard is touched, so that a failure
        // leaves the clipboard as it was; no temporary file is needed.
        text = QString::fromStdString(BuildExportText(engine, *options));
    } catch (const std::exception& e) {
        services.prompts.messageBox(QStringLiteral("Error: ") + QString::fromStdString(e.what()) +
                                        QStringLiteral("\r\nNothing was copied to the clipboard."),
                                    QStringLiteral("FT Export"), PromptIcon::Exclamation);
        return;
    }
    // Nothing above this line changes the clipboard; new steps that can fail belong before it.
    services.clipboard.clear();
    services.clipboard.setText(text);
    services.prompts.messageBox(QStringLiteral("Data copied to clipboard."), QStringLiteral("FT Export"),
                                PromptIcon::Information);
}
