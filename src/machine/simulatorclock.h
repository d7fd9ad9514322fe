#pragma once

#include <QAnimationDriver>

namespace machine {

// The time base of the simulator's movements when a test or a benchmark
// drives them: while an instance exists, every animation of the thread that
// made it advances only by advanceBy(), in frames as the screen would show
// them, and a step of 3.4 s takes no real time. (Qt runs a QPauseAnimation
// on a timer of its own, not on this clock.)
class SimulatorClock : public QAnimationDriver
{
public:
    explicit SimulatorClock(QObject *parent = nullptr);
    ~SimulatorClock() override;

    // Lets the given time pass for the animations, in frames of at most 16 ms.
    void advanceBy(int milliseconds);
    qint64 elapsed() const override;

protected:
    void start() override;

private:
    qint64 _elapsed = 0;
};

} // namespace machine
