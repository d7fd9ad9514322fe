#pragma once

#include "editors/tapclock.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QVBoxLayout;

/**
 * One tile of the profile type page: a picture of a kind of profile above its
 * name, green while selected. A tap (press and release within
 * Style::CLICK_INTERVAL) toggles the tile before anyone else hears of it, then
 * emits clicked(). While the finger is on the tile it turns grey and its
 * content moves 4 px right and down.
 *
 * The "Not Tapered" and "Tapered" tiles have a second picture for pluggable
 * profiles, chosen by updateSize(). On the small panel every edge is smaller.
 */
class ProfileTypeWidget : public QWidget
{
    Q_OBJECT

public:
    enum Type : int { NotPluggable = 0, Pluggable = 1, NotTapered = 2, Tapered = 3, Continuous = 4 };
    enum State : std::uint8_t { Unselected = 0, Selected = 1 };

    // A `small` tile has the smaller edges of the small panel.
    ProfileTypeWidget(ProfileTypeWidget::Type type, ProfileTypeWidget::State state, bool small,
                      QWidget *parent = nullptr);
    ~ProfileTypeWidget() override;

    Type type() const { return _type; }
    State state() const { return _state; }
    void setState(ProfileTypeWidget::State state);
    bool pluggableLook() const { return _pluggableLook; }

    // Large or small edge; the pluggable look picks the picture variant.
    void updateSize(bool large, bool pluggableLook);

    // The name and the picture of a kind of tile; empty for any other number.
    static QString text(int type);
    static QString iconPath(int type, bool pluggableLook);

signals:
    void clicked();

public slots:
    void onClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateStyle();
    void renderIcon();

    QLabel *_iconLabel = nullptr;
    QVBoxLayout *_layout = nullptr;
    Type _type;
    State _state;
    bool _pressed = false;
    int _largeEdge = 320;
    int _smallEdge = 280;
    int _margin = 16;
    QString _extraSheet;
    TapClock _pressTime;
    bool _pluggableLook = false;
    int _edge = 320;
};
