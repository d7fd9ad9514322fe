/*
 * Holds the scene-facing side of the flat sheet picture and hands state, geometry, selection and
 * drawing to the ProfileSheetItemImpl it owns. Outlines arrive through setProfile(), which stores
 * each twice, as a working and as a received copy, and then rebuilds the sheet polygon and the
 * labels. setUpsideDown() goes back to the received copies and builds again. Code here that
 * replaces the sheet calls prepareGeometryChange() first, because boundingRect() is computed from
 * the same polygon.
 */
#include "animation/profilesheetitem.h"

#include "animation/profilesheetitemimpl.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

ProfileSheetItem::ProfileSheetItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , _impl(std::make_unique<ProfileSheetItemImpl>(this))
{
}

ProfileSheetItem::~ProfileSheetItem() = default;

void ProfileSheetItem::setSelectionEnabled(bool lines, bool bends)
{
    _impl->_lineSelectionEnabled = lines;
    _impl->_bendSelectionEnabled = bends;
}

bool ProfileSheetItem::isLineSelected() const
{
    return _impl->isLineSelected();
}

bool ProfileSheetItem::isArcSelected() const
{
    return _impl->isArcSelected();
}

bool ProfileSheetItem::isBendSelected() const
{
    return _impl->isBendSelected();
}

bool ProfileSheetItem::isTapered() const
{
    return _impl->_tapered;
}

bool ProfileSheetItem::precutModeEnabled() const
{
    return _impl->_precutMode;
}

bool ProfileSheetItem::upsideDown() const
{
    return _impl->_upsideDown;
}

double ProfileSheetItem::offset(TaperedPointSet pointSet, int index) const
{
    // Without rounding to the display decimals; values below the configured cutoff still come back
    // as 0.
    return _impl->offset(pointSet, index, false);
}

QRectF ProfileSheetItem::boundingRect() const
{
    // The blank can be larger than the sheet and labels can stand outside both, so all three are
    // united.
    QRectF rect = _impl->_sheet.boundingRect().united(_impl->_precutRect);
    for (const ProfileSheetItemImpl::LabelData &label : qAsConst(_impl->_labels))
        rect = rect.united(_impl->labelRect(label.item));
    // Pens, points and dimension lines reach a few pixels beyond the sheet.
    const double margin = 24.0 / _impl->viewScaleFactor();
    // The margin is 24 view pixels in item units, 12 units at a scale of 2. A null rectangle stays
    // null, so an item without content claims no area.
    return rect.isNull() ? rect : rect.adjusted(-margin, -margin, margin, margin);
}

void ProfileSheetItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // Painted from back to front: the fills come before the bends and the outline, which would
    // otherwise be covered, and the pinned point comes last so that it lies on top.
    painter->setRenderHint(QPainter::Antialiasing);
    _impl->drawPrecut(painter);
    _impl->drawOffsetOutLines(painter);
    _impl->drawOffsetMeasurementLines(painter);
    _impl->drawBackgrounds(painter);
    _impl->drawBends(painter);
    _impl->drawOutline(painter);
    _impl->drawPoints(painter);
    _impl->drawMeasurementLines(painter);
    _impl->drawSplit(painter);
    _impl->drawPinnedPoint(painter);
}

void ProfileSheetItem::setProfile(const profile::ProfilePolygon &ppMain, const profile::ProfilePolygon &ppTapered,
                                  double length, double totalLength, bool tapered, int pieceNumber,
                                  PrecutType precutType, double precut, bool precutFixed, PrecutAlignment alignment)
{
    _impl->_ppMain = ppMain;
    _impl->_ppMainReceived = ppMain;
    _impl->_ppTapered = ppTapered;
    _impl->_ppTaperedReceived = ppTapered;
    // A length that is not finite becomes 0, for which no sheet is built; a negative one counts by
    // its size.
    _impl->_length = std::isfinite(length) ? std::abs(length) : 0.0;
    _impl->_totalLength = std::isfinite(totalLength) ? std::abs(totalLength) : 0.0;
    _impl->_tapered = tapered;
    _impl->_pieceNumber = pieceNumber;
    _impl->_precutType = precutType;
    _impl->_precut = precut;
    _impl->_precutFixed = precutFixed;
    _impl->_alignment = alignment;
    // Pins are indexes into the previous sheet's points and would mark unrelated ones on the new
    // sheet.
    _impl->_pinned = ProfileIdx();
    prepareGeometryChange();
    _impl->createSheetPolygon();
    _impl->relabel();
}

void ProfileSheetItem::relabel()
{
    _impl->relabel();
    update();
}

void ProfileSheetItem::clearSelection()
{
    _impl->deselect();
}

void ProfileSheetItem::setBendSelected(int bendIndex)
{
    _impl->setBendSelected(bendIndex);
}

void ProfileSheetItem::setLineSelected(TaperedPointSet pointSet, int profileIndex)
{
    _impl->setLineSelected(pointSet, profileIndex);
}

void ProfileSheetItem::setArcSelected(TaperedPointSet pointSet, int arcStartIndex)
{
    _impl->setArcSelected(pointSet, arcStartIndex);
}

void ProfileSheetItem::pinPoints(const ProfileIdx &indexes)
{
    _impl->pinPoints(indexes);
    _impl->relabel();
    _impl->repaint();
}

void ProfileSheetItem::setPrecutModeEnabled(bool enabled)
{
    // The selection is dropped and announced before the mode flag changes; the labels are laid out
    // only after it. The signals go out even when the mode stays the same.
    _impl->deselect();
    emit selectionCleared();
    _impl->_precutMode = enabled;
    _impl->relabel();
    _impl->repaint();
    emit precutModeChanged(_impl->_precutMode);
}

void ProfileSheetItem::setUpsideDown(bool upsideDown)
{
    if (upsideDown != _impl->_upsideDown) {
        _impl->deselect();
        emit selectionCleared();
        _impl->_upsideDown = upsideDown;
        // Each turn starts from the outlines as received, not from the working copies the last
        // build used.
        _impl->_ppMain = _impl->_ppMainReceived;
        _impl->_ppTapered = _impl->_ppTaperedReceived;
        prepareGeometryChange();
        _impl->createSheetPolygon();
        _impl->relabel();
        _impl->repaint();
    }
    // Sent even when nothing changed, so a caller gets an answer to each request.
    emit upsideDownChanged(_impl->_upsideDown);
}

bool ProfileSheetItem::sceneEvent(QEvent *event)
{
    if (event->type() != QEvent::GraphicsSceneMousePress)
        return false;
    auto *press = static_cast<QGraphicsSceneMouseEvent *>(event);
    if (press->button() != Qt::LeftButton)
        return false;
    // An accepted press makes this item the mouse grabber, so items below it do not get the press.
    press->accept();
    _impl->handleSelection(press->pos());
    return true;
}
