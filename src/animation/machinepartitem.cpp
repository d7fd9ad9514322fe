#include "animation/machinepartitem.h"

#include "animation/paintedarea.h"
#include "animation/rastershapes.h"
#include "animation/repaintcover.h"
#include "widgets/style.h"

#include <QBrush>
#include <QGraphicsView>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace animation {

const QColor beamColor = Style::BLUE_8;
const QColor toolColor = Style::GREY_4;

namespace {

// The width of the outlines' pen; its square caps reach no farther than
// this past a point in either direction.
constexpr double c_penWidth = 0.2;
// Moves larger than this (in cells, or degrees) repaint the old and new
// places whole: the band they sweep would be no smaller.
constexpr double c_largestSweptMove = 1.0;
constexpr double c_largestSweptTurn = 45.0;

QRectF unitedRect(const QRectF &a, const QRectF &b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}

// Adds the band that one outline sweeps over from one place to another to
// the cover: each piece of the outline covers the box of its points at both
// places. A point inside the outline at one place and outside at the other
// is passed by the outline on the way, so the band holds every pixel the
// fill changes, and both places of the pen's line.
//
// `slidesVertically`: the move only shifts the outline up or down on a view
// that does not turn it. A vertical line then stays on the very pixels it
// covered (its device x does not change) but for its ends, so only its ends
// are repainted.
void addSweep(RepaintCover &cover, const QPainterPath &path, const QTransform &from, const QTransform &to,
              bool slidesVertically)
{
    const auto addCurve = [&](const QPointF (&c)[4], int depth, const auto &self) -> void {
        const QPointF corners[8] = {from.map(c[0]), from.map(c[1]), from.map(c[2]), from.map(c[3]),
                                    to.map(c[0]),   to.map(c[1]),   to.map(c[2]),   to.map(c[3])};
        double left = corners[0].x(), right = left, top = corners[0].y(), bottom = top;
        for (const QPointF &p : corners) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        if (depth > 0 && (right - left > cover.cell() || bottom - top > cover.cell())) {
            // Halves of the curve (de Casteljau), each within its own points.
            const QPointF a = (c[0] + c[1]) / 2, b = (c[1] + c[2]) / 2, d = (c[2] + c[3]) / 2;
            const QPointF e = (a + b) / 2, f = (b + d) / 2, m = (e + f) / 2;
            self({c[0], a, e, m}, depth - 1, self);
            self({m, f, d, c[3]}, depth - 1, self);
            return;
        }
        cover.addPiece({QPointF(left, top), QPointF(right, bottom)});
    };
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            cover.breakRun();
            cover.addPiece({from.map(QPointF(e)), to.map(QPointF(e))});
            break;
        case QPainterPath::LineToElement: {
            const QPointF end(e);
            if (slidesVertically && end.x() == last.x()) {
                cover.addPiece({from.map(last), to.map(last)});
                cover.addPiece({from.map(end), to.map(end)});
                break;
            }
            const QLineF line(last, end);
            const double extent = std::max(std::abs(line.dx()), std::abs(line.dy()));
            const int pieces = std::max(1, int(std::ceil(extent / cover.cell())));
            for (int k = 0; k < pieces; ++k) {
                const QPointF a = line.pointAt(double(k) / pieces);
                const QPointF b = line.pointAt(double(k + 1) / pieces);
                cover.addPiece({from.map(a), from.map(b), to.map(a), to.map(b)});
            }
            break;
        }
        case QPainterPath::CurveToElement:
            if (i + 2 < path.elementCount()) {
                const QPointF c[4] = {last, e, path.elementAt(i + 1), path.elementAt(i + 2)};
                addCurve(c, 6, addCurve);
                i += 2;
                last = c[3];
                continue;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        last = e;
    }
    cover.breakRun();
}

// Whether the item's outlines come out on every view without a turn or a
// shear, so that a vertical line keeps its device x.
bool isUpright(const QGraphicsItem *item)
{
    if (!item->scene())
        return false;
    const auto views = item->scene()->views();
    for (const QGraphicsView *view : views) {
        const QTransform t = item->deviceTransform(view->viewportTransform());
        if (t.m12() != 0.0 || t.m21() != 0.0 || t.type() > QTransform::TxScale)
            return false;
    }
    return true;
}

} // namespace

