/*
 * Turns a parameter number into the name that belongs to it. The English names are string
 * constants marked for the Qt translation tools, and a table ties each number to the address of
 * its string. A lookup scans that table, translates the text it finds at that moment, and then
 * adds a finger pair or a pedal number for the parameters that only these tell apart. A number
 * without a row gets a fixed fallback text. A new parameter therefore needs three things in step:
 * a declaration in the class, a string here and a row in the table.
 */
#include "parameter/parameterdatabase.h"

#include <QCoreApplication>

// The names of the machine parameters. They are not stored data: every
// descriptor read from the store gets the name of its number from here, in
// the current language. The English texts are the translation keys, their
// misspellings included, so they stay exactly as they are.

const QString ParameterDatabase::_P101_ReferencePoint =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point"));
// QT_TRANSLATE_NOOP hands back its second argument unchanged; its purpose is to let lupdate
// collect the text under the context given first. Both arguments must stay plain literals, because
// lupdate reads the source and does not run it. The string built here is thus still English, and
// translated() looks up the other language later under the same context. A different context in
// either place would make the lookup miss.
const QString ParameterDatabase::_P102_MaximumBendingAngle =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum bending angle"));
// The same text serves 103, 205, 307, 405 and 507. The lookup passes only context and text, with
// no disambiguation, so these five parameters share one translation. If one of them ever needs its
// own wording in some language, it needs its own English text first.
const QString ParameterDatabase::_P103_VManual =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "V manual"));
// The numbering has gaps: 103 is followed by 105, and 105 by 107. A missing number is not filled
// from its neighbours, so nameOf(104) ends in "Unknown parameter".
const QString ParameterDatabase::_P105_SpeedAutomatic =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Speed automatic"));
const QString ParameterDatabase::_P107_AutomaticPowermode =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Automatic powermode"));
const QString ParameterDatabase::_P108_VPowermode =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "V Powermode"));
const QString ParameterDatabase::_P109_Direction =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction"));
const QString ParameterDatabase::_P110_Acceleration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Acceleration"));
const QString ParameterDatabase::_P111_Deceleration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Deceleration"));
const QString ParameterDatabase::_P112_ResidenceTime =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Residence time"));
const QString ParameterDatabase::_P115_ZeroPointTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Zero-point tolerance"));
const QString ParameterDatabase::_P121_MinimumEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Minimum engine speed"));
const QString ParameterDatabase::_P125_EncoderResolution =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Encoder resolution"));
// The order of related values is not the same in all groups. Here the transmission is 126 and the
// gear 127, while later groups put the gear first, as in 213 and 214 or 526 and 527. Nominal and
// maximum engine speed swap in the same way: 128 and 129 here, but 211 and 210 below. A number can
// therefore not be worked out by adding 100 to one from another group; each needs its own row.
const QString ParameterDatabase::_P126_OutputSpeedTransmission =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed transmission"));
const QString ParameterDatabase::_P127_OutputSpeedGear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed gear"));
const QString ParameterDatabase::_P128_NominalEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Nominal engine speed"));
// This key is shared with 210, 310 and 410, whereas 523 uses "Maximum engine speed". The two
// spellings are two separate keys, so a translation file needs an entry for each. A changed letter
// here would make 129 look up another entry than the other three.
const QString ParameterDatabase::_P129_MaximumEningeSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum eninge speed"));
// The spelling of the member name plays no part in the lookup; 212 is written in the same way, 320
// and 529 differently, and all four carry the same text. A rename has to be made in the class,
// here and in the table together, but it leaves the translations untouched.
const QString ParameterDatabase::_P130_IncrementsPerMmotorRotation =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Increments per motor rotation"));
const QString ParameterDatabase::_P132_DeadTime =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Dead time"));
// Short forms such as this one, VKV and VVU go through the translation like full words. If a
// language has no entry for them, Qt returns the key itself, so they then appear exactly as
// written here. The texts of 135 to 137 return for 335 to 337.
const QString ParameterDatabase::_P135_Tjerk =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Tjerk"));
const QString ParameterDatabase::_P136_VKV =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "VKV"));
const QString ParameterDatabase::_P137_VVU =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "VVU"));
const QString ParameterDatabase::_P138_ContouringTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Contouring tolerance"));
const QString ParameterDatabase::_P139_PositioningTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Positioning tolerance"));
const QString ParameterDatabase::_P145_DirectionOfReferencing =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction of referencing"));
const QString ParameterDatabase::_P149_LongTermTest =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Long-term test"));
// Left and right are written out in the text itself, so these names are complete as stored and
// nameOf adds nothing to them. The finger spacings further down work the other way round and
// depend on a suffix. The two texts here are used again for 401 and 402.
const QString ParameterDatabase::_P201_ReferencePointLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point left"));
const QString ParameterDatabase::_P202_ReferencePointRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point right"));
const QString ParameterDatabase::_P203_MinimumPosition =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Minimum position"));
const QString ParameterDatabase::_P204_MaximumPosition =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum position"));
const QString ParameterDatabase::_P205_VManual =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "V manual"));
const QString ParameterDatabase::_P206_SpeedAutomatic =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Speed automatic"));
const QString ParameterDatabase::_P207_Direction =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction"));
const QString ParameterDatabase::_P208_Timeout =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Timeout"));
const QString ParameterDatabase::_P209_DynamicBendingBeamLowering =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Dynamic bending beam lowering"));
const QString ParameterDatabase::_P210_MaximumEningeSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum eninge speed"));
const QString ParameterDatabase::_P211_NominalEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Nominal engine speed"));
const QString ParameterDatabase::_P212_IncrementsPerMmotorRotation =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Increments per motor rotation"));
const QString ParameterDatabase::_P213_OutputSpeedGear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed gear"));
const QString ParameterDatabase::_P214_OutputSpeedTransmission =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed transmission"));
const QString ParameterDatabase::_P215_SpindlePitch =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Spindle pitch"));
const QString ParameterDatabase::_P217_PowerOnTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Power-on tolerance"));
const QString ParameterDatabase::_P218_ContouringTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Contouring tolerance"));
const QString ParameterDatabase::_P220_ControlActive =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Control active"));
// The text equals that of 101, yet it is a separate string with its own row in the table. Either
// one can be reworded without touching the other, and as long as both are equal they need only one
// entry in a translation file.
const QString ParameterDatabase::_P301_ReferencePoint =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point"));
const QString ParameterDatabase::_P302_MaximumHeight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum height"));
const QString ParameterDatabase::_P303_SafetyStop =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Safety stop"));
const QString ParameterDatabase::_P304_AutomaticUp =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Automatic up"));
const QString ParameterDatabase::_P305_HemgapUp =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Hemgap up"));
const QString ParameterDatabase::_P306_AngleForAutomaticCBClearance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Angle for automatic CB-clearance"));
const QString ParameterDatabase::_P307_VManual =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "V manual"));
const QString ParameterDatabase::_P309_SpeedAutomatic =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Speed automatic"));
const QString ParameterDatabase::_P310_MaximumEningeSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum eninge speed"));
const QString ParameterDatabase::_P311_NominalEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Nominal engine speed"));
const QString ParameterDatabase::_P312_OutputSpeedGear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed gear"));
const QString ParameterDatabase::_P313_OutputSpeedTransmission =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed transmission"));
const QString ParameterDatabase::_P314_DrillingHoleDistance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Drilling hole distance"));
const QString ParameterDatabase::_P315_EccentricLiftingRange =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Eccentric lifting range"));
const QString ParameterDatabase::_P316_EccentricPivotOffset =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Eccentric pivot offset"));
const QString ParameterDatabase::_P317_EccentricOffset =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Eccentric offset"));
const QString ParameterDatabase::_P318_EncoderResolution =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Encoder resolution"));
const QString ParameterDatabase::_P319_SpindlePitch =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Spindle pitch"));
const QString ParameterDatabase::_P320_IncrementsPerMotorRotation =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Increments per motor rotation"));
// The text is "Minimum speed", while 121 and 521 say "Minimum engine speed". Keys are compared as
// whole texts, so a translation of the longer one does not serve here and 321 needs its own entry.
const QString ParameterDatabase::_P321_MinimumSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Minimum speed"));
const QString ParameterDatabase::_P322_Direction =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction"));
const QString ParameterDatabase::_P323_Acceleration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Acceleration"));
const QString ParameterDatabase::_P324_Deceleration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Deceleration"));
const QString ParameterDatabase::_P325_ToolHeight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Tool height"));
// Spaces count as part of the key. 331 and 334 write "15mm" in one word, and 903.01 writes "15 mm"
// with a space. Evening out the spacing would change the key and cut the name off from the
// translations stored under the old one.
const QString ParameterDatabase::_P331_Monitoring15mmDown =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Monitoring 15mm down"));
const QString ParameterDatabase::_P332_DeadTime =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Dead time"));
const QString ParameterDatabase::_P333_SafetyClosingSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Safety closing speed"));
const QString ParameterDatabase::_P334_Monitoring15mmUp =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Monitoring 15mm up"));
const QString ParameterDatabase::_P335_Tjerk =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Tjerk"));
const QString ParameterDatabase::_P336_VKV =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "VKV"));
const QString ParameterDatabase::_P337_VVU =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "VVU"));
const QString ParameterDatabase::_P338_ContouringTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Contouring tolerance"));
const QString ParameterDatabase::_P339_PositioningTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Positioning tolerance"));
const QString ParameterDatabase::_P340_BasicValue =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Basic value"));
const QString ParameterDatabase::_P341_ClampingPressure =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Clamping pressure"));
// A key of its own: 145 and 545 use "Direction of referencing", so a translation made for those
// two does not reach 345. The member name follows the spelling of the text here, but only the text
// matters for the lookup.
const QString ParameterDatabase::_P345_DirectionOfReferecing =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction of referecing"));
const QString ParameterDatabase::_P349_LongTermTest =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Long-term test"));
const QString ParameterDatabase::_P401_ReferencePointLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point left"));
const QString ParameterDatabase::_P402_ReferencePointRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point right"));
// The capital P makes this a different key from the "Minimum position" of 203, since the match is
// case-sensitive. The same holds for 404 and 204. A translation file needs both forms, or one of
// the two groups falls back to English.
const QString ParameterDatabase::_P403_MinimumPosition =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Minimum Position"));
const QString ParameterDatabase::_P404_MaximumPosition =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum Position"));
const QString ParameterDatabase::_P405_VManual =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "V manual"));
const QString ParameterDatabase::_P406_SpeedAutomatic =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Speed automatic"));
const QString ParameterDatabase::_P407_Direction =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction"));
const QString ParameterDatabase::_P408_Timeout =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Timeout"));
const QString ParameterDatabase::_P410_MaximumEningeSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum eninge speed"));
const QString ParameterDatabase::_P411_NominalEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Nominal engine speed"));
// The last two digits do not mean the same thing in every group: 412 is the encoder resolution,
// 212 the increments per motor rotation and 312 the output speed of the gear. Rows copied from one
// group to another have to be checked one by one.
const QString ParameterDatabase::_P412_EncoderResolution =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Encoder resolution"));
const QString ParameterDatabase::_P413_OutputSpeedGear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed gear"));
const QString ParameterDatabase::_P414_OutputSpeedTransmission =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed transmission"));
const QString ParameterDatabase::_P415_SpindlePitch =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Spindle pitch"));
const QString ParameterDatabase::_P417_PowerOnTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Power-on tolerance"));
const QString ParameterDatabase::_P418_ContouringTolerance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Contouring tolerance"));
// The member name speaks of the upper beam, the text of the clamping beam. What nameOf returns
// comes from the text alone, so a name seen in the running program should be searched for by its
// text and not by the identifier.
const QString ParameterDatabase::_P420_UpperBeamAdjustmentForHem =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Clamping beam adjustment for hem"));
// Left and right do not follow each other in this group. The left reference point is 501 and the
// right one is 504, with two other parameters between them, whereas 201 and 202 or 401 and 402 are
// neighbours. Code that takes the right side to be the left number plus one would name 502, the
// maximum input length.
const QString ParameterDatabase::_P501_ReferencePointLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point left"));
const QString ParameterDatabase::_P502_MaximumInputLength =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum input length"));
const QString ParameterDatabase::_P503_SoftwareLimitSwitchFront =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Software limit switch front"));
const QString ParameterDatabase::_P504_ReferencePointRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference point right"));
const QString ParameterDatabase::_P505_SoftwareLimitSwitchRear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Software limit switch rear"));
const QString ParameterDatabase::_P506_MoveBack =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Move back"));
const QString ParameterDatabase::_P507_VManual =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "V manual"));
const QString ParameterDatabase::_P510_MaximumTravelDistance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum travel distance"));
const QString ParameterDatabase::_P511_SpeedAutomatic =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Speed automatic"));
const QString ParameterDatabase::_P513_Direction =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction"));
const QString ParameterDatabase::_P514_Acceleration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Acceleration"));
const QString ParameterDatabase::_P515_Deceleration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Deceleration"));
const QString ParameterDatabase::_P520_BackgaugeOff =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Backgauge off"));
const QString ParameterDatabase::_P521_MinimumEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Minimum engine speed"));
const QString ParameterDatabase::_P523_MaximumEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum engine speed"));
const QString ParameterDatabase::_P524_NominalEngineSpeed =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Nominal engine speed"));
const QString ParameterDatabase::_P525_EncoderResolution =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Encoder resolution"));
const QString ParameterDatabase::_P526_OutputSpeedGear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed gear"));
const QString ParameterDatabase::_P527_OutputSpeedTransmission =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Output speed transmission"));
// Left is 528 and right is 533, each with its full text. The other groups have a single "Spindle
// pitch" at 215, 319 and 415, which is a third key and is not used as a base for these two.
const QString ParameterDatabase::_P528_SpindlePitchLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Spindle pitch left"));
const QString ParameterDatabase::_P529_IncrementsPerMotorRotation =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Increments per motor rotation"));
const QString ParameterDatabase::_P530_BGHeightTop =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BG height top"));
const QString ParameterDatabase::_P531_BGHeightBottom =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BG height bottom"));
const QString ParameterDatabase::_P532_DeadTime =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Dead time"));
const QString ParameterDatabase::_P533_SpindlePitchRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Spindle pitch right"));
const QString ParameterDatabase::_P540_DistanceStopSpindleMiddleLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Distance stop spindle middle left"));
const QString ParameterDatabase::_P541_DistanceStopSpindleMiddleRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Distance stop spindle middle right"));
const QString ParameterDatabase::_P542_DistanceSpindleMiddle =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Distance spindle middle"));
const QString ParameterDatabase::_P543_MaximumBackgaugeOffset =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Maximum backgauge offset"));
const QString ParameterDatabase::_P545_DirectionOfReferencing =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Direction of referencing"));
const QString ParameterDatabase::_P549_LongTermTest =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Long-term test"));
const QString ParameterDatabase::_P551_BackgaugeType =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Backgauge type"));
const QString ParameterDatabase::_P552_LoweringActive =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Lowering active"));
const QString ParameterDatabase::_P553_SWLimitSwitchNormalForSpecialFinger = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ParameterDatabase", "Software limit switch normal for special finger"));
const QString ParameterDatabase::_P554_LoweringPoint =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Lowering point"));
const QString ParameterDatabase::_P555_LoweringManual =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Lowering manual"));
// This text is the base of the five finger spacings as well. For 556 itself nameOf finds no
// matching suffix, since it compares with 561 to 565 only, and so returns the plain "Finger
// length".
const QString ParameterDatabase::_P556_FingerMength =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger length"));
// The strings of 561 to 565 are equal on purpose, as one translation then covers them all. The
// suffix is chosen by number and not by text, so a string reworded here would still get its finger
// pair added: with the present text 561 becomes "Finger length (1-2)".
const QString ParameterDatabase::_P561_FingerSpacing12 =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger length"));
const QString ParameterDatabase::_P562_FingerSpacing23 =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger length"));
const QString ParameterDatabase::_P563_FingerSpacing34 =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger length"));
const QString ParameterDatabase::_P564_FingerSpacing45 =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger length"));
const QString ParameterDatabase::_P565_FingerSpacing56 =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger length"));
const QString ParameterDatabase::_P570_FingerSelected =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Finger selected"));
const QString ParameterDatabase::_P571_SpecialFingerDifference =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Special finger difference"));
const QString ParameterDatabase::_P901_AutomaticEmergencyStop =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Automatic emergency stop"));
const QString ParameterDatabase::_P902_EnableStamping =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Enable stamping"));
// The whole number 903 has a name of its own, apart from the names of its single bits such as
// 903.01. The two cannot be mixed up in the lookup: they lie 0.01 apart, while the comparison
// accepts a difference of about 0.0000000009 at this size.
const QString ParameterDatabase::_P903_Configuration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Configuration"));
const QString ParameterDatabase::_P904_MachineType =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Machine type"));
const QString ParameterDatabase::_P905_ShearInstalled =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Shear installed"));
const QString ParameterDatabase::_P906_BendingEdgeOffset =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Bending edge offset"));
const QString ParameterDatabase::_P907_MachineLength =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Machine length"));
const QString ParameterDatabase::_P908_MachineNumber =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Machine number"));
const QString ParameterDatabase::_P909_YearOfManufacture =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Year of manufacture"));
const QString ParameterDatabase::_P910_BendingBeamPivot =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Bending beam pivot"));
const QString ParameterDatabase::_P911_ConnectionVoltage =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Connection voltage"));
const QString ParameterDatabase::_P912_MachineTimeout =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Machine timeout"));
const QString ParameterDatabase::_P913_BackgaugeSpindleBeltType =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Backgauge spindle / belt type"));
const QString ParameterDatabase::_P914_TaperedBackgauge =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Tapered Backgauge"));
const QString ParameterDatabase::_P915_Neutralplane =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Neutral plane"));
const QString ParameterDatabase::_P916_KFactor =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "K-Factor"));
const QString ParameterDatabase::_P917_LightBarrierInstalled =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Light barrier installed"));
// Although 918 and 919 are called configurations too, only 903 and 930 have rows with a fraction.
// A number such as 918.01 matches nothing and gets the fallback text; it does not fall back to the
// name of 918.
const QString ParameterDatabase::_P918_MachineConfiguration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Machine configuration"));
const QString ParameterDatabase::_P919_BackgaugeConfiguration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Backgauge configuration"));
const QString ParameterDatabase::_P920_Clearance =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Clearance"));
const QString ParameterDatabase::_P921_ClearanceHems =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Clearance hems"));
const QString ParameterDatabase::_P922_SetupModeLightBarrier =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Setup mode light barrier"));
const QString ParameterDatabase::_P923_SidestandOffset =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Sidestand offset"));
const QString ParameterDatabase::_P925_SequenceDiagnosis =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Sequence diagnosis"));
const QString ParameterDatabase::_P930_ElectricAxisConfiguration =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Electric axis configuration"));
const QString ParameterDatabase::_P931_KT52Upgrade =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "KT52 Upgrade"));
const QString ParameterDatabase::_P932_ZEM30Upgrade =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "ZEM30 Upgrade"));
const QString ParameterDatabase::_P949_ExhibitionMode =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Exhibition mode"));
const QString ParameterDatabase::_P950_Version =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Version"));
// The digits in the member name leave out the decimal point: 90301 stands for the number 903.01,
// the parameter 903 with 01 after the point. The bit always takes two decimals. Bit 10 is 903.10,
// which is the same value as 903.1, so bit 1 has to be 903.01 to stay distinct from it.
const QString ParameterDatabase::_P90301_SafetySwitch15mm =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Safety switch 15 mm"));
// There is no string and no row for 903.02, so the bits run from 01 straight to 03. A caller that
// walks through all the bits of 903 gets "Unknown parameter" for 02 and has to expect that.
const QString ParameterDatabase::_P90303_LimitSwitchBBBottom =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Limit switch BB bottom"));
const QString ParameterDatabase::_P90304_ReferenceSwitchBGLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference switch BG left"));
const QString ParameterDatabase::_P90305_ReferenceSwitchBGRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Reference switch BG right"));
const QString ParameterDatabase::_P90306_LimitSwitchBGBottom =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Limit switch BG bottom"));
const QString ParameterDatabase::_P90307_PushButtonBGForwards =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Push button BG forwards"));
const QString ParameterDatabase::_P90308_PushButtonBGBackwards =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Push button BG backwards"));
const QString ParameterDatabase::_P90309_PushButtonBGFast =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Push button BG fast"));
const QString ParameterDatabase::_P90310_KeySwitchMachineOn =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Key switch machine on"));
const QString ParameterDatabase::_P90311_PushButtonReset =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Push button reset"));
const QString ParameterDatabase::_P90312_LimitSwitchShear =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Limit switch shear"));
// The stored text names only the action. 903.13 to 903.15 and 903.16 to 903.18 repeat the same
// three actions for two pedals, so "CB close" appears twice. nameOf puts the pedal in front, which
// turns this one into "Pedal 1: CB close".
const QString ParameterDatabase::_P90313_Pedal1CBClose =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB close"));
const QString ParameterDatabase::_P90314_Pedal1BBOpen =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BB open"));
const QString ParameterDatabase::_P90315_Pedal1CBOpen =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB open"));
// Same key as 903.13, so both pedals get one translation. The pedal number must not be written
// into this text, because nameOf already adds " 2: " for this number and it would then appear
// twice.
const QString ParameterDatabase::_P90316_Pedal2CBClose =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB close"));
const QString ParameterDatabase::_P90317_Pedal2BBOpen =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BB open"));
const QString ParameterDatabase::_P90318_Pedal2CBOpen =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB open"));
// The long middle part of these member names is not in the text: the result for 930.01 is just "CB
// left". Unlike the pedal bits, the bits of 930 get no prefix in nameOf, so the name alone does
// not show that it belongs to 930.
const QString ParameterDatabase::_P93001_ElectricAxisConfigurationCBLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB left"));
const QString ParameterDatabase::_P93002_ElectricAxisConfigurationCBRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB right"));
const QString ParameterDatabase::_P93003_ElectricAxisConfigurationCBAdjustmentLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB adjustment left"));
const QString ParameterDatabase::_P93004_ElectricAxisConfigurationCBAdjustmentRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "CB adjustment right"));
const QString ParameterDatabase::_P93005_ElectricAxisConfigurationBBLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BB left"));
const QString ParameterDatabase::_P93006_ElectricAxisConfigurationBBRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BB right"));
const QString ParameterDatabase::_P93007_ElectricAxisConfigurationBBAdjustmentLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BB adjustment left"));
const QString ParameterDatabase::_P93008_ElectricAxisConfigurationBBAdjustmentRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BB adjustment right"));
const QString ParameterDatabase::_P93009_ElectricAxisConfigurationBGLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BG left"));
const QString ParameterDatabase::_P93010_ElectricAxisConfigurationBGRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "BG right"));
const QString ParameterDatabase::_P93011_ElectricAxisConfigurationPivotAdjustmentLeft =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Pivot adjustment left"));
// All these strings are built at run time while the program starts, in the order written, since
// QString::fromUtf8 is an ordinary call. C++ does not fix that order across source files. A static
// object in another file must therefore not ask for a name in its constructor, as it may meet
// strings that do not exist yet.
const QString ParameterDatabase::_P93012_ElectricAxisConfigurationPivotAdjustmentRight =
    QString::fromUtf8(QT_TRANSLATE_NOOP("ParameterDatabase", "Pivot adjustment right"));

