#include "shell/pavrikmainwindow.h"

#include "core/pavriksettings.h"
#include "core/securestorage.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parametersink.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

class tst_PavrikMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void storesReachTheOperatorAndTheMachine();
};

void tst_PavrikMainWindow::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikMainWindow::cleanup()
{
    ConfirmationDialog::setAnswerProvider({});
}

void tst_PavrikMainWindow::storesReachTheOperatorAndTheMachine()
{
    testsupport::CaseDir dir;
    PavrikSettings().setDatabaseDirectory(dir.path());
    PavrikSettings().setConfigDone(true);
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("PavrikMainWindow"));

    // The secure storage asks through the confirmation dialog.
    QStringList asked;
    ConfirmationDialog::setAnswerProvider([&asked](const QString &text, const QStringList &captions) {
        asked << text << captions;
        return ConfirmationDialog::Rejected;
    });
    SecureStorage().dataReset();
    QCOMPARE(asked, QStringList({QStringLiteral("Do you want to reset connections (wifi and network drives)? This "
                                                "removes the data stored within the secure storage.\n\nReally reset?"),
                                 QStringLiteral("Reset"), QString(), QStringLiteral("Cancel")}));

    // Saved parameters go to the machine node.
    QSignalSpy sent(machine::control(), &machine::MachineNodeBase::parameterChanged);
    ParameterSink::send(ParameterDescriptor(304, QString(), 20, 0, 300, ParameterType(), false));
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toInt(), 304);
}

QTEST_MAIN(tst_PavrikMainWindow)
#include "tst_pavrikmainwindow.moc"
