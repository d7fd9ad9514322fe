#include "modes/handmode.h"

#include "widgets/machinepositionslabel.h"
#include "widgets/screentitlebar.h"

#include <QEvent>
#include <QVBoxLayout>

HandMode::HandMode(const DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _titleBar(new ScreenTitleBar(this))
    , _positions(new MachinePositionsLabel(this))
{
    setObjectName(QStringLiteral("HandMode"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_titleBar);
    layout->addWidget(_positions, 1, Qt::AlignCenter);
    connect(_titleBar, &ScreenTitleBar::homeRequested, this, &HandMode::homeModeRequested);
    setLanguageResources();
}

HandMode::~HandMode() = default;

void HandMode::updateBackgaugeDistance(double distance)
{
    _positions->updateBackgaugeDistance(distance);
}

void HandMode::updateBendingAngle(double angle)
{
    _positions->updateBendingAngle(angle);
}

void HandMode::updateUpperBeamClearance(double clearance)
{
    _positions->updateUpperBeamClearance(clearance);
}

void HandMode::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}

void HandMode::setLanguageResources()
{
    _titleBar->setTitle(tr("Manual Mode"));
}
