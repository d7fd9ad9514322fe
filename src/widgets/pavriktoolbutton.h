#pragma once

#include <QFont>
#include <QMargins>
#include <QString>
#include <QTimer>
#include <QToolButton>

class PressTimer;

// The tool button of screens, side menus and dialogs: an icon and a label,
// with the pressed look of PavrikPushButton.
//
// The button paints its label itself; the text of the QAbstractButton base
// stays empty. A label that fits is centred. One that does not is shown
// elided on the right and, while AppTimer's scroll window is open, scrolls to
// the left until its end is in view, where it rests left-elided until the
// window closes.
class PavrikToolButton : public QToolButton
{
    Q_OBJECT

public:
    // The smallest step a caption of a fixed-size button is set in before it
    // is elided: still read at arm's length.
    static constexpr int c_smallestCaptionFontSize = 12;

    PavrikToolButton(QWidget *parent, const QString &background, const QString &textColor, int fontSize,
                     QMargins margins, const QString &checkedTextColor, const QString &disabledTextColor);
    // The standard colours: white on BLUE_2, green when checked, BLUE_3 when
    // disabled.
    explicit PavrikToolButton(int fontSize, QWidget *parent = nullptr);
    PavrikToolButton(const QString &background, const QString &textColor, const QString &checkedTextColor,
                     const QString &disabledTextColor, QWidget *parent = nullptr);
    ~PavrikToolButton() override;

    // These hide the QAbstractButton functions of the same names.
    void setText(const QString &text);
    // A button still in text-only style becomes icon-only without a label and
    // text-under-icon with one; any style set by the caller stays.
    void setIcon(const QIcon &icon);
    void setIconSize(const QSize &size);

    // Shows only the icon, centred, and paints no label.
    void centerIcon(bool centred);

    // The one rule for captions on the small panel: a button that the
    // compact layout makes smaller (page tabs and menus, hand and move
    // buttons) shows its icon alone there, centred and without a caption;
    // on the large panel it shows its caption in the given style. Buttons
    // that keep their size on both panels (the Home tiles, the 150 x 100
    // bottom bars) keep their captions and take no part in it.
    static Qt::ToolButtonStyle captionStyle(Qt::ToolButtonStyle largePanel, bool smallPanel);
    void setCaptionStyle(Qt::ToolButtonStyle largePanel, bool smallPanel);

    // A label too long for the button is set in smaller steps of its font,
    // down to this size in pixels, before it is elided; 0, the default,
    // keeps the font of the style sheet whatever the width.
    void setSmallestFontSize(int pixels);
    // The font the label is drawn in.
    QFont labelFont() const;

    QString fullText() const { return _fullText; }
    QString shownText() const;
    double scrollOffset() const;
    Qt::Alignment labelAlignment() const;
    int labelTop() const;
    // The width left for the label inside the contents margins, and right of
    // the icon when the label stands beside it.
    int availableWidth() const;

public slots:
    void buttonPressed();
    void updateStyle();
    void updateCoordinates();
    void elideTexts();
    // One tick of the scrolling label.
    void refreshLabel();
    // Back to the resting label: right-elided, not moved.
    void resetLabel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setupButton();
    QString styleSheetFor(bool pressed) const;
    void scrollStart(int tick);
    void followAppTimer(int tick);
    void leaveAppTimer();
    // True, and the label marked to be measured, while the button awaits its
    // first resize event: measuring polishes the button, which a button on
    // a screen not yet shown need not pay for before that screen's first
    // show, and the resize event that precedes it measures the label anyway.
    bool measureLater();
    // Measures a label marked by measureLater() now, and again when the
    // tool-button style changed since the last measurement: a screen sets
    // the style once it knows its panel, after the button was sized.
    void measurePending() const;
    // Where the label starts: the left contents margin, or right of the icon
    // beside it.
    int labelLeft() const;
    // The font of the style sheet, a step smaller where the label needs it.
    void chooseLabelFont();

    PressTimer *_pressTimer = nullptr;
    QString _background;
    QString _textColor;
    int _fontSize = 0;
    QMargins _margins;
    QString _checkedTextColor;
    QString _disabledTextColor;
    double _scrollOffset = 0.0;
    int _labelTop = 0;
    QTimer _tickTimer;
    Qt::Alignment _labelAlignment = Qt::AlignLeft;
    double _scrollStep = 2.0;
    int _textWidth = 0;
    QString _shownText;
    QString _leftElidedText;
    QString _rightElidedText;
    QString _fullText;
    bool _pressed = false;
    bool _iconCentred = false;
    bool _measurePending = false;
    Qt::ToolButtonStyle _measuredStyle = Qt::ToolButtonTextOnly;
    int _smallestFontSize = 0;
    QFont _labelFont;
};
