#pragma once

#include "material/material.h"

#include <QColor>
#include <QFlags>
#include <QIcon>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <QWidget>

class DoubleValidator;
class QCheckBox;
class QComboBox;
class QLabel;
class ValueEdit;

/**
 * The form of the material editor: name, category with its springback base,
 * thickness, colour, favourite flag and the springback value of each of the
 * seven bending-length ranges. It edits a copy of the material: every change
 * checks all fields, writes the accepted values into the copy and reports
 * through inputChanged() whether the copy may be taken.
 *
 * The category list begins with a "+" entry that asks for a new category;
 * such a category lives only in the form and its copy until the caller
 * stores the material. Only a real category is ever acceptable, and the form
 * never asks anything while it is being built.
 *
 * A built-in material keeps its name, category and thickness; its colour,
 * favourite flag, base value and springback values stay editable.
 */
class MaterialEditor : public QWidget
{
    Q_OBJECT

public:
    // Item data keys of a category entry.
    static const QString c_keyId;
    static const QString c_keyName;
    static const QString c_keyBase;

    // The entries it opens fit the panel.
    MaterialEditor(const Material &material, const QVector<Material::Type> &types, const QStringList &namesInUse,
                   const QSize &panel, QWidget *parent = nullptr);
    ~MaterialEditor() override;

    // The edited copy with the last accepted input.
    Material material() const;
    bool inputIsAcceptable() const;

signals:
    void inputChanged(bool isAcceptable);

public slots:
    void checkInput();
    void onMaterialTypeChanged();
    void updateValuesInTypeComboBox(const QString &text);

private:
    void createUi();
    ValueEdit *setupSpringbackValueEdit(DoubleValidator *validator, int decimals, int minimumWidth);
    void createConnections();
    void setMaterial(const Material &material);
    void setMaterialTypes(const QVector<Material::Type> &types);
    bool setColorForType(const QString &typeName);
    void fixNumber(ValueEdit *field);
    void askForNewCategory();
    QLabel *createLabel(const QString &text, bool underlined, QFlags<Qt::AlignmentFlag> alignment) const;
    void setLabelTextUnderlined(QLabel *label) const;
    QWidget *createSpacer(int width, int height, Qt::Orientation orientation);
    void setCurrentMaterialType(const Material::Type &type);
    void setCurrentColor(Material::Color color);
    QIcon createColorIcon(const QSize &size, const QColor &color) const;
    bool hasRealCategory() const;
    void polishNameField(const QString &sheet);

    const QSize _panel;
    Material _material;
    QStringList _namesInUse;
    ValueEdit *_nameEdit = nullptr;
    QComboBox *_categoryList = nullptr;
    ValueEdit *_thicknessEdit = nullptr;
    QComboBox *_colorList = nullptr;
    QCheckBox *_favouriteBox = nullptr;
    ValueEdit *_baseValueEdit = nullptr;
    QVector<ValueEdit *> _springbackEdits;
    DoubleValidator *_thicknessValidator = nullptr;
    DoubleValidator *_springbackValidator = nullptr;
    // The thickness as the form first wrote it: while the field still shows
    // it, the material keeps its own, finer thickness.
    QString _shownThickness;
    double _givenThickness = 0.0;
    bool _building = true;
};
