/*
 * Shows one editable quantity with its translated name and its unit. A derived page hands the
 * kind, range and name to the constructor and then works through value() and updateValue(). Name
 * and unit are set again on each show, which catches up with a change made while the page was
 * hidden.
 */
#include "navigation/singlevaluepage.h"

#include "navigation/pagegrid.h"
#include "widgets/quantityedit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>

namespace navigation {

SingleValuePage::SingleValuePage(const QString &objectName, QuantityField::Kind kind, double lowest, double highest,
                                 const char *nameSource, bool small, QWidget *parent)
    : QWidget(parent)
    , _edit(new QuantityEdit(small, this))
    , _value(_edit, kind)
    , _nameSource(nameSource)
{
    _edit->setObjectName(objectName);
    QGridLayout *grid = createPageGrid(this, Qt::AlignCenter);
    grid->addWidget(_edit, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(new QFrame(this), 0, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setFocusProxy(_edit);

    _value.setLimits(lowest, highest);
    updateValue(0.0);
    // The name is left to showEvent(): metaObject() is virtual and inside this constructor still
    // yields SingleValuePage, not the derived class whose translation context is needed.
    setUnitResources();
}

SingleValuePage::~SingleValuePage() = default;

QuantityField &SingleValuePage::value()
{
    return _value;
}

void SingleValuePage::updateValue(double value)
{
    _value.setValue(value);
    _edit->selectEditField();
    update();
}

void SingleValuePage::showEvent(QShowEvent *event)
{
    setLanguageResources();
    setUnitResources();
    QWidget::showEvent(event);
}

void SingleValuePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void SingleValuePage::setLanguageResources()
{
    _edit->setName(QCoreApplication::translate(metaObject()->className(), _nameSource));
}

void SingleValuePage::setUnitResources()
{
    _value.applyUnit();
}

} // namespace navigation
