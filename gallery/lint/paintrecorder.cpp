#include "lint/paintrecorder.h"

#include <QFontMetricsF>
#include <QGraphicsView>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QWidget>
#include <QtMath>

#include <limits>

namespace gallery {

namespace {

// Larger pictures are photographs, flags and drawings, not icons.
constexpr int LARGEST_ICON = 256;

// The most frequent colour of the picture's opaque pixels; invalid when the
// picture is no icon: without transparency, blank, or hardly transparent.
QColor iconColour(const QImage &picture)
{
    if (!picture.hasAlphaChannel() || picture.width() > LARGEST_ICON || picture.height() > LARGEST_ICON)
        return QColor();
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) >= 200) {
                ++opaque;
                ++counts[line[x] | 0xff000000u];
            }
        }
    }
    const int total = image.width() * image.height();
    if (opaque == 0 || opaque > total * 9 / 10)
        return QColor();
    QRgb best = 0;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return QColor::fromRgb(best);
}

// The picture's opaque pixels at the size it is drawn: 255 where a person
// sees the icon, 0 where it lets through what lies under it.
QImage opaqueMask(const QImage &picture, const QSize &size)
{
    if (size.isEmpty())
        return QImage();
    const QImage scaled = picture.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage mask(scaled.size(), QImage::Format_Alpha8);
    for (int y = 0; y < scaled.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(scaled.constScanLine(y));
        uchar *to = mask.scanLine(y);
        for (int x = 0; x < scaled.width(); ++x)
            to[x] = qAlpha(from[x]) >= 128 ? 255 : 0;
    }
    return mask;
}

// The box of the pixels of an 8-bit alpha image that reach the threshold;
// empty when none does.
QRect inkBox(const QImage &alpha, int threshold)
{
    int left = alpha.width();
    int right = -1;
    int top = alpha.height();
    int bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar *line = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (line[x] >= threshold) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(left, top, right - left + 1, bottom - top + 1);
}

// The box of the mask's opaque pixels, placed where the picture is drawn.
QRectF inkOfMask(const QImage &mask, const QRectF &place)
{
    const QRect box = inkBox(mask, 255);
    return box.isEmpty() ? QRectF() : QRectF(box).translated(place.topLeft());
}

// Where the glyphs of the text really put ink, relative to the origin of its
// base line: rendered once and measured, since the fonts' own glyph boxes
// run wider than the ink. Pixels covered less than a quarter stay out; a
// cut there shows no more than a softer edge.
QRectF inkOf(const QFont &font, const QString &text)
{
    static QHash<QString, QRectF> measured;
    const QString key = font.key() + QLatin1Char('\n') + text;
    const auto known = measured.constFind(key);
    if (known != measured.cend())
        return *known;

    const QFontMetricsF metrics(font);
    const qreal pad = metrics.height();
    QImage image(qCeil(metrics.horizontalAdvance(text) + 2 * pad), qCeil(metrics.height() + 2 * pad),
                 QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(pad, pad + metrics.ascent()), text);
    }
    const QRect box = inkBox(image, 64);
    const QRectF result = box.isEmpty()
                              ? QRectF()
                              : QRectF(QPointF(box.left() - pad, box.top() - pad - metrics.ascent()), QSizeF(box.size()));
    measured.insert(key, result);
    return result;
}

// The clip path as pixels: its pieces taken in turn, so that a piece inside
// another cuts a hole (the text beside a selection is clipped to its line
// less the selection).
QRegion regionOf(const QPainterPath &path)
{
    QRegion region;
    const QList<QPolygonF> pieces = path.toFillPolygons();
    for (const QPolygonF &piece : pieces)
        region ^= QRegion(piece.toPolygon(), path.fillRule());
    return region;
}

// Draws nothing; notes texts and icons.
class RecordingEngine final : public QPaintEngine
{
public:
    explicit RecordingEngine(PaintRecorder::Recording &recording)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , _recording(recording)
    {
    }

    bool begin(QPaintDevice *) override
    {
        _pen = QPen();
        _brush = QBrush();
        _opacity = 1.0;
        _clipOn = false;
        _clip = QRegion();
        return true;
    }

