#pragma once

#include <QHeaderView>

namespace bend {

// The row header of the bend table: the row names, left-aligned, with the
// blue lines that close each group of rows as the cells draw them.
class BendHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    static constexpr int c_width = 225;

    explicit BendHeaderView(QWidget *parent = nullptr);
    ~BendHeaderView() override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

} // namespace bend
