#pragma once
// A started window for the undo tests: what a step must put back as the
// user sees it (Seen), where two sights differ, and the mouse, keys and
// files the commands are given.

#include "mainwindow/options/OptionsMenu.h"
#include "mainwindow/undo/EditMenu.h"
#include "mainwindow/undo/UndoHistory.h"
#include "platform/PanelWidget.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

// What a row holds of its filter, its window and its reconstruction view.
struct FilterState {
    bool on, custom, lowPass, highPass;
    float radius;
    int masks;
    FilterShape shape;
    int order;
    bool bandPass;
    float inner, outer;
    SpectrumWindow window;
    bool viewDifference;
    bool operator==(const FilterState&) const = default;
};

// Everything a step must put back, as the user sees it: the six panels as
// shown and as stored, the status line and the rows' line above it, the
// filters and the check marks.
struct Seen {
    std::array<QImage, 6> shown, stored;
    QStringList status;
    std::array<FilterState, 2> filters;
    std::vector<bool> marks;
    bool operator==(const Seen&) const = default;
};

// Where two sights differ, for the failure messages.
inline std::string differences(const Seen& a, const Seen& b)
{
    std::string text;
    for (int n = 0; n < 6; ++n) {
        if (a.shown[n] != b.shown[n]) text += " shown" + std::to_string(n + 1);
        if (a.stored[n] != b.stored[n]) text += " stored" + std::to_string(n + 1);
    }
    if (a.status != b.status)
        text += " status [" + a.status.join('|').toStdString() + "] / [" + b.status.join('|').toStdString() + "]";
    if (a.filters != b.filters) text += " filters";
    for (size_t i = 0; i < a.marks.size() && i < b.marks.size(); ++i)
        if (a.marks[i] != b.marks[i]) text += " mark" + std::to_string(i);
    return text.empty() ? "nothing" : text;
}

class UndoFixture : public StartedWindowFixture {
public:
    UndoHistory& history() { return form->undo(); }
    EditMenu& edit() { return form->edit(); }

    Seen seen()
    {
        Seen s;
        for (int n = 1; n <= 6; ++n) {
            s.shown[n - 1] = form->panel(n).shown().copy();
            s.stored[n - 1] = form->panel(n).image().copy();
        }
        for (int field = 0; field < 3; ++field) s.status.append(form->statusLine().lbSTB[field]->text());
        for (int row = 0; row < 2; ++row) s.status.append(form->statusLine().lbROW[row]->text());
        for (int row = 0; row < 2; ++row) {
            const clComplexImage& e = form->rowEngine(row == 0 ? 1 : 4);
            s.filters[row] = {e.FilterOn,        e.FilterCustom,      e.FilterLowPass,     e.FilterHighPass,
                              e.FilterRadius,    e.MaskCount,         e.FilterShapeKind,   e.FilterOrder,
                              e.FilterBandPass,  e.FilterInnerRadius, e.FilterOuterRadius, e.Window,
                              e.ViewDifference};
        }
        for (int source : {1, 4}) {
            const RowMenus& menus = form->rowOf(source).menus;
            for (QAction* item : menus.spectrumItems) s.marks.push_back(item->isChecked());
            for (QAction* item : menus.filterShapeItems) s.marks.push_back(item->isChecked());
            s.marks.push_back(menus.imageItems[ImageItem::Invert]->isChecked());
            s.marks.push_back(menus.reconstructionItems[ReconstructionItem::Invert]->isChecked());
            s.marks.push_back(menus.reconstructionItems[ReconstructionItem::ViewDifference]->isChecked());
            s.marks.push_back(form->shp1(source == 1 ? 0 : 1).visible);
        }
        for (QAction* item : form->options().itmOpt) s.marks.push_back(item->isChecked());
        for (QAction* item : form->options().itmOptWindow) s.marks.push_back(item->isChecked());
        return s;
    }

    // Mouse events at panel pixel positions (the panel has a 1-pixel frame).
    void drag(int panel, std::initializer_list<QPoint> points)
    {
        PanelWidget* view = form->panelView(panel);
        const QPoint first = *points.begin() + QPoint(1, 1);
        QTest::mousePress(view, Qt::LeftButton, {}, first);
        for (const QPoint& p : points) QTest::mouseMove(view, p + QPoint(1, 1));
        QTest::mouseRelease(view, Qt::LeftButton, {}, *(points.end() - 1) + QPoint(1, 1));
    }
    // A key as the window system delivers it to the window.
    void key(QEvent::Type type, Qt::Key code, Qt::KeyboardModifiers modifiers, const QString& text = QString())
    {
        QKeyEvent event(type, code, modifiers, text);
        QApplication::sendEvent(form->windowHandle(), &event);
    }

    QString scriptFile(const QString& text)
    {
        const QString path = script(QStringLiteral("undo-lesson.ftscr"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return path;
    }

    QString image(const char* name) const { return paths.ImageFolder + QLatin1String(name); }
};