MachinePartItem::MachinePartItem(const QPainterPath &beam, const QPainterPath &tool, bool outlineOnly,
                                 QGraphicsItem *parent)
    : QGraphicsPathItem(parent)
    , _beamItem(new QGraphicsPathItem(beam, this))
    , _toolItem(new QGraphicsPathItem(tool, this))
{
    const QPen pen(QBrush(Qt::black), c_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (QGraphicsPathItem *outline : {_beamItem, _toolItem}) {
        outline->setFlag(QGraphicsItem::ItemHasNoContents);
        outline->setPen(pen);
    }
    if (outlineOnly) {
        _beamItem->setBrush(Qt::NoBrush);
        _toolItem->setBrush(Qt::NoBrush);
    } else {
        setColor(beamColor, toolColor);
    }
    _bounds = outlineRect();
}

QRectF MachinePartItem::boundingRect() const
{
    return _bounds;
}

void MachinePartItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    // In a view's paint the outlines get the very transform that Qt gives
    // an item, so that they come out as they would drawn as items.
    const auto *view = widget ? qobject_cast<const QGraphicsView *>(widget->parentWidget()) : nullptr;
    QTransform viewed = sceneTransform();
    if (view)
        viewed *= view->viewportTransform();
    const bool inView = view && viewed == painter->worldTransform();
    const QTransform partTransform = painter->worldTransform();
    for (const QGraphicsPathItem *outline : {_beamItem, _toolItem}) {
        if (outline->path().isEmpty())
            continue;
        QTransform transform = inView ? outline->sceneTransform() : outline->itemTransform(this) * partTransform;
        if (inView)
            transform *= view->viewportTransform();
        painter->save();
        painter->setWorldTransform(transform);
        if (!PaintedArea(painter).touches(outline->path(), outline->pen().widthF() / 2.0)) {
            painter->restore();
            continue;
        }
        // Filled, then outlined, as drawPath would.
        if (outline->brush().style() != Qt::NoBrush)
            fillInStrips(painter, outline->path(), outline->brush());
        painter->strokePath(outline->path(), outline->pen());
        painter->restore();
    }
}

void MachinePartItem::setColor(const QColor &beam, const QColor &tool)
{
    const QBrush beamBrush(beam, Qt::SolidPattern);
    const QBrush toolBrush(tool, Qt::SolidPattern);
    if (_beamItem->brush() == beamBrush && _toolItem->brush() == toolBrush)
        return;
    _beamItem->setBrush(beamBrush);
    _toolItem->setBrush(toolBrush);
    update(drawnRect());
}

QRectF MachinePartItem::outlineRect() const
{
    return _beamItem->boundingRect().united(_toolItem->boundingRect());
}

QPointF MachinePartItem::offset() const
{
    return _beamItem->pos();
}

void MachinePartItem::moveTo(const QPointF &offset)
{
    place(offset, angle());
}

double MachinePartItem::angle() const
{
    return _beamItem->rotation();
}

void MachinePartItem::turnTo(double angle)
{
    place(offset(), angle);
}

QRectF MachinePartItem::drawnRect() const
{
    return unitedRect(_beamItem->mapRectToParent(_beamItem->boundingRect()),
                      _toolItem->mapRectToParent(_toolItem->boundingRect()));
}

double MachinePartItem::reach() const
{
    const QRectF r = outlineRect();
    double farthest = 0.0;
    for (const QPointF &corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        farthest = std::max(farthest, std::hypot(corner.x(), corner.y()));
    return farthest;
}

void MachinePartItem::place(const QPointF &offset, double angle)
{
    const QPointF wasOffset = this->offset();
    const double wasAngle = this->angle();
    // A position that is no number leaves the part where it is.
    if ((offset == wasOffset && angle == wasAngle) || !std::isfinite(offset.x()) || !std::isfinite(offset.y())
        || !std::isfinite(angle))
        return;
    const QTransform from = _beamItem->itemTransform(this);
    const QRectF before = drawnRect();
    const double turn = std::min(std::abs(angle - wasAngle), 180.0);
    const double shift = QLineF(offset, wasOffset).length();
    for (QGraphicsPathItem *outline : {_beamItem, _toolItem}) {
        outline->setPos(offset);
        outline->setRotation(angle);
    }
    const QRectF after = drawnRect();
    // The bounds take in the new place, and every angle once the part turns.
    QRectF reached = unitedRect(before, after);
    const double r = reach();
    if (angle != 0.0)
        reached = unitedRect(reached, QRectF(-r, -r, 2 * r, 2 * r).adjusted(-c_penWidth, -c_penWidth, c_penWidth, c_penWidth).translated(offset));
    if (!_bounds.contains(reached)) {
        // Qt repaints the old bounds and the new ones whole.
        prepareGeometryChange();
        _bounds = unitedRect(_bounds, reached);
        return;
    }
    // A turn moves the outlines along arcs, which bulge past the boxes of
    // their ends by the sagitta at most.
    const double halfTurn = qDegreesToRadians(turn) / 2.0;
    RepaintCover cover(this, c_penWidth + r * (1.0 - std::cos(halfTurn)));
    if (turn > c_largestSweptTurn || shift + 2.0 * r * std::sin(halfTurn) > c_largestSweptMove * cover.cell()) {
        RepaintCover whole(this, 0.0);
        for (const QRectF &place : {before, after}) {
            whole.addPiece({place.topLeft(), place.bottomRight()});
            whole.breakRun();
        }
        whole.repaint(this);
        return;
    }
    const QTransform to = _beamItem->itemTransform(this);
    const bool slidesVertically = angle == 0.0 && wasAngle == 0.0 && offset.x() == wasOffset.x() && isUpright(this);
    for (const QGraphicsPathItem *outline : {_beamItem, _toolItem})
        addSweep(cover, outline->path(), from, to, slidesVertically);
    cover.repaint(this);
}

} // namespace animation
