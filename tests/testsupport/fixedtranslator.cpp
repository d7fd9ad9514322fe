#include "testsupport/fixedtranslator.h"

#include <QCoreApplication>

namespace testsupport {

FixedTranslator::FixedTranslator(QHash<Key, QString> answers)
    : _answers(std::move(answers))
{
    QCoreApplication::installTranslator(this);
}

FixedTranslator::~FixedTranslator()
{
    QCoreApplication::removeTranslator(this);
}

QString FixedTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    return _answers.value(Key(context, sourceText));
}

} // namespace testsupport
