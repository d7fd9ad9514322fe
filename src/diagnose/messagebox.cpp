#include "diagnose/messagebox.h"

#include "core/logfilelogger.h"

#include <QCoreApplication>

namespace diagnose {

namespace {

using ELEMENT = machine::MachineGlobal::ELEMENT;

constexpr quint32 elementMask = 0x0000FFFFu;

struct SpecificText
{
    quint32 content;
    const char *text;
};

// A row of the element table: the flags it matches, its tag and the contents
// that have a text of their own.
struct ElementRow
{
    quint32 flags;
    const char *tag;
    std::vector<SpecificText> texts;
};

QString messageText(const char *prefix, quint32 content, const std::vector<ElementRow> &rows, quint32 element)
{
    for (const ElementRow &row : rows) {
        if ((element & row.flags) == 0)
            continue;
        QString text = QLatin1String(prefix) + QString::number(content) + QLatin1String(": ")
                + QLatin1String(row.tag);
        for (const SpecificText &specific : row.texts) {
            if (specific.content == content)
                return text + QLatin1String(", ") + QCoreApplication::translate("QObject", specific.text);
        }
        return text;
    }
    return QString();
}

} // namespace

MessageBox::MessageBox(const std::vector<int> &words)
{
    setMessages(words, false);
}

void MessageBox::setMessages(const std::vector<int> &words, bool log)
{
    QMap<quint32, QString> messages = convertMessagesToMap(words);
    const bool changed = compare(messages) != 0;
    _messages = std::move(messages);
    if (!log || !changed)
        return;
    if (_messages.isEmpty()) {
        logging::LogfileLogger::log(QStringLiteral("No control messages present."), logging::LogLevel::INFO);
    } else {
        const QString all = toString(ALL, machine::MachineGlobal::GENERAL, true, -1);
        logging::LogfileLogger::log(QStringLiteral("Control messages present:\n[\n%1]").arg(all),
                                    logging::LogLevel::WARNING);
    }
}

QString MessageBox::toString(MESSAGE kind, machine::MachineGlobal::ELEMENT element, bool allElements,
                             int limit) const
{
    QString result;
    int taken = 0;
    for (auto it = _messages.cbegin(); it != _messages.cend(); ++it) {
        if (limit >= 0 && taken >= limit)
            break;
        if ((kind == INFO || kind == ALL) && evaluateInfoMsg(it.key(), element, allElements)) {
            result += it.value() + QLatin1Char('\n');
            ++taken;
        }
        if ((kind == ERROR || kind == ALL) && evaluateErrorMsg(it.key(), element, allElements)) {
            result += it.value() + QLatin1Char('\n');
            ++taken;
        }
    }
    return result;
}

bool MessageBox::evaluateInfoMsg(quint32 word, machine::MachineGlobal::ELEMENT element, bool allElements)
{
    const quint32 mask = allElements ? elementMask : static_cast<quint32>(element);
    return (word & INFO) != 0 && (msgElement(word) & mask) != 0;
}

bool MessageBox::evaluateErrorMsg(quint32 word, machine::MachineGlobal::ELEMENT element, bool allElements)
{
    const quint32 mask = allElements ? elementMask : static_cast<quint32>(element);
    return (word & ERROR) != 0 && (msgElement(word) & mask) != 0;
}

int MessageBox::compare(const QMap<quint32, QString> &other) const
{
    int differences = 0;
    for (auto it = _messages.cbegin(); it != _messages.cend(); ++it) {
        if (!other.contains(it.key()))
            ++differences;
    }
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        if (!_messages.contains(it.key()))
            ++differences;
    }
    return differences;
}

QMap<quint32, QString> MessageBox::convertMessagesToMap(const std::vector<int> &words)
{
    QMap<quint32, QString> messages;
    for (const int value : words) {
        const quint32 word = static_cast<quint32>(value);
        QString text;
        if ((word & INFO) != 0)
            text = infoText(word);
        else if ((word & ERROR) != 0)
            text = errorText(word);
        if (!text.isEmpty())
            messages.insert(word, text);
    }
    return messages;
}

quint32 MessageBox::msgElement(quint32 word)
{
    return word & elementMask;
}

