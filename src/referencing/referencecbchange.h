#pragma once

#include "tool/tooldescriptor.h"

#include <QMap>
#include <QWidget>

#include <memory>

class HandModeTimer;
class PreviewToolButton;
class QLabel;
class ScreenContext;

/**
 * Guides the change of the clamping-beam tool: the old and the new tool side
 * by side, the steps as numbered instructions and, when the new tool's
 * height differs and the change asks for it, the new positions of both
 * clamping-beam adjustment axes with a hold-to-run button that moves them
 * there. The height difference is declared to the machine once per tool
 * change, at the first show after setTools. The tools' lengths and the
 * positions follow a change of the display unit at once.
 */
class ReferenceCbChange : public QWidget
{
    Q_OBJECT

public:
    ReferenceCbChange(ScreenContext &context, QWidget *parent = nullptr);
    ~ReferenceCbChange() override;

    // The positioning step is offered for selector 2 with the flag set when
    // the heights differ.
    void setTools(int selector, bool flag, tool::ToolDescriptor oldTool, tool::ToolDescriptor newTool);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void setUnitResources();
    void declarePositions();
    void showPosition(QLabel *label, double millimetres);
    void confirmPressed();
    void confirmReleased();

    struct Ui;
    std::unique_ptr<Ui> _ui;
    ScreenContext &_context;
    // Read once: the form is built for one panel.
    const bool _smallPanel;
    PreviewToolButton *_oldPreview = nullptr;
    PreviewToolButton *_newPreview = nullptr;
    bool _positioningNeeded = false;
    double _heightDifference = 0;
    // Set by setTools, cleared once the difference went to the machine.
    bool _declarationDue = false;
    double _currentLeft = 0;
    double _currentRight = 0;
    // The positions the labels show, in mm; a label showing its caption's
    // zero is not among them.
    QMap<QLabel *, double> _shownPositions;
    bool _pressed = false;
    std::unique_ptr<HandModeTimer> _timer;
};
