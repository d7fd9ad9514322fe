#pragma once

#include "widgets/tiledviewwidget.h"

#include <QSharedPointer>

class ProfileState;

// The tile that shows how a pluggable profile is split: its pieces side by
// side along the profile's length, each overlapping the next, the current
// piece highlighted and the plug side marked by the overlap drawn in front.
// It reads the shared state on every paint and repaints on its signals.
class PlugView : public TiledViewWidget
{
    Q_OBJECT

public:
    PlugView(const QSharedPointer<ProfileState> &state, QWidget *parent = nullptr);
    ~PlugView() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSharedPointer<ProfileState> _state;
};
