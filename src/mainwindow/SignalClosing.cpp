/*
 * Closes the running window or, without one, the active modal prompt; the exit request follows in
 * either case, even when neither exists.
 */
#include "mainwindow/SignalClosing.h"

#include "mainwindow/Form1.h"
#include "mainwindow/automation/WindowAutomation.h"

#include <QApplication>

void CloseForSignal(Form1* runningWindow)
{
    if (runningWindow) {
        runningWindow->automation().StopRequested = true;
        runningWindow->close();
    } else if (QWidget* prompt = QApplication::activeModalWidget()) {
        prompt->close();
    }
    QCoreApplication::exit();
}
