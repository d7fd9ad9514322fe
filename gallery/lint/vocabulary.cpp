/*
 * Collects the words of each language from catalogues and lists, then judges a shown text against
 * them. Loading splits every text with judgedWords() and files the lower-cased words under their
 * language; foreignWords() splits the shown text the same way, so both sides compare like with
 * like. Catalogue and same-as-source words add up over calls, while each load of the allowed list
 * replaces the one before. All loading has to come before judging, since a language without words
 * yields no findings at all.
 */
#include "lint/vocabulary.h"

#include "lint/catalogue.h"
#include "lint/listfile.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace gallery {

namespace {

constexpr int SHORTEST_WORD = 3;
constexpr QChar ELLIPSIS(0x2026);
// A word written without its umlauts is told from a word of its own only
// where the word meant holds a known word at least this long.
constexpr int SHORTEST_MEANT = 4;

// Letters written out where a keyboard had no umlauts, by language.
struct Transliteration
{
    const char *language;
    const char *written;
    QChar meant;
};
// The order matters to umlautMeant(), which works through the rows one after another on the same
// word: "ae" has already become "ä" by the time "ue" is looked for.
const Transliteration TRANSLITERATIONS[] = {
    {"de", "ae", QChar(0x00e4)},
    {"de", "oe", QChar(0x00f6)},
    {"de", "ue", QChar(0x00fc)},
};

bool isTransliterated(const QString &language)
{
    for (const Transliteration &t : TRANSLITERATIONS) {
        if (language == QLatin1String(t.language))
            return true;
    }
    return false;
}

// A piece of text between blanks that names a thing rather than saying
// something: a file name, path or address, a code with digits, an
// upper-case identifier with hyphens ("BW-KOR-STANDARD").
bool isCode(const QString &chunk)
{
    // Gathered over the whole chunk, because one letter beside one digit anywhere makes it a code,
    // while a hyphen counts only where no lower-case letter occurs: "BW-KOR" is a code,
    // "Pedal-Service" is two words.
    bool letters = false;
    bool digits = false;
    bool lower = false;
    for (int i = 0; i < chunk.size(); ++i) {
        const QChar c = chunk.at(i);
        if (c == QLatin1Char('_') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('@')
            || c == QLatin1Char('=') || c == QLatin1Char('#'))
            return true;
        // A dot or colon inside a word: "Tools_KOR.xml", "http://".
        if ((c == QLatin1Char('.') || c == QLatin1Char(':')) && i > 0 && i + 1 < chunk.size()
            && chunk.at(i - 1).isLetterOrNumber() && chunk.at(i + 1).isLetterOrNumber())
            return true;
        letters = letters || c.isLetter();
        digits = digits || c.isDigit();
        lower = lower || c.isLower();
    }
    if (letters && digits)
        return true;
    return letters && !lower && chunk.contains(QLatin1Char('-'));
}

QString withoutMarkup(const QString &text)
{
    // Tags, entities and placeholders go before the text is cut into chunks. Otherwise the slash
    // of "</b>" or the digit of "%1" would make isCode() drop the word it touches. A blank takes
    // their place so that "Pedal<br>Info" stays two words.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>|&[a-z]+;|%[0-9Ln]+"));
    QString result = text;
    result.replace(tags, QStringLiteral(" "));
    return result;
}

} // namespace

QStringList Vocabulary::judgedWords(const QString &text)
{
    QStringList words;
    // Made once: every text of fifteen catalogues passes through here.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList chunks = withoutMarkup(text).split(blanks, Qt::SkipEmptyParts);
    for (const QString &chunk : chunks) {
        if (isCode(chunk))
            continue;
        int i = 0;
        while (i < chunk.size()) {
            // Skips to the next run of letters. At the end of the chunk the run is empty, and the
            // length test below discards it.
            while (i < chunk.size() && !chunk.at(i).isLetter())
                ++i;
            const int start = i;
            while (i < chunk.size() && chunk.at(i).isLetter())
                ++i;
            // "Clamping correct…": what an ellipsis cuts is no word.
            const bool cut = (start > 0 && chunk.at(start - 1) == ELLIPSIS)
                             || (i < chunk.size() && chunk.at(i) == ELLIPSIS);
            if (i - start >= SHORTEST_WORD && !cut)
                words << chunk.mid(start, i - start);
        }
    }
    return words;
}

