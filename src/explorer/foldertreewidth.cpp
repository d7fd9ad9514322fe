#include "explorer/foldertreewidth.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QScrollBar>
#include <QTreeView>

FolderTreeWidth::FolderTreeWidth(QTreeView *tree, int least, int most)
    : QObject(tree)
    , _tree(tree)
    , _least(least)
    , _most(qMax(least, most))
{
    // Measuring the names lays the tree's rows out; the tree announces
    // changes from inside its own layout (a folder opened, a folder list
    // fetched), where that must not happen. The width is taken once the
    // tree is done, and once for a burst of changes.
    _refit.setSingleShot(true);
    _refit.setInterval(0);
    connect(&_refit, &QTimer::timeout, this, &FolderTreeWidth::fit);
    const auto refit = [this] { fitLater(); };
    if (QAbstractItemModel *model = tree->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, refit);
        connect(model, &QAbstractItemModel::layoutChanged, this, refit);
        connect(model, &QAbstractItemModel::rowsInserted, this, refit);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refit);
        connect(model, &QAbstractItemModel::rowsMoved, this, refit);
        connect(model, &QAbstractItemModel::dataChanged, this, refit);
    }
    connect(tree, &QTreeView::expanded, this, refit);
    connect(tree, &QTreeView::collapsed, this, refit);
    tree->installEventFilter(this);
    tree->verticalScrollBar()->installEventFilter(this);
    fit();
}

FolderTreeWidth::~FolderTreeWidth() = default;

int FolderTreeWidth::namesWidth(const QTreeView &tree)
{
    // The names' own width, not the column's: the tree's one column
    // stretches over the whole tree, so its width would hold the tree as
    // wide as it ever was after its folders were closed.
    const int names = qMax(0, static_cast<const QAbstractItemView &>(tree).sizeHintForColumn(0));
    const QScrollBar *bar = tree.verticalScrollBar();
    const int barWidth = bar->isVisibleTo(&tree) ? bar->sizeHint().width() : 0;
    return names + 2 * tree.frameWidth() + barWidth;
}

bool FolderTreeWidth::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The frame is known once the style sheet is applied; the scroll bar
    // takes its share of the width whenever it shows.
    if ((watched == _tree && (type == QEvent::Show || type == QEvent::StyleChange))
        || (watched != _tree && (type == QEvent::Show || type == QEvent::Hide)))
        fitLater();
    return QObject::eventFilter(watched, event);
}

void FolderTreeWidth::fitLater()
{
    _refit.start();
}

void FolderTreeWidth::fit()
{
    _tree->setMinimumWidth(qBound(_least, namesWidth(*_tree), _most));
}
