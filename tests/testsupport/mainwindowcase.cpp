/*
 * Writes settings that point at a fresh case folder, then opens main windows that start from them.
 */
#include "testsupport/mainwindowcase.h"

#include "core/pavriksettings.h"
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
}

MainWindowCase::~MainWindowCase()
{
    _window.reset();
}

PavrikMainWindow &MainWindowCase::open(bool firstStart)
{
    // Must come before the window is built. QtTest fails a test whose expected message never
    // comes, so later starts in the same folder pass false.
    if (firstStart)
        QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    _window = std::make_unique<PavrikMainWindow>();
    _window->show();
    return *_window;
}

} // namespace testsupport
