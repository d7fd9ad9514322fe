#pragma once

#include "navigation/quantityfield.h"

#include <QWidget>

class QuantityEdit;
class SettingsService;

namespace navigation {

// The "Capture" tab of the draw side menu: the snap length (millimetres),
// the snap angle (whole degrees) and the arc segment count that the drawing
// applies while the operator draws, kept in the settings between sessions.
// A change of them in the settings, made elsewhere, is shown and emitted.
class SnapTabPage : public QWidget
{
    Q_OBJECT

public:
    explicit SnapTabPage(SettingsService &settings, QWidget *parent = nullptr);
    ~SnapTabPage() override;

    // Each emits its value, as a commit does.
    void readSnapPropertiesFromSettings();
    void writeSnapPropertiesToSettings() const;
    // Bounded to the field's range, shown and emitted; the selection stays.
    void updateSnapLength(double length);
    void updateSnapAngle(double angle);
    void updateArcSegments(int segments);

    double snapLength() const;
    double snapAngle() const;
    int arcSegments() const;

public slots:
    void setSnapLength();
    void setSnapAngle();
    void setArcSegments();

signals:
    void snapLengthChanged(double length);
    void snapAngleChanged(double angle);
    void arcSegmentsChanged(int segments);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setLanguageResources();
    void setUnitResources();
    // Shows the value bounded to the field's range and commits it, leaving
    // the last selected field as it was.
    void showAndCommit(QuantityField &field, double value);

    SettingsService &_settings;
    QuantityEdit *_lengthEdit;
    QuantityEdit *_angleEdit;
    QuantityEdit *_segmentsEdit;
    QuantityEdit *_lastSelected;
    QuantityField _length;
    QuantityField _angle;
    QuantityField _segments;
};

} // namespace navigation