namespace {

// One row of the lookup table. With a plain number and an address, the whole table is constant
// data and does not depend on the strings being built first. The first matching row wins, so a
// number entered twice would leave its second row unreached. Since the fractions of 903 and 930
// come after 950, the rows are not sorted throughout, and a binary search over them would miss
// entries.
struct NameEntry
{
    // The fraction carries the bit, so an integer would not do. Float is too coarse as well:
    // 903.01 held as a float is about 903.01001, some 0.00001 off, far more than the comparison in
    // nameOf accepts. Whole numbers would survive the detour through float, the bits would not.
    double number;
    // Points to a static member of the class, which lives until the program ends, so the row owns
    // nothing and frees nothing. nameOf dereferences it without a test; every row must therefore
    // give an address, because a row that left it out would hold a null pointer.
    const QString *text;
};

// Lookup order: ascending numbers, then the bits of 903 and of 930.
const NameEntry nameTable[] = {
    {101, &ParameterDatabase::_P101_ReferencePoint},
    {102, &ParameterDatabase::_P102_MaximumBendingAngle},
    {103, &ParameterDatabase::_P103_VManual},
    {105, &ParameterDatabase::_P105_SpeedAutomatic},
    {107, &ParameterDatabase::_P107_AutomaticPowermode},
    {108, &ParameterDatabase::_P108_VPowermode},
    {109, &ParameterDatabase::_P109_Direction},
    {110, &ParameterDatabase::_P110_Acceleration},
    {111, &ParameterDatabase::_P111_Deceleration},
    {112, &ParameterDatabase::_P112_ResidenceTime},
    {115, &ParameterDatabase::_P115_ZeroPointTolerance},
    {121, &ParameterDatabase::_P121_MinimumEngineSpeed},
    {125, &ParameterDatabase::_P125_EncoderResolution},
    {126, &ParameterDatabase::_P126_OutputSpeedTransmission},
    {127, &ParameterDatabase::_P127_OutputSpeedGear},
    {128, &ParameterDatabase::_P128_NominalEngineSpeed},
    {129, &ParameterDatabase::_P129_MaximumEningeSpeed},
    {130, &ParameterDatabase::_P130_IncrementsPerMmotorRotation},
    {132, &ParameterDatabase::_P132_DeadTime},
    {135, &ParameterDatabase::_P135_Tjerk},
    {136, &ParameterDatabase::_P136_VKV},
    {137, &ParameterDatabase::_P137_VVU},
    {138, &ParameterDatabase::_P138_ContouringTolerance},
    {139, &ParameterDatabase::_P139_PositioningTolerance},
    {145, &ParameterDatabase::_P145_DirectionOfReferencing},
    {149, &ParameterDatabase::_P149_LongTermTest},
    {201, &ParameterDatabase::_P201_ReferencePointLeft},
    {202, &ParameterDatabase::_P202_ReferencePointRight},
    {203, &ParameterDatabase::_P203_MinimumPosition},
    {204, &ParameterDatabase::_P204_MaximumPosition},
    {205, &ParameterDatabase::_P205_VManual},
    {206, &ParameterDatabase::_P206_SpeedAutomatic},
    {207, &ParameterDatabase::_P207_Direction},
    {208, &ParameterDatabase::_P208_Timeout},
    {209, &ParameterDatabase::_P209_DynamicBendingBeamLowering},
    {210, &ParameterDatabase::_P210_MaximumEningeSpeed},
    {211, &ParameterDatabase::_P211_NominalEngineSpeed},
    {212, &ParameterDatabase::_P212_IncrementsPerMmotorRotation},
    {213, &ParameterDatabase::_P213_OutputSpeedGear},
    {214, &ParameterDatabase::_P214_OutputSpeedTransmission},
    {215, &ParameterDatabase::_P215_SpindlePitch},
    {217, &ParameterDatabase::_P217_PowerOnTolerance},
    {218, &ParameterDatabase::_P218_ContouringTolerance},
    {220, &ParameterDatabase::_P220_ControlActive},
    {301, &ParameterDatabase::_P301_ReferencePoint},
    {302, &ParameterDatabase::_P302_MaximumHeight},
    {303, &ParameterDatabase::_P303_SafetyStop},
    {304, &ParameterDatabase::_P304_AutomaticUp},
    {305, &ParameterDatabase::_P305_HemgapUp},
    {306, &ParameterDatabase::_P306_AngleForAutomaticCBClearance},
    {307, &ParameterDatabase::_P307_VManual},
    {309, &ParameterDatabase::_P309_SpeedAutomatic},
    {310, &ParameterDatabase::_P310_MaximumEningeSpeed},
    {311, &ParameterDatabase::_P311_NominalEngineSpeed},
    {312, &ParameterDatabase::_P312_OutputSpeedGear},
    {313, &ParameterDatabase::_P313_OutputSpeedTransmission},
    {314, &ParameterDatabase::_P314_DrillingHoleDistance},
    {315, &ParameterDatabase::_P315_EccentricLiftingRange},
    {316, &ParameterDatabase::_P316_EccentricPivotOffset},
    {317, &ParameterDatabase::_P317_EccentricOffset},
    {318, &ParameterDatabase::_P318_EncoderResolution},
    {319, &ParameterDatabase::_P319_SpindlePitch},
    {320, &ParameterDatabase::_P320_IncrementsPerMotorRotation},
    {321, &ParameterDatabase::_P321_MinimumSpeed},
    {322, &ParameterDatabase::_P322_Direction},
    {323, &ParameterDatabase::_P323_Acceleration},
    {324, &ParameterDatabase::_P324_Deceleration},
    {325, &ParameterDatabase::_P325_ToolHeight},
    {331, &ParameterDatabase::_P331_Monitoring15mmDown},
    {332, &ParameterDatabase::_P332_DeadTime},
    {333, &ParameterDatabase::_P333_SafetyClosingSpeed},
    {334, &ParameterDatabase::_P334_Monitoring15mmUp},
    {335, &ParameterDatabase::_P335_Tjerk},
    {336, &ParameterDatabase::_P336_VKV},
    {337, &ParameterDatabase::_P337_VVU},
    {338, &ParameterDatabase::_P338_ContouringTolerance},
    {339, &ParameterDatabase::_P339_PositioningTolerance},
    {340, &ParameterDatabase::_P340_BasicValue},
    {341, &ParameterDatabase::_P341_ClampingPressure},
    {345, &ParameterDatabase::_P345_DirectionOfReferecing},
    {349, &ParameterDatabase::_P349_LongTermTest},
    {401, &ParameterDatabase::_P401_ReferencePointLeft},
    {402, &ParameterDatabase::_P402_ReferencePointRight},
    {403, &ParameterDatabase::_P403_MinimumPosition},
    {404, &ParameterDatabase::_P404_MaximumPosition},
    {405, &ParameterDatabase::_P405_VManual},
    {406, &ParameterDatabase::_P406_SpeedAutomatic},
    {407, &ParameterDatabase::_P407_Direction},
    {408, &ParameterDatabase::_P408_Timeout},
    {410, &ParameterDatabase::_P410_MaximumEningeSpeed},
    {411, &ParameterDatabase::_P411_NominalEngineSpeed},
    {412, &ParameterDatabase::_P412_EncoderResolution},
    {413, &ParameterDatabase::_P413_OutputSpeedGear},
    {414, &ParameterDatabase::_P414_OutputSpeedTransmission},
    {415, &ParameterDatabase::_P415_SpindlePitch},
    {417, &ParameterDatabase::_P417_PowerOnTolerance},
    {418, &ParameterDatabase::_P418_ContouringTolerance},
    {420, &ParameterDatabase::_P420_UpperBeamAdjustmentForHem},
    {501, &ParameterDatabase::_P501_ReferencePointLeft},
    {502, &ParameterDatabase::_P502_MaximumInputLength},
    {503, &ParameterDatabase::_P503_SoftwareLimitSwitchFront},
    {504, &ParameterDatabase::_P504_ReferencePointRight},
    {505, &ParameterDatabase::_P505_SoftwareLimitSwitchRear},
    {506, &ParameterDatabase::_P506_MoveBack},
    {507, &ParameterDatabase::_P507_VManual},
    {510, &ParameterDatabase::_P510_MaximumTravelDistance},
    {511, &ParameterDatabase::_P511_SpeedAutomatic},
    {513, &ParameterDatabase::_P513_Direction},
    {514, &ParameterDatabase::_P514_Acceleration},
    {515, &ParameterDatabase::_P515_Deceleration},
    {520, &ParameterDatabase::_P520_BackgaugeOff},
    {521, &ParameterDatabase::_P521_MinimumEngineSpeed},
    {523, &ParameterDatabase::_P523_MaximumEngineSpeed},
    {524, &ParameterDatabase::_P524_NominalEngineSpeed},
    {525, &ParameterDatabase::_P525_EncoderResolution},
    {526, &ParameterDatabase::_P526_OutputSpeedGear},
    {527, &ParameterDatabase::_P527_OutputSpeedTransmission},
    {528, &ParameterDatabase::_P528_SpindlePitchLeft},
    {529, &ParameterDatabase::_P529_IncrementsPerMotorRotation},
    {530, &ParameterDatabase::_P530_BGHeightTop},
    {531, &ParameterDatabase::_P531_BGHeightBottom},
    {532, &ParameterDatabase::_P532_DeadTime},
    {533, &ParameterDatabase::_P533_SpindlePitchRight},
    {540, &ParameterDatabase::_P540_DistanceStopSpindleMiddleLeft},
    {541, &ParameterDatabase::_P541_DistanceStopSpindleMiddleRight},
    {542, &ParameterDatabase::_P542_DistanceSpindleMiddle},
    {543, &ParameterDatabase::_P543_MaximumBackgaugeOffset},
    {545, &ParameterDatabase::_P545_DirectionOfReferencing},
    {549, &ParameterDatabase::_P549_LongTermTest},
    {551, &ParameterDatabase::_P551_BackgaugeType},
    {552, &ParameterDatabase::_P552_LoweringActive},
    {553, &ParameterDatabase::_P553_SWLimitSwitchNormalForSpecialFinger},
    {554, &ParameterDatabase::_P554_LoweringPoint},
    {555, &ParameterDatabase::_P555_LoweringManual},
    {556, &ParameterDatabase::_P556_FingerMength},
    {561, &ParameterDatabase::_P561_FingerSpacing12},
    {562, &ParameterDatabase::_P562_FingerSpacing23},
    {563, &ParameterDatabase::_P563_FingerSpacing34},
    {564, &ParameterDatabase::_P564_FingerSpacing45},
    {565, &ParameterDatabase::_P565_FingerSpacing56},
    {570, &ParameterDatabase::_P570_FingerSelected},
    {571, &ParameterDatabase::_P571_SpecialFingerDifference},
    {901, &ParameterDatabase::_P901_AutomaticEmergencyStop},
    {902, &ParameterDatabase::_P902_EnableStamping},
    {903, &ParameterDatabase::_P903_Configuration},
    {904, &ParameterDatabase::_P904_MachineType},
    {905, &ParameterDatabase::_P905_ShearInstalled},
    {906, &ParameterDatabase::_P906_BendingEdgeOffset},
    {907, &ParameterDatabase::_P907_MachineLength},
    {908, &ParameterDatabase::_P908_MachineNumber},
    {909, &ParameterDatabase::_P909_YearOfManufacture},
    {910, &ParameterDatabase::_P910_BendingBeamPivot},
    {911, &ParameterDatabase::_P911_ConnectionVoltage},
    {912, &ParameterDatabase::_P912_MachineTimeout},
    {913, &ParameterDatabase::_P913_BackgaugeSpindleBeltType},
    {914, &ParameterDatabase::_P914_TaperedBackgauge},
    {915, &ParameterDatabase::_P915_Neutralplane},
    {916, &ParameterDatabase::_P916_KFactor},
    {917, &ParameterDatabase::_P917_LightBarrierInstalled},
    {918, &ParameterDatabase::_P918_MachineConfiguration},
    {919, &ParameterDatabase::_P919_BackgaugeConfiguration},
    {920, &ParameterDatabase::_P920_Clearance},
    {921, &ParameterDatabase::_P921_ClearanceHems},
    {922, &ParameterDatabase::_P922_SetupModeLightBarrier},
    {923, &ParameterDatabase::_P923_SidestandOffset},
    {925, &ParameterDatabase::_P925_SequenceDiagnosis},
    {930, &ParameterDatabase::_P930_ElectricAxisConfiguration},
    {931, &ParameterDatabase::_P931_KT52Upgrade},
    {932, &ParameterDatabase::_P932_ZEM30Upgrade},
    {949, &ParameterDatabase::_P949_ExhibitionMode},
    {950, &ParameterDatabase::_P950_Version},
    {903.01, &ParameterDatabase::_P90301_SafetySwitch15mm},
    {903.03, &ParameterDatabase::_P90303_LimitSwitchBBBottom},
    {903.04, &ParameterDatabase::_P90304_ReferenceSwitchBGLeft},
    {903.05, &ParameterDatabase::_P90305_ReferenceSwitchBGRight},
    {903.06, &ParameterDatabase::_P90306_LimitSwitchBGBottom},
    {903.07, &ParameterDatabase::_P90307_PushButtonBGForwards},
    {903.08, &ParameterDatabase::_P90308_PushButtonBGBackwards},
    {903.09, &ParameterDatabase::_P90309_PushButtonBGFast},
    {903.10, &ParameterDatabase::_P90310_KeySwitchMachineOn},
    {903.11, &ParameterDatabase::_P90311_PushButtonReset},
    {903.12, &ParameterDatabase::_P90312_LimitSwitchShear},
    {903.13, &ParameterDatabase::_P90313_Pedal1CBClose},
    {903.14, &ParameterDatabase::_P90314_Pedal1BBOpen},
    {903.15, &ParameterDatabase::_P90315_Pedal1CBOpen},
    {903.16, &ParameterDatabase::_P90316_Pedal2CBClose},
    {903.17, &ParameterDatabase::_P90317_Pedal2BBOpen},
    {903.18, &ParameterDatabase::_P90318_Pedal2CBOpen},
    {930.01, &ParameterDatabase::_P93001_ElectricAxisConfigurationCBLeft},
    {930.02, &ParameterDatabase::_P93002_ElectricAxisConfigurationCBRight},
    {930.03, &ParameterDatabase::_P93003_ElectricAxisConfigurationCBAdjustmentLeft},
    {930.04, &ParameterDatabase::_P93004_ElectricAxisConfigurationCBAdjustmentRight},
    {930.05, &ParameterDatabase::_P93005_ElectricAxisConfigurationBBLeft},
    {930.06, &ParameterDatabase::_P93006_ElectricAxisConfigurationBBRight},
    {930.07, &ParameterDatabase::_P93007_ElectricAxisConfigurationBBAdjustmentLeft},
    {930.08, &ParameterDatabase::_P93008_ElectricAxisConfigurationBBAdjustmentRight},
    {930.09, &ParameterDatabase::_P93009_ElectricAxisConfigurationBGLeft},
    {930.10, &ParameterDatabase::_P93010_ElectricAxisConfigurationBGRight},
    {930.11, &ParameterDatabase::_P93011_ElectricAxisConfigurationPivotAdjustmentLeft},
    {930.12, &ParameterDatabase::_P93012_ElectricAxisConfigurationPivotAdjustmentRight},
};

// Looks up the current translation of a stored English text. Since this happens at each call, a
// name asked for after a change of language comes in the new language, while a QString returned
// earlier keeps the old one and has to be fetched again. If no installed translator knows the
// text, Qt returns the English.
QString translated(const QString &text)
{
    // The key has to be the same bytes as the literal that lupdate collected; fromUtf8 above and
    // toUtf8 here cancel each other out. The temporary byte array lives until the end of this full
    // expression, hence long enough for the call. Keeping the constData pointer in a variable for
    // a later statement would leave it dangling.
    return QCoreApplication::translate("ParameterDatabase", text.toUtf8().constData());
}

} // namespace

