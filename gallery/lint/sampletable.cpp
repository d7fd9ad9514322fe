#include "lint/sampletable.h"

#include "lint/listfile.h"

#include <algorithm>

namespace gallery {

namespace {

QString unescaped(const QString &text)
{
    QString result = text;
    result.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return result;
}

} // namespace

SampleTable::SampleTable(QStringList languages)
    : _languages(std::move(languages))
{
}

bool SampleTable::load(const QString &fileName)
{
    QString contents;
    if (!readListFile(fileName, &contents)) {
        _samples.clear();
        _errors = QStringList{QStringLiteral("%1: cannot be read").arg(fileName)};
        return false;
    }
    parse(contents, fileName);
    return _errors.isEmpty();
}

void SampleTable::parse(const QString &contents, const QString &fileName)
{
    _samples.clear();
    _errors.clear();
    _english.clear();
    _texts.clear();
    const QString key = QLatin1String(KEY_LANGUAGE);
    for (const ListLine &line : listLines(contents)) {
        const int blank = line.text.indexOf(QLatin1Char(' '));
        const QString language = line.text.left(blank);
        const QString text = blank < 0 ? QString() : unescaped(line.text.mid(blank + 1).trimmed());
        QString error;
        if (text.isEmpty())
            error = QStringLiteral("no text after the language");
        else if (!_languages.contains(language))
            error = QStringLiteral("\"%1\" is no language of the program").arg(language);
        else if (language != key && _english.isEmpty())
            error = QStringLiteral("a %1 text before any English one").arg(language);
        else if (language != key && _texts.contains(language))
            error = QStringLiteral("a second %1 text of \"%2\"").arg(language, _english);
        if (!error.isEmpty()) {
            _errors << QStringLiteral("%1:%2: %3").arg(fileName).arg(line.number).arg(error);
            continue;
        }
        if (language == key) {
            finishGroup(fileName);
            if (_samples.contains(text))
                _errors << QStringLiteral("%1:%2: \"%3\" stands twice").arg(fileName).arg(line.number).arg(text);
            _english = text;
            _englishLine = line.number;
        }
        _texts.insert(language, text);
    }
    finishGroup(fileName);
}

void SampleTable::finishGroup(const QString &fileName)
{
    if (_english.isEmpty())
        return;
    QStringList missing;
    for (const QString &language : qAsConst(_languages)) {
        if (!_texts.contains(language))
            missing << language;
    }
    if (!missing.isEmpty()) {
        _errors << QStringLiteral("%1:%2: \"%3\" has no text in %4")
                       .arg(fileName)
                       .arg(_englishLine)
                       .arg(_english, missing.join(QLatin1String(", ")));
    }
    _samples.insert(_english, _texts);
    _english.clear();
    _texts.clear();
}

QString SampleTable::text(const QString &english, const QString &language) const
{
    return _samples.value(english).value(language);
}

QStringList SampleTable::englishTexts() const
{
    QStringList texts = _samples.keys();
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace gallery
