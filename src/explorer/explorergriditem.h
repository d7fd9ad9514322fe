#pragma once

#include "widgets/icon.h"
#include "widgets/style.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

class QMimeData;

/**
 * One touch tile of the explorer grid: a fixed 216 x 200 picture with a text
 * band at the bottom. A tap toggles it (the grid decides), a second tap on
 * the same tile within c_doubleClickTime is a double tap, and a finger moved
 * off a selected tile drags it. What a tile shows and carries in a drag is
 * decided by the derived tile through drawItemPixmap(), itemText() and
 * mimeData().
 *
 * Each selection state's picture is drawn once on first need and then only
 * painted, so a grid of thousands of tiles scrolls without redrawing; later
 * changes of the loadable state or the text are not shown.
 *
 * The tile survives a deleteLater() asked for while one of its own input
 * handlers runs (a drop that refills the grid, a dialog opened from a tap):
 * it goes once the handler has returned.
 *
 * GUI thread only.
 */
class ExplorerGridItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int c_doubleClickTime = 300;
    static constexpr int c_doubleClickDistance = 30;
    static constexpr int c_dragStartTime = 20;
    static constexpr int c_dragStartDistance = 20;
    static constexpr QSize c_itemSize{216, 200};
    static constexpr QRect c_textItemRect{0, 136, 216, 64};
    static constexpr QPoint c_drawingOffset{16, 48};
    static constexpr QRect c_drawingRect{16, 48, 184, 72};
    static constexpr QSize c_iconSize{72, 72};
    static constexpr QColor c_textColor = Style::WHITE;
    static constexpr QColor c_textBackgroundColor = Style::BLUE_2;
    static constexpr QColor c_textBackgroundColorSelected = Style::GREEN_3;
    static constexpr QColor c_backgroundColor = Style::BLUE_4;
    static constexpr QColor c_backgroundColorSelected = Style::GREEN_2;
    static constexpr QColor c_disabledBackgroundColor = Style::GREY_2;

    // The time source of the tap and drag timing, in milliseconds since the
    // epoch: the system clock unless replaced (tests tap at exact times).
    using Clock = qint64 (*)();
    static void setClock(Clock clock);

    explicit ExplorerGridItem(QWidget *parent = nullptr);
    ~ExplorerGridItem() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool selected() const { return _selected; }
    void setDraggable(bool draggable) { _draggable = draggable; }
    bool draggable() const { return _draggable; }
    bool loadable() const { return _loadable; }
    void setLoadable(bool loadable) { _loadable = loadable; }

    QPoint lastClickPos() const { return _lastClickPos; }
    // Manhattan distance of the position from the last click position.
    int clickDistance(const QPoint &pos) const;
    // Milliseconds from the last press to `now` (milliseconds since the epoch).
    qint64 clickTimeElapsed(unsigned long long now) const;

    // Draws the tile's picture into a null pixmap; leaves a drawn one alone.
    virtual void drawItemPixmap(QPixmap &pixmap);
    // The drag content, owned by the caller.
    virtual QMimeData *mimeData() const;
    // The caption in the text band.
    virtual QString itemText() const;

    // The font and the room the text band draws its caption in.
    static QFont captionFont();
    static QRect captionRect();
    // The text whole when it fits the band's lines, else cut at its right end
    // with an ellipsis so that what stands fits them.
    static QString fitCaption(const QString &text);

signals:
    void clicked();
    void doubleClicked();

public slots:
    void setSelected(bool selected = true);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Draws the icon in black at c_iconSize centred in the drawing area.
    static void drawIconInDrawingRect(QPixmap &pixmap, Icon::Name name);

private:
    class HandlerScope;
    static qint64 now();

    bool _selected = false;
    bool _draggable = true;
    bool _loadable = true;
    QPixmap _normalPixmap;
    QPixmap _selectedPixmap;
    qint64 _lastPressTime = 0;
    QPoint _lastClickPos;
    bool _doubleClickArmed = false;
    int _handlerDepth = 0;
    bool _deleteWhenIdle = false;
};
