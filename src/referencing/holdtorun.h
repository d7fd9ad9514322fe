#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;

namespace referencing {

/**
 * Ends a hold-to-run move whenever the operator's hold may have ended
 * without a release reaching the button: the button hidden (its page or
 * screen left), its focus or its window's activation lost, its touch
 * cancelled. The release callback must be harmless when no move of this
 * button runs. Destruction is the hold timers' own: they stop on it.
 */
class HoldToRun : public QObject
{
    Q_OBJECT

public:
    HoldToRun(QAbstractButton *button, std::function<void()> release);
    ~HoldToRun() override;

    // Ends the watching below root; a page calls it first in its destructor,
    // before the members its callbacks use are gone.
    static void disarmAll(QObject *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> _release;
};

} // namespace referencing
