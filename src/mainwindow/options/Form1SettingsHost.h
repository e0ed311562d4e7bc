/*
 * Declares the adapter through which the settings object acts on a Form1 while knowing only the
 * SettingsHost interface.
 */
#pragma once
// The settings object's way into the real window (see SettingsHost).

#include "mainwindow/options/SettingsHost.h"

class Form1;

class Form1SettingsHost : public SettingsHost {
public:
    explicit Form1SettingsHost(Form1& form) : form_(form) {}

    void markFirstUse() override;
    void moveWindow(int x, int y) override;
    void setWindowState(Qt::WindowState state) override;
    QRect frameGeometry() const override;
    Qt::WindowStates windowState() const override;
    void showTheme(int index, const Theme& theme) override;
    void checkLanguage(int language) override;
    void showStartPage(const QString& file) override;
    void ApplyStoredLut(int k) override;
    void showZoom(int index) override;
    void showSpectrumWindow(int window) override;

private:
    // Held by reference and not owned: the window must outlive this object.
    Form1& form_;
};
