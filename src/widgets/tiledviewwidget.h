#pragma once

#include <QDebug>
#include <QWidget>

// The base of every tile of a TiledView: it knows its place in the grid and
// whether it is maximised, and can ask its view to maximise or restore it.
class TiledViewWidget : public QWidget
{
    Q_OBJECT

public:
    struct GridPosition
    {
        int row = -1;
        int column = -1;
        int maxRows = 0;   // rows of the grid
        int maxColumn = 0; // columns of the grid
    };

    explicit TiledViewWidget(QWidget *parent = nullptr);
    ~TiledViewWidget() override;

    GridPosition gridPosition() const;
    bool maximized() const;

public slots:
    // Both emit their signal on every call, also without a change, so that a
    // tile can follow each layout of its view.
    virtual void setGridPosition(const TiledViewWidget::GridPosition &position);
    virtual void setMaximized(bool maximized);
    void setMaximized() { setMaximized(true); }

signals:
    void gridPositionChanged(const TiledViewWidget::GridPosition &position);
    void maximizedChanged(bool maximized);
    // Asks the tile's view to maximise or restore it.
    void maximizeViewRequested();

private:
    GridPosition _gridPosition;
    bool _maximized = false;
};

QDebug operator<<(QDebug debug, const TiledViewWidget::GridPosition &position);

Q_DECLARE_METATYPE(TiledViewWidget::GridPosition)
