#pragma once

#include "core/machineglobal.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <vector>

namespace diagnose {

// The controller's current info and error messages, decoded from its 32-bit
// message words: bits 0 to 15 name the machine element, bits 16 to 22 carry an
// info number, bits 23 to 31 an error number. Keeps the current set, tells
// whether a new list changed it and gives the texts by kind and element.
class MessageBox : public QObject
{
public:
    // The content bits of a kind; ALL selects both.
    enum MESSAGE : quint32 { INFO = 0x007F0000u, ERROR = 0xFF800000u, ALL = 0xFFFF0000u };

    MessageBox() = default;
    explicit MessageBox(const std::vector<int> &words);

    // Takes the words as the current set; with log set, a changed set is
    // written to the operator log.
    void setMessages(const std::vector<int> &words, bool log);

    // The texts of the current messages in ascending order of their words,
    // each followed by a line break. A word counts when its kind is selected
    // and its element bits meet element (any element with allElements). A
    // limit of 0 or more ends the list after that many texts; -1 means none.
    QString toString(MESSAGE kind, machine::MachineGlobal::ELEMENT element, bool allElements, int limit) const;

    static bool evaluateInfoMsg(quint32 word, machine::MachineGlobal::ELEMENT element, bool allElements);
    static bool evaluateErrorMsg(quint32 word, machine::MachineGlobal::ELEMENT element, bool allElements);

    // How many words lie in exactly one of the two sets (0: the same words).
    int compare(const QMap<quint32, QString> &other) const;
    // Word -> text of every word that names a message of a known element.
    static QMap<quint32, QString> convertMessagesToMap(const std::vector<int> &words);

    static quint32 msgElement(quint32 word);
    static quint32 msgContent(quint32 word, MESSAGE kind);

private:
    static QString infoText(quint32 word);
    static QString errorText(quint32 word);

    QMap<quint32, QString> _messages;
};

} // namespace diagnose
