#include "widgets/pavriktoolbutton.h"

#include "core/apptimer.h"
#include "widgets/presstimer.h"
#include "widgets/style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

// After a press the label scrolls at this tick until the button is shown
// anew.
constexpr int c_pressedScrollTick = 20;
constexpr double c_minimumScrollStep = 0.5;
constexpr int c_pressedShift = 4;
// The style puts a label beside the icon this far right of the icon's width.
constexpr int c_iconSpacing = 4;

} // namespace

PavrikToolButton::PavrikToolButton(QWidget *parent, const QString &background, const QString &textColor,
                                   int fontSize, QMargins margins, const QString &checkedTextColor,
                                   const QString &disabledTextColor)
    : QToolButton(parent)
    , _background(background)
    , _textColor(textColor)
    , _fontSize(fontSize)
    , _margins(margins)
    , _checkedTextColor(checkedTextColor)
    , _disabledTextColor(disabledTextColor)
{
    setupButton();
}

PavrikToolButton::PavrikToolButton(int fontSize, QWidget *parent)
    : PavrikToolButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), fontSize, QMargins(0, 0, 0, 0),
                       Style::GREEN.name(), Style::BLUE_3.name())
{
}

PavrikToolButton::PavrikToolButton(const QString &background, const QString &textColor,
                                   const QString &checkedTextColor, const QString &disabledTextColor,
                                   QWidget *parent)
    : PavrikToolButton(parent, background, textColor, Style::FONTSIZE_16, QMargins(0, 0, 0, 0), checkedTextColor,
                       disabledTextColor)
{
}

PavrikToolButton::~PavrikToolButton() = default;

void PavrikToolButton::setSmallestFontSize(int pixels)
{
    _smallestFontSize = qMax(pixels, 0);
    if (measureLater())
        return;
    elideTexts();
    _shownText = _rightElidedText;
    updateCoordinates();
}

QFont PavrikToolButton::labelFont() const
{
    measurePending();
    return _labelFont;
}

void PavrikToolButton::chooseLabelFont()
{
    ensurePolished();
    _labelFont = font();
    if (_smallestFontSize <= 0 || _fullText.isEmpty())
        return;
    const int available = availableWidth();
    for (int size = QFontInfo(_labelFont).pixelSize();
         size > _smallestFontSize && QFontMetrics(_labelFont).horizontalAdvance(_fullText) >= available; --size)
        _labelFont.setPixelSize(size - 1);
}

void PavrikToolButton::setupButton()
{
    _pressTimer = new PressTimer(this, [this] { updateStyle(); });
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setContentsMargins(4, 0, 4, 0);
    updateStyle();
    connect(this, &QAbstractButton::pressed, this, &PavrikToolButton::buttonPressed);
    connect(&_tickTimer, &QTimer::timeout, this, &PavrikToolButton::refreshLabel);
}

int PavrikToolButton::labelLeft() const
{
    int left = contentsMargins().left();
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !icon().isNull())
        left += iconSize().width() + c_iconSpacing;
    return left;
}

int PavrikToolButton::availableWidth() const
{
    return width() - labelLeft() - contentsMargins().right();
}

QString PavrikToolButton::shownText() const
{
    measurePending();
    return _shownText;
}

double PavrikToolButton::scrollOffset() const
{
    measurePending();
    return _scrollOffset;
}

Qt::Alignment PavrikToolButton::labelAlignment() const
{
    measurePending();
    return _labelAlignment;
}

int PavrikToolButton::labelTop() const
{
    measurePending();
    return _labelTop;
}

bool PavrikToolButton::measureLater()
{
    if (!testAttribute(Qt::WA_PendingResizeEvent))
        return false;
    _measurePending = true;
    return true;
}

void PavrikToolButton::measurePending() const
{
    if (!_measurePending && _measuredStyle == toolButtonStyle())
        return;
    // The state a measurement at setText() or setIconSize() would have left.
    auto *self = const_cast<PavrikToolButton *>(this);
    self->_measurePending = false;
    self->elideTexts();
    self->_shownText = _rightElidedText;
    self->updateCoordinates();
}

void PavrikToolButton::setText(const QString &text)
{
    _fullText = text;
    if (measureLater())
        return;
    elideTexts();
    _shownText = _rightElidedText;
    updateCoordinates();
}

