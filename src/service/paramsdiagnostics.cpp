#include "service/paramsdiagnostics.h"

ParamsDiagnostics::ParamsDiagnostics(QWidget *parent)
    : ParamsPage(parent)
{
    setObjectName(QStringLiteral("ParamsDiagnostics"));
    retranslate();
}

ParamsDiagnostics::~ParamsDiagnostics() = default;

QString ParamsDiagnostics::pageTitle() const
{
    return tr("Diagnostics");
}
