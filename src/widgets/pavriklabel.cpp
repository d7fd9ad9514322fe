#include "widgets/pavriklabel.h"

#include "core/apptimer.h"
#include "widgets/style.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr double c_minimumScrollStep = 0.5;

} // namespace

PavrikLabel::PavrikLabel(QWidget *parent)
    : QLabel(parent, Qt::WindowFlags())
    , _labelFont(font())
{
    setContentsMargins(0, 0, 0, 0);
    connect(&_tickTimer, &QTimer::timeout, this, &PavrikLabel::refreshLabel);
}

PavrikLabel::~PavrikLabel() = default;

void PavrikLabel::setText(const QString &text, int fontSize)
{
    if (fontSize > 0) {
        setStyleSheet(QStringLiteral("font-size: %1px").arg(fontSize));
        _labelFont.setPixelSize(fontSize);
        setFont(_labelFont);
    }
    QLabel::setText(text);
    elideTexts();
    _shownText = _rightElidedText;
    resetLabel();
}

void PavrikLabel::setAlignment(Qt::Alignment alignment)
{
    _configuredAlignment = alignment;
    _availableWidth = textLength();
    setMinimumWidth(textLength());
    resetLabel();
}

void PavrikLabel::setPadding(int left, int right)
{
    _leftPadding = left;
    _rightPadding = right < 0 ? left : right;
    elideTexts();
}

int PavrikLabel::textLength() const
{
    const QMargins margins = contentsMargins();
    return _textWidth + margins.left() + margins.right() + 2;
}

void PavrikLabel::setSmallestFontSize(int pixels)
{
    _smallestFontSize = qMax(pixels, 0);
    elideTexts();
    resetLabel();
}

void PavrikLabel::setTwoLinesWhenLong(bool twoLines)
{
    _twoLinesWhenLong = twoLines;
    elideTexts();
    resetLabel();
}

void PavrikLabel::updateCoordinates()
{
    // Measured in the font the style sheets give the label, which a parent's
    // sheet may set long after construction.
    ensurePolished();
    _labelFont = font();
    const QMargins margins = contentsMargins();
    _scrollOffset = _leftPadding;
    _availableWidth = width() - _leftPadding - margins.left() - _rightPadding - margins.right();
    _textWidth = int(QFontMetricsF(_labelFont).horizontalAdvance(text()));
    // A text too long for the width is tried in smaller steps of the font.
    for (int size = QFontInfo(_labelFont).pixelSize() - 1;
         _smallestFontSize > 0 && size >= _smallestFontSize && _textWidth >= _availableWidth; --size) {
        _labelFont.setPixelSize(size);
        _textWidth = int(QFontMetricsF(_labelFont).horizontalAdvance(text()));
    }
    _twoLines = false;
    if (_twoLinesWhenLong && _textWidth >= _availableWidth && text().contains(QLatin1Char(' '))) {
        // From the label's own size down to the smallest, the first step at
        // which the words fill no more than two lines of the height.
        const QFont own = font();
        for (int size = QFontInfo(own).pixelSize(); size >= qMax(_smallestFontSize, 1); --size) {
            QFont candidate = own;
            candidate.setPixelSize(size);
            const QFontMetricsF metrics(candidate);
            const QRectF needed = metrics.boundingRect(QRectF(0, 0, _availableWidth, 10000),
                                                       Qt::TextWordWrap, text());
            if (needed.height() <= qMin<qreal>(height(), 2 * metrics.lineSpacing() + 1)
                && needed.width() <= _availableWidth) {
                _labelFont = candidate;
                _twoLines = true;
                _textWidth = int(needed.width());
                break;
            }
        }
    }
    _textTop = (height() - QFontInfo(_labelFont).pixelSize()) / 2 - 1;
    _scrollStep = double((_textWidth - _availableWidth) / 10);
}

void PavrikLabel::elideTexts()
{
    updateCoordinates();
    const QFontMetrics metrics(_labelFont);
    _rightElidedText = metrics.elidedText(text(), Qt::ElideRight, _availableWidth);
    _leftElidedText = metrics.elidedText(text(), Qt::ElideLeft, _availableWidth);
}

void PavrikLabel::resetLabel()
{
    _tickTimer.stop();
    _shownText = _textWidth < _availableWidth || _twoLines ? text() : _rightElidedText;
    const Qt::Alignment horizontal = _configuredAlignment & Qt::AlignHorizontal_Mask;
    if (horizontal == Qt::AlignLeft) {
        _scrollOffset = _leftPadding;
        _drawingAlignment = Qt::AlignLeft;
    } else if (horizontal == Qt::AlignRight) {
        _scrollOffset = _availableWidth - _textWidth;
        _drawingAlignment = Qt::AlignRight;
    } else if (horizontal == Qt::AlignHCenter) {
        _scrollOffset = (_availableWidth - _textWidth) / 2;
        _drawingAlignment = Qt::AlignHCenter;
    } else {
        // Justified and the like: leave the picture as it is.
        return;
    }
    update();
}

void PavrikLabel::scrollStart()
{
    _shownText = text();
    // Two lines show the whole text: nothing to scroll.
    if (_twoLines)
        return;
    _tickTimer.start(Style::SCROLLSPEED);
}

void PavrikLabel::refreshLabel()
{
    if (_textWidth < _availableWidth || _twoLines) {
        _shownText = text();
        return;
    }
    _scrollOffset -= qMax(_scrollStep, c_minimumScrollStep);
    _drawingAlignment = Qt::AlignRight;
    if (_scrollOffset <= _availableWidth - _textWidth) {
        _tickTimer.stop();
        _shownText = _leftElidedText;
    }
    update();
}

void PavrikLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(_labelFont);
    painter.setPen(palette().color(foregroundRole()));
    // The clip reaches to the end of the room left of the right padding, so
    // that a text at its left padding is never cut short.
    painter.setClipRect(QRect(0, 0, _leftPadding + _availableWidth, height()));
    if (_twoLines) {
        const Qt::Alignment horizontal = _configuredAlignment & Qt::AlignHorizontal_Mask;
        painter.drawText(QRectF(_leftPadding, 0, _availableWidth, height()),
                         int(horizontal | Qt::AlignVCenter | Qt::TextWordWrap), text());
        return;
    }
    painter.drawText(QRectF(_scrollOffset, _textTop, _textWidth, height()), int(_drawingAlignment), _shownText);
}

void PavrikLabel::resizeEvent(QResizeEvent *event)
{
    elideTexts();
    // Measuring moved the text to the left padding; a resting text goes back
    // to the place of its alignment in the new width.
    if (!_tickTimer.isActive())
        resetLabel();
    QLabel::resizeEvent(event);
}

void PavrikLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // Measured in the font the label is shown with, then put at rest, so a
    // right-aligned or centred text appears in its place.
    _labelFont = font();
    elideTexts();
    resetLabel();
    AppTimer *timer = AppTimer::instance();
    timer->disconnect(this);
    connect(timer, &AppTimer::startScroll, this, &PavrikLabel::scrollStart);
    connect(timer, &AppTimer::stopScroll, this, &PavrikLabel::resetLabel);
}

void PavrikLabel::hideEvent(QHideEvent *event)
{
    _tickTimer.stop();
    AppTimer::instance()->disconnect(this);
    QLabel::hideEvent(event);
}
