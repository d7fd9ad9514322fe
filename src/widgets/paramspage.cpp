#include "widgets/paramspage.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

ParamsPage::ParamsPage(QWidget *parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
    , _title(new QLabel(this))
{
    _title->setObjectName(QStringLiteral("LB_PageTitle"));
    _layout->addWidget(_title, 0, Qt::AlignTop | Qt::AlignLeft);
    _layout->addStretch(1);
}

ParamsPage::~ParamsPage() = default;

void ParamsPage::retranslate()
{
    _title->setText(pageTitle());
}

void ParamsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
