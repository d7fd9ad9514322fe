/*
 * Paints a caption naming the current piece and, unless set to text only, a band of two or three
 * symbols above it with the current piece highlighted. New piece data goes in through one setter,
 * which clamps it and, when the index changes, restarts a flash of the caption. The flash runs as
 * two parallel animations that write the text size and colour and ask for a repaint. Painting and
 * the reported content rectangle both take their geometry from the same layout calculation, so
 * they agree on where the band lies.
 */
#include "animation/profilepieceindicator.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPolygonF>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// Used by the layout to widen the caption rectangle and by the painting to widen the backing, so
// the backing fits the rectangle at the normal text size.
constexpr qreal c_backingPadding = 4.0;

// Blends linearly in floating point, component by component.
QVariant sColorInterpolator(const QColor &start, const QColor &end, qreal progress)
{
    const auto blend = [progress](qreal a, qreal b) { return a + (b - a) * progress; };
    return QColor::fromRgbF(blend(start.redF(), end.redF()), blend(start.greenF(), end.greenF()),
                            blend(start.blueF(), end.blueF()), blend(start.alphaF(), end.alphaF()));
}

// Built on the first call and kept, so it needs a running application object by then, and a later
// change of the application font does not reach it.
const QFont &symbolFont()
{
    static const QFont font(QGuiApplication::font().family(), 12);
    return font;
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

} // namespace

ProfilePieceIndicator::ProfilePieceIndicator(QWidget *parent)
    : QWidget(parent)
{
    // The registration holds for every QColor animation in the process, not just the one set up
    // here.
    qRegisterAnimationInterpolator<QColor>(sColorInterpolator);

    auto *size = new QVariantAnimation(this);
    size->setDuration(c_animationDuration);
    size->setKeyValueAt(0.0, c_textSize);
    size->setKeyValueAt(0.5, 20);
    size->setKeyValueAt(1.0, c_textSize);
    connect(size, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _textSize = value.toInt();
        update();
    });

    // Holds c_textColor2 for the first nine tenths of the run and blends to c_textColor in the
    // last tenth.
    auto *color = new QVariantAnimation(this);
    color->setDuration(c_animationDuration);
    color->setKeyValueAt(0.0, c_textColor2);
    color->setKeyValueAt(0.1, c_textColor2);
    color->setKeyValueAt(0.9, c_textColor2);
    color->setKeyValueAt(1.0, c_textColor);
    connect(color, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _textColor = value.value<QColor>();
        update();
    });

    // The group takes ownership of both animations, and one stop and start keeps size and colour
    // in step.
    _animation = new QParallelAnimationGroup(this);
    _animation->addAnimation(size);
    _animation->addAnimation(color);

    setAttribute(Qt::WA_TransparentForMouseEvents);
}

ProfilePieceIndicator::~ProfilePieceIndicator() = default;

// An index of -1 stands for the whole profile. The count is raised to at least 0 first so that the
// upper bound never falls below -1: index 5 of 3 becomes 2, and with a count of 0 every index
// becomes -1. A changed count or flow alone repaints without a flash.
void ProfilePieceIndicator::setPieceData(int index, int count, PlugFlow flow)
{
    _pieceCount = std::max(count, 0);
    _plugFlow = flow;
    const int bounded = qBound(-1, index, _pieceCount - 1);
    if (bounded != _pieceIndex) {
        _pieceIndex = bounded;
        // The colour curve signals only changes: a caption still black from
        // an earlier flash would otherwise never be told to turn black.
        _textColor = c_textColor2;
        // Starting a running animation does nothing, so it is stopped first to begin again from
        // the top.
        _animation->stop();
        _animation->start();
    }
    update();
}

void ProfilePieceIndicator::setTextOnly(bool textOnly)
{
    _textOnly = textOnly;
    update();
}

bool ProfilePieceIndicator::isShown() const
{
    return _pieceCount > 1 && _plugFlow != PlugFlow::NONE;
}

// Follows from the polygons in paintEvent: symbols 100 wide, each starting 90 after the last, give
// 190 for two and 280 for three. Change them together.
int ProfilePieceIndicator::bandWidth() const
{
    return _pieceCount < 3 ? 190 : 280;
}

void ProfilePieceIndicator::setReservedRight(int pixels)
{
    pixels = std::max(pixels, 0);
    if (pixels == _reservedRight)
        return;
    _reservedRight = pixels;
    update();
}

