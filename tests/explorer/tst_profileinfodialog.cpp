/*
 * Checks the card of a profile by reading back the labels in its grid layout and comparing them
 * with the texts expected for a given descriptor. A test sets up a descriptor through
 * profileOfType or pluggable, builds the dialog from it and asks valueOf or captionsOf, which both
 * go through rowsOf and cellText. The last two tests call exec and look at its result. The display
 * unit and the answer provider are static state shared by the tests, so cleanup puts both back.
 */
#include "explorer/profileinfodialog.h"

#include "core/unittransformer.h"
#include "material/material.h"
#include "profile/profiledescriptor.h"
#include "widgets/colorpatch.h"

#include "testsupport/modaldriver.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using profile::ProfileDescriptor;

// QtTest treats a slot whose name ends in _data as the table for the slot named without it. The
// two names must keep matching, and a column must be fetched under the name and type it was added
// with.
class tst_ProfileInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void subdivisionOfPluggableProfiles_data();
    void subdivisionOfPluggableProfiles();
    void rowsFollowTheKindOfProfile_data();
    void rowsFollowTheKindOfProfile();
    void precutTexts_data();
    void precutTexts();
    void imperialDisplayShowsInches();
    void materialTexts_data();
    void materialTexts();
    void sequencedStates_data();
    void sequencedStates();
    void loadAcceptsAndCloseRejects_data();
    void loadAcceptsAndCloseRejects();
    void answerProviderAnswersWithoutALoop();
};

namespace {

using Rows = QVector<QPair<QString, QString>>;

QSharedPointer<ProfileDescriptor> profileOfType(ProfileType type)
{
    auto profile = QSharedPointer<ProfileDescriptor>::create();
    profile->setName(QStringLiteral("Eaves 3"));
    profile->setType(type);
    profile->setLength(1000.0);
    return profile;
}

QSharedPointer<ProfileDescriptor> pluggable(double total, double length, double overlap, double pieces)
{
    auto profile = profileOfType(ProfileType::NOT_TAPERED_PLUGGABLE);
    profile->setLength(length);
    profile->setTotalLength(total);
    profile->setOverlap(overlap);
    profile->setPieces(pieces);
    return profile;
}

// Reduces a grid cell to its text. An empty cell, a widget that is no label and an empty box come
// out as an empty string, which rowsOf relies on to skip rows without a caption.
QString cellText(QLayoutItem *item)
{
    if (!item)
        return QString();
    if (auto *label = qobject_cast<QLabel *>(item->widget()))
        return label->text();
    // The material cell: the name label first in its box.
    if (QLayout *box = item->layout())
        return cellText(box->itemAt(0));
    return QString();
}

// Caption and value of every row the card shows, top to bottom.
Rows rowsOf(ProfileInfoDialog &dialog)
{
    auto *grid = dialog.findChild<QGridLayout *>();
    Rows rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QString caption = cellText(grid->itemAtPosition(row, 0));
        if (!caption.isEmpty())
            rows.append({caption, cellText(grid->itemAtPosition(row, 1))});
    }
    return rows;
}

QString valueOf(ProfileInfoDialog &dialog, const QString &caption)
{
    const Rows rows = rowsOf(dialog);
    for (const auto &row : rows) {
        if (row.first == caption)
            return row.second;
    }
    // A missing row gives a text that names the caption. The material row of a profile without
    // material is empty, so an empty string here could not tell the two cases apart, and a failed
    // QCOMPARE now prints which row was absent.
    return QStringLiteral("<no row %1>").arg(caption);
}

QStringList captionsOf(ProfileInfoDialog &dialog)
{
    QStringList captions;
    const Rows rows = rowsOf(dialog);
    for (const auto &row : rows)
        captions.append(row.first);
    return captions;
}

