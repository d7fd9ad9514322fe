#include "widgets/paramspage.h"

#include "widgets/style.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

ParamsPage::ParamsPage(QWidget *parent)
    : QWidget(parent)
    , _layout(new QVBoxLayout(this))
    , _title(new QLabel(this))
{
    _title->setObjectName(QStringLiteral("LB_PageTitle"));
    // The heading stands on the screen's blue band above the page's grey
    // content, whatever the page's own sheet makes of its labels.
    _title->setStyleSheet(QStringLiteral("QLabel#LB_PageTitle { background-color: transparent; color: %1; }")
                                  .arg(Style::WHITE.name()));
    // Set in from the page's edge, where the frame of the content below
    // begins, so the heading does not read as cut off at the left.
    _title->setContentsMargins(Style::TEXT_MARGIN, 0, Style::TEXT_MARGIN, 0);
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
