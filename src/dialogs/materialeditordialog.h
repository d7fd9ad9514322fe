#pragma once

#include "material/material.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class MaterialEditor;
class PavrikPushButton;

/**
 * The modal frame around the material editor form: OK is enabled only while
 * the form's input is acceptable, so an accepted dialog always carries a
 * material the form accepted. The dialog stores nothing; its caller reads
 * material() after an accepted exec().
 */
class MaterialEditorDialog : public QDialog
{
    Q_OBJECT

public:
    MaterialEditorDialog(const Material &material, const QVector<Material::Type> &types, const QStringList &namesInUse,
                         const QSize &panel, QWidget *parent = nullptr);
    ~MaterialEditorDialog() override;

    Material material() const;

private:
    PavrikPushButton *_okButton = nullptr;
    MaterialEditor *_editor = nullptr;
};
