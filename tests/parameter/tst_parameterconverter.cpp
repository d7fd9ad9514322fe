#include "parameter/parameterconverter.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

namespace {

QSqlRecord row(const QString &number, const QString &name, const QVariant &value,
               const QVariant &minimum = false, const QVariant &maximum = false, int type = 5)
{
    QSqlRecord record;
    const QList<QPair<QString, QVariant>> fields = {
        {QStringLiteral("parameternr"), number},   {QStringLiteral("parametername"), name},
        {QStringLiteral("parametervalue"), value}, {QStringLiteral("parametermin"), minimum},
        {QStringLiteral("parametermax"), maximum}, {QStringLiteral("parametertype"), type}};
    for (const auto &field : fields) {
        QSqlField sqlField(field.first, field.second.type());
        sqlField.setValue(field.second);
        record.append(sqlField);
    }
    return record;
}

} // namespace

class tst_ParameterConverter : public QObject
{
    Q_OBJECT

private slots:
    void plainRows();
    void bitRowsFoldIntoTheirParent();
    void bitsOf903SkipTheUnusedBit();
    void rowsWithoutBit();
};

void tst_ParameterConverter::plainRows()
{
    ParameterConverter converter;
    converter.convertParameter(
        row(QStringLiteral("101"), QStringLiteral("Reference"), 1.5, -5, 5, 2));
    converter.convertParameter(row(QStringLiteral("101"), QStringLiteral("Again"), 2.5, -5, 5, 2));
    const ParameterContainer result = converter.parameterContainer();
    QCOMPARE(result.keyList(), QList<double>{101});
    QCOMPARE(result.get(101).getName(), QStringLiteral("Again"));
    QCOMPARE(result.get(101).getValueAsPrimitiveType(), 2.5);
    QCOMPARE(result.get(101).getType().asEnum(), ParameterType::ANGLE);
}

void tst_ParameterConverter::bitRowsFoldIntoTheirParent()
{
    ParameterConverter converter;
    converter.convertParameter(row(QStringLiteral("930.1"), QStringLiteral("Axes:CB left"), true));
    converter.convertParameter(
        row(QStringLiteral("930.2"), QStringLiteral("Axes:CB right"), false));
    converter.convertParameter(
        row(QStringLiteral("930.03"), QStringLiteral("Axes:CB adj"), true, false, true));
    const ParameterContainer result = converter.parameterContainer();
    QCOMPARE(result.keyList(), (QList<double>{903, 930}));
    const ParameterDescriptor axes = result.get(930);
    QCOMPARE(axes.getValueAsPrimitiveType(), 5.0);
    QCOMPARE(axes.getValueMaxAsPrimitiveType(), 4.0);
    QCOMPARE(axes.getName(), QStringLiteral("Axes"));
    QCOMPARE(axes.getType().asEnum(), ParameterType::DIGIT);
    QCOMPARE(result.get(903).getValueAsPrimitiveType(), 0.0);
    QVERIFY(result.get(903).getName().isEmpty());
}

void tst_ParameterConverter::bitsOf903SkipTheUnusedBit()
{
    ParameterConverter converter;
    converter.convertParameter(row(QStringLiteral("903.1"), QStringLiteral("Switch"), true));
    converter.convertParameter(
        row(QStringLiteral("903.2"), QStringLiteral("Switch"), false, false, true));
    converter.convertParameter(row(QStringLiteral("903.17"), QStringLiteral("Switch"), true));
    const ParameterDescriptor switches = converter.parameterContainer().get(903);
    QCOMPARE(switches.getValueAsPrimitiveType(), 1.0 + 131072.0);
    QCOMPARE(switches.getValueMaxAsPrimitiveType(), 4.0);
}

void tst_ParameterConverter::rowsWithoutBit()
{
    ParameterConverter converter;
    converter.convertParameter(row(QStringLiteral("903.18"), QStringLiteral("x"), true));
    converter.convertParameter(row(QStringLiteral("930.13"), QStringLiteral("y"), true));
    converter.convertParameter(row(QStringLiteral("555.1"), QStringLiteral("z"), true));
    const ParameterContainer result = converter.parameterContainer();
    QCOMPARE(result.keyList(), (QList<double>{903, 930}));
    QCOMPARE(result.get(903).getValueAsPrimitiveType(), 0.0);
    QCOMPARE(result.get(930).getValueAsPrimitiveType(), 0.0);

    // A plain row of a parent after the bit rows replaces the composite.
    converter.convertParameter(row(QStringLiteral("903"), QStringLiteral("plain"), 7, 0, 9, 4));
    QCOMPARE(converter.parameterContainer().get(903).getValueAsPrimitiveType(), 7.0);
}

QTEST_GUILESS_MAIN(tst_ParameterConverter)
#include "tst_parameterconverter.moc"
