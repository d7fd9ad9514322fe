/*
 * Writes axis positions into labels that the form class creates. The update slots mark a row as
 * shown and format its value, and the lengths are also kept in millimetres so that
 * setUnitResources() can format them again. The shown flags decide which rows a language or unit
 * change may touch. The caller pushes the values; nothing here polls the machine.
 */
#include "navigation/navigationbar.h"

#include "core/unittransformer.h"
#include "navigation/navigationbarform.h"
#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include <QEvent>
#include <QLabel>

namespace navigation {

namespace {

const QString c_restingValue = QStringLiteral("0.0");
const QString c_degree = QStringLiteral("°");

void setIcon(QLabel *label, Icon::Name name)
{
    const QPixmap picture = utils::ColorSvg(name, Style::BLUE_5, QSize()).asPixmap();
    label->setPixmap(picture.scaled(Style::ICON_SIZE_60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString lengthText(double millimetres)
{
    return UnitTransformer(millimetres, UnitTransformer::METRIC).valueToString(-1);
}

} // namespace

NavigationBar::NavigationBar(QWidget *parent)
    : QWidget(parent)
    , _ui(std::make_unique<Ui::NavigationBar>())
{
    _ui->setupUi(this);
    setIcon(_ui->LB_BB_icon, Icon::MachineBendingBeam);
    setIcon(_ui->LB_CB_icon, Icon::MachineUpperBeam);
    setIcon(_ui->LB_BG_icon, Icon::MachineBackGauge);
    setIcon(_ui->LB_Stamping_icon, Icon::Repetitions);
    // No flag is set yet, so this gives all three axis rows their resting text. The stamping row
    // stays empty.
    setLanguageResources();
}

NavigationBar::~NavigationBar() = default;

void NavigationBar::setLanguageResources()
{
    if (!_bendingBeamShown) {
        _ui->LB_BB_value->setText(c_restingValue);
        _ui->LB_BB_unit->clear();
    }
    if (!_backgaugeShown) {
        _ui->LB_BG_value->setText(c_restingValue);
        _ui->LB_BG_unit->clear();
    }
    if (!_upperBeamShown) {
        _ui->LB_CB_value->setText(c_restingValue);
        _ui->LB_CB_unit->clear();
    }
}

// With three positions, index 2 returns the last one and index 3 returns 0.0. A caller cannot tell
// that fallback from a real position of 0. The sign is tested first because the cast to size_t is
// meaningful only for an index of 0 or more.
double NavigationBar::valueFromPositions(machine::MachineGlobal::ELEMENT element,
                                         const std::vector<double> &positions) const
{
    const int index = machine::MachineGlobal::bitIndex(element);
    if (index < 0 || static_cast<size_t>(index) >= positions.size())
        return 0.0;
    return positions[static_cast<size_t>(index)];
}

void NavigationBar::updateBackgaugePosition(double position)
{
    _backgaugeShown = true;
    _backgauge = position;
    showValue(_ui->LB_BG_value, lengthText(position), _ui->LB_BG_unit, UnitTransformer::label());
}

// The angle is not stored, since degrees do not depend on the display unit. It is rounded to one
// decimal, so 89.96 reads 90.0.
void NavigationBar::updateBendingBeamPosition(double angle)
{
    _bendingBeamShown = true;
    showValue(_ui->LB_BB_value, QString::number(angle, 'f', 1), _ui->LB_BB_unit, c_degree);
}

void NavigationBar::updateUpperBeamPosition(double position)
{
    _upperBeamShown = true;
    _upperBeam = position;
    showValue(_ui->LB_CB_value, lengthText(position), _ui->LB_CB_unit, UnitTransformer::label());
}

void NavigationBar::updateStampingIndex(int index)
{
    // The null unit label tells showValue() to leave the unit alone.
    showValue(_ui->LB_Stamping_value, index > 0 ? QString::number(index) : QString(), nullptr, QString());
}

// Replays the stored millimetres through the normal update slots. Without the flags, a row that
// never had a value would show a length of 0 as if it had been measured.
void NavigationBar::setUnitResources()
{
    if (_backgaugeShown)
        updateBackgaugePosition(_backgauge);
    if (_upperBeamShown)
        updateUpperBeamPosition(_upperBeam);
}

void NavigationBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QWidget::changeEvent(event);
}

// A style sheet set on the label itself takes precedence over the one inherited from the bar, so
// the digits grow from the resting 26 pixels to 45 with the first value. `unit` may be null.
void NavigationBar::showValue(QLabel *value, const QString &valueText, QLabel *unit, const QString &unitText)
{
    const QString white = Style::WHITE.name();
    value->setText(valueText);
    value->setStyleSheet(QStringLiteral("QLabel {color: %1; font-size: 45px;}").arg(white));
    if (unit) {
        unit->setText(unitText);
        unit->setStyleSheet(QStringLiteral("QLabel {color: %1; font-size: 22px;}").arg(white));
    }
}

} // namespace navigation
