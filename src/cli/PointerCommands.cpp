// orbisk-cli readout and profile: what the window shows for the pointer on a
// panel of row 1, from the same handlers, with the picture loaded as "Load
// Image" loads it.
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/WindowSession.h"

#include "mainwindow/readouts/PointerReadouts.h"
#include "mainwindow/statusline/StatusLine.h"
#include "platform/PanelWidget.h"
#include "platform/PictureFile.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSaveFile>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// A pointer coordinate: any number the 16-bit position read-out can hold.
float coordinate(CommandLine& line, const char* name)
{
    const QString text = line.positional(name);
    const std::optional<QList<double>> v = finiteNumbersIn(text);
    if (!v || v->size() != 1 || std::fabs(v->front()) > 32767)
        throw UsageError(QStringLiteral("%1 must be a number from -32767 to 32767, not \"%2\"")
                             .arg(QLatin1String(name), text));
    return static_cast<float>(v->front());
}

// Row 1 of the window with the picture loaded and computed; false (after
// the message) when the file cannot be read.
bool loadRow(WindowSession& session, const QString& image)
{
    const PictureFileResult file = readPictureFile(image);
    if (!file.ok()) {
        std::fprintf(stderr, "orbisk-cli: %s: %s\n", qPrintable(image), qPrintable(file.error));
        return false;
    }
    session.form().LoadPanelImage(1, image);
    return true;
}

// The pointer moved to (x, y) of a panel with no button held.
void movePointer(Form1& form, int panel, float x, float y, Qt::KeyboardModifiers keys)
{
    PanelWidget* view = form.panelView(panel);
    const QPointF position = QPointF(x, y) + QPointF(view->frameWidth(), view->frameWidth());
    QMouseEvent event(QEvent::MouseMove, position, view->mapToGlobal(position), Qt::NoButton, Qt::NoButton, keys);
    QApplication::sendEvent(view, &event);
}

// The shortest text that reads back as the same Single.
void printValue(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::printf("%.*s\n", int(result.ptr - buffer), buffer);
}

bool savePicture(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!picture.save(&file, "BMP")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

int runReadout(CommandLine& line)
{
    const int view = line.integer("--view", 0, 0, 4);
    const QString panelName = line.value("--panel", QStringLiteral("spectrum"));
    const QStringList panels = {"source", "spectrum", "reconstruction"};
    const int panel = int(panels.indexOf(panelName)) + 1;
    if (panel == 0)
        throw UsageError(
            QStringLiteral("--panel is source, spectrum or reconstruction, not \"%1\"").arg(panelName));
    const QString image = line.positional("IMAGE");
    const float x = coordinate(line, "X"), y = coordinate(line, "Y");
    line.finish();

    WindowSession session;
    Form1& form = session.form();
    if (!loadRow(session, image)) return 1;
    // The Options menu's view items, in the order of the views.
    form.itmOpt_Click(static_cast<OptionsItem>(static_cast<int>(OptionsItem::ViewMagnitudes) + view));
    movePointer(form, panel, x, y, Qt::NoModifier);
    std::printf("%s\n%s\n", qPrintable(form.statusLine().lbSTB[0]->text()), qPrintable(form.statusLine().lbSTB[1]->text()));
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int runProfile(CommandLine& line)
{
    const QString out = line.value("--out");
    const QString image = line.positional("IMAGE");
    const float y = coordinate(line, "Y");
    line.finish();

    WindowSession session;
    Form1& form = session.form();
    if (!loadRow(session, image)) return 1;
    // Alt over the middle column of the spectrum panel, at height y.
    movePointer(form, 2, 128, y, Qt::AltModifier);
    const ProfilePlot& plot = form.readouts().plot();
    for (float value : plot.profile()) printValue(value);
    printValue(plot.maxValue());
    if (!out.isEmpty() && !savePicture(form.pb3().image(), out)) {
        std::fprintf(stderr, "orbisk-cli: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