// The name Roof copper and the type name Copper differ, so the text on the card shows which of the
// two was taken. A built-in material is one that cannot be deleted, hence the negated flag.
QSharedPointer<Material> material(bool builtIn)
{
    auto material = QSharedPointer<Material>::create();
    material->setName(QStringLiteral("Roof copper"));
    material->setType(QUuid::createUuid(), QStringLiteral("Copper"), 1.5);
    material->setThickness(0.7);
    material->setColor(Material::Copper);
    material->setDeletable(!builtIn);
    return material;
}

} // namespace

void tst_ProfileInfoDialog::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// QtTest calls this after each data row. Both settings would otherwise carry over: an inch setting
// left behind would break the mm texts of the next test, and a provider left behind would answer
// its exec.
void tst_ProfileInfoDialog::cleanup()
{
    ProfileInfoDialog::setAnswerProvider({});
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_ProfileInfoDialog::subdivisionOfPluggableProfiles_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("overlap");
    QTest::addColumn<double>("pieces");
    QTest::addColumn<QString>("text");

    // Pieces overlap, so each one after the first adds length minus overlap: 1000 + 2 x 950 =
    // 2900. A total of 3000 leaves 100 over.
    QTest::addRow("rest left over") << 3000.0 << 1000.0 << 50.0 << 3.0
                                    << QStringLiteral("3 piece(s) at 1000.0 mm\nwith 100.0 mm remaining");
    // Three full pieces would reach 2900, which is 100 too long for 2800, so the last one shrinks
    // to 900 and the full ones drop to 2.
    QTest::addRow("last piece shorter") << 2800.0 << 1000.0 << 50.0 << 3.0
                                        << QStringLiteral("2 piece(s) at 1000.0 mm\nand 1 piece at 900.0 mm");
    QTest::addRow("pieces fill exactly") << 2900.0 << 1000.0 << 50.0 << 3.0
                                         << QStringLiteral("3 piece(s) at 1000.0 mm");
    QTest::addRow("total shorter than the pieces") << 1000.0 << 1000.0 << 50.0 << 3.0
                                                   << QStringLiteral("Calculation impossible");
    // The boundary case: the last piece would have to lose 2900 - 1900 = 1000, its entire length,
    // and a piece of length 0 counts as impossible.
    QTest::addRow("short by exactly one length") << 1900.0 << 1000.0 << 50.0 << 3.0
                                                 << QStringLiteral("Calculation impossible");
    // The rest follows from the fraction and not from the printed count: 2.4 x 1000 = 2400 leaves
    // 100 of 2500, while the count is shown rounded up to 3.
    QTest::addRow("fractional pieces round up") << 2500.0 << 1000.0 << 0.0 << 2.4
                                                << QStringLiteral("3 piece(s) at 1000.0 mm\nwith 100.0 mm remaining");
    // A rest of 0.000001 mm counts as none, so no second line is added for it.
    QTest::addRow("rest below the rounding") << 2900.000001 << 1000.0 << 50.0 << 3.0
                                             << QStringLiteral("3 piece(s) at 1000.0 mm");
    // Here a further piece adds 50 - 50 = 0, and in the next row 40 - 50 = -10, so no number of
    // pieces could cover the total.
    QTest::addRow("length equals overlap") << 3000.0 << 50.0 << 50.0 << 3.0
                                           << QStringLiteral("Calculation impossible");
    QTest::addRow("length below overlap") << 3000.0 << 40.0 << 50.0 << 3.0
                                          << QStringLiteral("Calculation impossible");
}

void tst_ProfileInfoDialog::subdivisionOfPluggableProfiles()
{
    QFETCH(double, total);
    QFETCH(double, length);
    QFETCH(double, overlap);
    QFETCH(double, pieces);
    QFETCH(QString, text);

    const auto profile = pluggable(total, length, overlap, pieces);
    ProfileInfoDialog dialog(profile, {});
    QCOMPARE(dialog.subdivision(profile), text);
    QCOMPARE(valueOf(dialog, QStringLiteral("Subdivision:")), text);
}

