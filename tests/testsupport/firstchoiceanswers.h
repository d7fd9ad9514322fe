#pragma once

#include <QStringList>

namespace testsupport {

// For as long as it lives, every confirmation the program asks is answered
// with its first choice, without a modal loop, and its text noted in the
// given list.
class FirstChoiceAnswers
{
public:
    explicit FirstChoiceAnswers(QStringList &asked);
    ~FirstChoiceAnswers();

    FirstChoiceAnswers(const FirstChoiceAnswers &) = delete;
    FirstChoiceAnswers &operator=(const FirstChoiceAnswers &) = delete;
};

} // namespace testsupport
