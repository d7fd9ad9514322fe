#pragma once

#include <QItemDelegate>

// What the delegates of the touch list, table and tree share: the grey bar
// of divider rows, the selection in the program's colour, and the width of a
// row's text.
class TouchItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit TouchItemDelegate(QObject *parent = nullptr);
    ~TouchItemDelegate() override;

protected:
    // A divider row gets its grey bar; any other row its background, a
    // selected one in BLUE_2.
    void paintRowBackground(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    // The larger of the text's advance and its bounding width: italic and
    // some glyphs reach beyond their advance.
    static int textWidth(const QFontMetrics &metrics, const QString &text);
};
