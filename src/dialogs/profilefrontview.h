#pragma once

#include "dialogs/profileview.h"

#include <QPolygonF>

/**
 * The front view of the pluggable-profile schematic: two channels nested
 * into each other with the plug spacing (e) between their left walls.
 */
class ProfileFrontView : public ProfileView
{
    Q_OBJECT

public:
    explicit ProfileFrontView(QWidget *parent = nullptr);
    ~ProfileFrontView() override;

    void setSpacingFocussed(bool focus);
    void calculatePolygons();

    QPolygonF outerChannel() const;
    QPolygonF innerChannel() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _spacingFocus = false;
    QPolygonF _outer;
    QPolygonF _inner;
};
