#pragma once

#include <QTimer>
#include <QVector>
#include <QWidget>

class QLabel;
class QPropertyAnimation;
class TiledViewWidget;

// Shows views side by side as the tiles of an even grid, and lets any one be
// maximised to fill the whole area and brought back with a short animation.
// While the 150 ms animation runs, the (possibly heavy) tiles are hidden and
// only a plain grey rectangle grows or shrinks over the blue background.
class TiledView : public QWidget
{
    Q_OBJECT

public:
    explicit TiledView(QWidget *parent = nullptr);
    ~TiledView() override;

    void setSpacing(int spacing);
    // The view becomes the tile's parent; null is ignored.
    void addWidget(TiledViewWidget *widget);
    void removeWidget(TiledViewWidget *widget, QWidget *newParent);
    // Maximises the tile (null: none) at once, without animation.
    void setMaximized(TiledViewWidget *widget);

    int rows() const { return _rows; }
    int columns() const { return _columns; }
    QSize tileSize() const { return QSize(_tileWidth, _tileHeight); }
    TiledViewWidget *maximizedWidget() const { return _maximizedWidget; }
    // Whether the tiles are still to be laid out: after a resize, the first
    // show or while a tile grows or shrinks.
    bool isLayoutPending() const;

public slots:
    // Without a tile the sender is taken as the tile, so that a tile's
    // maximizeViewRequested() can be connected straight to it.
    virtual void toggleMaximized(TiledViewWidget *widget);
    void toggleMaximized() { toggleMaximized(nullptr); }

protected slots:
    virtual void relayout();
    virtual void animationFinished();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void refreshGrid();
    QRect minimizedGeometry(int index) const;
    void hideSnapshot();

    int _rows = 0;
    int _columns = 0;
    int _tileHeight = 0;
    int _tileWidth = 0;
    int _spacing = 4;
    QVector<TiledViewWidget *> _widgets;
    QTimer _relayoutTimer;
    TiledViewWidget *_maximizedWidget = nullptr;
    QLabel *_snapshot;
    QPropertyAnimation *_animation;
    bool _firstShow = true;
};
