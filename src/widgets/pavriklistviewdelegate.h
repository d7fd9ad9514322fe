#pragma once

#include "widgets/touchitemdelegate.h"

// Paints the rows of the touch list: 50 px high, text in BLUE (white on the
// selection colour when selected), an optional icon at the left edge in the
// text colour, and divider rows as a thin grey bar.
class PavrikListViewDelegate : public TouchItemDelegate
{
    Q_OBJECT

public:
    static constexpr int _rowHeight = 50;

    explicit PavrikListViewDelegate(QObject *parent = nullptr);
    ~PavrikListViewDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    void paintBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    void paintText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
