#include "datasheet/datasheetdialog.h"

#include "core/pavriksettings.h"
#include "datasheet/datasheeteditor.h"
#include "dialogs/inputdialog.h"
#include "testsupport/directtaps.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QtTest>

#include <functional>

using Page = DataSheetDialog::DataSheetPage;
using Tag = TorvanekData::DataTag;

Q_DECLARE_METATYPE(DataSheetDialog::DataSheetPage)
Q_DECLARE_METATYPE(TorvanekData::DataTag)

namespace {

// Every tag holds a text of its own, so a test sees which one a field shows.
TorvanekData everyTagFilled()
{
    TorvanekData data;
    for (int tag = 0; tag <= TorvanekData::ADDITIONAL_INFO_2; ++tag)
        data.set(Tag(tag), QStringLiteral("text %1").arg(tag));
    return data;
}

QWidget *shownPage(DataSheetDialog &dialog)
{
    return dialog.findChild<QStackedWidget *>()->currentWidget();
}

// The value beside the n-th label of that text on a page, found the way the
// operator finds it: in the cell right of the label.
QWidget *valueBeside(QWidget *page, const QString &label, int occurrence = 0)
{
    const auto labels = page->findChildren<QLabel *>();
    for (QLabel *candidate : labels) {
        if (candidate->text() != label || occurrence-- > 0)
            continue;
        auto *grid = qobject_cast<QGridLayout *>(candidate->parentWidget()->layout());
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(candidate), &row, &column, &rowSpan, &columnSpan);
        return grid->itemAtPosition(row, column + 1)->widget();
    }
    return nullptr;
}

void tapsOnly(DataSheetDialog &dialog)
{
    testsupport::takeTapsDirectly(dialog);
}

// A tap on a field and the answer to the entry it opens.
void tapAndAnswer(QWidget *field, DataSheetDialog &dialog,
                  const std::function<void(InputDialog *entry)> &answer)
{
    bool answered = false;
    testsupport::whenModalShown<InputDialog>(
        [&answered, answer](InputDialog *entry) {
            answer(entry);
            answered = true;
        },
        &dialog);
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(answered);
}

void enterText(QWidget *field, DataSheetDialog &dialog, const QString &text)
{
    tapAndAnswer(field, dialog, [text](InputDialog *entry) {
        entry->setText(text);
        QTest::mouseClick(entry->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
}

void press(DataSheetDialog &dialog, const char *button)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QString::fromLatin1(button)), Qt::LeftButton);
}

// The panel the test configured, as the Export/Import page's context has it.
QSize configuredPanel()
{
    return PavrikSettings().fullScreenSize();
}

} // namespace

