#pragma once

#include "core/unittransformer.h"

#include <QPoint>
#include <QTableView>

#include <memory>

class PavrikStyle;
class PavrikTableViewDelegate;

// The finger-operated table of the machine parameters. Like the touch list it
// scrolls kinetically (here both ways) and by pixels, draws no focus
// rectangle and replaces the mouse handling of QTableView with its tap rule;
// its border gives way to the visible scroll bars, and its fonts are smaller
// on the smallest panel.
class PavrikTableView : public QTableView
{
    Q_OBJECT

public:
    static constexpr int c_maxClickDuration = 300;

    // A small panel (1024 x 768) gets the table's smaller font.
    explicit PavrikTableView(bool small, QWidget *parent = nullptr);
    ~PavrikTableView() override;

    // The display unit system the lengths are shown and typed in; the cells
    // are painted again in it.
    void setUnitSystem(UnitTransformer::UNIT_SYSTEM system);
    // Toggles a boolean value cell; false for any other cell.
    bool setBoolData(QAbstractItemModel *model, const QModelIndex &index);
    void scrollSmoothly(QPoint position);
    void updateTableViewStyle();
    quint64 touchTimeElapsed(quint64 timestamp) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void scrollStateChanged();

signals:
    void scrollStateInactive();
    // A cell editor that takes digits is about to open.
    void digitPadRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    const bool _small;
    std::unique_ptr<PavrikStyle> _style;
    QPoint _pressPosition;
    quint64 _pressTime = 0;
    PavrikTableViewDelegate *_delegate;
};