quint32 MessageBox::msgContent(quint32 word, MESSAGE kind)
{
    switch (kind) {
    case INFO: return word >> 16;
    case ERROR: return word >> 23;
    default: return word;
    }
}

QString MessageBox::infoText(quint32 word)
{
    // Left and right element flags share a row.
    static const std::vector<ElementRow> rows = {
        {ELEMENT::CB_LEFT | ELEMENT::CB_RIGHT,
         "CB",
         {{1, QT_TRANSLATE_NOOP("QObject", "Clamping beam insufficiently opened")},
          {2, QT_TRANSLATE_NOOP("QObject", "Clamping beam insufficiently closed")}}},
        {ELEMENT::CBADJ_LEFT | ELEMENT::CBADJ_RIGHT, "CB Adj", {}},
        {ELEMENT::BB_LEFT | ELEMENT::BB_RIGHT, "BB", {{1, QT_TRANSLATE_NOOP("QObject", "Bending beam open")}}},
        {ELEMENT::BBADJ_LEFT | ELEMENT::BBADJ_RIGHT,
         "BB Adj",
         {{1, QT_TRANSLATE_NOOP("QObject", "Position changed in switched off state (left)")},
          {2, QT_TRANSLATE_NOOP("QObject", "Position changed in switched off state (right)")}}},
        {ELEMENT::BG_LEFT | ELEMENT::BG_RIGHT, "BG", {}},
        {ELEMENT::PIVOTADJ_LEFT | ELEMENT::PIVOTADJ_RIGHT, "Pivot Adj", {}},
        {ELEMENT::GENERAL, "General", {}},
    };
    return messageText("I", msgContent(word, INFO), rows, msgElement(word));
}

QString MessageBox::errorText(quint32 word)
{
    static const std::vector<ElementRow> rows = {
        {ELEMENT::CB_LEFT,
         "CB Left",
         {{201, QT_TRANSLATE_NOOP("QObject", "CAN Error")},
          {202, QT_TRANSLATE_NOOP("QObject", "Error 15mm switch monitoring")},
          {203, QT_TRANSLATE_NOOP("QObject", "Error Brake Request")}}},
        {ELEMENT::CB_RIGHT, "CB Right", {}},
        {ELEMENT::CBADJ_LEFT, "CB Left Adj", {}},
        {ELEMENT::CBADJ_RIGHT, "CB Right Adj", {}},
        {ELEMENT::BB_LEFT, "BB Left", {{201, QT_TRANSLATE_NOOP("QObject", "CAN Error")}, {203, QT_TRANSLATE_NOOP("QObject", "Error Brake Request")}}},
        {ELEMENT::BB_RIGHT, "BB Right", {}},
        {ELEMENT::BBADJ_LEFT, "BB Left Adj", {}},
        {ELEMENT::BBADJ_RIGHT, "BB Right Adj", {}},
        {ELEMENT::BG_LEFT, "BG Left", {{201, QT_TRANSLATE_NOOP("QObject", "CAN Error")}}},
        {ELEMENT::BG_RIGHT, "BG Right", {}},
        {ELEMENT::PIVOTADJ_LEFT, "Pivot Left Adj", {}},
        {ELEMENT::PIVOTADJ_RIGHT, "Pivot Right Adj", {}},
        {ELEMENT::GENERAL,
         "General",
         {{1, QT_TRANSLATE_NOOP("QObject", "Emergency stop is activated!")},
          {2, QT_TRANSLATE_NOOP("QObject", "Shear not in parking position")},
          {3, QT_TRANSLATE_NOOP("QObject", "No configuration loaded")},
          {4, QT_TRANSLATE_NOOP("QObject", "Unmonitored clamping beam movement")},
          {5, QT_TRANSLATE_NOOP("QObject", "Safety hardware error")},
          {6, QT_TRANSLATE_NOOP("QObject", "Backgauge not synchronous")},
          {7, QT_TRANSLATE_NOOP("QObject", "Bending Beam Adjustment not synchronous")}}},
    };
    return messageText("E", msgContent(word, ERROR), rows, msgElement(word));
}

} // namespace diagnose
