#include "shell/pavrikapplication.h"

#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The letters each language needs beyond the basic Latin ones, small and
// capital, and its own punctuation.
struct Alphabet
{
    const char *code;
    const char *keyboardLanguage; // as the keyboard's table names it
    const char *letters;
};

const Alphabet Alphabets[] = {
    {"cs", "Czech", "áčďéěíňóřšťúůýž ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ „“"},
    {"da", "Danish", "æøåé ÆØÅÉ «»"},
    {"de", "German", "äöüß ÄÖÜ „“‚‘"},
    {"en", "English", "‘’“”"},
    {"es", "Spanish", "áéíñóúü ÁÉÍÑÓÚÜ ¿¡ «»"},
    {"fi", "Finnish", "äöåšž ÄÖÅŠŽ ”’"},
    {"fr", "French", "àâæçéèêëîïôœùûüÿ ÀÂÆÇÉÈÊËÎÏÔŒÙÛÜŸ «»"},
    {"it", "Italian", "àèéìíîòóùú ÀÈÉÌÍÎÒÓÙÚ «»"},
    {"nb", "NorwegianBokmal", "æøåéô ÆØÅÉÔ «»"},
    {"nl", "Dutch", "áéèëïóöü ÁÉÈËÏÓÖÜ ‘’“”"},
    {"pl", "Polish", "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ „”"},
    {"ru", "Russian",
     "абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ «»„“№"},
    {"sk", "Slovak", "áäčďéíĺľňóôŕšťúýž ÁÄČĎÉÍĹĽŇÓÔŔŠŤÚÝŽ „“"},
    {"sv", "Swedish", "åäöé ÅÄÖÉ ”’"},
    {"tr", "Turkish", "çğıöşüâî ÇĞİÖŞÜÂÎ"},
};

// What every language shows besides: the basic Latin letters, digits and
// signs, and the units and symbols of the program's texts.
const char *const Common = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 "
                           "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ °±×÷€–—…·²³µ";

// The accented letters of the keyboard's long-press popup, in every language
// but Russian.
const char *const Popup = "åäãâáàæçčďèêěëéğíîïìñňóôöøœòřßšťúûüùýž ÅÄÂÁÀÆÇČĎÈÊĚËÉĞÍÎÏÌÑŇÓÖØŒÒŘŠŤÚÛÜÙÝŽ";

// Every text of the language's catalogue: what its translators wrote.
QString catalogueTexts(const QString &code)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../../resources/translations/pavrik_%1.ts").arg(code)));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("no catalogue for %s", qPrintable(code));
        return {};
    }
    QString texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && (reader.name() == QLatin1String("translation") || reader.name() == QLatin1String("numerusform")))
            texts += reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// What the language's letter pad shows and types, in every state.
QString keyboardTexts(const QString &language)
{
    QFile file(QFINDTESTDATA("../keyboard/data/letterpads.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("no letter pads");
        return {};
    }
    QString texts;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().split(QLatin1Char('\t'));
        if (fields.size() > 9 && fields.at(0) == language)
            texts += fields.at(8) + fields.at(9);
    }
    return texts;
}

// The characters of a text that are drawn with no glyph, or with a glyph of
// a family other than `family`, each with what drew it.
QStringList undrawn(const QString &text, const QFont &font, const QString &family)
{
    QStringList faults;
    QSet<uint> seen;
    for (const uint character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (seen.contains(character) || one.trimmed().isEmpty() || !QChar::isPrint(character))
            continue;
        seen.insert(character);
        QTextLayout layout(one, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QStringList drawnBy;
        bool missing = runs.isEmpty();
        for (const QGlyphRun &run : runs) {
            drawnBy << run.rawFont().familyName();
            missing = missing || run.glyphIndexes().contains(0) || run.glyphIndexes().isEmpty();
            if (!run.rawFont().supportsCharacter(character))
                missing = true;
        }
        if (missing)
            faults << QStringLiteral("%1 (U+%2) missing").arg(one).arg(character, 4, 16, QLatin1Char('0'));
        else if (drawnBy != QStringList(family))
            faults << QStringLiteral("%1 (U+%2) in %3").arg(one).arg(character, 4, 16, QLatin1Char('0'))
                          .arg(drawnBy.join(QLatin1Char('+')));
    }
    return faults;
}

} // namespace

// Every letter of the program's languages is drawn in the program's font:
// the texts of the catalogues and of the keyboard, in regular and bold, in
// the one family the Latin texts are drawn in, so that no language looks
// patched together and none shows empty boxes.
class tst_ApplicationFont : public QObject
{
    Q_OBJECT

private slots:
    void theWidgetsTakeTheApplicationFont();
    void everyLetterIsDrawn_data();
    void everyLetterIsDrawn();
};

// The application object sets "Arial"; a widget with the program's style
// sheet keeps the family, whatever size and weight the sheet gives it.
void tst_ApplicationFont::theWidgetsTakeTheApplicationFont()
{
    QCOMPARE(QApplication::font().family(), QStringLiteral("Arial"));
    QLabel label(QStringLiteral("Oberwange"));
    label.setStyleSheet(Style::CSS_HOMEMODE);
    label.ensurePolished();
    QCOMPARE(QFontInfo(label.font()).family(), QFontInfo(QApplication::font()).family());
    // The family Arial resolves to is a real one with Latin letters.
    QVERIFY(QRawFont::fromFont(QApplication::font()).supportsCharacter(QLatin1Char('A')));
}

void tst_ApplicationFont::everyLetterIsDrawn_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    for (const Alphabet &alphabet : Alphabets) {
        const QString code = QString::fromLatin1(alphabet.code);
        QString text = QString::fromUtf8(Common) + QString::fromUtf8(alphabet.letters) + catalogueTexts(code)
                       + keyboardTexts(QString::fromLatin1(alphabet.keyboardLanguage));
        if (code != QLatin1String("ru"))
            text += QString::fromUtf8(Popup);
        for (const bool bold : {false, true})
            QTest::addRow("%s%s", alphabet.code, bold ? " bold" : "") << code << text << bold;
    }
}

void tst_ApplicationFont::everyLetterIsDrawn()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFont font = QApplication::font();
    font.setPixelSize(Style::FONTSIZE_20);
    font.setBold(bold);
    const QString family = QFontInfo(font).family();
    const QStringList faults = undrawn(text, font, family);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 in %2: %3").arg(code, family, faults.join(QStringLiteral(", ")))));
}

// The application object as the program makes it, on the platform asked for
// (the panel's or offscreen, where the gallery draws).
int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    PavrikApplication application(argc, argv);
    tst_ApplicationFont test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_applicationfont.moc"
