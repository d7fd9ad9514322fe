#pragma once

#include <QPersistentModelIndex>
#include <QPoint>
#include <QTimer>
#include <QTreeView>

#include <memory>

class PavrikStyle;

// The finger-operated folder tree of the explorers. It has no header,
// scrolls kinetically and draws no focus rectangle. A tap on a folder's sign,
// or a second tap within 300 ms, opens or closes the folder; any other tap
// toggles its selection. A folder held still for 300 ms and then moved is
// dragged within the tree: the view marks the dragged folder and the folder
// under the finger in the model, opens a closed folder the finger rests on
// for a second, and on the drop emits itemDropped() with the dragged
// folder's identifier, or "Profile" for profiles from the explorer's list.
// Drops are taken only from the program's own views and only with such a
// payload.
class PavrikTreeView : public QTreeView
{
    Q_OBJECT

public:
    static constexpr int c_maxClickDuration = 300;
    static constexpr int c_dragStartTime = 300;
    static constexpr int c_dragStartDistance = 10;
    static constexpr int c_hoverOpenTime = 1000;
    // The payload of profiles dragged from the explorer's profile list.
    static const QString c_profilePayload;

    explicit PavrikTreeView(QWidget *parent = nullptr);
    ~PavrikTreeView() override;

    void setModel(QAbstractItemModel *model) override;
    void setDragAndDropEnabled(bool enabled);
    QModelIndex firstSelectedIndex() const;
    // Expands the ancestors of the index, the outermost first.
    void expandParentFolders(const QModelIndex &index);
    // Selects an index again after the model was rebuilt; an invalid or
    // unselectable index falls back to the first selectable top-level row.
    void restoreSelection(const QModelIndex &index);

    void setTreeViewStyle();
    int lastTouchDistance(const QPoint &position) const;
    qint64 touchTimeElapsed(quint64 timestamp) const;
    bool expandIconClicked(const QModelIndex &index, const QPoint &point) const;
    void updateHoverTimer(const QModelIndex &index);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void itemDropped(const QString &mimeText, const QModelIndex &dropIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    // Right opens a closed folder and steps into an open one, Left closes an
    // open folder and steps out of any other; neither scrolls the tree
    // sideways.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // Whether a drag comes from one of the program's own views; another
    // application's drag has no source in this one.
    virtual bool isOwnDrag(const QDropEvent *event) const;

private:
    bool takesDrags() const;
    bool followDrag(QDragMoveEvent *event);
    void clearMark(int role);
    void startDrag(const QModelIndex &index);
    void openHoveredFolder();
    void fitColumnLater();

    QPoint _pressPosition;
    qint64 _pressTime = 0;
    bool _doubleTap = false;
    // Persistent: the model may be rebuilt while a drag or the hover timer
    // is under way.
    QPersistentModelIndex _dropIndex;
    QPersistentModelIndex _dragIndex;
    bool _dragAndDropEnabled = true;
    bool _moved = false;
    QTimer _hoverTimer;
    QPersistentModelIndex _hoverIndex;
    QTimer _columnFit;
    std::unique_ptr<PavrikStyle> _style;
};
