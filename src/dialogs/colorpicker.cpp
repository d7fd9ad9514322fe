#include "dialogs/colorpicker.h"

#include "ui_colorpicker.h"
#include "widgets/style.h"

#include <QEvent>

namespace {

// The form's tool buttons in the dialog buttons' colours.
QString pickerSheet()
{
    return QStringLiteral("QDialog { background-color: %1; border: 2px solid %2; }"
                          "QToolButton { background-color: %2; border: none; color: %1; font-size: %3px;"
                          " padding: 20px; }"
                          "QToolButton::pressed { padding-left: 24px; padding-top: 24px; }")
        .arg(Style::WHITE.name(), Style::BLUE_2.name())
        .arg(Style::FONTSIZE_21);
}

} // namespace

ColorPicker::ColorPicker(QWidget *parent)
    : QDialog(parent)
    , _ui(new Ui::ColorPicker)
{
    _ui->setupUi(this);
    setLanguageResources();
    setModal(true);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setStyleSheet(pickerSheet());
    connect(_ui->FR_PickerArea, &ColorArea::signal_ColorSelected, this, &ColorPicker::slot_ColorSelected);
}

ColorPicker::~ColorPicker()
{
    delete _ui;
}

int ColorPicker::execute(QColor &color)
{
    _color = color;
    showPreview();
    _ui->FR_PickerArea->init();
    const int result = exec() == 1 ? 1 : 0;
    // A cancelled choice leaves the caller's colour alone.
    if (result == 1)
        color = _color;
    return result;
}

void ColorPicker::setLanguageResources()
{
    _ui->BTN_Ok->setText(tr("OK"));
    _ui->BTN_Cancel->setText(tr("Cancel"));
}

void ColorPicker::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QDialog::changeEvent(event);
}

void ColorPicker::on_BTN_Ok_pressed()
{
    done(1);
}

void ColorPicker::on_BTN_Cancel_pressed()
{
    done(0);
}

void ColorPicker::slot_ColorSelected(const QColor &color)
{
    _color = color;
    showPreview();
}

void ColorPicker::showPreview()
{
    _ui->FR_Preview->setStyleSheet(QStringLiteral("background-color:rgb(%1, %2, %3)")
                                       .arg(_color.red())
                                       .arg(_color.green())
                                       .arg(_color.blue()));
}