void tst_ProfileInfoDialog::rowsFollowTheKindOfProfile_data()
{
    // The type travels as an int so that the table can also hold 99, which stands for no known
    // type and has to read like undefined.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QStringList>("captions");

    const QStringList plain{QStringLiteral("Name:"), QStringLiteral("Type:"), QStringLiteral("Material:"),
                            QStringLiteral("Length:"), QStringLiteral("Precut:"), QStringLiteral("Sequenced:")};
    const QStringList plugged{QStringLiteral("Name:"),         QStringLiteral("Type:"),
                              QStringLiteral("Material:"),     QStringLiteral("Length:"),
                              QStringLiteral("Total Length:"), QStringLiteral("Pieces:"),
                              QStringLiteral("Precut:"),       QStringLiteral("Overlap:"),
                              QStringLiteral("Spacing:"),      QStringLiteral("Subdivision:"),
                              QStringLiteral("Sequenced:")};
    QStringList continuous = plugged;
    continuous.removeAll(QStringLiteral("Pieces:"));
    continuous.removeAll(QStringLiteral("Subdivision:"));

    QTest::addRow("undefined") << 0 << QStringLiteral("undefined") << plain;
    QTest::addRow("plain") << 1 << QStringLiteral("not tapered, not pluggable") << plain;
    QTest::addRow("tapered") << 2 << QStringLiteral("tapered, not pluggable") << plain;
    QTest::addRow("pluggable") << 3 << QStringLiteral("not tapered, pluggable") << plugged;
    QTest::addRow("tapered pluggable") << 4 << QStringLiteral("tapered, pluggable") << plugged;
    QTest::addRow("continuous") << 5 << QStringLiteral("continuous") << continuous;
    QTest::addRow("unknown type") << 99 << QStringLiteral("undefined") << plain;
}

void tst_ProfileInfoDialog::rowsFollowTheKindOfProfile()
{
    QFETCH(int, type);
    QFETCH(QString, typeText);
    QFETCH(QStringList, captions);

    const auto profile = profileOfType(static_cast<ProfileType>(type));
    // These values are set for the plain types too. Their rows must still be absent, which shows
    // that the type decides about them and not whether a value is present.
    profile->setTotalLength(2900.0);
    profile->setOverlap(50.0);
    profile->setPieces(2.2);
    profile->setPlugSpacing(12.5);
    ProfileInfoDialog dialog(profile, material(false));
    QCOMPARE(captionsOf(dialog), captions);
    QCOMPARE(valueOf(dialog, QStringLiteral("Name:")), QStringLiteral("Eaves 3"));
    QCOMPARE(valueOf(dialog, QStringLiteral("Type:")), typeText);
    QCOMPARE(valueOf(dialog, QStringLiteral("Length:")), QStringLiteral("1000.0 mm"));
    if (captions.contains(QStringLiteral("Pieces:")))
        QCOMPARE(valueOf(dialog, QStringLiteral("Pieces:")), QStringLiteral("3"));
    if (captions.contains(QStringLiteral("Spacing:"))) {
        QCOMPARE(valueOf(dialog, QStringLiteral("Total Length:")), QStringLiteral("2900.0 mm"));
        QCOMPARE(valueOf(dialog, QStringLiteral("Overlap:")), QStringLiteral("50.0 mm"));
        QCOMPARE(valueOf(dialog, QStringLiteral("Spacing:")), QStringLiteral("12.5 mm"));
    }
}

