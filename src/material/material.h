#pragma once

#include <QColor>
#include <QMap>
#include <QString>
#include <QUuid>
#include <QVector>

// One sheet material: type (category) with its base springback, thickness,
// colour, flags and the springback values of the seven bending-length ranges.
// A plain value, shared as QSharedPointer<Material> by the provider's cache.
class Material
{
public:
    struct Type
    {
        Type() = default;
        Type(const QUuid &typeId, const QString &typeName, double base)
            : id(typeId), name(typeName), springBackBase(base) {}

        QUuid id;
        QString name;
        double springBackBase = 0.0; // degrees
    };

    // One range of bending lengths: lower bounds inclusive, upper exclusive.
    struct SpringBack
    {
        double value = 0.0;
        double lowerMm = 0.0;
        double upperMm = 0.0;
        double lowerInch = 0.0;
        double upperInch = 0.0;
    };

    enum Color : int {
        Steel = 0,
        Copper = 1,
        StainlessSteel = 2,
        Zinc = 3,
        Aluminum = 4,
        Custom0 = 5,
        Custom1 = 6
    };

    static constexpr int RANGE_COUNT = 7;

    Material();

    QString name() const { return _name; }
    void setName(const QString &name) { _name = name; }
    Type type() const { return _type; }
    void setType(const Type &type) { _type = type; }
    void setType(QUuid id, const QString &name, double springBackBase);
    void setSpringBackBase(double base) { _type.springBackBase = base; }
    double thickness() const { return _thickness; }
    // A negative thickness is ignored; 0 is taken (and makes the material invalid).
    void setThickness(double thickness);
    double eModule() const { return _eModule; }
    void setEModule(double eModule) { _eModule = eModule; }
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    bool favorite() const { return _favorite; }
    void setFavorite(bool favorite) { _favorite = favorite; }
    QUuid id() const { return _id; }
    void setId(const QUuid &id) { _id = id; }
    bool deletable() const { return _deletable; }
    void setDeletable(bool deletable) { _deletable = deletable; }

    // Index outside 0..6 is ignored; the bounds of a range never change.
    void setSpringBackRange(int index, double value);
    QVector<double> springBackRanges() const;
    double springBackValue(double lengthMm) const;

    // Everything but id and deletable flag.
    void copyValuesFrom(const Material &other);

    bool isValid() const;

    static QString createName(const QString &typeName, double thickness);

    static int colorToInt(Color color);
    static Color intToColor(int value);
    static QColor colorValue(Color color);
    static QMap<Color, QColor> colorValues();
    static const char *colorName(Color color);

    static const QMap<Color, QColor> c_colors;
    static const QMap<Color, const char *> c_colorNames;

private:
    QString _name;
    Type _type;
    double _thickness = 0.0;
    double _eModule = 1.0;
    Color _color = Custom0;
    bool _favorite = false;
    QUuid _id;
    bool _deletable = true;
    QVector<SpringBack> _springBackRanges;
};
