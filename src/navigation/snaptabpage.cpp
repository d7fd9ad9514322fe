/*
 * Lets the operator edit three snap values and passes each accepted one on as a signal. An entry
 * and a value read from the settings take the same path: the edit commits, valueCommitted reaches
 * the matching set slot, and the slot emits. A commit stores nothing;
 * writeSnapPropertiesToSettings() copies the three fields back when it is called. The page also
 * remembers which field the operator committed last and gives it the focus on the next show.
 */
#include "navigation/snaptabpage.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "navigation/pagegrid.h"
#include "widgets/quantityedit.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

namespace {

bool smallPanel(const SettingsService &settings)
{
    return Globals::isSmallPanel(settings.values().fullScreenSize());
}

} // namespace

SnapTabPage::SnapTabPage(SettingsService &settings, QWidget *parent)
    : QWidget(parent)
    , _settings(settings)
    , _lengthEdit(new QuantityEdit(smallPanel(settings), this))
    , _angleEdit(new QuantityEdit(smallPanel(settings), this))
    , _segmentsEdit(new QuantityEdit(smallPanel(settings), this))
    , _lastSelected(_lengthEdit)
    , _length(_lengthEdit, QuantityField::Kind::Length)
    , _angle(_angleEdit, QuantityField::Kind::Angle)
    , _segments(_segmentsEdit, QuantityField::Kind::Count)
{
    _lengthEdit->setObjectName(QStringLiteral("lengthSnapQE"));
    _angleEdit->setObjectName(QStringLiteral("angleSnapQE"));
    _segmentsEdit->setObjectName(QStringLiteral("segmentSnapQE"));
    setContentsMargins(0, 0, 0, 0);

    QGridLayout *grid = createPageGrid(this, Qt::AlignTop | Qt::AlignLeft, 3);
    grid->addWidget(_lengthEdit, 0, 0);
    grid->addWidget(_angleEdit, 0, 1);
    grid->addWidget(_segmentsEdit, 1, 0);

    connect(_lengthEdit, &QuantityEdit::valueCommitted, this, &SnapTabPage::setSnapLength);
    connect(_angleEdit, &QuantityEdit::valueCommitted, this, &SnapTabPage::setSnapAngle);
    connect(_segmentsEdit, &QuantityEdit::valueCommitted, this, &SnapTabPage::setArcSegments);

    // A change of one key reads all three values again, so the signals of the unchanged ones can
    // follow too.
    connect(&_settings, &SettingsService::valueChanged, this, [this](const QString &key) {
        if (key == SNAPLENGTH || key == SNAPANGLE || key == SNAPSEGMENTCOUNT)
            readSnapPropertiesFromSettings();
    });

    // The limits have to be set before the first read, because showAndCommit() bounds each setting
    // to them.
    setUnitResources();
    readSnapPropertiesFromSettings();
}

SnapTabPage::~SnapTabPage() = default;

void SnapTabPage::readSnapPropertiesFromSettings()
{
    const PavrikSettings &settings = _settings.values();
    updateSnapLength(settings.snapLength());
    updateSnapAngle(settings.snapAngle());
    updateArcSegments(settings.snapSegmentCount());
}

// The fields hold doubles; the angle and the count are rounded on the way because they are stored
// as whole numbers.
void SnapTabPage::writeSnapPropertiesToSettings() const
{
    _settings.write([this](PavrikSettings &settings) {
        settings.setSnapLength(_length.value());
        settings.setSnapAngle(qRound(_angle.value()));
        settings.setSnapSegmentCount(qRound(_segments.value()));
    });
}

void SnapTabPage::updateSnapLength(double length)
{
    showAndCommit(_length, length);
}

void SnapTabPage::updateSnapAngle(double angle)
{
    showAndCommit(_angle, angle);
}

void SnapTabPage::updateArcSegments(int segments)
{
    showAndCommit(_segments, segments);
}

double SnapTabPage::snapLength() const
{
    return _length.value();
}

double SnapTabPage::snapAngle() const
{
    return _angle.value();
}

int SnapTabPage::arcSegments() const
{
    return qRound(_segments.value());
}

// An entry the field refuses ends here: nothing is emitted and the last selected field stays. The
// other two set slots do the same.
void SnapTabPage::setSnapLength()
{
    if (!_length.commit())
        return;
    _lastSelected = _lengthEdit;
    emit snapLengthChanged(_length.value());
}

// An accepted 22.6 is shown and emitted as 23. Both limits, 1 and 90, are whole, so rounding
// cannot leave the range.
void SnapTabPage::setSnapAngle()
{
    if (!_angle.commit())
        return;
    // The drawing snaps to whole degrees.
    _angle.setValue(qRound(_angle.value()));
    _lastSelected = _angleEdit;
    emit snapAngleChanged(_angle.value());
}

void SnapTabPage::setArcSegments()
{
    if (!_segments.commit())
        return;
    _lastSelected = _segmentsEdit;
    emit arcSegmentsChanged(qRound(_segments.value()));
}

void SnapTabPage::showEvent(QShowEvent *event)
{
    setLanguageResources();
    setUnitResources();
    QWidget::showEvent(event);
    // The proxy has to be in place before setFocus(), which then lands on the field committed
    // last, or on the length if there was none.
    setFocusProxy(_lastSelected);
    _lastSelected->selectEditField();
    setFocus();
}

void SnapTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void SnapTabPage::setLanguageResources()
{
    _lengthEdit->setName(tr("Length"));
    _angleEdit->setName(tr("Angle"));
    _segmentsEdit->setName(tr("Segments"));
}

void SnapTabPage::setUnitResources()
{
    _length.setLimits(1.0, 100.0);
    _length.applyUnit();
    _angle.setLimits(1.0, 90.0);
    _segments.setLimits(3, 99);
}

void SnapTabPage::showAndCommit(QuantityField &field, double value)
{
    // The commit runs the field's set slot, which makes that field the last selected. Putting the
    // old one back keeps a value from the settings from moving the operator's focus.
    QuantityEdit *const selected = _lastSelected;
    // With the length's range of 1 to 100, a value of 250 becomes 100 and 0.2 becomes 1.
    field.setValue(qBound(field.lower(), value, field.upper()));
    field.edit()->checkValueAndCommit();
    _lastSelected = selected;
}

} // namespace navigation