void tst_ProfileInfoDialog::precutTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("precutType");
    QTest::addColumn<double>("precut");
    QTest::addColumn<int>("fixed"); // 0 no, 1 fixed, 2 fixed from the profile
    QTest::addColumn<QString>("text");

    QTest::addRow("plain, zero") << 1 << 0 << 0.0 << 0 << QStringLiteral("rectangular, determined from profile");
    QTest::addRow("plain, fixed length") << 1 << 0 << 12.0 << 1 << QStringLiteral("rectangular, 12.0 mm, fixed");
    QTest::addRow("plain, tapered, loose") << 2 << 1 << 630.26 << 0 << QStringLiteral("tapered, 630.3 mm");
    QTest::addRow("plain, from profile") << 1 << 0 << 0.0 << 2
                                         << QStringLiteral("rectangular, determined from profile, fixed");
    QTest::addRow("plain, invalid type") << 1 << -1 << 5.0 << 0 << QStringLiteral("invalid, 5.0 mm");
    // For a pluggable profile the word fixed comes before the source, whereas the plain row above
    // has it at the end.
    QTest::addRow("pluggable, zero, fixed") << 3 << 0 << 0.0 << 1
                                            << QStringLiteral("rectangular, fixed, determined from piece");
    QTest::addRow("pluggable, length") << 3 << 1 << 40.0 << 0 << QStringLiteral("tapered, 40.0 mm");
    // 1e-13 has to count as 0, otherwise the text would give a length.
    QTest::addRow("pluggable, almost zero") << 3 << 0 << 1e-13 << 0
                                            << QStringLiteral("rectangular, determined from piece");
}

void tst_ProfileInfoDialog::precutTexts()
{
    QFETCH(int, type);
    QFETCH(int, precutType);
    QFETCH(double, precut);
    QFETCH(int, fixed);
    QFETCH(QString, text);

    const auto profile = profileOfType(static_cast<ProfileType>(type));
    profile->setPrecutType(static_cast<PrecutType>(precutType));
    profile->setPrecut(precut);
    if (fixed == 1)
        profile->setPrecutFixed(true);
    else if (fixed == 2)
        profile->setPrecutFixedFromProfile(true);
    ProfileInfoDialog dialog(profile, {});
    QCOMPARE(valueOf(dialog, QStringLiteral("Precut:")), text);
}

void tst_ProfileInfoDialog::imperialDisplayShowsInches()
{
    // The descriptor keeps millimetres and the display converts: 1000 / 25.4 = 39.370, 50 / 25.4 =
    // 1.969 and the rest 100 / 25.4 = 3.937. Inches get three decimals where millimetres get one.
    UnitTransformer::setUnitSystem(UnitTransformer::IMPERIAL);
    const auto profile = pluggable(3000.0, 1000.0, 50.0, 3.0);
    profile->setPrecut(25.4);
    ProfileInfoDialog dialog(profile, {});
    QCOMPARE(valueOf(dialog, QStringLiteral("Length:")), QStringLiteral("39.370 ''"));
    QCOMPARE(valueOf(dialog, QStringLiteral("Overlap:")), QStringLiteral("1.969 ''"));
    QCOMPARE(valueOf(dialog, QStringLiteral("Precut:")), QStringLiteral("rectangular, 1.000 ''"));
    QCOMPARE(valueOf(dialog, QStringLiteral("Subdivision:")),
             QStringLiteral("3 piece(s) at 39.370 ''\nwith 3.937 '' remaining"));
}

void tst_ProfileInfoDialog::materialTexts_data()
{
    QTest::addColumn<int>("kind"); // 0 none, 1 built in, 2 the operator's own
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("text");

    QTest::addRow("none") << 0 << 0 << QString();
    QTest::addRow("own") << 2 << 0 << QStringLiteral("Roof copper");
    // A built-in material is shown by type name and thickness, not by its own name. The thickness
    // follows the display unit: 0.7 / 25.4 = 0.0276, rounded to 0.028 in the next row.
    QTest::addRow("built in") << 1 << 0 << QStringLiteral("Copper 0.7");
    QTest::addRow("built in, inches") << 1 << 1 << QStringLiteral("Copper 0.028");
}

