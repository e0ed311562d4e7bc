#pragma once
// The dialog "FT Data Export": what to export (five option buttons), how
// (three check boxes) and the label "OK" that confirms. It is created once
// and kept, so that each export starts from the choices of the last one
// confirmed. Enter is OK; closing it any other way cancels and restores the
// confirmed choices.

#include "platform/ExportDialog.h"

#include <QDialog>

#include <array>

class ClickLabel;
class QCheckBox;
class QRadioButton;

class dlgARRAY : public QDialog, public ExportDialog {
    Q_OBJECT
public:
    explicit dlgARRAY(QWidget* parent = nullptr);

    std::optional<ExportOptions> ShowExportDialog(int32_t background, int32_t text) override;

    // The dialog's fields, set by the OK action.
    int16_t Confirmed = 0;
    int16_t OutputKind = 1;
    int16_t IntegerOnly = 1;
    int16_t ShiftHalf = 1;
    int16_t ThreeColumns = 0;

    std::array<QRadioButton*, 5> op{};
    std::array<QCheckBox*, 3> Check1{};
    ClickLabel* OKButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void colour(int32_t background, int32_t text);
    void okAction();
    // The controls as the fields have them (after a cancelled use).
    void showFields();
};
