#pragma once

#include <QLabel>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;

/**
 * A word over an item view while its model holds no rows: a list or table
 * that can be empty says so instead of standing blank. It covers the view's
 * viewport, follows the model's rows and the viewport's size, and lets taps
 * through to the view.
 */
class EmptyNotice : public QLabel
{
    Q_OBJECT

public:
    // The view must have its model.
    explicit EmptyNotice(QAbstractItemView *view);
    ~EmptyNotice() override;

    // Whether the notice stands over the view now (the view itself may be
    // hidden).
    bool isShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *_viewport;
    QPointer<QAbstractItemModel> _model;
};
