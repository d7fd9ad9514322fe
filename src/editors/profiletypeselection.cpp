/*
 * Turns taps on two columns of tiles into one ProfileType. The tiles' own states are the working
 * data: the constructor sets them from the given type, and onClicked first clears the rivals of
 * the tapped tile, then derives _type, then adapts the right column and last reports whether the
 * choice is complete. Both paths end in showTapered and isSelectionComplete, so visibility and
 * signal follow the states in the same way at the start and after a tap.
 */
#include "editors/profiletypeselection.h"

#include "widgets/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int c_separatorWidth = 5;
// Gap between the tiles and around the separator, and on the large panel also the margin of a
// column.
constexpr int c_spacing = 20;
// What the page keeps free beside each column.
constexpr int c_columnInset = 50;
// On the small panel a column is only as wide as its large tile.
constexpr int c_compactColumnMargin = 8;

// Hidden tiles take no space in the layout, so the ones that are showing stay centred in the
// column.
QWidget *column(const QList<ProfileTypeWidget *> &tiles, int margin, QWidget *parent)
{
    auto *widget = new QWidget(parent);
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(c_spacing);
    layout->setAlignment(Qt::AlignCenter);
    for (ProfileTypeWidget *tile : tiles)
        layout->addWidget(tile, 0, Qt::AlignCenter);
    return widget;
}

} // namespace

ProfileTypeSelection::ProfileTypeSelection(ProfileType type, bool small, QWidget *parent)
    : QWidget(parent)
    , _type(type)
{
    setObjectName(QStringLiteral("profileTypeSelection"));
    createUi(small);
}

ProfileTypeSelection::~ProfileTypeSelection() = default;

ProfileType ProfileTypeSelection::type() const
{
    return _type;
}

bool ProfileTypeSelection::isSelected(const ProfileTypeWidget *tile)
{
    return tile->state() == ProfileTypeWidget::Selected;
}

// Leaves room for a large tile with its margins: a page 432 wide gives 216 - 50 = 166, which is
// the compact tile of 150 plus twice 8.
int ProfileTypeSelection::columnWidth() const
{
    return width() / 2 - c_columnInset;
}