class tst_DataSheetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void rowKinds_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<int>("editable");
        QTest::addColumn<int>("readOnly");
        QTest::addRow("general") << DataSheetDialog::GeneralPage << 11 << 7;
        QTest::addRow("control") << DataSheetDialog::ControlPage << 12 << 11;
        QTest::addRow("clamping beam") << DataSheetDialog::DrivesCbPage << 24 << 2;
        QTest::addRow("bending beam") << DataSheetDialog::DrivesBbPage << 24 << 2;
        QTest::addRow("back gauge") << DataSheetDialog::DrivesBgPage << 10 << 12;
    }
    // Every tag a page shows is shown once, in a field of the right kind.
    void rowKinds()
    {
        QFETCH(Page, page);
        DataSheetDialog dialog(configuredPanel(), nullptr);
        dialog.setTorvanekData(everyTagFilled());
        dialog.setPage(page);
        QWidget *shown = shownPage(dialog);
        const auto fields = shown->findChildren<QLineEdit *>();
        QTEST(int(fields.size()), "editable");
        int readOnly = 0;
        QSet<QString> texts;
        for (QLineEdit *field : fields)
            texts.insert(field->text());
        const auto labels = shown->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->text().startsWith(QLatin1String("text "))) {
                ++readOnly;
                texts.insert(label->text());
            }
        }
        QTEST(readOnly, "readOnly");
        QCOMPARE(texts.size(), fields.size() + readOnly);
    }

    void readOnlyRows_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<Tag>("tag");
        QTest::addRow("machine type") << DataSheetDialog::GeneralPage << "Motorschwenkbiegemaschine:"
                                      << 0 << TorvanekData::MACHINE_TYPE;
        QTest::addRow("circuit diagram") << DataSheetDialog::GeneralPage << "Schaltplan-Nr:" << 0
                                         << TorvanekData::CIRCUIT_DIAGRAM_NO;
        QTest::addRow("controller software") << DataSheetDialog::ControlPage << "Steuerungs-Software:"
                                             << 0 << TorvanekData::CONTROLLER_SOFTWARE;
        QTest::addRow("module 7 number") << DataSheetDialog::ControlPage << "Modul7-Nr:" << 0
                                         << TorvanekData::MODULE_7_NO;
        QTest::addRow("clamping drive software") << DataSheetDialog::DrivesCbPage << "Drive-Software:"
                                                 << 1 << TorvanekData::CB_RIGHT_DRIVE_SOFTWARE;
        QTest::addRow("back-gauge drive number") << DataSheetDialog::DrivesBgPage << "Drive-Nr:" << 0
                                                 << TorvanekData::BG_LEFT_DRIVE_NO;
        QTest::addRow("pivot motor") << DataSheetDialog::DrivesBgPage << "Motor-Nr:" << 3
                                     << TorvanekData::PIVOT_ADJ_RIGHT_ENGINE_NO;
    }
    void readOnlyRows()
    {
        QFETCH(Page, page);
        QFETCH(QString, label);
        QFETCH(int, occurrence);
        QFETCH(Tag, tag);
        DataSheetDialog dialog(configuredPanel(), nullptr);
        const TorvanekData data = everyTagFilled();
        dialog.setTorvanekData(data);
        dialog.setPage(page);
        auto *value = qobject_cast<QLabel *>(valueBeside(shownPage(dialog), label, occurrence));
        QVERIFY(value);
        QCOMPARE(value->text(), data.at(tag));
    }

    void correctionWithOk_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<Tag>("tag");
        // Nennstrom and Steuerspannung stand in the opposite order of their tags.
        QTest::addRow("control voltage") << DataSheetDialog::GeneralPage << "Steuerspannung:" << 0
                                         << TorvanekData::CONTROL_VOLTAGE;
        QTest::addRow("rated current") << DataSheetDialog::GeneralPage << "Nennstrom:" << 0
                                       << TorvanekData::RATED_CURRENT;
        QTest::addRow("aluminium") << DataSheetDialog::GeneralPage << "Biegeleistung Aluminium AlMg3:"
                                   << 0 << TorvanekData::BENDING_CAPACITY_ALUMINIUM;
        QTest::addRow("HMI software") << DataSheetDialog::ControlPage << "HMI Software:" << 0
                                      << TorvanekData::HMI_SOFTWARE;
        QTest::addRow("module 6 type") << DataSheetDialog::ControlPage << "Modul6-Typ:" << 0
                                       << TorvanekData::MODULE_6_TYPE;
        QTest::addRow("right clamping encoder") << DataSheetDialog::DrivesCbPage << "Drehgeber-Nr:" << 1
                                                << TorvanekData::CB_RIGHT_ENCODER_NO;
        QTest::addRow("right bending adjustment motor")
            << DataSheetDialog::DrivesBbPage << "Motor-Nr:" << 3 << TorvanekData::BB_ADJ_RIGHT_ENGINE_NO;
        QTest::addRow("left bending drive number") << DataSheetDialog::DrivesBbPage << "Drive-Nr:" << 0
                                                   << TorvanekData::BB_LEFT_DRIVE_NO;
        QTest::addRow("right back-gauge drive type") << DataSheetDialog::DrivesBgPage << "Drive-Typ:"
                                                     << 1 << TorvanekData::BG_RIGHT_DRIVE_TYPE;
    }
    // A confirmed entry lands under its row's tag in the caller's record and on
    // every page; all other texts, those on no page included, pass unchanged.
    void correctionWithOk()
    {
        QFETCH(Page, page);
        QFETCH(QString, label);
        QFETCH(int, occurrence);
        QFETCH(Tag, tag);
        DataSheetDialog dialog(configuredPanel(), nullptr);
        const TorvanekData given = everyTagFilled();
        dialog.setTorvanekData(given);
        dialog.setPage(page);
        tapsOnly(dialog);
        dialog.show();
        auto *field = qobject_cast<QLineEdit *>(valueBeside(shownPage(dialog), label, occurrence));
        QVERIFY(field);

        enterText(field, dialog, QStringLiteral("AB-999"));
        QCOMPARE(field->text(), QStringLiteral("AB-999"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        press(dialog, "acceptBtn");

        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        const TorvanekData taken = dialog.torvanekData();
        for (int other = 0; other <= TorvanekData::ADDITIONAL_INFO_2; ++other) {
            const QString expected = other == tag ? QStringLiteral("AB-999") : given.at(Tag(other));
            QCOMPARE(taken.at(Tag(other)), expected);
        }
        const auto editors = dialog.findChildren<DataSheetEditor *>();
        QCOMPARE(editors.size(), 5);
        for (DataSheetEditor *editor : editors)
            QCOMPARE(editor->data(tag), QStringLiteral("AB-999"));
    }

    void okAndCancelOnBendingBeamPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("taken");
        QTest::addRow("OK") << "acceptBtn" << "corrected";
        QTest::addRow("Cancel") << "cancelBtn" << "text 50";
    }
    void okAndCancelOnBendingBeamPage()
    {
        QFETCH(QString, button);
        DataSheetDialog dialog(configuredPanel(), nullptr);
        const TorvanekData given = everyTagFilled();
        dialog.setTorvanekData(given);
        dialog.setPage(DataSheetDialog::DrivesBbPage);
        tapsOnly(dialog);
        dialog.show();
        auto *field = qobject_cast<QLineEdit *>(valueBeside(shownPage(dialog), QStringLiteral("Motor-Nr:")));
        QVERIFY(field);
        QCOMPARE(field->text(), given.at(TorvanekData::BB_LEFT_ENGINE_NO));
        enterText(field, dialog, QStringLiteral("corrected"));
        press(dialog, qPrintable(button));
        QVERIFY(!dialog.isVisible());
        QTEST(dialog.torvanekData().at(TorvanekData::BB_LEFT_ENGINE_NO), "taken");

        // The next opening starts from what the caller hands over.
        dialog.setTorvanekData(given);
        dialog.setPage(DataSheetDialog::DrivesBbPage);
        dialog.show();
        QCOMPARE(field->text(), QStringLiteral("text 50"));
    }

    void cancelledEntryChangesNothing()
    {
        DataSheetDialog dialog(configuredPanel(), nullptr);
        dialog.setTorvanekData(TorvanekData());
        dialog.setPage(DataSheetDialog::ControlPage);
        tapsOnly(dialog);
        dialog.show();
        auto *field = qobject_cast<QLineEdit *>(valueBeside(shownPage(dialog), QStringLiteral("Modul1-Typ:")));
        QVERIFY(field);
        bool okOffered = true;
        tapAndAnswer(field, dialog, [&okOffered](InputDialog *entry) {
            // An absent tag shows empty, and empty cannot be confirmed.
            QCOMPARE(entry->text(), QString());
            okOffered = entry->findChild<QPushButton *>(QStringLiteral("acceptBtn"))->isEnabled();
            entry->reject();
        });
        QVERIFY(!okOffered);
        press(dialog, "acceptBtn");
        QCOMPARE(dialog.torvanekData().at(TorvanekData::MODULE_1_TYPE), QString());
        QCOMPARE(field->text(), QString());
    }

    void sizeAndPlace_data()
    {
        QTest::addColumn<QSize>("configured");
        QTest::addColumn<QSize>("centredOn");
        QTest::addRow("configured panel") << QSize(1024, 768) << QSize(1024, 768);
        QTest::addRow("no setting") << QSize() << QSize(600, 400);
    }
    void sizeAndPlace()
    {
        QFETCH(QSize, configured);
        QFETCH(QSize, centredOn);
        {
            PavrikSettings settings;
            if (configured.isValid())
                settings.setFullScreenSize(configured);
            else
                settings.remove(QStringLiteral("APPLICATION/FullScreenSize"));
        }
        DataSheetDialog dialog(configuredPanel(), nullptr);
        dialog.setTorvanekData(everyTagFilled());
        dialog.setPage(DataSheetDialog::ControlPage);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *area = dialog.findChild<QScrollArea *>();
        QCOMPARE(dialog.sizeHint().height(), 600);
        QCOMPARE(dialog.sizeHint().width(),
                 area->widget()->width() + area->verticalScrollBar()->width());
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        QCOMPARE(dialog.pos(), QPoint((centredOn.width() - dialog.width()) / 2,
                                      (centredOn.height() - dialog.height()) / 2));
    }

    // A form taller than the dialog ends on a whole row, with the handle
    // saying more follows; a field cut in mid-line read as the last.
    void pagesEndOnWholeRows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addRow("general") << int(DataSheetDialog::GeneralPage);
        QTest::addRow("control") << int(DataSheetDialog::ControlPage);
        QTest::addRow("counter-bending drives") << int(DataSheetDialog::DrivesCbPage);
        QTest::addRow("bending-beam drives") << int(DataSheetDialog::DrivesBbPage);
        QTest::addRow("back-gauge drives") << int(DataSheetDialog::DrivesBgPage);
    }
    void pagesEndOnWholeRows()
    {
        QFETCH(int, page);
        PavrikSettings().setFullScreenSize({1024, 768});
        DataSheetDialog dialog(configuredPanel(), nullptr);
        dialog.setTorvanekData(everyTagFilled());
        dialog.setPage(DataSheetDialog::DataSheetPage(page));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        auto *area = dialog.findChild<QScrollArea *>();
        QWidget *content = area->widget();
        const int viewBottom = area->viewport()->height();
        QVERIFY(content->height() > viewBottom);
        QVERIFY(area->verticalScrollBar()->isVisible());
        auto *shown = dialog.findChild<QStackedWidget *>()->currentWidget();
        for (const QWidget *row : shown->findChildren<QWidget *>()) {
            if (!row->isVisibleTo(content) || !(qobject_cast<const QLabel *>(row) || qobject_cast<const QLineEdit *>(row)))
                continue;
            const int top = row->mapTo(content, QPoint(0, 0)).y();
            QVERIFY2(top >= viewBottom || top + row->height() <= viewBottom,
                     qPrintable(QStringLiteral("%1 from %2 to %3 is cut at %4")
                                        .arg(row->objectName(), QString::number(top),
                                             QString::number(top + row->height()), QString::number(viewBottom))));
        }
    }
};

QTEST_MAIN(tst_DataSheetDialog)
#include "tst_datasheetdialog.moc"
