#pragma once

#include <QString>

#include <functional>

/**
 * How the areas below the screens ask the operator a question. They cannot
 * show a dialog themselves, so the dialogs install the one that asks at
 * start-up; tests install an answer of their own. Without an asker every
 * question counts as rejected, so nothing is done that was not agreed to.
 *
 * GUI thread only.
 */
class OperatorQuestion
{
public:
    OperatorQuestion() = delete;

    static constexpr int FirstAccept = 0;
    static constexpr int SecondAccept = 1;
    static constexpr int Rejected = -1;

    // Receives the text and the captions of the first accept, second accept
    // and reject buttons (empty where there is no button) and returns the
    // operator's answer: FirstAccept, SecondAccept or Rejected.
    using Asker = std::function<int(const QString &text, const QString &firstAccept,
                                    const QString &secondAccept, const QString &reject)>;

    static int ask(const QString &text, const QString &firstAccept, const QString &secondAccept,
                   const QString &reject);
    static void setAsker(Asker asker);
};