bool Vocabulary::loadCatalogues(const QString &folder, const QString &stem)
{
    const QDir dir(folder);
    bool any = false;
    const QStringList files = dir.entryList({stem + QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // The 3 is the length of ".ts": "pavrik_de.ts" has 12 characters, less 7 for the stem and
        // 3 for the ending leaves "de".
        const QString language = file.mid(stem.size(), file.size() - stem.size() - 3);
        // The call stands left of the || so that it runs for every file; the other way round,
        // reading would stop after the first success.
        any = loadCatalogue(language, dir.filePath(file)) || any;
    }
    return any;
}

bool Vocabulary::loadCatalogue(const QString &language, const QString &fileName)
{
    QList<CatalogueMessage> messages;
    if (!readCatalogue(fileName, &messages))
        return false;
    for (const CatalogueMessage &message : qAsConst(messages)) {
        addText(QLatin1String(SOURCE_LANGUAGE), message.source);
        // A translation that only copies its source ("Safety" for
        // "Safety") tells nothing of the language's words.
        if (language == QLatin1String(SOURCE_LANGUAGE) || message.translation.trimmed() != message.source.trimmed())
            addText(language, message.translation);
    }
    return true;
}

bool Vocabulary::loadSameAsSource(const QString &fileName)
{
    QString contents;
    if (!readListFile(fileName, &contents))
        return false;
    parseSameAsSource(contents);
    return true;
}

void Vocabulary::parseSameAsSource(const QString &contents)
{
    for (const QString &line : contents.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3 || fields.at(0).trimmed().isEmpty())
            continue;
        // "\n" in the source is a line break, which judges no word.
        QString source = fields.at(2);
        // These are a backslash and a letter as written in the list, not control characters. Left
        // in, the backslash would make isCode() reject the whole chunk, and "Pedal\nInfo" would
        // add no word.
        source.replace(QLatin1String("\\n"), QLatin1String(" ")).replace(QLatin1String("\\t"), QLatin1String(" "));
        addText(fields.at(0).trimmed(), source);
    }
}

void Vocabulary::addText(const QString &language, const QString &text)
{
    // Creates the language's entry even if the text holds no judged word, so knows() is true from
    // here on.
    QSet<QString> &words = _words[language];
    const bool prefixes = isTransliterated(language);
    for (const QString &word : judgedWords(text)) {
        const QString lower = word.toLower();
        words.insert(lower);
        // Stores the beginnings of four letters and more, short of the word itself: "längen" gives
        // "läng" and "länge". This lets umlautMeant() recognise "Laenge" when only the longer form
        // is known.
        if (prefixes) {
            for (int length = SHORTEST_MEANT; length < lower.size(); ++length)
                _prefixes[language].insert(lower.left(length));
        }
    }
}

void Vocabulary::setShownLanguages(const QStringList &languages)
{
    _shown = languages;
}

bool Vocabulary::loadAllowed(const QString &fileName)
{
    QString contents;
    if (!readListFile(fileName, &contents)) {
        _allowed.clear();
        _errors = QStringList{QStringLiteral("%1: cannot be read").arg(fileName)};
        return false;
    }
    parseAllowed(contents, fileName);
    // False as soon as one line is faulty, though the words of the good lines are in force all the
    // same.
    return _errors.isEmpty();
}

