#pragma once

#include <QLocale>
#include <QString>

namespace testsupport {

// The program's own catalogue of a language ("cs", "de", ...) installed for
// as long as the object lives, stored and loaded as the Language tab does;
// the stored language and the texts of before come back with its end.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString &code);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    // Whether the language's catalogue was found and installed.
    bool isLoaded() const { return _loaded; }

    // The program's fifteen languages, for the rows of a table.
    static QStringList codes();

private:
    QLocale _before;
    bool _wasInstalled = false;
    bool _loaded = false;
};

} // namespace testsupport
