#pragma once

#include <QObject>
#include <QVariant>

namespace machine {

// Joins the animated left and right back-gauge values into pairs, so that a
// tapered move reaches the positions as one update per animation frame.
class BackgaugeSynchronizer : public QObject
{
    Q_OBJECT

public:
    explicit BackgaugeSynchronizer(QObject *parent = nullptr);

    // A side that does not move in this animation: it never reports, so it
    // counts as reported with this value.
    void holdLeft(double value);
    void holdRight(double value);

public slots:
    void setLeft(const QVariant &value);
    void setRight(const QVariant &value);
    void reset();

signals:
    void backgaugeDistanceChanged(const QVariant &left, const QVariant &right);

private:
    void emitWhenBothReceived();

    QVariant _left;
    QVariant _right;
    bool _leftReceived = false;
    bool _rightReceived = false;
    bool _leftHeld = false;
    bool _rightHeld = false;
};

} // namespace machine
