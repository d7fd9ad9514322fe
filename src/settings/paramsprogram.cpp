#include "settings/paramsprogram.h"

ParamsProgram::ParamsProgram(const DataProviders &providers, QWidget *parent)
    : ParamsPage(parent)
    , _providers(providers)
{
    setObjectName(QStringLiteral("ParamsProgram"));
    retranslate();
}

ParamsProgram::~ParamsProgram() = default;

QString ParamsProgram::pageTitle() const
{
    return tr("Program settings");
}

void ParamsProgram::mountAllNetworkDrives() {}

void ParamsProgram::updateGuiForRole() {}

void ParamsProgram::resetBgFingerList() {}
