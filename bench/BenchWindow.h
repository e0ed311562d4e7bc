#pragma once
// The real window as the benchmarks of a user's moves use it: started up
// with the demonstration rows, its data and settings in a temporary folder,
// the services faked, and mouse events sent to a panel at panel pixels.

#include "app/MainWindow.h"
#include "platform/PanelWidget.h"
#include "shell/AppPaths.h"
#include "shell/UserFolders.h"
#include "support/FakeServices.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>

class BenchWindow {
public:
    BenchWindow()
        : paths_(MakePaths(home_.filePath(QStringLiteral("data")), QStringLiteral(ORBISK_SOURCE_DIR "/data"),
                           QStringLiteral("/opt/orbisk/orbisk")))
    {
        SetupUserFolders(paths_, fakes_.prompts);
        form_ = CreateMainWindow(fakes_.services(), paths_, QString());
        form_->startUp();
    }

    Form1& form() const { return *form_; }

    // A mouse event at a pixel of panel 1..6 (inside its frame).
    void mouse(int panel, QEvent::Type type, QPointF pixel, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        PanelWidget* view = form_->panelView(panel);
        const QPointF position = pixel + QPointF(view->frameWidth(), view->frameWidth());
        QMouseEvent event(type, position, view->mapToGlobal(position), button, held, modifiers);
        QApplication::sendEvent(view, &event);
    }

private:
    QTemporaryDir home_;
    FakeServices fakes_;
    AppPaths paths_;
    std::unique_ptr<Form1> form_;
};