void PavrikToolButton::setIcon(const QIcon &icon)
{
    if (toolButtonStyle() == Qt::ToolButtonTextOnly)
        setToolButtonStyle(_fullText.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    QToolButton::setIcon(icon);
}

void PavrikToolButton::setIconSize(const QSize &size)
{
    QToolButton::setIconSize(size);
    if (measureLater())
        return;
    updateCoordinates();
}

void PavrikToolButton::centerIcon(bool centred)
{
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    _iconCentred = centred;
    update();
}

Qt::ToolButtonStyle PavrikToolButton::captionStyle(Qt::ToolButtonStyle largePanel, bool smallPanel)
{
    return smallPanel ? Qt::ToolButtonIconOnly : largePanel;
}

void PavrikToolButton::setCaptionStyle(Qt::ToolButtonStyle largePanel, bool smallPanel)
{
    // centerIcon() leaves the button icon-only whatever it is given, so the
    // style comes after it.
    centerIcon(smallPanel);
    setToolButtonStyle(captionStyle(largePanel, smallPanel));
}

QString PavrikToolButton::styleSheetFor(bool pressed) const
{
    return Style::createToolButtonStyle(_background, _textColor, _fontSize, _margins, pressed, _checkedTextColor,
                                        _disabledTextColor);
}

void PavrikToolButton::buttonPressed()
{
    setStyleSheet(styleSheetFor(true));
    _tickTimer.stop();
    leaveAppTimer();
    resetLabel();
    _pressed = true;
    update();
    _pressTimer->start();
}

void PavrikToolButton::updateStyle()
{
    if (_pressTimer->keepPressed())
        return;
    setStyleSheet(styleSheetFor(false));
    _shownText = _rightElidedText;
    _pressed = false;
    followAppTimer(c_pressedScrollTick);
    update();
}

void PavrikToolButton::updateCoordinates()
{
    // The style sheet decides the font; the label is measured in it.
    ensurePolished();
    _measuredStyle = toolButtonStyle();
    const int h = height();
    const int i = iconSize().height();
    chooseLabelFont();
    const int p = QFontInfo(_labelFont).pixelSize();
    if (toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        _labelTop = i + int((h - i - p) * 0.33);
    else if (toolButtonStyle() == Qt::ToolButtonIconOnly && _iconCentred)
        _labelTop = i + int((h - i - p) * 0.8);
    else
        _labelTop = int(0.5 * (h - p));

    _textWidth = QFontMetrics(_labelFont).horizontalAdvance(_fullText);
    _scrollStep = double((_textWidth - availableWidth()) / 10);
    resetLabel();
}

void PavrikToolButton::elideTexts()
{
    chooseLabelFont();
    const QFontMetrics metrics(_labelFont);
    _rightElidedText = metrics.elidedText(_fullText, Qt::ElideRight, availableWidth());
    _leftElidedText = metrics.elidedText(_fullText, Qt::ElideLeft, availableWidth());
}

void PavrikToolButton::resetLabel()
{
    _tickTimer.stop();
    _scrollOffset = 0.0;
    _labelAlignment = _textWidth < availableWidth() ? Qt::AlignHCenter : Qt::AlignLeft;
    _shownText = _rightElidedText;
    update();
}

void PavrikToolButton::scrollStart(int tick)
{
    _shownText = _fullText;
    if (!_fullText.isEmpty() && toolButtonStyle() != Qt::ToolButtonIconOnly) {
        _tickTimer.start(tick);
    } else if (_tickTimer.isActive()) {
        _tickTimer.stop();
        resetLabel();
    }
}

void PavrikToolButton::refreshLabel()
{
    const int available = availableWidth();
    if (_textWidth < available) {
        _shownText = _fullText;
        return;
    }
    _scrollOffset -= qMax(_scrollStep, c_minimumScrollStep);
    _labelAlignment = Qt::AlignRight;
    if (_scrollOffset <= available - _textWidth) {
        _tickTimer.stop();
        _shownText = _leftElidedText;
    }
    update();
}

void PavrikToolButton::followAppTimer(int tick)
{
    // One pair of connections at a time: a button pressed a thousand times
    // must not run a thousand handlers at every scroll window.
    leaveAppTimer();
    AppTimer *timer = AppTimer::instance();
    connect(timer, &AppTimer::startScroll, this, [this, tick] { scrollStart(tick); });
    connect(timer, &AppTimer::stopScroll, this, &PavrikToolButton::resetLabel);
}

void PavrikToolButton::leaveAppTimer()
{
    AppTimer::instance()->disconnect(this);
}

void PavrikToolButton::paintEvent(QPaintEvent *event)
{
    measurePending();
    QToolButton::paintEvent(event);
    if (toolButtonStyle() == Qt::ToolButtonIconOnly && _iconCentred)
        return;

    QPainter painter(this);
    painter.setFont(_smallestFontSize > 0 ? _labelFont : font());
    painter.setPen(isChecked() ? Style::GREEN : palette().color(foregroundRole()));
    const int left = labelLeft();
    const int available = availableWidth();
    painter.setClipRect(left, 0, available, height());
    if (_pressed) {
        painter.drawText(QRect(left + c_pressedShift, _labelTop + c_pressedShift, available, height()),
                         int(_labelAlignment), _shownText);
    } else if (_labelAlignment == Qt::AlignHCenter) {
        painter.drawText(QRect(left, _labelTop, available, height()), Qt::AlignHCenter, _shownText);
    } else {
        painter.drawText(QRectF(_scrollOffset + left, _labelTop, _textWidth, height()), int(_labelAlignment),
                         _shownText);
    }
}

void PavrikToolButton::resizeEvent(QResizeEvent *event)
{
    measurePending();
    // Elided for the new width first: putting the label at rest shows the
    // right-elided text, which must not be the one of the old width.
    elideTexts();
    updateCoordinates();
    QToolButton::resizeEvent(event);
}

void PavrikToolButton::showEvent(QShowEvent *event)
{
    measurePending();
    resetLabel();
    QToolButton::showEvent(event);
    followAppTimer(Style::SCROLLSPEED);
}

void PavrikToolButton::hideEvent(QHideEvent *event)
{
    _tickTimer.stop();
    leaveAppTimer();
    QToolButton::hideEvent(event);
}
