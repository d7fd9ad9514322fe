#include "shell/pavrikapplication.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/pavrikversions.h"
#include "core/translationloader.h"
#include "core/unittransformer.h"
#include "machine/machinenodebase.h"

#include <QFont>

// The resource trees live in libPavrik; a shared library's trees are
// registered when it is loaded, so naming them here only documents what the
// application relies on.

PavrikApplication::PavrikApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    setOrganizationName(QStringLiteral("Torvanek"));
    setApplicationName(QStringLiteral("Pavrik"));

    language::changeTranslation();

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(PavrikSettings().unitsystem()));

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
    setFont(font);

    _logger = std::make_unique<logging::LogfileLogger>();
    logging::LogfileLogger::log(QStringLiteral("This is %1 version %2.")
                                    .arg(applicationName(), PavrikVersions::appVersion()),
                                logging::LogLevel::INFO, true);

    machine::control()->startStatusTimer();
}

PavrikApplication::~PavrikApplication()
{
    machine::MachineNodeBase *node = machine::control();
    node->stopStatusTimer();
    (void)node->disconnectMachine();
    logging::LogfileLogger::log(
        QStringLiteral("Finished cleaning-up of application. Application shutting down."),
        logging::LogLevel::INFO, true);
    _logger.reset();
}
