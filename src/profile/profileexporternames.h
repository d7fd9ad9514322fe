#pragma once

#include <QString>

// Element, attribute and fixed value names of the profile exchange files,
// shared by the writer and the reader. Names are case-sensitive; "_ver3"
// marks the spellings of the oldest format.
namespace profile {
namespace exchange {

inline const QString c_piTagXml = QStringLiteral("xml");
inline const QString c_tagProfile = QStringLiteral("PROFILE");
inline const QString c_tagPoints = QStringLiteral("POINTS");
inline const QString c_tagPoint = QStringLiteral("POINT");
inline const QString c_tagBendSequence = QStringLiteral("BEND-SEQUENCE");
inline const QString c_tagBendPoint = QStringLiteral("BEND-POINT");
inline const QString c_tagMaterial = QStringLiteral("MATERIAL");
inline const QString c_tagMaterialType = QStringLiteral("MATERIAL-TYPE");
inline const QString c_tagSpringbackValues = QStringLiteral("SPRINGBACK-VALUES");
inline const QString c_tagSpringbackValue = QStringLiteral("SPRINGBACK-VALUE");
inline const QString c_tagPointCollection_ver3 = QStringLiteral("PROFILE-POINT-COLLECTION");
inline const QString c_tagBendSequences_ver3 = QStringLiteral("PROFILE-BEND-SEQUENCES");
inline const QString c_tagBendSequence_ver3 = QStringLiteral("PROFILE-BEND-SEQUENCE");
inline const QString c_valXmlVersion_2_2_0_0 = QStringLiteral("2.2.0.0");
inline const QString c_valXmlVersion = QStringLiteral("2.1.0.0");
inline const QString c_valXmlVersionFixup = QStringLiteral("2.0.0.0");
inline const QString c_valXmlVersion_ver3 = QStringLiteral("1.1.0.0");
inline const QString c_valTrue = QStringLiteral("true");
inline const QString c_valFalse = QStringLiteral("false");
inline const QString c_valRight = QStringLiteral("RIGHT");
inline const QString c_valLeft = QStringLiteral("LEFT");
inline const QString c_valNo = QStringLiteral("NO");
inline const QString c_valEmpty = QStringLiteral("");
inline const QString c_attBackgaugeLeft = QStringLiteral("backgauge-left");
inline const QString c_attBackgaugeRight = QStringLiteral("backgauge-right");
inline const QString c_attBendPointIndex = QStringLiteral("bend-point-index");
inline const QString c_attProfileName = QStringLiteral("profile-name");
inline const QString c_attOverlap = QStringLiteral("overlap");
inline const QString c_attPartialPiecePosition = QStringLiteral("partial-piece-position");
inline const QString c_attPieceNumber = QStringLiteral("piece-number");
inline const QString c_attPieces = QStringLiteral("pieces");
inline const QString c_attPlugFlow = QStringLiteral("plug-flow");
inline const QString c_attPlugSide = QStringLiteral("plug-side");
inline const QString c_attPlugSpacing = QStringLiteral("plug-spacing");
inline const QString c_attPlugViewUpsideDown = QStringLiteral("plug-view-upside-down");
inline const QString c_attPrecutAlignment = QStringLiteral("precut-alignment");
inline const QString c_attPrecutFixed = QStringLiteral("precut-fixed");
inline const QString c_attPrecutFixedFromProfile = QStringLiteral("precut-fixed-from-profile");
inline const QString c_attPrecutType = QStringLiteral("precut-type");
inline const QString c_attProfileType = QStringLiteral("profile-type");
inline const QString c_attSideStop = QStringLiteral("side-stop");
inline const QString c_attTaperedPointSet = QStringLiteral("point-set");
inline const QString c_attTotalLength = QStringLiteral("total-length");
inline const QString c_attAppVersion = QStringLiteral("app-version");
inline const QString c_attArcAngle = QStringLiteral("arc-angle");
inline const QString c_attArcMember = QStringLiteral("arc-member");
inline const QString c_attArcRadius = QStringLiteral("arc-radius");
inline const QString c_attArcRise = QStringLiteral("arc-rise");
inline const QString c_attArcSegmentCount = QStringLiteral("arc-segment-count");
inline const QString c_attBackgauge = QStringLiteral("backgauge");
inline const QString c_attBackgaugePointIndexLeft = QStringLiteral("backgauge-pointindex-left");
inline const QString c_attBackgaugePointIndexRight = QStringLiteral("backgauge-pointindex-right");
inline const QString c_attBackgaugeRetreat = QStringLiteral("backgauge-retreat");
inline const QString c_attBackgaugeUnderTable = QStringLiteral("backgauge-under-table");
inline const QString c_attBendNr1 = QStringLiteral("bend-nr1");
inline const QString c_attBendNr2 = QStringLiteral("bend-nr2");
inline const QString c_attBendPlaneNr1 = QStringLiteral("bendplane-nr1");
inline const QString c_attBendPlaneNr2 = QStringLiteral("bendplane-nr2");
inline const QString c_attBendingAngle = QStringLiteral("bending-angle");
inline const QString c_attCoating = QStringLiteral("coating");
inline const QString c_attColor = QStringLiteral("color");
inline const QString c_attCorrectionAngle = QStringLiteral("correction-angle");
inline const QString c_attCorrectionBackgauge = QStringLiteral("correction-backgauge");
inline const QString c_attCorrectionBendingBeamDrop = QStringLiteral("correction-bendingbeam-drop");
inline const QString c_attCorrectionClamping = QStringLiteral("correction-clamping");
inline const QString c_attCorrectionPivot = QStringLiteral("correction-pivot");
inline const QString c_attCreator = QStringLiteral("creator");
inline const QString c_attDimensionType = QStringLiteral("dimension-type");
inline const QString c_attDirection = QStringLiteral("direction");
inline const QString c_attEModule = QStringLiteral("emodule");
inline const QString c_attHemType = QStringLiteral("hemtype");
inline const QString c_attIndex = QStringLiteral("index");
inline const QString c_attInfo = QStringLiteral("info");
inline const QString c_attInstruction = QStringLiteral("instruction");
inline const QString c_attIsOverturnPoint = QStringLiteral("is-overturn-point");
inline const QString c_attLength = QStringLiteral("length");
inline const QString c_attName = QStringLiteral("name");
inline const QString c_attPlaneNr1 = QStringLiteral("plane-nr1");
inline const QString c_attPlaneNr2 = QStringLiteral("plane-nr2");
inline const QString c_attPointIndex = QStringLiteral("pointindex");
inline const QString c_attPowerMode = QStringLiteral("power-mode");
inline const QString c_attPrecut = QStringLiteral("precut");
inline const QString c_attRepetitions = QStringLiteral("repetitions");
inline const QString c_attSpringBackBase = QStringLiteral("springback-base");
inline const QString c_attStamp = QStringLiteral("stamp");
inline const QString c_attStampIndex = QStringLiteral("stamp-index");
inline const QString c_attStampMode = QStringLiteral("stamp-mode");
inline const QString c_attSwap = QStringLiteral("swap");
inline const QString c_attTeachIn = QStringLiteral("teach-in");
inline const QString c_attThickness = QStringLiteral("thickness");
inline const QString c_attTurnOverType = QStringLiteral("turn-over-type");
inline const QString c_attTypeId = QStringLiteral("type-id");
inline const QString c_attUpperBeamDown = QStringLiteral("upperbeam-down");
inline const QString c_attUpperBeamUp = QStringLiteral("upperbeam-up");
inline const QString c_attValue = QStringLiteral("value");
inline const QString c_attX = QStringLiteral("x");
inline const QString c_attXmlVersion = QStringLiteral("xml-version");
inline const QString c_attY = QStringLiteral("y");
inline const QString c_attZ = QStringLiteral("z");
inline const QString c_attMaterial_ver3 = QStringLiteral("MATERIAL");
inline const QString c_attPointsCount_ver3 = QStringLiteral("POINTS-COUNT");
inline const QString c_attLength_ver3 = QStringLiteral("LENGTH");
inline const QString c_attInfo_ver3 = QStringLiteral("INFO");
inline const QString c_attThickness_ver3 = QStringLiteral("THICKNESS");
inline const QString c_attAppVersion_ver3 = QStringLiteral("APP_VERSION");
inline const QString c_attPrecut_ver3 = QStringLiteral("PRECUT");
inline const QString c_attCorrectionAngle_ver3 = QStringLiteral("CORRECTION-ANGLE");
inline const QString c_attXmlVersion_ver3 = QStringLiteral("XML_VERSION");
inline const QString c_attCoating_ver3 = QStringLiteral("COATING");
inline const QString c_attCreator_ver3 = QStringLiteral("CREATOR");
inline const QString c_attArcSegmentCount_ver3 = QStringLiteral("arc-segmentcount");
inline const QString c_attBackgaugePointIndexLeft_ver3 = QStringLiteral("backGaugePointIndexLeft");
inline const QString c_attBackgaugePointIndexRight_ver3 = QStringLiteral("backGaugePointIndexRight");
inline const QString c_attStamp_ver3 = QStringLiteral("Stamp");
inline const QString c_piAttXml = QStringLiteral("version=\"1.0\" encoding=\"utf-8\"");

} // namespace exchange
} // namespace profile
