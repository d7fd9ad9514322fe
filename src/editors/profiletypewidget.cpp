/*
 * Draws one selectable tile and turns a short press on it into clicked(). The look depends on two
 * separate flags, _state for the selection and _pressed for the finger; whatever changes one of
 * them goes through updateStyle, which rebuilds margins and style sheet together. The picture
 * depends on edge and look instead, and renderIcon makes it anew when updateSize changes them.
 */
#include "editors/profiletypewidget.h"

#include "core/valuehelpers.h"
#include "widgets/style.h"
#include "widgets/svgloader.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// How far picture and name move while the finger is on the tile.
constexpr int c_pressShift = 4;

// The measures of a tile on one panel size, in pixels.
struct Edges
{
    int large;
    int small;
    int margin;
    // The names' size where it differs from the tile sheet's; 0 keeps it.
    int fontSize;
};

// On the small panel two columns of tiles must fit into less than half of
// 1024 px and three small tiles above each other into 768 px.
constexpr Edges c_edges{320, 280, 16, 0};
constexpr Edges c_compactEdges{150, 130, 8, Style::FONTSIZE_16};

const QString c_iconFolder = QStringLiteral(":/Icons/resources/icons/");

} // namespace

ProfileTypeWidget::ProfileTypeWidget(ProfileTypeWidget::Type type, ProfileTypeWidget::State state, bool small,
                                     QWidget *parent)
    : QWidget(parent)
    , _type(type)
    , _state(state)
{
    const Edges edges = small ? c_compactEdges : c_edges;
    _largeEdge = edges.large;
    _smallEdge = edges.small;
    _margin = edges.margin;
    if (edges.fontSize > 0)
        _extraSheet = QStringLiteral("QLabel { font-size: %1px; }").arg(edges.fontSize);
    _edge = _largeEdge;

    setAutoFillBackground(true);
    setFixedSize(_edge, _edge);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    _iconLabel = new QLabel(this);
    _iconLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _iconLabel->setAlignment(Qt::AlignCenter);
    renderIcon();

    auto *textLabel = new QLabel(text(_type), this);
    textLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    textLabel->setAlignment(Qt::AlignCenter);

    _layout = new QVBoxLayout(this);
    _layout->setSpacing(0);
    _layout->addWidget(_iconLabel, 10, Qt::AlignCenter);
    _layout->addWidget(textLabel, 0, Qt::AlignCenter);

    // Sets the margins of _layout, so the layout must exist by now.
    updateStyle();
    // Qt calls slots in the order of their connection, so making this one in the constructor lets
    // the tile toggle before its users' slots read the state.
    connect(this, &ProfileTypeWidget::clicked, this, &ProfileTypeWidget::onClicked);
}

ProfileTypeWidget::~ProfileTypeWidget() = default;

QString ProfileTypeWidget::text(int type)
{
    switch (type) {
    case NotPluggable:
        return tr("Not Pluggable");
    case Pluggable:
        return tr("Pluggable");
    case NotTapered:
        return tr("Not Tapered");
    case Tapered:
        return tr("Tapered");
    case Continuous:
        return tr("Continuous");
    default:
        return QString();
    }
}

QString ProfileTypeWidget::iconPath(int type, bool pluggableLook)
{
    switch (type) {
    case NotPluggable:
        return c_iconFolder + QStringLiteral("nonpluggable.svg");
    case Pluggable:
        return c_iconFolder + QStringLiteral("pluggable.svg");
    case NotTapered:
        return c_iconFolder
               + (pluggableLook ? QStringLiteral("nontapered.svg") : QStringLiteral("nontapered_nonpluggable.svg"));
    case Tapered:
        return c_iconFolder
               + (pluggableLook ? QStringLiteral("tapered.svg") : QStringLiteral("tapered_nonpluggable.svg"));
    case Continuous:
        return c_iconFolder + QStringLiteral("continuous.svg");
    default:
        return QString();
    }
}

// Emits nothing, so the page can clear a tile without setting off another round of clicks.
void ProfileTypeWidget::setState(ProfileTypeWidget::State state)
{
    if (assignIfNotEqual(_state, state))
        updateStyle();
}

// The picture is rendered again at the new size, since edge and look both decide what it shows.
void ProfileTypeWidget::updateSize(bool large, bool pluggableLook)
{
    _pluggableLook = pluggableLook;
    _edge = large ? _largeEdge : _smallEdge;
    setFixedSize(_edge, _edge);
    renderIcon();
}

void ProfileTypeWidget::onClicked()
{
    setState(_state == Selected ? Unselected : Selected);
}

// The base class is not called, so the event stays accepted and the matching release comes to this
// tile.
void ProfileTypeWidget::mousePressEvent(QMouseEvent *event)
{
    _pressTime.press(event);
    _pressed = true;
    updateStyle();
}

// The pressed look ends whatever the duration, and before clicked() goes out. A tap counts only if
// a press was pending and the time lies strictly between 0 and Style::CLICK_INTERVAL; a longer
// hold changes nothing.
void ProfileTypeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    _pressed = false;
    updateStyle();
    const std::optional<qint64> elapsed = _pressTime.release(event);
    if (elapsed && *elapsed > 0 && *elapsed < Style::CLICK_INTERVAL)
        emit clicked();
}

void ProfileTypeWidget::paintEvent(QPaintEvent *)
{
    // Only the style sheet's background and border; the labels paint the rest.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A subclass of plain QWidget shows the background of its style sheet only if its paintEvent
    // draws PE_Widget.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

// The shift is added on the left and top and taken off on the right and bottom, so the content
// moves without changing size: margins of 16 become 20 and 12, still 32 together.
void ProfileTypeWidget::updateStyle()
{
    const int shift = _pressed ? c_pressShift : 0;
    _layout->setContentsMargins(_margin + shift, _margin + shift, _margin - shift, _margin - shift);
    // setStyleSheet replaces the whole sheet, so the compact font size has to be appended each
    // time.
    setStyleSheet(Style::profileTypeWidgetStyle(_state == Selected, _pressed) + _extraSheet);
    update();
}

// Takes two more margins off the height than off the width to leave room for the name below. An
// edge of 320 with margin 16 gives 288 x 256, a compact small edge of 130 with margin 8 gives 114
// x 98.
void ProfileTypeWidget::renderIcon()
{
    const QSize size(_edge - 2 * _margin, _edge - 4 * _margin);
    _iconLabel->setPixmap(utils::SvgLoader(iconPath(_type, _pluggableLook), size).asPixmap());
}
