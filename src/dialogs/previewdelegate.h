#pragma once

#include <QItemDelegate>
#include <QSize>

/**
 * Paints one tool tile of PreviewWidget: the tool's contour fitted into the
 * picture area above a strip with its description; selected tiles are blue
 * with a green frame.
 */
class PreviewDelegate : public QItemDelegate
{
public:
    // Height of the description strip under the picture.
    static constexpr int c_textStripHeight = 100;

    explicit PreviewDelegate(QObject *parent = nullptr);
    ~PreviewDelegate() override;

    void setSize(QSize size);
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize _size;
};
