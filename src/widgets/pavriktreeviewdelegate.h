#pragma once

#include <QFutureWatcher>
#include "widgets/touchitemdelegate.h"
#include <QSize>

// Paints the rows of the folder tree: a 50 x 50 px square at the left with a
// 30 x 30 px folder icon, the name in BLUE (white when selected, green for the
// folder under a dragged item, red when that folder refuses the drop or when
// it is the system folder and that folder exceeds its size limit), and
// divider rows as a thin grey bar.
//
// The size of the system folder is never measured on a repaint: it is asked
// on a worker, and the rows are repainted when the answer changes.
class PavrikTreeViewDelegate : public TouchItemDelegate
{
    Q_OBJECT

public:
    static constexpr QSize _decorationSize{50, 50};
    static constexpr QSize _decorationPixmapSize{30, 30};

    explicit PavrikTreeViewDelegate(QObject *parent = nullptr);
    ~PavrikTreeViewDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintDecoration(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    QColor foregroundColor(const QStyleOptionViewItem &option, const QModelIndex &index) const;

signals:
    // The system folder's size was measured anew and crossed its limit.
    void systemFolderSizeChanged();

private:
    // The last answer for the system folder; asks again on a worker.
    bool systemFolderExceedsSize() const;
    void takeSizeAnswer();

    mutable QFutureWatcher<bool> _sizeWatcher;
    mutable bool _sizeExceeded = false;
};