void tst_ProfileInfoDialog::materialTexts()
{
    QFETCH(int, kind);
    QFETCH(int, unitSystem);
    QFETCH(QString, text);

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    const QSharedPointer<Material> chosen = kind == 0 ? QSharedPointer<Material>() : material(kind == 1);
    ProfileInfoDialog dialog(profileOfType(ProfileType::NOT_TAPERED_NOT_PLUGGABLE), chosen);
    QCOMPARE(dialog.materialName(chosen), text);
    QCOMPARE(valueOf(dialog, QStringLiteral("Material:")), text);
    const auto swatches = dialog.findChildren<ColorPatch *>();
    QCOMPARE(swatches.size(), kind == 0 ? 0 : 1);
}

void tst_ProfileInfoDialog::sequencedStates_data()
{
    QTest::addColumn<int>("sequencedBends");
    QTest::addColumn<QString>("text");

    QTest::addRow("none") << 0 << QStringLiteral("no");
    QTest::addRow("one of two") << 1 << QStringLiteral("partly");
    QTest::addRow("both") << 2 << QStringLiteral("fully");
}

void tst_ProfileInfoDialog::sequencedStates()
{
    QFETCH(int, sequencedBends);
    QFETCH(QString, text);

    using namespace testsupport;
    SequencedProfile sequenced;
    // A U shape with two bends between its end points. With sequencedBends at 1 the first bend
    // gets 1 as its fourth argument and the second gets 0, which must read partly.
    sequenced.points = {endPoint(0, 0),
                        bendPoint(0, 50, 1, sequencedBends >= 1 ? 1 : 0, PointIndexDirection::FORWARD,
                                  Instruction::NO_ACTION),
                        bendPoint(100, 50, 2, sequencedBends >= 2 ? 2 : 0, PointIndexDirection::FORWARD,
                                  Instruction::NO_ACTION),
                        endPoint(100, 0)};
    const auto profile = descriptorOf(sequenced, QStringLiteral("U"), QUuid(), 1.0);
    ProfileInfoDialog dialog(profile, {});
    QCOMPARE(valueOf(dialog, QStringLiteral("Sequenced:")), text);
}

void tst_ProfileInfoDialog::loadAcceptsAndCloseRejects_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::addRow("load") << QStringLiteral("loadButton") << int(QDialog::Accepted);
    QTest::addRow("close") << QStringLiteral("closeButton") << int(QDialog::Rejected);
}

void tst_ProfileInfoDialog::loadAcceptsAndCloseRejects()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    ProfileInfoDialog dialog(pluggable(3000.0, 1000.0, 50.0, 3.0), material(true));
    // exec blocks in its own event loop until the dialog is closed, so the click has to be
    // arranged beforehand. The helper runs the lambda while exec is waiting.
    testsupport::whenModalShown<ProfileInfoDialog>([button](ProfileInfoDialog *shown) {
        QVERIFY(shown->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(shown->width() >= 400);
        QTest::mouseClick(shown->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
}

void tst_ProfileInfoDialog::answerProviderAnswersWithoutALoop()
{
    QString seen;
    // With a provider set, exec takes its return value as the answer instead of waiting for a
    // button. The lambda refers to the local string, so it must not be called after this function;
    // the second provider below replaces it in time.
    ProfileInfoDialog::setAnswerProvider([&seen](ProfileInfoDialog *dialog) {
        seen = valueOf(*dialog, QStringLiteral("Name:"));
        return int(QDialog::Accepted);
    });
    ProfileInfoDialog dialog(profileOfType(ProfileType::CONTINUOUS), {});
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(seen, QStringLiteral("Eaves 3"));

    // Anything but Load counts as Close.
    ProfileInfoDialog::setAnswerProvider([](ProfileInfoDialog *) { return 7; });
    // exec runs a second time on the same dialog, so the earlier Accepted must not stick: 7 is
    // neither code and turns into Rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

// Widgets need a QApplication, which this macro creates. The moc include after it is needed
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_ProfileInfoDialog)
#include "tst_profileinfodialog.moc"
