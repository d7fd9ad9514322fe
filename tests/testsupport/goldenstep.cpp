#include "testsupport/goldenstep.h"

#include "process/bendingstep.h"

#include <QFile>
#include <QLatin1String>
#include <QTextStream>

#include <cmath>
#include <functional>
#include <utility>

namespace testsupport {

namespace {

const double Tolerance = 1e-3;

template <typename E>
using Names = QVector<std::pair<E, QLatin1String>>;

const Names<Hem> HemNames = {{Hem::NONE, QLatin1String("NONE")},
                             {Hem::OPENING, QLatin1String("OPENING")},
                             {Hem::CLOSING, QLatin1String("CLOSING")}};
const Names<PointIndexDirection> DirectionNames = {{PointIndexDirection::FORWARD, QLatin1String("FORWARD")},
                                                   {PointIndexDirection::BACKWARD, QLatin1String("BACKWARD")},
                                                   {PointIndexDirection::UNDEFINED, QLatin1String("UNDEFINED")}};
const Names<Instruction> InstructionNames = {{Instruction::NO_ACTION, QLatin1String("NO_ACTION")},
                                             {Instruction::TURN, QLatin1String("TURN")},
                                             {Instruction::ROTATE, QLatin1String("ROTATE")},
                                             {Instruction::FLIP, QLatin1String("FLIP")}};
const Names<Coating> CoatingNames = {{Coating::BOTTOM, QLatin1String("BOTTOM")},
                                     {Coating::TOP, QLatin1String("TOP")},
                                     {Coating::NO_COATING, QLatin1String("NO_COATING")}};
const Names<TaperedPointSet> PointSetNames = {{TaperedPointSet::MAIN, QLatin1String("MAIN")},
                                              {TaperedPointSet::TAPERED, QLatin1String("TAPERED")},
                                              {TaperedPointSet::BOTH, QLatin1String("BOTH")}};
const Names<SideStop> SideStopNames = {{SideStop::NONE, QLatin1String("NONE")},
                                       {SideStop::LEFT, QLatin1String("LEFT")},
                                       {SideStop::RIGHT, QLatin1String("RIGHT")},
                                       {SideStop::ANGLE_EXCEEDED, QLatin1String("ANGLE_EXCEEDED")},
                                       {SideStop::TRAVEL_EXCEEDED, QLatin1String("TRAVEL_EXCEEDED")}};

// A length as the table writes it: at most six decimals, no trailing zeros.
QString lengthText(double value)
{
    QString text = QString::number(value, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

bool readLength(const QString &cell, double &value)
{
    bool ok = false;
    value = cell.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool near(double a, double b)
{
    return std::abs(a - b) <= Tolerance;
}

// One column of the table: how a step's field is written, read back and
// compared.
struct Column
{
    QString name;
    std::function<QString(const GoldenStep &)> text;
    std::function<bool(const QString &, GoldenStep &)> read;
    std::function<bool(const GoldenStep &, const GoldenStep &)> same;
};

Column pieceColumn()
{
    const QString whole = QStringLiteral("whole");
    return {QStringLiteral("piece"),
            [whole](const GoldenStep &s) {
                return s.piece == GoldenStep::WholeProfile ? whole : QString::number(s.piece);
            },
            [whole](const QString &cell, GoldenStep &s) {
                bool ok = cell == whole;
                s.piece = ok ? GoldenStep::WholeProfile : cell.toInt(&ok);
                return ok && s.piece >= GoldenStep::WholeProfile;
            },
            [](const GoldenStep &a, const GoldenStep &b) { return a.piece == b.piece; }};
}

Column intColumn(const char *name, int GoldenStep::*field)
{
    return {QLatin1String(name), [field](const GoldenStep &s) { return QString::number(s.*field); },
            [field](const QString &cell, GoldenStep &s) {
                bool ok = false;
                s.*field = cell.toInt(&ok);
                return ok;
            },
            [field](const GoldenStep &a, const GoldenStep &b) { return a.*field == b.*field; }};
}

template <typename E>
Column nameColumn(const char *name, E GoldenStep::*field, const Names<E> &names)
{
    return {QLatin1String(name),
            [field, names](const GoldenStep &s) {
                for (const auto &entry : names) {
                    if (entry.first == s.*field)
                        return QString(entry.second);
                }
                return QString::number(int(s.*field));
            },
            [field, names](const QString &cell, GoldenStep &s) {
                for (const auto &entry : names) {
                    if (cell == entry.second) {
                        s.*field = entry.first;
                        return true;
                    }
                }
                return false;
            },
            [field](const GoldenStep &a, const GoldenStep &b) { return a.*field == b.*field; }};
}

Column flagColumn(const char *name, bool GoldenStep::*field)
{
    return {QLatin1String(name),
            [field](const GoldenStep &s) { return s.*field ? QStringLiteral("true") : QStringLiteral("false"); },
            [field](const QString &cell, GoldenStep &s) {
                s.*field = cell == QLatin1String("true");
                return s.*field || cell == QLatin1String("false");
            },
            [field](const GoldenStep &a, const GoldenStep &b) { return a.*field == b.*field; }};
}

Column lengthColumn(const char *name, double GoldenStep::*field)
{
    return {QLatin1String(name), [field](const GoldenStep &s) { return lengthText(s.*field); },
            [field](const QString &cell, GoldenStep &s) { return readLength(cell, s.*field); },
            [field](const GoldenStep &a, const GoldenStep &b) { return near(a.*field, b.*field); }};
}

// A back-gauge pair: "left/right", or one length when both sides agree.
Column gaugeColumn(const char *name, Backgauge GoldenStep::*field)
{
    return {QLatin1String(name),
            [field](const GoldenStep &s) {
                const QString left = lengthText((s.*field).left());
                const QString right = lengthText((s.*field).right());
                return left == right ? left : left + QLatin1Char('/') + right;
            },
            [field](const QString &cell, GoldenStep &s) {
                const QStringList sides = cell.split(QLatin1Char('/'));
                double left = 0.0;
                double right = 0.0;
                if (sides.size() > 2 || !readLength(sides.constFirst(), left)
                    || !readLength(sides.constLast(), right))
                    return false;
                s.*field = Backgauge(left, right);
                return true;
            },
            [field](const GoldenStep &a, const GoldenStep &b) {
                return near((a.*field).left(), (b.*field).left()) && near((a.*field).right(), (b.*field).right());
            }};
}

const QVector<Column> &columns()
{
    static const QVector<Column> all = {
        pieceColumn(),
        intColumn("step", &GoldenStep::stepNr),
        intColumn("point", &GoldenStep::pointIndex),
        intColumn("hemPoint", &GoldenStep::hemPointIndex),
        nameColumn("hem", &GoldenStep::hem, HemNames),
        nameColumn("direction", &GoldenStep::direction, DirectionNames),
        nameColumn("instruction", &GoldenStep::instruction, InstructionNames),
        nameColumn("coating", &GoldenStep::coating, CoatingNames),
        nameColumn("rightPointSet", &GoldenStep::rightPointSet, PointSetNames),
        lengthColumn("angle", &GoldenStep::angle),
        gaugeColumn("profileBegin", &GoldenStep::profileBegin),
        gaugeColumn("profileEnd", &GoldenStep::profileEnd),
        gaugeColumn("precutBegin", &GoldenStep::precutBegin),
        gaugeColumn("precutEnd", &GoldenStep::precutEnd),
        gaugeColumn("begin", &GoldenStep::begin),
        gaugeColumn("end", &GoldenStep::end),
        nameColumn("sideStop", &GoldenStep::sideStop, SideStopNames),
        flagColumn("canChangeSideStop", &GoldenStep::canChangeSideStop),
        lengthColumn("clearanceBegin", &GoldenStep::clearanceBegin),
        lengthColumn("clearanceEnd", &GoldenStep::clearanceEnd),
        lengthColumn("drop", &GoldenStep::drop),
        intColumn("stampIndex", &GoldenStep::stampIndex),
        intColumn("stampRepetitions", &GoldenStep::stampRepetitions),
        gaugeColumn("stamp", &GoldenStep::stamp),
    };
    return all;
}

// The words of a line with the (1-based) column each starts at.
QVector<std::pair<QString, int>> cellsOf(const QString &line)
{
    QVector<std::pair<QString, int>> cells;
    int k = 0;
    while (k < line.size()) {
        if (line.at(k).isSpace()) {
            ++k;
            continue;
        }
        const int start = k;
        while (k < line.size() && !line.at(k).isSpace())
            ++k;
        cells.append({line.mid(start, k - start), start + 1});
    }
    return cells;
}

} // namespace

GoldenStep goldenStepOf(const BendingStep &step, int piece)
{
    GoldenStep s;
    s.piece = piece;
    s.stepNr = step.stepNr();
    s.pointIndex = step.pointIndex();
    s.hemPointIndex = step.hemPointIndex();
    s.hem = step.hem();
    s.direction = step.pointIndexDirection();
    s.instruction = step.instruction();
    s.coating = step.coating();
    s.rightPointSet = step.rightPointSet();
    s.angle = step.bendingAngleEnd();
    s.profileBegin = step.backgaugeDistanceProfileBegin();
    s.profileEnd = step.backgaugeDistanceProfileEnd();
    s.precutBegin = step.backgaugeDistancePrecutBegin();
    s.precutEnd = step.backgaugeDistancePrecutEnd();
    s.begin = step.backgaugeDistanceBegin();
    s.end = step.backgaugeDistanceEnd();
    s.sideStop = step.sideStop();
    s.canChangeSideStop = step.canChangeSideStop();
    s.clearanceBegin = step.upperBeamClearanceBegin();
    s.clearanceEnd = step.upperBeamClearanceEnd(false);
    s.drop = step.bendingBeamDrop();
    s.stampIndex = step.stampIndex();
    s.stampRepetitions = step.stampRepetitions();
    s.stamp = step.backgaugeStamp();
    return s;
}

QStringList goldenStepDifferences(const GoldenStep &actual, const GoldenStep &expected)
{
    QStringList differences;
    for (const Column &column : columns()) {
        if (!column.same(actual, expected)) {
            differences.append(QStringLiteral("%1 is %2, expected %3")
                                   .arg(column.name, column.text(actual), column.text(expected)));
        }
    }
    return differences;
}

QString goldenStepsTable(const QVector<GoldenStep> &steps)
{
    QVector<QStringList> rows;
    QStringList header;
    for (const Column &column : columns())
        header.append(column.name);
    rows.append(header);
    for (const GoldenStep &step : steps) {
        QStringList row;
        for (const Column &column : columns())
            row.append(column.text(step));
        rows.append(row);
    }
    QVector<int> widths(header.size(), 0);
    for (const QStringList &row : qAsConst(rows)) {
        for (int c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths.at(c), int(row.at(c).size()));
    }
    QString table;
    for (const QStringList &row : qAsConst(rows)) {
        QString line;
        for (int c = 0; c < row.size(); ++c)
            line += c + 1 < row.size() ? row.at(c).leftJustified(widths.at(c) + 2) : row.at(c);
        table += line + QLatin1Char('\n');
    }
    return table;
}

QString readGoldenSteps(const QString &path, QVector<GoldenStep> &steps)
{
    steps.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("%1: cannot be read").arg(path);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");

    QVector<const Column *> order;
    int lineNr = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNr;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        const auto cells = cellsOf(line);
        const auto where = [&path, lineNr](int column) {
            return QStringLiteral("%1:%2:%3: ").arg(path).arg(lineNr).arg(column);
        };
        if (order.isEmpty()) {
            for (const auto &cell : cells) {
                const Column *found = nullptr;
                for (const Column &column : columns()) {
                    if (column.name == cell.first)
                        found = &column;
                }
                if (!found)
                    return where(cell.second) + QStringLiteral("'%1' is no column").arg(cell.first);
                if (order.contains(found))
                    return where(cell.second) + QStringLiteral("'%1' is named twice").arg(cell.first);
                order.append(found);
            }
            for (const Column &column : columns()) {
                if (!order.contains(&column))
                    return where(1) + QStringLiteral("the header lacks the column '%1'").arg(column.name);
            }
            continue;
        }
        if (cells.size() != order.size())
            return where(1) + QStringLiteral("%1 cells, the header names %2").arg(cells.size()).arg(order.size());
        GoldenStep step;
        step.line = lineNr;
        for (int c = 0; c < cells.size(); ++c) {
            if (!order.at(c)->read(cells.at(c).first, step)) {
                return where(cells.at(c).second)
                    + QStringLiteral("'%1' is no value of the column '%2'").arg(cells.at(c).first, order.at(c)->name);
            }
        }
        steps.append(step);
    }
    if (steps.isEmpty())
        return QStringLiteral("%1: holds no steps").arg(path);
    return QString();
}

} // namespace testsupport
