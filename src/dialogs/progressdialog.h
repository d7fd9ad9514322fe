#pragma once

#include <QDialog>

class PavrikPushButton;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QVBoxLayout;

/**
 * The modal waiting box of a task that runs in the background: a message
 * above a busy bar while the task runs, the final message with an "OK" button
 * once it has ended. Shown with show(); it blocks input to the rest of the
 * program because it is modal. Closing it through "OK" emits accepted() and
 * closes it; the object stays alive.
 *
 * The compact form (a bare 300 x 50 busy bar on a translucent ground) shows
 * neither text nor button.
 */
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget *parent = nullptr, bool compact = false);
    ~ProgressDialog() override;

    // With `busy` the bar shows and the button hides; without it the other
    // way round. The box then fits its content again.
    void setText(const QString &text, bool busy);

private:
    QVBoxLayout *_mainLayout = nullptr;
    QLabel *_label = nullptr;
    QProgressBar *_busyBar = nullptr;
    QHBoxLayout *_buttonRow = nullptr;
    PavrikPushButton *_okButton = nullptr;
    bool _compact = false;
};