void Vocabulary::parseAllowed(const QString &contents, const QString &fileName)
{
    _allowed.clear();
    _errors.clear();
    for (const ListLine &line : listLines(contents)) {
        const int bar = line.text.indexOf(QLatin1Char('|'));
        // Without a bar this takes nothing, so fields is empty; the first error below catches that
        // case before fields.first() is reached.
        const QStringList fields = line.text.left(qMax(bar, 0)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString error;
        if (bar < 0 || line.text.mid(bar + 1).trimmed().isEmpty())
            error = QStringLiteral("no reason (a line ends with | and why the words may stand)");
        else if (fields.size() < 2)
            error = QStringLiteral("no words after the language");
        if (!error.isEmpty()) {
            _errors << QStringLiteral("%1:%2: %3").arg(fileName).arg(line.number).arg(error);
            continue;
        }
        QSet<QString> &words = _allowed[fields.first()];
        for (int i = 1; i < fields.size(); ++i)
            words.insert(fields.at(i).toLower());
    }
}

bool Vocabulary::allowed(const QString &word, const QString &language) const
{
    const QString lower = word.toLower();
    return _allowed.value(QStringLiteral("*")).contains(lower) || _allowed.value(language).contains(lower);
}

QString Vocabulary::umlautMeant(const QString &word, const QString &language) const
{
    QString meant = word;
    bool changed = false;
    for (const Transliteration &t : TRANSLITERATIONS) {
        if (language != QLatin1String(t.language))
            continue;
        const QString written = QLatin1String(t.written);
        // Each replacement shortens the word by one letter, so at + 1 is the letter right after
        // the new umlaut. "Saeue" becomes "Säue", and its "ue" then stays because "ä" stands
        // before it.
        for (int at = meant.indexOf(written, 0, Qt::CaseInsensitive); at >= 0;
             at = meant.indexOf(written, at + 1, Qt::CaseInsensitive)) {
            // "neue", "Dauer", "Quelle": the letters stand for themselves.
            const QChar before = at > 0 ? meant.at(at - 1).toLower() : QChar();
            if (before == QLatin1Char('a') || before == QLatin1Char('e') || before == QLatin1Char('q')
                || before == QChar(0x00e4))
                continue;
            // The first of the two letters decides the case, so both "Ue" and "UE" become "Ü".
            const bool upper = meant.at(at).isUpper();
            meant.replace(at, 2, upper ? t.meant.toUpper() : t.meant);
            changed = true;
        }
    }
    if (!changed)
        return QString();
    const QString lower = meant.toLower();
    const QSet<QString> &words = _words.value(language);
    if (words.contains(lower) || _prefixes.value(language).contains(lower))
        return meant;
    // A compound that ends in or holds a known word with the umlaut:
    // "Nutzlaenge" for "Nutzlänge".
    for (const QString &known : words) {
        // The known word must itself hold an umlaut: "nutz" inside "nutzlänge" proves nothing
        // about the spelling, "länge" does.
        if (known.size() >= SHORTEST_MEANT && lower.contains(known)) {
            for (const Transliteration &t : TRANSLITERATIONS) {
                if (language == QLatin1String(t.language) && known.contains(t.meant))
                    return meant;
            }
        }
    }
    return QString();
}

bool Vocabulary::namesOnly(const QString &text, const QString &language) const
{
    const QStringList words = judgedWords(text);
    // The test for emptiness is needed because all_of is true for an empty list, which would make
    // a text of digits or codes a name.
    return !words.isEmpty()
           && std::all_of(words.cbegin(), words.cend(), [&](const QString &word) { return allowed(word, language); });
}

QList<Vocabulary::Foreign> Vocabulary::foreignWords(const QString &text, const QString &language) const
{
    QList<Foreign> result;
    if (!_words.contains(language))
        return result;
    const QSet<QString> &own = _words.value(language);
    const QString source = QLatin1String(SOURCE_LANGUAGE);
    QSet<QString> done;
    for (const QString &word : judgedWords(text)) {
        const QString lower = word.toLower();
        if (done.contains(lower) || own.contains(lower) || allowed(word, language))
            continue;
        // Marked before the verdict, so a repeated word is looked up once even when it turns out
        // not to be foreign. "Speed" and "speed" count as one, reported in the first spelling.
        done.insert(lower);
        // Comes before the English check, so a word that passes both is reported with its umlaut
        // spelling and under the page's own language.
        const QString meant = umlautMeant(word, language);
        if (!meant.isEmpty()) {
            result.append({word, language, meant});
            continue;
        }
        if (language != source) {
            if (_words.value(source).contains(lower))
                result.append({word, source, QString()});
            continue;
        }
        // The first language by its code, so that a run tells the same.
        QString belongs;
        // Hash order is not fixed, so all entries are visited and the smallest code kept: a word
        // in both "nl" and "de" is reported as "de".
        for (auto it = _words.cbegin(); it != _words.cend(); ++it) {
            if (it.key() != source && (_shown.isEmpty() || _shown.contains(it.key())) && it.value().contains(lower)
                && (belongs.isEmpty() || it.key() < belongs))
                belongs = it.key();
        }
        if (!belongs.isEmpty())
            result.append({word, belongs, QString()});
    }
    return result;
}

} // namespace gallery
