/*
 * Derives the values shown for one bending step from its base values and corrections and checks
 * them against the limits stored in it. The hem and stamping codes, set at construction, decide
 * which base is used, how setters change their input and which limits apply. The limits start at
 * 0, so the range checks mean something once the model has set them.
 */
#include "editors/bendelement.h"

#include <QtGlobal>

#include <cmath>

namespace bend {

BendElement::BendElement(int pieceIndex, int bendId, const Backgauge &bgBase, double bgCorrection, double bgMoveback,
                         double bbBase, double bbCorrection, double bbStamp, double cbLiftup, double upperBeamCorrection,
                         double clampingHem, int hem, int stamping, int repetitions, double bbDrop, double bbDropUser)
    : _pieceIndex(pieceIndex)
    , _bendId(bendId)
    , _bgBase(bgBase)
    , _bgCorrection(bgCorrection)
    , _bgMoveback(bgMoveback)
    , _bbBase(bbBase)
    , _bbCorrection(bbCorrection)
    , _bbStamp(bbStamp)
    , _bbDrop(bbDrop)
    , _bbDropUser(bbDropUser)
    , _cbLiftup(cbLiftup)
    , _upperBeamCorrection(upperBeamCorrection)
    , _clampingHem(clampingHem)
    , _hem(hem)
    , _stamping(stamping)
    , _repetitions(repetitions)
{
}

double BendElement::getBendBbBase() const
{
    return isStamped() ? _bbStamp : _bbBase;
}

void BendElement::setBendBbBase(double value)
{
    if (isStamped())
        _bbStamp = value;
    else
        _bbBase = value;
}

// The hem code has to be known before this call, and the same holds for setBendClampingBase();
// both adjust the value as it is stored, not when it is read.
void BendElement::setBendBbSpringback(double value)
{
    _springback = isClosingHem() ? 0.0 : value;
}

// A user drop of 0 stands for no entry, so the calculated drop is shown.
double BendElement::getBendBbDropDisplay() const
{
    return qFuzzyIsNull(_bbDropUser) ? _bbDrop : _bbDropUser;
}

void BendElement::setBendClampingBase(double value)
{
    _clampingBase = isClosingHem() ? 2.0 * value : value;
}

double BendElement::getBackgaugeDepthLeft() const
{
    return _bgBase.left() + _bgCorrection + _bgMoveback;
}

double BendElement::getBackgaugeDepthRight() const
{
    return _bgBase.right() + _bgCorrection + _bgMoveback;
}

double BendElement::getBendingBeamAngle() const
{
    return getBendBbBase() + _bbCorrection + _springback;
}

// For a closing hem in 1.0 mm sheet the base is 2.0, and a hem gap of 0.3 gives 2.3 before any
// upper beam correction.
double BendElement::getClampingValue() const
{
    return _clampingBase + _upperBeamCorrection + _clampingHem;
}

bool BendElement::isValid() const
{
    return !_bgBase.isNull() || !qFuzzyIsNull(getBendBbBase());
}

// With a maximum of 10, 10.015 still passes through the tolerance of 0.02, while 10.03 fails.
bool BendElement::inRange(double value, double minimum, double maximum) const
{
    return (minimum <= value && value <= maximum) || std::abs(maximum - value) < _rangeTolerance
           || std::abs(minimum - value) < _rangeTolerance;
}

bool BendElement::isBackgaugeInRange() const
{
    // A stamped step advances the sheet in small steps and may stand at 0.
    const double minimum = isStamped() ? 0.0 : _backgaugeDepthMin;
    return inRange(getBackgaugeDepthLeft(), minimum, _backgaugeDepthMax)
           && inRange(getBackgaugeDepthRight(), minimum, _backgaugeDepthMax);
}

// No tolerance applies here, unlike the length checks: a stamped step at 44 degrees with 2 degrees
// of springback gives 46 and fails the limit of 45.
bool BendElement::isBendingAngleInRange() const
{
    const double maximum = isStamped() ? _stampingMaximumAngle : _bendingAngleMax;
    const double angle = getBendingBeamAngle();
    return _bendingAngleMin <= angle && angle <= maximum;
}

bool BendElement::isClampingLiftInRange() const
{
    return inRange(_cbLiftup, _clampingLiftMin, _clampingLiftMax);
}

bool BendElement::isHemGapInRange() const
{
    return inRange(_clampingHem, _hemGapMin, _hemGapMax);
}

} // namespace bend
