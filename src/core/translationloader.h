#pragma once

#include <QString>

class QTranslator;

// The application's one translator, loaded from the built-in translations
// (":/Translations/pavrik_<code>.qm") for the language of the settings.
namespace language {

QTranslator &translator();

// Replaces the installed translation by the one of the stored language. A
// language without a translation leaves the texts in their source form.
// When the translation of one of the program's languages cannot be read
// (its file missing or damaged), one warning is logged and the translation
// installed before stays. A replaced translation is announced by
// translationNotifier() before the widgets hear of it.
void changeTranslation();

// The same over the files `fileBase` + "_" + code + ".qm" instead of the
// built-in ones (tests give a folder of their own).
void changeTranslation(const QString &fileBase);

} // namespace language
