#include "core/settingsimportfilter.h"

#include "testsupport/testenvironment.h"

#include <QLocale>
#include <QSize>
#include <QUuid>
#include <QtTest>

using Type = SettingsImportFilter::Type;

Q_DECLARE_METATYPE(SettingsImportFilter::Type)

class tst_SettingsImportFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsWhatQSettingsWrites_data();
    void readsWhatQSettingsWrites();
    void leavesOutOtherForms_data();
    void leavesOutOtherForms();
};

void tst_SettingsImportFilter::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SettingsImportFilter::readsWhatQSettingsWrites_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QVariant>("value");

    for (const QString &text : {QString(), QStringLiteral("plain"), QStringLiteral(" leading and trailing \t"),
                                QStringLiteral("a, b; c = d"), QStringLiteral("\"quoted\" and \\ back"),
                                QStringLiteral("@at"), QStringLiteral("@@two"), QStringLiteral("@Variant(x)"),
                                QStringLiteral("Nutzlänge 25° €"), QString::fromUtf8("名前"),
                                QStringLiteral("\a\b\f\n\r\t\v\x01\x1f\x7f"), QStringLiteral("\x01" "a1b2"),
                                QStringLiteral("ends with a backslash\\")}) {
        QTest::addRow("text %s", text.toUtf8().toPercentEncoding().constData()) << Type::String << QVariant(text);
    }
    const QList<QStringList> lists = {{}, {QString()}, {QStringLiteral("one")}, {QStringLiteral("a"), QString()},
                                      {QStringLiteral("//nas/a b"), QStringLiteral("c,d"), QStringLiteral("@e")},
                                      {QStringLiteral(" x "), QStringLiteral("\"y\"")}};
    for (const QStringList &list : lists)
        QTest::addRow("list of %d", int(list.size())) << Type::StringList << QVariant(list);
    QTest::addRow("int") << Type::Int << QVariant(-42);
    QTest::addRow("bool") << Type::Bool << QVariant(true);
    QTest::addRow("double") << Type::Double << QVariant(22.5);
    QTest::addRow("tiny double") << Type::Double << QVariant(1e-300);
    QTest::addRow("size") << Type::Size << QVariant(QSize(1920, 1080));
    QTest::addRow("invalid size") << Type::Size << QVariant(QSize());
    QTest::addRow("uuid") << Type::Uuid << QVariant(QUuid(QStringLiteral("{c861eb0e-28c9-4046-b688-900ba5507594}")));
    QTest::addRow("null uuid") << Type::Uuid << QVariant(QUuid());
    QTest::addRow("locale") << Type::Locale << QVariant(QLocale(QLocale::German));
    QTest::addRow("locale with country") << Type::Locale << QVariant(QLocale(QLocale::French, QLocale::Canada));
}

// Whatever QSettings writes for a value of the key's type comes back as that
// value.
void tst_SettingsImportFilter::readsWhatQSettingsWrites()
{
    QFETCH(Type, type);
    QFETCH(QVariant, value);
    testsupport::CaseDir dir;
    const QString path = dir.filePath(QStringLiteral("written.ini"));
    {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("GROUP/Sub/Key-1"), value);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();

    const SettingsImportFilter::Result result =
        SettingsImportFilter::read(content, {{QStringLiteral("GROUP/Sub/Key-1"), type}});
    QVERIFY2(result.refusal.isEmpty(), qPrintable(result.refusal + QLatin1Char(' ') + QString::fromLatin1(content)));
    QCOMPARE(result.leftOut, QStringList());
    QCOMPARE(result.values.value(QStringLiteral("GROUP/Sub/Key-1")), value);
}

void tst_SettingsImportFilter::leavesOutOtherForms_data()
{
    QTest::addColumn<Type>("type");
    QTest::addColumn<QByteArray>("line");

    QTest::addRow("int as text") << Type::Int << QByteArray("k=seven");
    QTest::addRow("int as list") << Type::Int << QByteArray("k=1, 2");
    QTest::addRow("bool as text") << Type::Bool << QByteArray("k=yes");
    QTest::addRow("double that is no number") << Type::Double << QByteArray("k=nan");
    QTest::addRow("infinite double") << Type::Double << QByteArray("k=1e999");
    QTest::addRow("text as byte array") << Type::String << QByteArray("k=@ByteArray(abc)");
    QTest::addRow("text as variant") << Type::String << QByteArray("k=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x2\\0x)");
    QTest::addRow("text with a NUL") << Type::String << QByteArray("k=@String(\\0x)");
    QTest::addRow("text as list") << Type::String << QByteArray("k=a, b");
    QTest::addRow("unclosed quote") << Type::String << QByteArray("k=\"abc");
    QTest::addRow("escape beyond 16 bits") << Type::String << QByteArray("k=\\x10000");
    QTest::addRow("list with a typed part") << Type::StringList << QByteArray("k=a, @Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)");
    QTest::addRow("size of text") << Type::Size << QByteArray("k=@Size(a b)");
    QTest::addRow("size beyond int") << Type::Size << QByteArray("k=@Size(99999999999 1)");
    QTest::addRow("size as rect") << Type::Size << QByteArray("k=@Rect(0 0 1 1)");
    // 2^31 - 1 points of a QPolygon: what QSettings would try to allocate.
    QTest::addRow("uuid as polygon") << Type::Uuid << QByteArray("k=@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)");
    QTest::addRow("uuid as text") << Type::Uuid << QByteArray("k={c861eb0e-28c9-4046-b688-900ba5507594}");
    QTest::addRow("uuid cut short") << Type::Uuid << QByteArray("k=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QUuid\\0\\x1)");
    QTest::addRow("locale of absurd length")
        << Type::Locale << QByteArray("k=@Variant(\\0\\0\\0\\x12\\x7f\\xff\\xff\\xfe\\0\\x64)");
    QTest::addRow("locale with wide characters") << Type::Locale << QByteArray("k=@Variant(\\x100)");
}

void tst_SettingsImportFilter::leavesOutOtherForms()
{
    QFETCH(Type, type);
    QFETCH(QByteArray, line);
    const QHash<QString, Type> keys{{QStringLiteral("G/k"), type}, {QStringLiteral("G/fine"), Type::Int}};
    const SettingsImportFilter::Result result = SettingsImportFilter::read("[G]\nfine=1\n" + line + "\n", keys);
    QCOMPARE(result.refusal, QString());
    QCOMPARE(result.leftOut, QStringList{QStringLiteral("G/k")});
    QCOMPARE(result.values, (QVariantMap{{QStringLiteral("G/fine"), 1}}));
}

QTEST_GUILESS_MAIN(tst_SettingsImportFilter)
#include "tst_settingsimportfilter.moc"
