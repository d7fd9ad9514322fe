#include "testsupport/pipelinedump.h"

#include "process/bendingstep.h"
#include "process/pipeline.h"
#include "profile/label.h"
#include "profile/profile_polygon.h"

#include <QPolygonF>
#include <QVector>

#include <cstring>

namespace testsupport {

namespace {

constexpr int FlushSize = 1 << 16;

template<typename T>
int asInt(T value)
{
    return static_cast<int>(value);
}

} // namespace

PipelineDump::PipelineDump(QIODevice *text)
    : _hash(QCryptographicHash::Sha256)
    , _text(text)
{
}

PipelineDump::~PipelineDump() = default;

void PipelineDump::flush()
{
    _hash.addData(_pending);
    _pending.clear();
}

QByteArray PipelineDump::digest()
{
    flush();
    return _hash.result().toHex();
}

void PipelineDump::beginLine(const char *name)
{
    _pending.append(name);
    _pending.append('\0');
    if (_text)
        _line = name;
}

void PipelineDump::addValue(double value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    _pending.append(bytes, sizeof bytes);
    if (_text)
        _line += ' ' + QByteArray::number(value, 'g', 17);
}

void PipelineDump::addValue(int value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    _pending.append(bytes, sizeof bytes);
    if (_text)
        _line += ' ' + QByteArray::number(value);
}

void PipelineDump::addText(const QByteArray &text)
{
    addValue(int(text.size()));
    _pending.append(text);
    if (_text)
        _line += " [" + text + ']';
}

void PipelineDump::endLine()
{
    if (_pending.size() > FlushSize)
        flush();
    if (_text) {
        _line += '\n';
        _text->write(_line);
    }
}

void PipelineDump::add(const BendingStep &s)
{
    const auto value = [this](const char *name, auto v) {
        beginLine(name);
        addValue(v);
        endLine();
    };
    const auto pair = [this](const char *name, const Backgauge &g) {
        beginLine(name);
        addValue(g.left());
        addValue(g.right());
        endLine();
    };
    value("  pointIndex", s.pointIndex());
    value("  stepNr", s.stepNr());
    value("  pieceIndex", s.pieceIndex());
    value("  piecesTotal", s.piecesTotal());
    value("  pointIndexDirection", asInt(s.pointIndexDirection()));
    value("  stampIndex", s.stampIndex());
    value("  stampRepetitions", s.stampRepetitions());
    value("  stamping", asInt(s.stamping()));
    value("  powerMode", asInt(s.powerMode()));
    value("  hemPointIndex", s.hemPointIndex());
    value("  hem", asInt(s.hem()));
    value("  hemGap", s.hemGap());
    value("  hemOpeningOutsideMachine", asInt(s.isHemOpeningOutsideMachine()));
    pair("  backgaugeDistanceProfileBegin", s.backgaugeDistanceProfileBegin());
    pair("  backgaugeDistanceProfileEnd", s.backgaugeDistanceProfileEnd());
    pair("  backgaugeDistancePrecutBegin", s.backgaugeDistancePrecutBegin());
    pair("  backgaugeDistancePrecutEnd", s.backgaugeDistancePrecutEnd());
    pair("  backgaugeDistanceBegin", s.backgaugeDistanceBegin());
    pair("  backgaugeDistanceEnd", s.backgaugeDistanceEnd());
    value("  backgaugeRetreat", s.backgaugeRetreat(false));
    value("  backgaugeRetreat(stored)", s.backgaugeRetreat(true));
    pair("  backgaugeStamp", s.backgaugeStamp());
    value("  backgaugeCorrection", s.backgaugeCorrection());
    value("  backgaugeHeight", s.backgaugeHeight());
    value("  backgaugeUnderTable", asInt(s.backgaugeUnderTable()));
    value("  bendingAngleBegin", s.bendingAngleBegin());
    value("  bendingAngleEnd", s.bendingAngleEnd());
    value("  bendingAngleMaterialCorrection", s.bendingAngleMaterialCorrection());
    value("  bendingAngleProfileCorrection", s.bendingAngleProfileCorrection());
    value("  bendingBeamAngleCorrection", s.bendingBeamAngleCorrection());
    value("  bendingBeamDrop", s.bendingBeamDrop());
    value("  bendingBeamDropCorrection", s.bendingBeamDropCorrection());
    value("  bendingAngleStamp", s.bendingAngleStamp());
    value("  closingHemAngle", s.closingHemAngle());
    value("  signum", s.signum());
    value("  upperBeamClearanceBegin", s.upperBeamClearanceBegin());
    value("  upperBeamClearanceEnd", s.upperBeamClearanceEnd(false));
    value("  upperBeamClearanceEnd(stored)", s.upperBeamClearanceEnd(true));
    value("  upperBeamCorrection", s.upperBeamCorrection());
    value("  clearanceAdditional", s.clearanceAdditional());
    value("  clearanceHemAdditional", s.clearanceHemAdditional());
    value("  materialThickness", s.materialThickness());
    value("  mustTurn", asInt(s.mustTurn()));
    value("  mustRotate", asInt(s.mustRotate()));
    value("  instruction", asInt(s.instruction()));
    value("  coating", asInt(s.coating()));
    value("  teachIn", asInt(s.teachIn()));
    value("  sideStop", asInt(s.sideStop()));
    value("  preferredSideStop", asInt(s.preferredSideStop()));
    value("  canChangeSideStop", asInt(s.canChangeSideStop()));
    value("  rightPointSet", asInt(s.rightPointSet()));
    value("  leftPointSet", asInt(s.leftPointSet()));

    const BendingStep::Profiles p = s.profiles();
    const std::pair<const char *, const QVector<profile::PointInfo> *> lists[] = {
        {"  alignedFirst", &p.alignedFirst},
        {"  alignedFirstHead", &p.alignedFirstHead},
        {"  alignedFirstTail", &p.alignedFirstTail},
        {"  alignedFirstPrecut", &p.alignedFirstPrecut},
        {"  alignedFirstPrecutHead", &p.alignedFirstPrecutHead},
        {"  alignedFirstPrecutTail", &p.alignedFirstPrecutTail},
        {"  alignedSecond", &p.alignedSecond},
        {"  alignedSecondHead", &p.alignedSecondHead},
        {"  alignedSecondTail", &p.alignedSecondTail},
        {"  alignedSecondPrecut", &p.alignedSecondPrecut},
        {"  alignedSecondPrecutHead", &p.alignedSecondPrecutHead},
        {"  alignedSecondPrecutTail", &p.alignedSecondPrecutTail},
        {"  bentFirst", &p.bentFirst},
        {"  bentFirstHead", &p.bentFirstHead},
        {"  bentFirstTail", &p.bentFirstTail},
        {"  bentFirstPrecut", &p.bentFirstPrecut},
        {"  bentFirstPrecutHead", &p.bentFirstPrecutHead},
        {"  bentFirstPrecutTail", &p.bentFirstPrecutTail},
        {"  bentSecond", &p.bentSecond},
        {"  bentSecondHead", &p.bentSecondHead},
        {"  bentSecondTail", &p.bentSecondTail},
        {"  bentSecondPrecut", &p.bentSecondPrecut},
        {"  bentSecondPrecutHead", &p.bentSecondPrecutHead},
        {"  bentSecondPrecutTail", &p.bentSecondPrecutTail},
    };
    for (const auto &list : lists) {
        value(list.first, int(list.second->size()));
        for (const profile::PointInfo &info : *list.second) {
            beginLine("   ");
            addValue(info.position.x());
            addValue(info.position.y());
            addValue(info.index);
            addValue(asInt(info.arcMember));
            addValue(info.arcSegmentCount);
            addValue(info.arcAngle);
            addValue(info.arcRadius);
            addValue(info.arcRise);
            addValue(asInt(info.openingHem));
            addValue(asInt(info.closingHem));
            addValue(info.hemDirection);
            endLine();
        }
    }
    value("  closingAngleNotNegative", asInt(p.closingAngleNotNegative));
    value("  hemOpeningOutsideMachine", asInt(p.hemOpeningOutsideMachine));
    value("  originIndex", p.originIndex);
}

void PipelineDump::add(const Pipeline &pipeline)
{
    beginLine("status");
    addText(pipeline.calculationStatus().toUtf8());
    addText(pipeline.profileStatus().toUtf8());
    endLine();
    beginLine("precut");
    addValue(pipeline.precut());
    addValue(pipeline.fullPieces());
    endLine();
    for (int piece = -1; piece < pipeline.fullPieces(); ++piece) {
        beginLine("piece");
        addValue(piece);
        addValue(pipeline.length(piece));
        endLine();
        for (TaperedPointSet set : {TaperedPointSet::MAIN, TaperedPointSet::TAPERED}) {
            beginLine(" flat");
            for (const QPointF &p : pipeline.flatProfile(piece, set)) {
                addValue(p.x());
                addValue(p.y());
            }
            endLine();
        }
        const QVector<BendingStep> steps = pipeline.allSteps(piece);
        for (int k = 0; k < steps.size(); ++k) {
            beginLine(" step");
            addValue(k);
            endLine();
            add(steps.at(k));
        }
    }
    beginLine("labels");
    for (const profile::Label &label : pipeline.finalSequenceProfile().labels())
        addText(label.text().toUtf8());
    endLine();
}

} // namespace testsupport
