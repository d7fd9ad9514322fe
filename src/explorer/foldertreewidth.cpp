#include "explorer/foldertreewidth.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

FolderTreeWidth::FolderTreeWidth(QTreeView *tree, int least, int most)
    : QObject(tree)
    , _tree(tree)
    , _least(least)
    , _most(qMax(least, most))
{
    // Connected after the tree's own fitting of its column to the names, so
    // the column holds them when the width is taken.
    const auto refit = [this] { fit(); };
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
    // The tree fits its one column to the names after every change.
    const int names = tree.header()->sectionSize(0);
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
        fit();
    return QObject::eventFilter(watched, event);
}

void FolderTreeWidth::fit()
{
    _tree->setMinimumWidth(qBound(_least, namesWidth(*_tree), _most));
}
