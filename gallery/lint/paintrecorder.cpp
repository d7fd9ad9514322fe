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
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] >= 64) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    const QRectF result = right < 0 ? QRectF()
                                    : QRectF(QPointF(left - pad, top - pad - metrics.ascent()),
                                             QSizeF(right - left + 1, bottom - top + 1));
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
    }

    void drawPixmap(const QRectF &target, const QPixmap &pixmap, const QRectF &source) override
    {
        if (pixmap.width() <= LARGEST_ICON && pixmap.height() <= LARGEST_ICON && pixmap.hasAlphaChannel())
            noteIcon(target, pixmap.toImage().copy(source.toAlignedRect()));
    }

    void drawImage(const QRectF &target, const QImage &image, const QRectF &source, Qt::ImageConversionFlags) override
    {
        if (image.width() <= LARGEST_ICON && image.height() <= LARGEST_ICON && image.hasAlphaChannel())
            noteIcon(target, image.copy(source.toAlignedRect()));
    }

    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPoints(const QPointF *, int) override {}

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
        if (colour.isValid())
            _recording.icons.append({colour, state->transform().mapRect(target), visibleArea()});
    }

    PaintRecorder::Recording &_recording;
    QPen _pen;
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
