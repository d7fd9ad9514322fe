#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace gallery {

// The gallery's sample data in every language of the program: the names an
// operator of that language gives profiles, folders, materials and network
// drives, what they typed, and the messages of the dialog pages. The
// program's catalogues hold only the program's own texts, so the gallery
// keeps these in a list of its own, one group of lines per sample:
//
//   en <the English text>
//   <language> <its text in that language>
//   ...
//
// The English line starts the group and is the key a page asks by; a line
// for every other language follows, each language once. "\n" stands for a
// line break. Blank lines and lines starting with # are comments.
class SampleTable
{
public:
    static constexpr char KEY_LANGUAGE[] = "en";

    // `languages` are the codes every sample must be given in (the English
    // key among them).
    explicit SampleTable(QStringList languages);

    // Reads the list; false when it cannot be read or holds unreadable lines
    // (kept as errors).
    [[nodiscard]] bool load(const QString &fileName);
    void parse(const QString &contents, const QString &fileName = QString());

    // "<file>:<line>: <what is wrong>" for each line that cannot be read,
    // each sample that lacks a language, each English text given twice.
    const QStringList &errors() const { return _errors; }

    // The sample's text in the language; an empty text where the list has
    // none.
    QString text(const QString &english, const QString &language) const;
    bool contains(const QString &english) const { return _samples.contains(english); }
    QStringList englishTexts() const;

private:
    void finishGroup(const QString &fileName);

    QStringList _languages;
    QHash<QString, QHash<QString, QString>> _samples; // English: language: text
    // The group being read.
    QString _english;
    int _englishLine = 0;
    QHash<QString, QString> _texts;
    QStringList _errors;
};

} // namespace gallery
