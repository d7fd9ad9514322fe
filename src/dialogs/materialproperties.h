#pragma once

#include "material/material.h"

#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class ColorPatch;
class PavrikLabel;
class QGridLayout;
class QSpacerItem;

/**
 * The read-only values of one material: a general block (name, category,
 * thickness, colour swatch) over a springback block (the category's base
 * value and the addition of each of the seven bending-length ranges).
 *
 * Collapsed, the panel shows the general block alone, stacked in one column,
 * for the narrow space left beside the browser's filter lists.
 */
class MaterialProperties : public QWidget
{
    Q_OBJECT

public:
    static constexpr int c_rangeCount = Material::RANGE_COUNT;

    // A small panel (1024 x 768) gets the panel's closer spacing.
    explicit MaterialProperties(bool small, QWidget *parent = nullptr);
    ~MaterialProperties() override;

    void clear();
    // A null material leaves the panel cleared.
    void setMaterial(QSharedPointer<Material> material);
    void setName(const QString &name);
    void setMaterialType(const QString &name);
    void setThickness(double thicknessMm);
    void setColor(Material::Color color);
    void setSpringbackBase(double degrees);
    // Fewer values than ranges leave the remaining additions empty.
    void setSpringbackValues(const QVector<double> &values);
    // Switching to the form the panel already has does nothing.
    void collapse(bool collapsed);
    bool isCollapsed() const { return _collapsed; }

private:
    PavrikLabel *createLabel(const QString &text, bool underlined, Qt::Alignment alignment, int fontSize) const;
    void setLabelTextUnderlined(PavrikLabel *label) const;

    QGridLayout *_generalGrid = nullptr;
    PavrikLabel *_nameCaption = nullptr;
    PavrikLabel *_nameValue = nullptr;
    PavrikLabel *_typeCaption = nullptr;
    PavrikLabel *_typeValue = nullptr;
    PavrikLabel *_thicknessCaption = nullptr;
    PavrikLabel *_thicknessValue = nullptr;
    PavrikLabel *_colorCaption = nullptr;
    ColorPatch *_colorPatch = nullptr;
    QSpacerItem *_gaps[4] = {};
    QWidget *_springbackBlock = nullptr;
    PavrikLabel *_springbackHeading = nullptr;
    PavrikLabel *_baseValueCaption = nullptr;
    PavrikLabel *_baseValue = nullptr;
    QGridLayout *_lengthGrid = nullptr;
    PavrikLabel *_bounds[2 * c_rangeCount] = {};
    PavrikLabel *_additions[c_rangeCount] = {};
    bool _collapsed = false;
};
