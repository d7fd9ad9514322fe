#include "widgets/machinepositionslabel.h"

#include "widgets/style.h"

#include <QEvent>

MachinePositionsLabel::MachinePositionsLabel(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("LB_Positions"));
    setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; }")
                      .arg(Style::WHITE.name())
                      .arg(Style::FONTSIZE_25));
    showPositions();
}

MachinePositionsLabel::~MachinePositionsLabel() = default;

void MachinePositionsLabel::updateBackgaugeDistance(double distance)
{
    _backgaugeDistance = distance;
    showPositions();
}

void MachinePositionsLabel::updateBendingAngle(double angle)
{
    _bendingAngle = angle;
    showPositions();
}

void MachinePositionsLabel::updateUpperBeamClearance(double clearance)
{
    _upperBeamClearance = clearance;
    showPositions();
}

void MachinePositionsLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        showPositions();
    QLabel::changeEvent(event);
}

void MachinePositionsLabel::setUnitSystem(UnitTransformer::UNIT_SYSTEM system)
{
    _unitSystem = system;
    showPositions();
}

void MachinePositionsLabel::showPositions()
{
    const QString unit = QLatin1Char(' ') + UnitTransformer::label(_unitSystem);
    auto length = [this](double millimetres) {
        return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(_unitSystem, -1);
    };
    setText(tr("Backgauge") + QStringLiteral(": ") + length(_backgaugeDistance) + unit + QLatin1Char('\n')
            + tr("Bending angle") + QStringLiteral(": ") + QString::number(_bendingAngle, 'f', 1)
            + QStringLiteral("°\n") + tr("Upper beam") + QStringLiteral(": ") + length(_upperBeamClearance) + unit);
}
