#include "material/material.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"

namespace {

QVector<Material::SpringBack> defaultRanges()
{
    // The inch bounds are whole numbers of their own, not the mm bounds / 25.4.
    return {
        {0.0, 0.0, 1000.0, 0.0, 40.0},
        {0.0, 1000.0, 1500.0, 40.0, 60.0},
        {0.0, 1500.0, 2000.0, 60.0, 80.0},
        {0.0, 2000.0, 2500.0, 80.0, 100.0},
        {0.0, 2500.0, 3000.0, 100.0, 120.0},
        {0.0, 3000.0, 3500.0, 120.0, 140.0},
        {0.0, 3500.0, 4000.0, 140.0, 160.0},
    };
}

} // namespace

// The colours of the style table (BLUE_9, GREEN_8, ...). Materials sit below
// the widgets and keep their own copy; a widgets test holds the two equal.
const QMap<Material::Color, QColor> Material::c_colors = {
    {Material::Steel, QColor(0x00, 0xad, 0xee)},
    {Material::Copper, QColor(0xa7, 0xc7, 0x67)},
    {Material::StainlessSteel, QColor(0x77, 0x66, 0xff)},
    {Material::Zinc, QColor(0xff, 0x00, 0xff)},
    {Material::Aluminum, QColor(0xff, 0x99, 0x00)},
    {Material::Custom0, QColor(0x7c, 0x94, 0x4b)},
    {Material::Custom1, QColor(0xff, 0xff, 0x00)},
};

const QMap<Material::Color, const char *> Material::c_colorNames = {
    {Material::Steel, "Steel"},
    {Material::Copper, "Copper"},
    {Material::StainlessSteel, "Stainless Steel"},
    {Material::Zinc, "Zinc"},
    {Material::Aluminum, "Aluminum"},
    {Material::Custom0, "Custom 0"},
    {Material::Custom1, "Custom 1"},
};

Material::Material()
    : _id(QUuid::createUuid())
    , _springBackRanges(defaultRanges())
{
}

void Material::setType(QUuid id, const QString &name, double springBackBase)
{
    _type = Type(id, name, springBackBase);
}

void Material::setThickness(double thickness)
{
    if (thickness < 0.0)
        return;
    _thickness = thickness;
}

void Material::setSpringBackRange(int index, double value)
{
    if (index < 0 || index >= _springBackRanges.size())
        return;
    _springBackRanges[index].value = value;
}

QVector<double> Material::springBackRanges() const
{
    QVector<double> values;
    values.reserve(_springBackRanges.size());
    for (const SpringBack &range : _springBackRanges)
        values.append(range.value);
    return values;
}

double Material::springBackValue(double lengthMm) const
{
    if (_springBackRanges.isEmpty())
        return 0.0;

    // Read at every call: the operator may switch units while a profile is open.
    const bool metric = PavrikSettings().unitsystem() == 0;
    const double length = metric
        ? lengthMm
        : UnitTransformer(lengthMm, UnitTransformer::METRIC).value(UnitTransformer::IMPERIAL);
    const auto lower = [metric](const SpringBack &r) { return metric ? r.lowerMm : r.lowerInch; };
    const auto upper = [metric](const SpringBack &r) { return metric ? r.upperMm : r.upperInch; };

    if (length <= lower(_springBackRanges.first()))
        return _springBackRanges.first().value;
    for (const SpringBack &range : _springBackRanges) {
        if (lower(range) <= length && length < upper(range))
            return range.value;
    }
    return _springBackRanges.last().value;
}

void Material::copyValuesFrom(const Material &other)
{
    _name = other._name;
    _type = other._type;
    _thickness = other._thickness;
    _eModule = other._eModule;
    _color = other._color;
    _favorite = other._favorite;
    _springBackRanges = other._springBackRanges;
}

bool Material::isValid() const
{
    return !_id.isNull() && !_type.name.isEmpty() && _thickness > 0.0;
}

QString Material::createName(const QString &typeName, double thickness)
{
    if (typeName.isEmpty())
        return QString();
    return typeName + QLatin1Char(' ')
        + UnitTransformer::trimDotZeros(QString::number(thickness, 'f', 3), 0);
}

int Material::colorToInt(Color color)
{
    return static_cast<int>(color);
}

Material::Color Material::intToColor(int value)
{
    if (value < Steel || value > Custom1)
        return Steel;
    return static_cast<Color>(value);
}

QColor Material::colorValue(Color color)
{
    return c_colors.value(color);
}

QMap<Material::Color, QColor> Material::colorValues()
{
    return c_colors;
}

const char *Material::colorName(Color color)
{
    return c_colorNames.value(color, nullptr);
}
