#include "core/globals.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "shell/pavrikapplication.h"
#include "shell/pavrikmainwindow.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QScreen>
#include <QSocketNotifier>
#include <QSplashScreen>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// SIGTERM and SIGINT end the program through the event loop, so the screens,
// the stores and the application object are torn down in order. The handler
// only writes a byte; the loop reads it on the GUI thread.
int signalPipe[2] = {-1, -1};
// Set once a termination signal reached the GUI thread. A signal handled in
// an event loop that runs while the window is being built would otherwise be
// lost: the main loop forgets earlier exit requests when it starts.
bool terminationRequested = false;

void onTerminationSignal(int)
{
    const char byte = 1;
    (void)!::write(signalPipe[0], &byte, 1);
}

void routeTerminationSignals(QObject *context)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier]() {
        notifier->setEnabled(false);
        char byte = 0;
        (void)!::read(signalPipe[1], &byte, 1);
        logging::LogfileLogger::log(QStringLiteral("Termination signal received. Application will close ..."),
                                    logging::LogLevel::INFO, true);
        terminationRequested = true;
        QCoreApplication::exit(0);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}
#else
const bool terminationRequested = false;
void routeTerminationSignals(QObject *) {}
#endif

// The stored window state counts only when it is one the window itself
// stores: maximised or full screen.
bool isStoredWindowState(int state)
{
    return state == Qt::WindowMaximized || state == Qt::WindowFullScreen;
}

} // namespace

int main(int argc, char *argv[])
{
    // The rules name the category "pavrik"; the application category
    // "Pavrik" keeps Qt's default levels, so its debug output stays on.
    QLoggingCategory::setFilterRules(QStringLiteral("pavrik.debug=false\npavrik.info=true\n"
                                                    "pavrik.warning=true\npavrik.critical=true\n"));

    PavrikApplication application(argc, argv);
    routeTerminationSignals(&application);

    const QPixmap splashPicture(QStringLiteral(":/Splashscreen/splash.png"));
    QSplashScreen splash(splashPicture, Qt::SplashScreen | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint
                                            | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                                            | Qt::WindowDoesNotAcceptFocus);
    splash.show();
    QCoreApplication::processEvents();

    PavrikSettings settings;
    settings.setRole(dx_core::UserRole::USER);
    settings.setApplicationStartTime(QDateTime::currentDateTime());
    settings.setLogfileDirectory(settings.logfileDirectory());

    PavrikMainWindow window;
    if (!window.startRefusal().isEmpty()) {
        // The files stay as they are; the operator learns why nothing starts.
        splash.close();
        return window.refuseStart();
    }
    window.setWindowTitle(QStringLiteral("Torvanek Pavrik"));
    window.setMinimumSize(Globals::SIZE_MIN);
    window.setWindowFlags(window.windowFlags() | Qt::Window);

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const int storedState = settings.lastMainWindowState();
    const QSize storedSize = settings.lastMainWindowSize();
    if (isStoredWindowState(storedState)) {
        window.setWindowState(Qt::WindowStates(storedState));
    } else if (storedSize.isValid() && storedSize.width() <= screen.width() && storedSize.height() <= screen.height()
               && storedSize.width() >= Globals::SIZE_MIN.width() && storedSize.height() >= Globals::SIZE_MIN.height()) {
        window.resize(storedSize);
    } else if (screen.width() >= 1920 && screen.height() >= 1080) {
        window.resize(1920, 1080);
    } else {
        window.setWindowState(Qt::WindowMaximized);
    }

    window.show();
    splash.finish(&window);
    // Shown once the main loop runs, over the window they concern.
    QTimer::singleShot(0, &window, &PavrikMainWindow::showStartNotices);
    if (terminationRequested)
        return 0;
    const int result = QApplication::exec();
    return result;
}
