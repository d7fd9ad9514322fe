#include "testsupport/mainwindowcase.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace testsupport {

MainWindowCase::MainWindowCase()
    : _dir(std::make_unique<CaseDir>())
{
    PavrikSettings settings;
    settings.clear();
    settings.setDatabaseDirectory(_dir->path());
    settings.setApplicationDirectory(_dir->path());
    settings.setConfigDone(true);
    settings.sync();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _asked << text;
        return int(ConfirmationDialog::FirstAccept);
    });
}

MainWindowCase::~MainWindowCase()
{
    _window.reset();
    ConfirmationDialog::setAnswerProvider({});
}

PavrikMainWindow &MainWindowCase::open(bool firstStart)
{
    if (firstStart)
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    _window = std::make_unique<PavrikMainWindow>();
    _window->show();
    return *_window;
}

} // namespace testsupport
