#pragma once

#include <QWidget>

class ProfileFrontView;
class ProfileTopView;

/**
 * The fixed schematic of a pluggable profile beside its base-data fields: a
 * top view of the pieces and a front view of two nested channels, lettered
 * (a) to (e). The dimension being entered is drawn in red; taps fall through
 * to the widget beneath.
 */
class PluggableProfileIndicator : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize c_topViewSize{550, 200};
    static constexpr QSize c_frontViewSize{200, 200};

    explicit PluggableProfileIndicator(QWidget *parent = nullptr);
    ~PluggableProfileIndicator() override;

    void setTapered(bool tapered);
    void setContinuous(bool continuous);

    ProfileTopView *topView() const;
    ProfileFrontView *frontView() const;

public slots:
    void setTotalLengthFocussed(bool focus);
    void setLengthFocussed(bool focus);
    void setOverlapFocussed(bool focus);
    void setPiecesFocussed(bool focus);
    void setSpacingFocussed(bool focus);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ProfileTopView *_topView = nullptr;
    ProfileFrontView *_frontView = nullptr;
};
