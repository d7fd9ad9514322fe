#include "appdata/paramsexport.h"

ParamsExport::ParamsExport(const DataProviders &providers, QWidget *parent)
    : ParamsPage(parent)
    , _providers(providers)
{
    setObjectName(QStringLiteral("ParamsExport"));
    retranslate();
}

ParamsExport::~ParamsExport() = default;

QString ParamsExport::pageTitle() const
{
    return tr("Export and import");
}