// Gives callers that hold a database object the same answer as nameOf. It reads nothing from the
// object, so the result depends only on the number and the current language, and not on which
// parameters are loaded.
QString ParameterDatabase::parameterName(double number) const
{
    return nameOf(number);
}

// Finds the row of the number, translates its text and completes it for two special groups, the
// finger spacings and the pedal bits. It uses no object state, so a name can be had without an
// instance. Zero, negative numbers and NaN match no row and end in the fallback text. The result
// is meant for reading and is no key: it changes with the language, and 103 and 205 both give "V
// manual".
QString ParameterDatabase::nameOf(double number)
{
    // A linear scan from the top, which ends at the first match because every path after the
    // comparison returns. The translation is done once per call at most, for the matching row, and
    // a number without a row costs one full pass.
    for (const NameEntry &entry : nameTable) {
        // Bits may arrive as computed values, and 903 + 7 / 100.0 need not be the very same double
        // as 903.07, so an exact comparison could miss. qFuzzyCompare allows a relative difference
        // of about one part in 10^12. That absorbs such rounding but keeps neighbours 0.01 apart
        // well separated. It is unsuited to zero, which does no harm here as no row has the number
        // 0.
        if (!qFuzzyCompare(entry.number, number))
            continue;
        // The text is translated before anything is added to it. The key in the translation files
        // is the bare "Finger length" or "CB close", so looking up the completed name would find
        // nothing.
        const QString name = translated(*entry.text);
        // The five finger spacings share the text of the finger length and
        // differ only by the fingers they lie between.
        static const char *const fingerSuffixes[] = {" (1-2)", " (2-3)", " (3-4)", " (4-5)",
                                                     " (5-6)"};
        // The position in the array is the distance from 561. For 563 the loop matches at i = 2
        // and returns the translated text with " (3-4)"; for 556 or any number outside this group
        // it runs through and adds nothing. The bound 5, the number of suffixes and the rows 561
        // to 565 belong together: a further spacing needs all three extended, or it would be
        // returned without its pair.
        for (int i = 0; i < 5; ++i) {
            // The sum 561.0 + i is a small whole number and so exact in a double. The tolerance
            // covers only a caller's slightly inexact number, in line with the row comparison
            // above.
            if (qFuzzyCompare(number, 561.0 + i))
                return name + QLatin1String(fingerSuffixes[i]);
        }
        // The six pedal bits name their pedal in front of the action.
        if (number > 903.125 && number < 903.185) {
            // The limits lie halfway between two bits, so rounding in the last digits cannot move
            // a number across them: 903.12 stays below 903.125, 903.13 to 903.18 fall inside, and
            // 903.155 separates the pedals. For example 903.15 gives " 1: " and 903.16 gives " 2:
            // ". A new bit 19 would lie outside and get no pedal.
            const QString pedal =
                number < 903.155 ? QStringLiteral(" 1: ") : QStringLiteral(" 2: ");
            // "Pedal" needs no entry among the strings above, because lupdate also collects
            // literals passed straight to translate. The spaces and the colon sit in the middle
            // part, outside the translated texts, so translators need not reproduce them. 903.17
            // thus becomes "Pedal 2: BB open" in English.
            return QCoreApplication::translate("ParameterDatabase", "Pedal") + pedal + name;
        }
        // The normal case: the translated text is already the full name. Any further group that
        // needs an addition has to be handled above this return.
        return name;
    }
    // Reached when no row matched, which includes bits without a row such as 903.02. The text does
    // not pass through translated(), so it reads the same in every language. The caller gets an
    // ordinary, non-empty string and no separate sign of failure.
    return QStringLiteral("Unknown parameter");
}
