/*
 * Creates the single notifier on the first call of translationNotifier() and returns that same
 * object afterwards.
 */
#include "core/translationnotifier.h"

namespace language {

TranslationNotifier::TranslationNotifier() = default;

TranslationNotifier::~TranslationNotifier() = default;

TranslationNotifier &translationNotifier()
{
    static TranslationNotifier instance;
    return instance;
}

} // namespace language
