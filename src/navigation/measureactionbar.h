#pragma once

#include <QWidget>

class PavrikToolButton;
class StateToolButton;

namespace navigation {

// The action bar of the measure side menu: undo, align to an axis, precut,
// precut alignment, and moving the whole profile with or without snapping
// to points.
class MeasureActionBar : public QWidget
{
    Q_OBJECT

public:
    explicit MeasureActionBar(QWidget *parent = nullptr);
    ~MeasureActionBar() override;

    void setPrecutVisible(bool visible);
    // Always ends moving: emits moveProfileChanged(false) and
    // snapToPointsChanged(false), whatever was on before.
    void setMoveProfileVisible(bool visible);
    void setPrecutAlignmentVisible(bool visible);

    // The menu enables these itself.
    PavrikToolButton *undoButton() const;
    PavrikToolButton *alignButton() const;

signals:
    void undoRequested();
    void alignToAxisRequested();
    void setPrecutRequested();
    void moveProfileChanged(bool enabled);
    void snapToPointsChanged(bool enabled);
    void changePrecutAlignmentRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void onMoveProfileToggled(bool on);
    bool snapping() const;

    PavrikToolButton *_alignButton;
    PavrikToolButton *_precutButton;
    PavrikToolButton *_moveProfileButton;
    PavrikToolButton *_undoButton;
    StateToolButton *_snapButton;
    PavrikToolButton *_precutAlignmentButton;
};

} // namespace navigation
