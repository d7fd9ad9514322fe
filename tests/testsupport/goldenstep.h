#pragma once

#include "core/backgauge.h"
#include "process/hem.h"
#include "profile/profileenums.h"

#include <QString>
#include <QStringList>
#include <QVector>

class BendingStep;

namespace testsupport {

// One row of a golden case's table of expected steps: what a computed step
// must carry. Lengths compare to 1e-3 mm, everything else exactly.
struct GoldenStep
{
    // The piece whose step list holds the step; WholeProfile for the list of
    // the whole (pluggable) profile.
    static constexpr int WholeProfile = -1;

    int line = 0; // the table line the row came from; 0 for a computed step
    int piece = 0;
    int stepNr = 0;
    int pointIndex = -1;
    int hemPointIndex = -1;
    Hem hem = Hem::NONE;
    PointIndexDirection direction = PointIndexDirection::FORWARD;
    Instruction instruction = Instruction::NO_ACTION;
    Coating coating = Coating::BOTTOM;
    TaperedPointSet rightPointSet = TaperedPointSet::MAIN;
    double angle = 0.0;
    Backgauge profileBegin;
    Backgauge profileEnd;
    Backgauge precutBegin;
    Backgauge precutEnd;
    Backgauge begin;
    Backgauge end;
    SideStop sideStop = SideStop::NONE;
    bool canChangeSideStop = false;
    double clearanceBegin = 0.0;
    double clearanceEnd = 0.0;
    double drop = 0.0;
    int stampIndex = 0;
    int stampRepetitions = 0;
    Backgauge stamp;
};

// The values of a computed step in the table's terms.
GoldenStep goldenStepOf(const BendingStep &step, int piece);

// Every field in which actual differs from expected, as "field is X,
// expected Y" in the table's column names and notation.
QStringList goldenStepDifferences(const GoldenStep &actual, const GoldenStep &expected);

// The steps as a table (header line, one aligned row per step), readable by
// readGoldenSteps.
QString goldenStepsTable(const QVector<GoldenStep> &steps);

// Reads a table of expected steps: '#' starts a comment line, the first
// other line names every column once, in any order, and each further line is
// one step, cells separated by white space. Empty on success, else the
// failure as "path:line:column: what".
[[nodiscard]] QString readGoldenSteps(const QString &path, QVector<GoldenStep> &steps);

} // namespace testsupport
