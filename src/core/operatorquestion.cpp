/*
 * Questions go to a single shared asker, built empty on first use; setAsker replaces it, and
 * passing an empty function brings back the Rejected answer.
 */
#include "core/operatorquestion.h"

namespace {

OperatorQuestion::Asker &installedAsker()
{
    static OperatorQuestion::Asker asker;
    return asker;
}

} // namespace

int OperatorQuestion::ask(const QString &text, const QString &firstAccept, const QString &secondAccept,
                          const QString &reject)
{
    const Asker &asker = installedAsker();
    return asker ? asker(text, firstAccept, secondAccept, reject) : Rejected;
}

void OperatorQuestion::setAsker(Asker asker)
{
    installedAsker() = std::move(asker);
}
