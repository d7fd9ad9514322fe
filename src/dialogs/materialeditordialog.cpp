/*
 * Puts the editing form above an OK and a Cancel button and ends exec() with the one pressed. The
 * form's inputChanged() switches OK on and off. The edited material stays inside the form, which
 * lives as long as the dialog, so material() can still be read after exec() has returned.
 */
#include "dialogs/materialeditordialog.h"

#include "dialogs/dialogbuttonrow.h"
#include "dialogs/materialeditor.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/style.h"

#include <QVBoxLayout>

MaterialEditorDialog::MaterialEditorDialog(const Material &material, const QVector<Material::Type> &types,
                                           const QStringList &namesInUse, const QSize &panel, QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);

    _editor = new MaterialEditor(material, types, namesInUse, panel, this);
    const DialogButtonRow buttons = DialogButtonRow::create(this, tr("OK"), tr("Cancel"));
    _okButton = buttons.ok;
    // The form checked its input in its own constructor, before the connection below existed, so
    // the starting state is asked for directly.
    _okButton->setEnabled(_editor->inputIsAcceptable());

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(_editor, 0);
    layout->addLayout(buttons.layout, 0);

    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(_editor, &MaterialEditor::inputChanged, _okButton, &QWidget::setEnabled);
}

MaterialEditorDialog::~MaterialEditorDialog() = default;

Material MaterialEditorDialog::material() const
{
    return _editor->material();
}
