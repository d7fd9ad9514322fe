#pragma once

#include "tool/tooldescriptor.h"
#include "widgets/statetoolbutton.h"

#include <QMap>
#include <QPair>
#include <QRectF>
#include <QString>

/**
 * A two-state button that pictures one tool like a tile of PreviewWidget:
 * its contour above a strip with its description; state 1 is the selected
 * look. The owner sets its size.
 */
class PreviewToolButton : public StateToolButton
{
public:
    PreviewToolButton(tool::ToolDescriptor tool, int unused, QWidget *parent = nullptr);
    ~PreviewToolButton() override;

    QSize sizeHint() const override;
    tool::ToolDescriptor getTool();
    // Toggles the state as a tap does.
    void deselect();

    void setLanguageResources();
    void setUnitResources();
    QMap<int, QPair<QString, QString>> rows() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    tool::ToolDescriptor _tool;
    QRectF _contourBounds;
    QMap<int, QPair<QString, QString>> _rows;
};
