#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace gallery {

// Tells the words of a shown text that belong to another language than the
// page's: an English controller message on a German page, a German caption
// on an English one, "Nutzlaenge" for "Nutzlänge".
//
// Only the languages the gallery renders count as the other language of an
// English page: a plain English word that the catalogues happen not to hold
// ("correct", "under") is a word of some language of the fifteen, rarely of
// one a page is shown in.
//
// A language's words are those of its catalogue's translations, leaving
// out a translation that only copies its source; the source language's
// (English) are the catalogues' source texts and its own catalogue's
// translations. A word that a language shares with English unchanged (a
// loanword, a month, a name) therefore needs a line in the list below. On a page in any other language a word counts
// as foreign when it is English and not a word of the page's language; on
// an English page when it is a word of another catalogue and not English.
// Words shorter than three letters, numbers and codes (a word with digits,
// an upper-case word with hyphens, anything in a file name, path or
// address) and the piece of a word cut by an ellipsis are never judged.
//
// The catalogues' own list of entries that rightly read as their English
// source in a language (same-as-source.tsv: a name, a unit, a word the
// language says the same, each with its reason) adds those words to the
// language's: "Pedal" is Turkish, "Info" Polish, "Service" Dutch.
//
// Names, units and codes that read the same in every language stand in a
// list of their own, a line each:
//
//   <language> <word>... | <reason>
//
// where the language is a code or *, and the words are compared without
// regard to case. Blank lines and lines starting with # are comments.
class Vocabulary
{
public:
    static constexpr char SOURCE_LANGUAGE[] = "en";

    // A word of the text that belongs elsewhere.
    struct Foreign
    {
        QString word;     // as shown
        QString language; // the language it belongs to
        QString meant;    // for a word written without its umlauts, the word meant
    };

    // Reads every catalogue "<stem><language>.ts" in the folder; false when
    // none could be read.
    [[nodiscard]] bool loadCatalogues(const QString &folder, const QString &stem = QStringLiteral("pavrik_"));
    // Reads one catalogue (a Qt Linguist file) of the language; false when it
    // cannot be read.
    [[nodiscard]] bool loadCatalogue(const QString &language, const QString &fileName);
    // Reads the catalogues' list of entries that read as their source
    // (tab-separated: language, context, source, reason; # starts a comment)
    // and adds each source's words to its language's; false when it cannot
    // be read. The translations test judges the list's lines.
    [[nodiscard]] bool loadSameAsSource(const QString &fileName);
    void parseSameAsSource(const QString &contents);

    // A text of the language, as a catalogue would hold it.
    void addText(const QString &language, const QString &text);

    // The languages pages are shown in, whose words are foreign on a page in
    // any other of them; none named: every language read.
    void setShownLanguages(const QStringList &languages);

    // Reads the list of words that may stand on a page of any language;
    // lines it cannot read are kept as errors.
    [[nodiscard]] bool loadAllowed(const QString &fileName);
    void parseAllowed(const QString &contents, const QString &fileName = QString());
    // "<file>:<line>: <what is wrong>" for each unreadable line.
    const QStringList &errors() const { return _errors; }

    bool knows(const QString &language) const { return _words.contains(language); }

    // The foreign words of a text shown on a page in the language, each once.
    QList<Foreign> foreignWords(const QString &text, const QString &language) const;

    // The words of a text that are judged, as shown.
    static QStringList judgedWords(const QString &text);

    // Whether the text is only a name the list lets stand on a page in the
    // language (a tool system "Standard"): what the program shows as stored,
    // never a text of its own that it forgot to translate.
    bool namesOnly(const QString &text, const QString &language) const;

private:
    bool allowed(const QString &word, const QString &language) const;
    QString umlautMeant(const QString &word, const QString &language) const;

    QHash<QString, QSet<QString>> _words;    // language: its words, in lower case
    QHash<QString, QSet<QString>> _prefixes; // language: the first letters of its longer words
    QHash<QString, QSet<QString>> _allowed;  // language or *: words, in lower case
    QStringList _shown;
    QStringList _errors;
};

} // namespace gallery
