#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QLabel;

/**
 * The modal message and question of the whole program: a frameless,
 * always-on-top dialog with one button per non-empty caption. Its result is 0
 * for the first accept button, 1 for the second accept button and -1 for the
 * reject button or any other way of closing it.
 *
 * GUI thread only.
 */
class ConfirmationDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int FirstAccept = 0;
    static constexpr int SecondAccept = 1;
    static constexpr int Rejected = -1;

    // Asked instead of showing the dialog while set: receives the text and
    // the three captions (first accept, second accept, reject; empty where
    // there is no button) and returns the result the operator would give.
    using AnswerProvider = std::function<int(const QString &text, const QStringList &captions)>;

    ConfirmationDialog(const QString &text, const QString &firstAccept, const QString &secondAccept,
                       const QString &reject, QWidget *parent = nullptr);
    ~ConfirmationDialog() override;

    static int question(const QString &text, const QString &firstAccept, const QString &secondAccept,
                        const QString &reject);
    // A message with the single button "OK"; returns 0 when it is pressed.
    static int message(const QString &text);

    static void setAnswerProvider(AnswerProvider provider);

    void reject() override;

private:
    static int ask(const QString &text, const QString &firstAccept, const QString &secondAccept,
                   const QString &reject);
    static AnswerProvider &answerProvider();
};
