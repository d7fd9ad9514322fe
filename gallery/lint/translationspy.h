#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace gallery {

// Tells why a text shown on a page counts as untranslated.
//
// Installed as one more translator, it translates nothing: it notes every
// text the program asks to have translated and what the program's own
// translator answers. With the catalogue's sources and translations (its
// Qt Linguist file) it then tells a text that asked for a translation the
// catalogue does not have from one the program never asked for although
// the catalogue has it.
class TranslationSpy : public QTranslator
{
public:
    // `product` is the program's translator, asked for every text noted.
    explicit TranslationSpy(const QTranslator *product, QObject *parent = nullptr);

    // Reads a catalogue file; false (and the catalogue left empty) when it
    // cannot be read.
    [[nodiscard]] bool loadCatalogue(const QString &fileName);

    // Before each page: only what this page asks for counts.
    void forgetRequests();

    // Why the shown text is untranslated, or an empty text when it is not.
    QString untranslated(const QString &shown) const;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    QString partlyUntranslated(const QString &text) const;

    struct Message
    {
        QString context;
        QString translation;
    };

    const QTranslator *_product;
    QHash<QString, QList<Message>> _catalogue;       // by normalised source text
    QSet<QString> _translations;                     // normalised
    mutable QHash<QString, QStringList> _unanswered; // source: contexts asked in
    mutable QHash<QString, QStringList> _answered;   // source: translations given
};

} // namespace gallery
