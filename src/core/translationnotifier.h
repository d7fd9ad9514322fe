#pragma once

#include <QObject>

namespace language {

/**
 * Tells that the application's translation has just been replaced, before
 * any widget hears of it. The widgets learn it from a posted language-change
 * event, which reaches only what exists then and belongs to a widget; what
 * keeps translated texts outside them (a store's cached names) follows here,
 * so that a page made after the change reads the new language as well.
 */
class TranslationNotifier : public QObject
{
    Q_OBJECT

public:
    TranslationNotifier();
    ~TranslationNotifier() override;

signals:
    // Emitted on the GUI thread by language::changeTranslation(), once the
    // new translation is installed (or, where none could be loaded, the old
    // one removed).
    void translationChanged();
};

// The application's one notifier.
TranslationNotifier &translationNotifier();

} // namespace language
