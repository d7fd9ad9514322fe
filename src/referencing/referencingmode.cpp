#include "referencing/referencingmode.h"

#include "widgets/machinepositionslabel.h"
#include "widgets/screentitlebar.h"

#include <QEvent>
#include <QVBoxLayout>

ReferencingMode::ReferencingMode(const DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _titleBar(new ScreenTitleBar(this))
    , _positions(new MachinePositionsLabel(this))
{
    setObjectName(QStringLiteral("ReferencingMode"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_titleBar);
    layout->addWidget(_positions, 1, Qt::AlignCenter);
    connect(_titleBar, &ScreenTitleBar::homeRequested, this, &ReferencingMode::homeModeRequested);
    setLanguageResources();
}

ReferencingMode::~ReferencingMode() = default;

void ReferencingMode::updateBackgaugeDistance(double distance)
{
    _positions->updateBackgaugeDistance(distance);
}

void ReferencingMode::updateBendingAngle(double angle)
{
    _positions->updateBendingAngle(angle);
}

void ReferencingMode::updateUpperBeamClearance(double clearance)
{
    _positions->updateUpperBeamClearance(clearance);
}

void ReferencingMode::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}

void ReferencingMode::setLanguageResources()
{
    _titleBar->setTitle(tr("Reference"));
}
