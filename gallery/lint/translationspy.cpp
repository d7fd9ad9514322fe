#include "lint/translationspy.h"

#include "lint/catalogue.h"

namespace gallery {

namespace {

// A text as compared: mnemonic markers dropped, white space folded.
QString normalised(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            if (text.at(i + 1) == QLatin1Char('&'))
                ++i;
            else if (!text.at(i + 1).isSpace())
                continue;
        }
        result += text.at(i);
    }
    return result.simplified();
}

// Texts at least this long are looked for inside longer shown texts.
constexpr int SHORTEST_PART = 12;

bool hasWords(const QString &text)
{
    int letters = 0;
    for (const QChar c : text) {
        if (c.isLetter() && ++letters == 2)
            return true;
    }
    return false;
}

} // namespace

TranslationSpy::TranslationSpy(const QTranslator *product, QObject *parent)
    : QTranslator(parent)
    , _product(product)
{
}

bool TranslationSpy::loadCatalogue(const QString &fileName)
{
    _catalogue.clear();
    _translations.clear();
    QList<CatalogueMessage> messages;
    if (!readCatalogue(fileName, &messages))
        return false;
    for (const CatalogueMessage &message : qAsConst(messages)) {
        _catalogue[normalised(message.source)].append({message.context, message.translation});
        if (!message.translation.isEmpty())
            _translations.insert(normalised(message.translation));
    }
    return true;
}

void TranslationSpy::forgetRequests()
{
    _unanswered.clear();
    _answered.clear();
}

QString TranslationSpy::untranslated(const QString &shown) const
{
    const QString text = normalised(shown);
    if (!hasWords(text) || _translations.contains(text))
        return QString();
    const auto unanswered = _unanswered.constFind(text);
    if (unanswered != _unanswered.cend())
        return QStringLiteral("no translation in the catalogue (asked in %1)").arg(unanswered->join(QLatin1String(", ")));
    const auto answered = _answered.constFind(text);
    if (answered != _answered.cend() && !answered->contains(text))
        return QStringLiteral("shown as its source text, though the catalogue gave \"%1\"").arg(answered->first());
    const auto message = _catalogue.constFind(text);
    if (message == _catalogue.cend())
        return partlyUntranslated(text);
    for (const Message &entry : *message) {
        if (!entry.translation.isEmpty() && normalised(entry.translation) != text)
            return QStringLiteral("never asked to be translated; the catalogue has \"%1\" (%2)")
                .arg(entry.translation, entry.context);
    }
    return QStringLiteral("no translation in the catalogue (%1)").arg(message->first().context);
}

QString TranslationSpy::partlyUntranslated(const QString &text) const
{
    // A message put together from a code and a text (E1: General, ...)
    // shows the text inside; short words are left alone, they stand
    // inside other words too.
    for (auto it = _unanswered.cbegin(); it != _unanswered.cend(); ++it) {
        const QString &source = it.key();
        if (source.size() < SHORTEST_PART || !hasWords(source))
            continue;
        const int at = text.indexOf(source);
        const int end = at + source.size();
        if (at >= 0 && (at == 0 || !text.at(at - 1).isLetterOrNumber())
            && (end == text.size() || !text.at(end).isLetterOrNumber()))
            return QStringLiteral("holds \"%1\", which has no translation in the catalogue (asked in %2)")
                .arg(source, it->join(QLatin1String(", ")));
    }
    return QString();
}

QString TranslationSpy::translate(const char *context, const char *sourceText, const char *disambiguation, int n) const
{
    if (!sourceText || !_product)
        return QString();
    const QString source = normalised(QString::fromUtf8(sourceText));
    const QString answer = _product->translate(context, sourceText, disambiguation, n);
    if (answer.isEmpty()) {
        QStringList &contexts = _unanswered[source];
        const QString name = QString::fromUtf8(context);
        if (!contexts.contains(name))
            contexts << name;
    } else {
        QStringList &answers = _answered[source];
        const QString translation = normalised(answer);
        if (!answers.contains(translation))
            answers << translation;
    }
    // Answers nothing, so that the program's translator answers as always.
    return QString();
}

bool TranslationSpy::isEmpty() const
{
    return false;
}

} // namespace gallery
