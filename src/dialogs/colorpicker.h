#pragma once

#include <QColor>
#include <QDialog>

namespace Ui {
class ColorPicker;
}

/**
 * A general colour chooser: a colour disc, a preview swatch, OK and Cancel.
 * execute() starts from the given colour and writes the chosen one back only
 * when the operator confirms it with OK.
 */
class ColorPicker : public QDialog
{
    Q_OBJECT

public:
    explicit ColorPicker(QWidget *parent = nullptr);
    ~ColorPicker() override;

    // Runs the dialog modally; 1 after OK (`color` is then the chosen
    // colour), 0 after Cancel or Escape (`color` unchanged).
    int execute(QColor &color);
    void setLanguageResources();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_BTN_Ok_pressed();
    void on_BTN_Cancel_pressed();
    void slot_ColorSelected(const QColor &color);

private:
    void showPreview();

    Ui::ColorPicker *_ui;
    QColor _color;
};
