#include "core/globals.h"
#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "shell/pavrikmainwindow.h"

#include <QApplication>
#include <QLoggingCategory>

int main(int argc, char *argv[])
{
    // The rules must name the category the code logs through ("Pavrik").
    QLoggingCategory::setFilterRules(QStringLiteral("Pavrik.debug=false\n"
                                                    "Pavrik.info=true\n"
                                                    "Pavrik.warning=true\n"
                                                    "Pavrik.critical=true"));

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Torvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavrik"));

    PavrikSettings settings;
    logging::LogfileLogger logger;
    logging::LogfileLogger::log(QStringLiteral("This is %1 version %2.")
                                    .arg(QCoreApplication::applicationName(), PavrikVersions::appVersion()),
                                logging::LogLevel::INFO);

    PavrikMainWindow window;
    window.setWindowTitle(QStringLiteral("Torvanek Pavrik"));
    window.setMinimumSize(Globals::SIZE_MIN);
    window.show();
    return app.exec();
}