void ProfileTypeSelection::createUi(bool small)
{
    setStyleSheet(Style::CSS_PROFILETYPESELECTION);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const auto tile = [this, small](ProfileTypeWidget::Type type, const char *name) {
        auto *widget = new ProfileTypeWidget(type, ProfileTypeWidget::Unselected, small, this);
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    _notPluggable = tile(ProfileTypeWidget::NotPluggable, "TILE_NotPluggable");
    _pluggable = tile(ProfileTypeWidget::Pluggable, "TILE_Pluggable");
    _notTapered = tile(ProfileTypeWidget::NotTapered, "TILE_NotTapered");
    _tapered = tile(ProfileTypeWidget::Tapered, "TILE_Tapered");
    _continuous = tile(ProfileTypeWidget::Continuous, "TILE_Continuous");
    _notTapered->hide();
    _tapered->hide();
    _continuous->hide();

    auto *separator = new QLabel(this);
    separator->setFixedWidth(c_separatorWidth);
    separator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    separator->setStyleSheet(QStringLiteral(" QLabel { background-color: %1; }").arg(Style::BLUE.name()));

    const int margin = small ? c_compactColumnMargin : c_spacing;
    _leftColumn = column({_notPluggable, _pluggable}, margin, this);
    _rightColumn = column({_continuous, _notTapered, _tapered}, margin, this);
    // Provisional, as the page has not been laid out yet; resizeEvent sets the real widths.
    _leftColumn->setFixedWidth(columnWidth());
    _rightColumn->setFixedWidth(columnWidth());

    auto *container = new QWidget(this);
    container->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    container->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout(container);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(c_spacing);
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(_leftColumn);
    row->addWidget(separator);
    row->addWidget(_rightColumn);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(container);

    for (ProfileTypeWidget *widget : {_notPluggable, _pluggable, _notTapered, _tapered, _continuous})
        connect(widget, &ProfileTypeWidget::clicked, this, &ProfileTypeSelection::onClicked);
    setType();
}

// Selects one tile in each column for a known type. UNDEFINED selects none, so showTapered then
// leaves the right column hidden until the first tap on the left.
void ProfileTypeSelection::setType()
{
    const auto select = [](ProfileTypeWidget *left, ProfileTypeWidget *right) {
        left->setState(ProfileTypeWidget::Selected);
        right->setState(ProfileTypeWidget::Selected);
    };
    switch (_type) {
    case ProfileType::NOT_TAPERED_NOT_PLUGGABLE:
        select(_notPluggable, _notTapered);
        break;
    case ProfileType::TAPERED_NOT_PLUGGABLE:
        select(_notPluggable, _tapered);
        break;
    case ProfileType::NOT_TAPERED_PLUGGABLE:
        select(_pluggable, _notTapered);
        break;
    case ProfileType::TAPERED_PLUGGABLE:
        select(_pluggable, _tapered);
        break;
    case ProfileType::CONTINUOUS:
        select(_pluggable, _continuous);
        break;
    default:
        break;
    }
    showTapered();
    isSelectionComplete();
}

void ProfileTypeSelection::onClicked()
{
    // Each tile has toggled itself before this runs.
    auto *tile = qobject_cast<ProfileTypeWidget *>(sender());
    if (!tile)
        return;
    // Both columns are made exclusive first, so that evaluateType does not meet two selected tiles
    // in one column.
    setPluggableState(tile);
    setTaperedState(tile);
    evaluateType();
    showTapered();
    isSelectionComplete();
}

// Acts only when the tap switched the tile on. Tapping the selected tile again leaves the left
// column without a choice, which showTapered answers by hiding and clearing the right one.
void ProfileTypeSelection::setPluggableState(ProfileTypeWidget *sender)
{
    if (sender == _pluggable && isSelected(_pluggable))
        _notPluggable->setState(ProfileTypeWidget::Unselected);
    else if (sender == _notPluggable && isSelected(_notPluggable))
        _pluggable->setState(ProfileTypeWidget::Unselected);
}

// The same rule for the three tiles on the right: a tile switched on clears the other two, a tile
// switched off leaves the column empty.
void ProfileTypeSelection::setTaperedState(ProfileTypeWidget *sender)
{
    const QList<ProfileTypeWidget *> group{_notTapered, _tapered, _continuous};
    if (!group.contains(sender) || !isSelected(sender))
        return;
    for (ProfileTypeWidget *other : group) {
        if (other != sender)
            other->setState(ProfileTypeWidget::Unselected);
    }
}

// A missing choice on the right counts as not tapered: "Pluggable" alone already gives
// NOT_TAPERED_PLUGGABLE. The type therefore says nothing about completeness, which
// isSelectionComplete works out from the tiles.
void ProfileTypeSelection::evaluateType()
{
    if (isSelected(_notPluggable)) {
        _type = isSelected(_tapered) ? ProfileType::TAPERED_NOT_PLUGGABLE : ProfileType::NOT_TAPERED_NOT_PLUGGABLE;
    } else if (isSelected(_pluggable)) {
        if (isSelected(_tapered))
            _type = ProfileType::TAPERED_PLUGGABLE;
        else if (isSelected(_continuous))
            _type = ProfileType::CONTINUOUS;
        else
            _type = ProfileType::NOT_TAPERED_PLUGGABLE;
    }
    // Without a left-hand choice the last combination stands.
}

// Two tiles on the right have room to be large, three must be small: on the compact panel 3 * 130
// plus two gaps of 20 and two margins of 8 make 446 px.
void ProfileTypeSelection::showTapered()
{
    const bool pluggable = isSelected(_pluggable);
    const bool leftChosen = pluggable || isSelected(_notPluggable);
    for (ProfileTypeWidget *tile : {_notTapered, _tapered}) {
        tile->setVisible(leftChosen);
        tile->updateSize(!pluggable, pluggable);
    }
    _continuous->setVisible(pluggable);
    _continuous->updateSize(false, true);
    // Otherwise an earlier choice on the right would come back as soon as a left tile is tapped
    // again.
    if (!leftChosen) {
        for (ProfileTypeWidget *tile : {_notTapered, _tapered, _continuous})
            tile->setState(ProfileTypeWidget::Unselected);
    }
}

// "Continuous" counts only together with "Pluggable", because showTapered hides it without
// clearing it. After "Pluggable" and "Continuous", a tap on "Not Pluggable" leaves it selected but
// out of sight, and the choice is incomplete; a tap back on "Pluggable" makes CONTINUOUS complete
// again.
void ProfileTypeSelection::isSelectionComplete()
{
    const bool left = isSelected(_notPluggable) || isSelected(_pluggable);
    const bool right = isSelected(_notTapered) || isSelected(_tapered);
    emit selectionComplete((left && right) || (isSelected(_pluggable) && isSelected(_continuous)));
}

// The columns have fixed widths and would not follow the page by themselves.
void ProfileTypeSelection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _leftColumn->setFixedWidth(columnWidth());
    _rightColumn->setFixedWidth(columnWidth());
}
