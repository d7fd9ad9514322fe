#pragma once

#include "core/machineglobal.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;

namespace Ui {
class NavigationBar;
} // namespace Ui

namespace navigation {

// The read-only position display of the machine axes on the hand and the
// referencing screens: back gauge, bending beam and clamping beam, each with
// its icon, its value in large white digits and its unit, and a row for a
// stamping index. The screens push every position into it as the machine
// reports it.
//
// A row shows no unit until its first value: before it the bar knows neither
// the position nor, for the lengths, the unit it will be shown in.
class NavigationBar : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationBar(QWidget *parent = nullptr);
    ~NavigationBar() override;

    void setLanguageResources();

    // The entry of the controller's position vector at the element's bit
    // index; 0 for an element without bits or a vector too short.
    double valueFromPositions(machine::MachineGlobal::ELEMENT element, const std::vector<double> &positions) const;

public slots:
    // Millimetres, shown in the display unit.
    void updateBackgaugePosition(double position);
    // Degrees.
    void updateBendingBeamPosition(double angle);
    // Millimetres, shown in the display unit.
    void updateUpperBeamPosition(double position);
    // 0 or less clears the row.
    void updateStampingIndex(int index);
    // Shows the lengths shown so far anew in the display unit, after it
    // changed; a row without a value stays without unit.
    void setUnitResources();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showValue(QLabel *value, const QString &valueText, QLabel *unit, const QString &unitText);

    std::unique_ptr<Ui::NavigationBar> _ui;
    // Rows that have shown a value keep it over a language change: none of
    // their texts is translated, and a resting "0.0" would stand for a
    // position the machine does not have.
    bool _backgaugeShown = false;
    bool _bendingBeamShown = false;
    bool _upperBeamShown = false;
    // The lengths last shown, in mm.
    double _backgauge = 0.0;
    double _upperBeam = 0.0;
};

} // namespace navigation
