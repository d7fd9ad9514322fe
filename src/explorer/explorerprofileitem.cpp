/*
 * Renders one grid tile for a shared profile record and supplies its drag data and caption.
 * drawItemPixmap() is the entry: the base class goes first, then the icons are painted on top, and
 * last comes either the profile's outline or an icon for the mode that created it. outline() does
 * the geometry without painting, so drawProfile() only joins its points. The record may be null,
 * which drawItemPixmap() checks before its helpers run.
 */
#include "explorer/explorerprofileitem.h"

#include "profile/profiledescriptor.h"
#include "widgets/colorsvg.h"

#include <QMatrix4x4>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize c_typeIconSize(64, 48);
// The negative offset lets 4 pixels fall outside the pixmap at the left and the top, so 60 by 44
// of the 64 by 48 remain visible.
constexpr QPoint c_typeIconPos(-4, -4);
constexpr QSize c_infoIconSize(48, 48);
constexpr int c_infoButtonSide = 48;

Icon::Name typeIcon(ProfileType type)
{
    switch (type) {
    case ProfileType::NOT_TAPERED_NOT_PLUGGABLE:
        return Icon::nontapered_nonpluggable;
    case ProfileType::TAPERED_NOT_PLUGGABLE:
        return Icon::tapered_nonpluggable;
    case ProfileType::NOT_TAPERED_PLUGGABLE:
        return Icon::nontapered;
    case ProfileType::TAPERED_PLUGGABLE:
        return Icon::tapered;
    case ProfileType::CONTINUOUS:
        return Icon::continuous;
    // There is no default case: UNDEFINED and any value outside the enumeration both end at NoIcon
    // below.
    case ProfileType::UNDEFINED:
        break;
    }
    return Icon::NoIcon;
}

Icon::Name creatorIcon(profile::ProfileDescriptor::CREATOR creator)
{
    switch (creator) {
    case profile::ProfileDescriptor::EASY_MODE:
        return Icon::ModeEasy;
    case profile::ProfileDescriptor::SIMPLE_BEND_MODE:
        return Icon::ModeStartTouch;
    case profile::ProfileDescriptor::SHEAR_MODE:
        return Icon::ModeShear;
    // GRAPHIC_MODE would land here too, but drawItemPixmap() draws an outline for it instead.
    default:
        return Icon::NoIcon;
    }
}

} // namespace

ExplorerProfileItem::ExplorerProfileItem(QSharedPointer<profile::ProfileDescriptor> profile, QWidget *parent)
    : ExplorerGridItem(parent)
    , _profile(std::move(profile))
{
}

ExplorerProfileItem::~ExplorerProfileItem() = default;

QRect ExplorerProfileItem::infoButton() const
{
    const QRect tile = rect();
    // QRect::right() is left + width - 1. On a tile 216 wide it is 215, so the square starts at
    // 167 and leaves the last column free.
    return {tile.right() - c_infoButtonSide, tile.top(), c_infoButtonSide, c_infoButtonSide};
}

QPolygonF ExplorerProfileItem::outline() const
{
    if (!_profile || _profile->getCreator() != profile::ProfileDescriptor::GRAPHIC_MODE)
        return {};
    const QVector<QPointF> points = _profile->pointCollectionAsPointF(TaperedPointSet::MAIN, -1);
    if (points.size() < 2)
        return {};
    // Checked before the bounds are taken, because comparisons with NaN are false and such a point
    // could slip through the minimum and maximum unnoticed.
    const bool finite = std::all_of(points.cbegin(), points.cend(), [](const QPointF &point) {
        return std::isfinite(point.x()) && std::isfinite(point.y());
    });
    if (!finite)
        return {};

    const QRectF bounds = QPolygonF(points).boundingRect();
    const double width = std::abs(bounds.width());
    const double height = std::abs(bounds.height());
    if (width <= 0.0 && height <= 0.0)
        return {}; // all points equal: no scale fits
    // The smaller ratio wins, so the shape keeps its proportions. With an area of 200 by 100 and
    // bounds of 400 by 100 the ratios are 0.5 and 1; the scale is 0.5 and the shape becomes 200 by
    // 50.
    const QRectF area(c_drawingRect);
    // A straight line is scaled by its one extent.
    const double scale = std::min(width > 0.0 ? area.width() / width : HUGE_VAL,
                                  height > 0.0 ? area.height() / height : HUGE_VAL);
    // An extent just above zero can make the division overflow to infinity.
    if (!std::isfinite(scale))
        return {};
    // Half of the unused space goes on each side; in the example above offsetY is the area's top
    // plus 25.
    const double offsetX = area.x() + (area.width() - width * scale) / 2.0;
    const double offsetY = area.y() + (area.height() - height * scale) / 2.0;

    // Each call multiplies from the right, so a point meets the steps in reverse: its bounds move
    // to the origin, then it is scaled, then it is shifted into the area.
    QMatrix4x4 mapping;
    mapping.translate(float(offsetX), float(offsetY));
    mapping.scale(float(scale));
    mapping.translate(float(-bounds.left()), float(-bounds.top()));
    QPolygonF mapped;
    mapped.reserve(points.size());
    for (const QPointF &point : points)
        mapped.append(mapping.map(point));
    return mapped;
}

void ExplorerProfileItem::drawItemPixmap(QPixmap &pixmap)
{
    // A pixmap that already has content is kept as it is; passing a null one is what asks for a
    // new drawing.
    if (!pixmap.isNull() || !_profile)
        return;
    ExplorerGridItem::drawItemPixmap(pixmap);
    drawProfileTypeIcon(pixmap);
    drawInfoIcon(pixmap);
    if (_profile->getCreator() == profile::ProfileDescriptor::GRAPHIC_MODE)
        drawProfile(pixmap);
    else
        drawProfileCreatorIcon(pixmap);
}

void ExplorerProfileItem::drawProfileTypeIcon(QPixmap &pixmap)
{
    const Icon::Name name = typeIcon(_profile->type());
    if (name == Icon::NoIcon)
        return;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(c_typeIconPos, utils::ColorSvg(name, Style::BLUE, c_typeIconSize).asPixmap());
}

void ExplorerProfileItem::drawInfoIcon(QPixmap &pixmap)
{
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(QPoint(pixmap.width() - 44, -4),
                       utils::ColorSvg(Icon::Info, Style::BLUE, c_infoIconSize).asPixmap());
}

void ExplorerProfileItem::drawProfile(QPixmap &pixmap)
{
    const QPolygonF points = outline();
    if (points.isEmpty())
        return;
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Style::BLACK, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

void ExplorerProfileItem::drawProfileCreatorIcon(QPixmap &pixmap)
{
    if (!_profile)
        return;
    const Icon::Name name = creatorIcon(_profile->getCreator());
    if (name != Icon::NoIcon)
        drawIconInDrawingRect(pixmap, name);
}

QMimeData *ExplorerProfileItem::mimeData() const
{
    auto *data = new QMimeData;
    data->setText(QStringLiteral("Profile"));
    // Without a profile the "ID" format is absent, so a receiver has to check for it and not rely
    // on the text alone.
    if (_profile)
        data->setData(QStringLiteral("ID"), _profile->id().toByteArray());
    return data;
}

QString ExplorerProfileItem::itemText() const
{
    if (!_profile)
        return QString();
    return fitCaption(_profile->getName());
}