ProfilePieceIndicator::Layout ProfilePieceIndicator::layout() const
{
    const double w = bandWidth();
    const double top = _textOnly ? 5 : 20;
    // Never flush with the tile's edge: the symbols' outline stood half
    // outside it there.
    const int room = width() - _reservedRight - c_edgeMargin;
    // A band of 280 with 140 free gets a factor of 0.5. With no space left between the margins the
    // factor stays 1 and the corrections below are skipped.
    const double fits = room > c_edgeMargin ? (room - c_edgeMargin) / w : 1.0;
    const double factor = std::min(1.0, fits);
    const double symbolsWidth = w * factor;
    // Centred on the full width first; only a band that would run into the reserved strip is
    // centred in the free part instead.
    double left = 0.5 * (width() - symbolsWidth);
    if (room > c_edgeMargin && left + symbolsWidth > room)
        left = 0.5 * (c_edgeMargin + room - symbolsWidth);

    // Only the symbols give way to a narrow tile; the caption keeps its size,
    // a scaled one came down to some 8 px. A caption wider than the band
    // (a long language's "Total Profile") stands centred over it.
    const QFontMetricsF metrics(QFont(QGuiApplication::font().family(), c_textSize));
    // Measured at c_textSize rather than the animated size, so the layout stays still during a
    // flash.
    const double captionWidth =
        std::max(symbolsWidth, metrics.horizontalAdvance(caption()) + 2 * c_backingPadding);
    double captionLeft = left + 0.5 * (symbolsWidth - captionWidth);
    // The right limit is applied before the left margin, so a caption too wide for the room keeps
    // its beginning in view.
    if (room > c_edgeMargin)
        captionLeft = std::max<double>(c_edgeMargin, std::min(captionLeft, room - captionWidth));
    const double symbolsHeight = _textOnly ? 0.0 : c_symbolsHeight * factor;
    Layout result;
    result.scale = factor;
    result.symbols = QRectF(left, top, symbolsWidth, symbolsHeight);
    result.caption = QRectF(captionLeft, top + symbolsHeight, captionWidth, c_captionHeight);
    return result;
}

QRect ProfilePieceIndicator::contentRect() const
{
    if (!isShown())
        return QRect();
    const Layout band = layout();
    const QRectF painted = _textOnly ? band.caption : band.symbols.united(band.caption);
    return QRect(int(std::floor(painted.left())), int(painted.top()), int(std::ceil(painted.width())),
                 int(std::ceil(painted.height())));
}

QString ProfilePieceIndicator::caption() const
{
    // The index counts from 0 and the caption from 1: index 1 of 3 reads as part 2 of 3.
    if (_pieceIndex < 0)
        return tr("Total Profile");
    return tr("Part %1 of %2").arg(_pieceIndex + 1).arg(_pieceCount);
}

void ProfilePieceIndicator::paintEvent(QPaintEvent *)
{
    if (!isShown())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen outline(QBrush(c_textColor), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    painter.setPen(outline);
    painter.setFont(symbolFont());
    const Layout band = layout();

    if (!_textOnly) {
        // Within this save and restore the symbols are drawn in unscaled band coordinates; the
        // caption below is back in widget coordinates at full size.
        painter.save();
        painter.translate(band.symbols.topLeft());
        painter.scale(band.scale, band.scale);
        const bool flowFirst = _plugFlow == PlugFlow::FIRST;
        const bool many = _pieceCount >= 3;
        const auto symbol = [&painter](const QPolygonF &shape, const QString &text, bool highlighted) {
            painter.save();
            painter.setBrush(highlighted ? Style::BLUE_12 : Style::GREY);
            painter.drawPolygon(shape);
            painter.drawText(shape.boundingRect(), Qt::AlignCenter, text);
            painter.restore();
        };
        const auto first = [&] {
            symbol(flowFirst ? polygon({{0, 0}, {0, 40}, {100, 30}, {100, 10}})
                             : polygon({{0, 0}, {0, 40}, {100, 40}, {100, 0}}),
                   QStringLiteral("1"), _pieceIndex < 1);
        };
        const auto second = [&] {
            // With three or more pieces this symbol stands for all the inner ones: of 5 pieces,
            // indices 1 to 3 light it up.
            const bool highlighted = _pieceIndex < 0
                                     || (many && _pieceIndex > 0 && _pieceIndex < _pieceCount - 1)
                                     || (_pieceCount == 2 && _pieceIndex == 1);
            symbol(flowFirst ? polygon({{90, 0}, {90, 40}, {190, 30}, {190, 10}})
                             : polygon({{90, 10}, {90, 30}, {190, 40}, {190, 0}}),
                   many ? QStringLiteral("...") : QStringLiteral("2"), highlighted);
        };
        const auto third = [&] {
            if (!many)
                return;
            symbol(flowFirst ? polygon({{180, 0}, {180, 40}, {280, 40}, {280, 0}})
                             : polygon({{180, 10}, {180, 30}, {280, 40}, {280, 0}}),
                   QString::number(_pieceCount), _pieceIndex < 0 || _pieceIndex == _pieceCount - 1);
        };
        // The narrowed end of a symbol lies over its neighbour.
        if (_plugFlow == PlugFlow::SECOND) {
            first();
            second();
            third();
        } else {
            // Here the narrow right ends reach over the next symbol, as from x 90 to 100, so the
            // left neighbour has to be painted last.
            third();
            second();
            first();
        }
        painter.restore();
    }

    const QRectF captionRect = band.caption;
    painter.save();
    const QFont captionFont(QGuiApplication::font().family(), _textSize);
    const QString text = caption();
    // The caption lies over whatever the view shows, the blue beams of the
    // machine included: it stands on a backing of the symbols' light grey,
    // on which its grey reads.
    const QRectF textRect = QFontMetricsF(captionFont).boundingRect(captionRect, Qt::AlignCenter, text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Style::GREY);
    // Cutting the backing to the caption rectangle keeps it within the layout while the flash
    // enlarges the text.
    painter.drawRoundedRect(textRect.adjusted(-c_backingPadding, 0, c_backingPadding, 0) & captionRect,
                            c_backingPadding, c_backingPadding);
    painter.setPen(QPen(QBrush(_textColor), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setFont(captionFont);
    painter.drawText(captionRect, Qt::AlignCenter, text);
    painter.restore();
}
