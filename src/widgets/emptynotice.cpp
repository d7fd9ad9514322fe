#include "widgets/emptynotice.h"

#include "widgets/style.h"

#include <QAbstractItemView>
#include <QEvent>

EmptyNotice::EmptyNotice(QAbstractItemView *view)
    : QLabel(view->viewport())
    , _viewport(view->viewport())
    , _model(view->model())
{
    setObjectName(QStringLiteral("LB_EmptyNotice"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel#LB_EmptyNotice { background-color: transparent; color: %1; font-size: %2px; }")
                          .arg(Style::BLUE_5.name())
                          .arg(Style::FONTSIZE_22));
    hide();
    _viewport->installEventFilter(this);
    if (_model) {
        for (const auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(_model, change, this, &EmptyNotice::follow);
        connect(_model, &QAbstractItemModel::modelReset, this, &EmptyNotice::follow);
        connect(_model, &QAbstractItemModel::layoutChanged, this, &EmptyNotice::follow);
    }
    follow();
}

EmptyNotice::~EmptyNotice() = default;

bool EmptyNotice::isShown() const
{
    return isVisibleTo(_viewport);
}

void EmptyNotice::follow()
{
    setGeometry(_viewport->rect());
    setVisible(_model && _model->rowCount() == 0);
}

// Only the viewport is watched, never the view: its events keep coming while
// the view is taken down around it.
bool EmptyNotice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _viewport && event->type() == QEvent::Resize)
        follow();
    return QLabel::eventFilter(watched, event);
}
