#include "core/globals.h"
#include "core/pavriksettings.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMainWindow>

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

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Torvanek Pavrik"));
    window.setMinimumSize(Globals::SIZE_MIN);
    window.show();
    return app.exec();
}
