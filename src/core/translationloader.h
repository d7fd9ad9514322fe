#pragma once

class QTranslator;

// The application's one translator, loaded from the built-in translations
// (":/Translations/pavrik_<code>.qm") for the language of the settings.
namespace language {

QTranslator &translator();

// Replaces the installed translation by the one of the stored language. A
// language without a translation leaves the texts in their source form.
void changeTranslation();

} // namespace language
