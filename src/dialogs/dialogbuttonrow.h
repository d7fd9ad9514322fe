#pragma once

#include <QString>

class PavrikPushButton;
class QHBoxLayout;
class QWidget;

// The OK and Cancel buttons of the material dialogs, 200 x 70 each and
// right-aligned in their row. The dialog connects them.
struct DialogButtonRow
{
    PavrikPushButton *ok = nullptr;     // "acceptBtn"
    PavrikPushButton *cancel = nullptr; // "cancelBtn"
    QHBoxLayout *layout = nullptr;

    static DialogButtonRow create(QWidget *dialog, const QString &okText, const QString &cancelText);
};