    bool end() override { return true; }

    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &changed) override
    {
        const DirtyFlags flags = changed.state();
        if (flags & DirtyPen)
            _pen = changed.pen();
        if (flags & DirtyBrush)
            _brush = changed.brush();
        if (flags & DirtyOpacity)
            _opacity = changed.opacity();
        if (flags & DirtyClipEnabled)
            _clipOn = changed.isClipEnabled();
        // The clip comes in the coordinates of the transformation it was set
        // under, which the state carries along with it.
        if (flags & DirtyClipRegion)
            clip(changed.clipOperation(), changed.transform().map(changed.clipRegion()));
        if (flags & DirtyClipPath)
            clip(changed.clipOperation(), regionOf(changed.transform().map(changed.clipPath())));
    }

    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QTransform transform = state->transform();
        const QRectF ink = inkOf(item.font(), text);
        if (ink.isNull())
            return;
        QColor colour = _pen.color();
        colour.setAlphaF(colour.alphaF() * _opacity);
        _recording.texts.append({text, item.font(), colour, transform.mapRect(ink.translated(origin)), visibleArea()});
        noteDrawn(ink.translated(origin));
    }

    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
    {
        noteDrawn(target);
        if (pixmap.width() <= LARGEST_ICON && pixmap.height() <= LARGEST_ICON && pixmap.hasAlphaChannel())
            noteIcon(target, pixmap.toImage().copy(source.toAlignedRect()));
        else
            notePicture(target);
    }

    void drawImage(const QRectF &target, const QImage &image, const QRectF &source, Qt::ImageConversionFlags) override
    {
        noteDrawn(target);
        if (image.width() <= LARGEST_ICON && image.height() <= LARGEST_ICON && image.hasAlphaChannel())
            noteIcon(target, image.copy(source.toAlignedRect()));
        else
            notePicture(target);
    }

    void drawTiledPixmap(const QRectF &rect, const QPixmap &, const QPointF &) override { noteDrawn(rect); }
    void drawPath(const QPainterPath &path) override
    {
        noteDrawn(path.boundingRect());
        noteFilled(path.boundingRect());
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode) override
    {
        noteDrawn(QPolygonF(QVector<QPointF>(points, points + count)).boundingRect());
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode) override
    {
        noteDrawn(QRectF(QPolygon(QVector<QPoint>(points, points + count)).boundingRect()));
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            noteDrawn(rects[i]);
            noteFilled(rects[i]);
        }
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            noteDrawn(QRectF(rects[i]));
            noteFilled(QRectF(rects[i]));
        }
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            noteDrawn(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            noteDrawn(QRectF(QLineF(lines[i]).p1(), QLineF(lines[i]).p2()).normalized());
    }
    void drawEllipse(const QRectF &rect) override { noteDrawn(rect); }
    void drawPoints(const QPointF *points, int count) override
    {
        for (int i = 0; i < count; ++i)
            noteDrawn(QRectF(points[i], QSizeF(1, 1)));
    }

private:
    void clip(Qt::ClipOperation operation, const QRegion &area)
    {
        if (operation == Qt::NoClip) {
            _clip = QRegion();
            _clipOn = false;
        } else if (operation == Qt::IntersectClip && _clipOn) {
            _clip = _clip.intersected(area);
        } else {
            _clip = area;
            _clipOn = true;
        }
    }

    QRegion visibleArea() const
    {
        QRegion area(0, 0, paintDevice()->width(), paintDevice()->height());
        const QRegion system = systemClip();
        if (!system.isEmpty())
            area &= system;
        return _clipOn ? area & _clip : area;
    }

    void noteIcon(const QRectF &target, const QImage &picture)
    {
        const QColor colour = iconColour(picture);
        if (!colour.isValid()) {
            notePicture(target);
            return;
        }
        const QRectF place = state->transform().mapRect(target);
        const QImage mask = opaqueMask(picture, place.size().toSize());
        _recording.icons.append({colour, place, visibleArea(), inkOfMask(mask, place), mask});
    }

    // Where the painter put something, as far as its clip lets it show.
    void noteDrawn(const QRectF &rect)
    {
        const QRectF mapped = state->transform().mapRect(rect).intersected(QRectF(visibleArea().boundingRect()));
        if (!mapped.isEmpty())
            _recording.drawn = _recording.drawn.united(mapped);
    }

    void noteFilled(const QRectF &rect)
    {
        if (_brush.style() != Qt::SolidPattern || _brush.color().alphaF() * _opacity < 0.8)
            return;
        _recording.filled += QRegion(state->transform().mapRect(rect).toAlignedRect()) & visibleArea();
    }

    void notePicture(const QRectF &target)
    {
        if (!target.isEmpty())
            _recording.pictures.append(state->transform().mapRect(target));
    }

    PaintRecorder::Recording &_recording;
    QPen _pen;
    QBrush _brush;
    qreal _opacity = 1.0;
    bool _clipOn = false;
    QRegion _clip;
};

class RecordingDevice final : public QPaintDevice
{
public:
    RecordingDevice(const QWidget &widget, PaintRecorder::Recording &recording)
        : _size(widget.size())
        , _dpiX(widget.logicalDpiX())
        , _dpiY(widget.logicalDpiY())
        , _engine(recording)
    {
    }

    QPaintEngine *paintEngine() const override { return &_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return _size.width();
        case PdmHeight:
            return _size.height();
        case PdmWidthMM:
            return qRound(_size.width() * 25.4 / _dpiX);
        case PdmHeightMM:
            return qRound(_size.height() * 25.4 / _dpiY);
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return _dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return _dpiY;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize _size;
    int _dpiX;
    int _dpiY;
    mutable RecordingEngine _engine;
};

} // namespace

PaintRecorder::Recording PaintRecorder::record(QWidget &widget)
{
    Recording recording;
    if (widget.size().isEmpty())
        return recording;
    RecordingDevice device(widget, recording);
    // A graphics view paints its scene on its viewport; rendered, an OpenGL
    // viewport gives only its framebuffer as a picture, and the view paints
    // the scene here instead.
    auto *view = qobject_cast<QGraphicsView *>(widget.parentWidget());
    if (view && view->viewport() == &widget && widget.inherits("QOpenGLWidget")) {
        QPainter painter(&device);
        painter.setRenderHints(view->renderHints());
        view->render(&painter, QRectF(widget.rect()), widget.rect(), Qt::IgnoreAspectRatio);
        return recording;
    }
    // Without DrawChildren: each widget answers for its own painting.
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    return recording;
}

} // namespace gallery
