#pragma once

#include "core/backgauge.h"

namespace bend {

// One column of the bend table: the machine values of one sequenced bending
// step as the operator sees them, split into the calculated base, the
// operator's correction and the resulting value, with the limits they are
// checked against. A plain value, copied freely; lengths in mm, angles in
// degrees.
class BendElement
{
public:
    static constexpr int c_closingHem = 2;
    static constexpr double c_stampingMaximumAngle = 45.0;
    static constexpr double c_rangeTolerance = 0.02;

    BendElement() = default;
    // Springback and clamping base start at 0; the limits come from the
    // model.
    BendElement(int pieceIndex, int bendId, const Backgauge &bgBase, double bgCorrection, double bgMoveback,
                double bbBase, double bbCorrection, double bbStamp, double cbLiftup, double upperBeamCorrection,
                double clampingHem, int hem, int stamping, int repetitions, double bbDrop, double bbDropUser);

    void setLimitsBendingAngle(double minimum, double maximum)
    {
        _bendingAngleMin = minimum, _bendingAngleMax = maximum;
    }
    void setLimitsBackgaugeDepth(double minimum, double maximum)
    {
        _backgaugeDepthMin = minimum, _backgaugeDepthMax = maximum;
    }
    void setLimitsHemGap(double minimum, double maximum) { _hemGapMin = minimum, _hemGapMax = maximum; }
    void setLimitsClampingLift(double minimum, double maximum)
    {
        _clampingLiftMin = minimum, _clampingLiftMax = maximum;
    }

    int pieceIndex() const { return _pieceIndex; }
    int getBendId() const { return _bendId; }

    double getBendBgBaseLeft() const { return _bgBase.left(); }
    double getBendBgBaseRight() const { return _bgBase.right(); }
    double getBendBgCorrection() const { return _bgCorrection; }
    void setBendBgCorrection(double value) { _bgCorrection = value; }
    double getBendBgMoveback() const { return _bgMoveback; }
    void setBendBgMoveback(double value) { _bgMoveback = value; }

    // The stamping angle for a stamped step, else the bending-beam base.
    double getBendBbBase() const;
    void setBendBbBase(double value);
    double getBendBbCorrection() const { return _bbCorrection; }
    void setBendBbCorrection(double value) { _bbCorrection = value; }
    double getBendBbSpringback() const { return _springback; }
    // A closing hem is pressed flat: no springback to make up for.
    void setBendBbSpringback(double value);
    double getBendBbStamp() const { return _bbStamp; }
    double getBendBbDrop() const { return _bbDrop; }
    double getBendBbDropUser() const { return _bbDropUser; }
    void setBendBbDropUser(double value) { _bbDropUser = value; }
    // The operator's drop when there is one, else the calculated drop.
    double getBendBbDropDisplay() const;

    double getBendCbLiftup() const { return _cbLiftup; }
    void setBendCbLiftup(double value) { _cbLiftup = value; }
    double getBendClampingBase() const { return _clampingBase; }
    // A closing hem clamps the doubled sheet.
    void setBendClampingBase(double value);
    double getBendUpperBeamCorrection() const { return _upperBeamCorrection; }
    void setBendUpperBeamCorrection(double value) { _upperBeamCorrection = value; }
    double getBendClampingHem() const { return _clampingHem; }
    void setBendClampingHem(double value) { _clampingHem = value; }

    int getBendHem() const { return _hem; }
    bool isClosingHem() const { return _hem == c_closingHem; }
    int getBendStamp() const { return _stamping; }
    bool isStamped() const { return _stamping != 0; }
    int getBendRepetitions() const { return _repetitions; }

    double getBackgaugeDepthLeft() const;
    double getBackgaugeDepthRight() const;
    double getBendingBeamAngle() const;
    double getClampingValue() const;

    // A step with neither a back gauge nor an angle is not a bend.
    bool isValid() const;
    bool isBackgaugeInRange() const;
    bool isBendingAngleInRange() const;
    bool isClampingLiftInRange() const;
    bool isHemGapInRange() const;

    // Whether the value differs between the pieces of a pluggable profile.
    bool bgCorrectionDiffers() const { return _bgCorrectionDiffers; }
    void setBgCorrectionDiffers(bool differs) { _bgCorrectionDiffers = differs; }
    bool bgMovebackDiffers() const { return _bgMovebackDiffers; }
    void setBgMovebackDiffers(bool differs) { _bgMovebackDiffers = differs; }
    bool bbCorrectionDiffers() const { return _bbCorrectionDiffers; }
    void setBbCorrectionDiffers(bool differs) { _bbCorrectionDiffers = differs; }
    bool bbDropDiffers() const { return _bbDropDiffers; }
    void setBbDropDiffers(bool differs) { _bbDropDiffers = differs; }
    bool cbLiftupDiffers() const { return _cbLiftupDiffers; }
    void setCbLiftupDiffers(bool differs) { _cbLiftupDiffers = differs; }
    bool upperBeamCorrectionDiffers() const { return _upperBeamCorrectionDiffers; }
    void setUpperBeamCorrectionDiffers(bool differs) { _upperBeamCorrectionDiffers = differs; }
    bool clampingHemDiffers() const { return _clampingHemDiffers; }
    void setClampingHemDiffers(bool differs) { _clampingHemDiffers = differs; }

    // An entry equal to the shown value is still written: the whole of a
    // pluggable profile shows one piece's value for all of them.
    bool allowSameValueOverwrite() const { return _allowSameValueOverwrite; }
    void setAllowSameValueOverwrite(bool allow) { _allowSameValueOverwrite = allow; }

private:
    // Within the limits, or less than the tolerance from one of them.
    bool inRange(double value, double minimum, double maximum) const;

    double _bendingAngleMin = 0.0;
    double _bendingAngleMax = 0.0;
    double _stampingMaximumAngle = c_stampingMaximumAngle;
    double _backgaugeDepthMin = 0.0;
    double _backgaugeDepthMax = 0.0;
    double _hemGapMin = 0.0;
    double _hemGapMax = 0.0;
    double _clampingLiftMin = 0.0;
    double _clampingLiftMax = 0.0;
    int _pieceIndex = -1;
    int _bendId = 0;
    Backgauge _bgBase;
    double _bgCorrection = 0.0;
    double _bgMoveback = 0.0;
    double _bbBase = 0.0;
    double _bbCorrection = 0.0;
    double _springback = 0.0;
    double _bbStamp = 0.0;
    double _bbDrop = 0.0;
    double _bbDropUser = 0.0;
    double _cbLiftup = 0.0;
    double _clampingBase = 0.0;
    double _upperBeamCorrection = 0.0;
    double _clampingHem = 0.0;
    int _hem = 0;
    int _stamping = 0;
    int _repetitions = 0;
    double _rangeTolerance = c_rangeTolerance;
    bool _bgCorrectionDiffers = false;
    bool _bgMovebackDiffers = false;
    bool _bbCorrectionDiffers = false;
    bool _bbDropDiffers = false;
    bool _cbLiftupDiffers = false;
    bool _upperBeamCorrectionDiffers = false;
    bool _clampingHemDiffers = false;
    bool _allowSameValueOverwrite = false;
};

} // namespace bend
