/*
 * Turns the bytes of an INI file into typed values for the keys the caller names. read() first
 * refuses content that is too large or binary, then gathers the raw text of the known keys section
 * by section. Each raw text goes through unescape(), which undoes quotes and escapes and splits
 * lists, and then toValue(), which holds the parts against the key's type. A value that fails
 * either step is listed as left out and does not stop the others.
 */
#include "core/settingsimportfilter.h"

#include <QDataStream>
#include <QLocale>
#include <QRegularExpression>
#include <QSize>
#include <QUuid>

#include <cmath>

namespace {

bool isIniSpace(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks before limit came from quotes or escapes and belong to the value; only bare ones after it
// are cut.
void chopTrailingSpaces(QString &text, int limit)
{
    int end = text.size();
    while (end > limit && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QLatin1Char('\t')))
        --end;
    text.truncate(end);
}

// The -1 for a non-digit is what ends a run of hex digits in unescape().
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A key as QSettings writes it inside its section: "/" as "\", and only the
// characters our keys are made of.
QString rawKeyOf(const QString &keyInGroup)
{
    QString raw = keyInGroup;
    raw.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return raw;
}

// A text value: "@@" stands for a leading "@"; any other leading "@" is a
// typed value, which a text key never holds.
bool plainText(const QString &part, QString &text)
{
    // Must be tested before the single "@": "@@home" gives "@home", while "@home" is refused.
    if (part.startsWith(QLatin1String("@@"))) {
        text = part.mid(1);
        return true;
    }
    if (part.startsWith(QLatin1Char('@')))
        return false;
    text = part;
    return true;
}

// The version decides the byte layout, so both sides of a comparison have to be encoded with the
// same one.
QByteArray encoded(const QVariant &value, QDataStream::Version version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    out << value;
    return bytes;
}

// "@Variant(" + the bytes QSettings writes for a value of type T + ")": read
// through T's own stream operator, taken only when it writes back the same.
template <typename T>
bool fromVariantText(const QString &part, QVariant &value)
{
    static const QString prefix = QStringLiteral("@Variant(");
    constexpr QDataStream::Version version = QDataStream::Qt_4_0; // QSettings' own
    if (!part.startsWith(prefix) || !part.endsWith(QLatin1Char(')')))
        return false;
    const QString inner = part.mid(prefix.size(), part.size() - prefix.size() - 1);
    // A character above 0xff has no Latin-1 byte, so the conversion below would not give back what
    // the file held.
    for (const QChar c : inner) {
        if (c.unicode() > 0xff)
            return false;
    }
    const QByteArray bytes = inner.toLatin1();

    // What a variant of T writes before the value itself.
    QByteArray typed;
    {
        QDataStream out(&typed, QIODevice::WriteOnly);
        out.setVersion(version);
        out << T();
    }
    // A default variant ends with the bytes of its bare value; cutting those off leaves the type
    // header, whatever it is for T.
    const QByteArray sample = encoded(QVariant::fromValue(T()), version);
    if (!sample.endsWith(typed))
        return false;
    const QByteArray header = sample.left(sample.size() - typed.size());
    // The header is compared before anything is read, so the type named in the file never selects
    // which object is made.
    if (!bytes.startsWith(header))
        return false;

    QDataStream in(bytes);
    in.setVersion(version);
    if (in.skipRawData(header.size()) != header.size())
        return false;
    T result;
    in >> result;
    // Too few bytes spoil the stream's status, and surplus ones leave it short of its end; both
    // are refused.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    const QVariant candidate = QVariant::fromValue(result);
    if (encoded(candidate, version) != bytes)
        return false;
    value = candidate;
    return true;
}

// Needs at least one part, which a successful unescape() guarantees, and an invalid value on
// entry, which the Bool case relies on. isList tells a real list from a single part.
bool toValue(SettingsImportFilter::Type type, const QStringList &parts, bool isList, QVariant &value)
{
    using Type = SettingsImportFilter::Type;
    if (type == Type::StringList) {
        // QSettings writes an empty list this way. As one part among several it is refused by
        // plainText() for its leading "@".
        if (!isList && parts.first() == QLatin1String("@Invalid()")) {
            value = QStringList();
            return true;
        }
        QStringList list;
        for (const QString &part : parts) {
            QString text;
            if (!plainText(part, text))
                return false;
            list.append(text);
        }
        value = list;
        return true;
    }
    // A bare comma makes a list, so "1,2" is refused for an Int; a quoted comma does not count as
    // one.
    if (isList)
        return false;
    const QString &part = parts.first();
    QString text;
    bool ok = false;
    switch (type) {
    case Type::String:
        if (!plainText(part, text))
            return false;
        value = text;
        return true;
    case Type::Int: {
        // A number outside the range of int clears ok, so 2147483648 is left out rather than
        // wrapped.
        const int number = part.toInt(&ok);
        if (ok)
            value = number;
        return ok;
    }
    case Type::Bool:
        if (part.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            value = true;
        else if (part.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            value = false;
        else if (const int number = part.toInt(&ok); ok)
            value = number != 0;
        // Still invalid when no branch above matched, for example for "yes".
        return value.isValid();
    case Type::Double: {
        const double number = part.toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return false;
        value = number;
        return true;
    }
    case Type::Size: {
        // Nine digits at most keep each number within int, so the toInt() calls below cannot fail.
        // "@Size(800 600)" gives 800 by 600.
        static const QRegularExpression size(QStringLiteral("^@Size\\((-?\\d{1,9}) (-?\\d{1,9})\\)$"));
        const QRegularExpressionMatch match = size.match(part);
        if (!match.hasMatch())
            return false;
        value = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        return true;
    }
    case Type::Uuid:
        return fromVariantText<QUuid>(part, value);
    case Type::Locale:
        return fromVariantText<QLocale>(part, value);
    case Type::StringList:
        break;
    }
    return false;
}

} // namespace

// Walks raw once with i, building the current part. chopLimit marks how much of it is protected
// from the trimming of trailing blanks. For example, a, "b, c" ,d gives the three parts a / b, c /
// d and sets isList.
bool SettingsImportFilter::unescape(const QByteArray &raw, QStringList &parts, bool &isList)
{
    // The reading rules of QSettings' INI values: quotes group, commas
    // outside quotes separate list parts, backslash escapes, and blanks
    // around unquoted parts are dropped.
    static const char simpleEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                            {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                            {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
    parts.clear();
    isList = false;
    QString current;
    bool inQuotes = false;
    bool currentQuoted = false;
    const int size = raw.size();
    int i = 0;
    auto skipSpaces = [&]() {
        while (i < size && isIniSpace(raw.at(i)))
            ++i;
    };
    skipSpaces();
    int chopLimit = 0;
    while (i < size) {
        const char c = raw.at(i);
        if (c == '\\') {
            // A lone backslash at the very end is dropped.
            if (++i >= size)
                break;
            const char e = raw.at(i++);
            bool simple = false;
            for (const auto &escape : simpleEscapes) {
                if (e == escape[0]) {
                    current += QLatin1Char(escape[1]);
                    simple = true;
                    break;
                }
            }
            if (!simple && (e == 'x' || (e >= '0' && e <= '7'))) {
                const bool hex = e == 'x';
                if (hex && (i >= size || hexDigit(raw.at(i)) < 0)) {
                    chopLimit = current.size(); // "\x" without digits stands for nothing
                    continue;
                }
                // An octal escape has its first digit in e already; a hex one starts after the
                // "x".
                uint code = hex ? 0 : uint(e - '0');
                // Digits are taken for as long as they follow: \x41 is "A", but \x41b is the
                // single character 0x41b.
                while (i < size) {
                    const int digit = hex ? hexDigit(raw.at(i)) : (raw.at(i) >= '0' && raw.at(i) <= '7' ? raw.at(i) - '0' : -1);
                    if (digit < 0)
                        break;
                    code = (code << (hex ? 4 : 3)) + uint(digit);
                    // Checked after every digit, so code cannot overflow before it is refused; a
                    // result has to fit one UTF-16 unit.
                    if (code > 0xffff)
                        return false;
                    ++i;
                }
                current += QChar(ushort(code));
            }
            // Any other escaped character stands for nothing.
            chopLimit = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            // Blanks after a closing quote are skipped here because a quoted part is not trimmed
            // later.
            if (!inQuotes)
                skipSpaces();
            chopLimit = current.size();
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted)
                chopTrailingSpaces(current, chopLimit);
            isList = true;
            parts.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipSpaces();
            chopLimit = 0;
        } else {
            // Starts one past i because a comma inside quotes arrives here too; it has to be
            // consumed or the loop would never advance.
            int end = i + 1;
            while (end < size && raw.at(end) != '\\' && raw.at(end) != '"' && raw.at(end) != ',')
                ++end;
            current += QString::fromLatin1(raw.constData() + i, end - i);
            i = end;
        }
    }
    if (inQuotes)
        return false;
    if (!currentQuoted)
        chopTrailingSpaces(current, chopLimit);
    // Appended even when empty: empty text yields one empty part, and "a," yields "a" and an empty
    // one.
    parts.append(current);
    return true;
}

SettingsImportFilter::Result SettingsImportFilter::read(const QByteArray &content, const QHash<QString, Type> &keys)
{
    Result result;
    if (content.size() > MaxBytes) {
        result.refusal = QStringLiteral("the file is larger than %1 bytes").arg(MaxBytes);
        return result;
    }
    if (content.contains('\0')) {
        result.refusal = QStringLiteral("the file is no text");
        return result;
    }

    // Where each key stands in the file: its section and its name there.
    QHash<QString, QHash<QString, QString>> bySection;
    // Splits at the first slash only: "A/B/c" is looked for in section A under the name "B\c". A
    // key without a group is not looked for.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const int slash = it.key().indexOf(QLatin1Char('/'));
        if (slash > 0)
            bySection[it.key().left(slash)].insert(rawKeyOf(it.key().mid(slash + 1)), it.key());
    }

    QHash<QString, QByteArray> rawValues; // the last line of a key counts, as in QSettings
    const QHash<QString, QString> none;
    // Points into bySection, which must not change from here on. Lines before the first section
    // header find nothing in none.
    const QHash<QString, QString> *section = &none;
    for (QByteArray line : content.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
            continue;
        if (trimmed.startsWith('[')) {
            const auto found = trimmed.endsWith(']') ? bySection.constFind(QString::fromLatin1(trimmed.mid(1, trimmed.size() - 2)))
                                                     : bySection.cend();
            // An unknown or unclosed header also switches, so the lines under it are not credited
            // to the section before.
            section = found == bySection.cend() ? &none : &found.value();
            continue;
        }
        const int equals = trimmed.indexOf('=');
        if (equals <= 0)
            continue;
        // Names that were not asked for give an empty key and are dropped without being reported.
        // Only the first "=" separates, so a value may contain more of them.
        const QString key = section->value(QString::fromLatin1(trimmed.left(equals).trimmed()));
        if (!key.isEmpty())
            rawValues.insert(key, trimmed.mid(equals + 1));
    }
    if (rawValues.isEmpty()) {
        result.refusal = QStringLiteral("the file holds none of the program's settings");
        return result;
    }

    for (auto it = rawValues.cbegin(); it != rawValues.cend(); ++it) {
        QStringList parts;
        bool isList = false;
        QVariant value;
        // unescape() has to succeed first, since toValue() reads the parts it fills.
        if (unescape(it.value(), parts, isList) && toValue(keys.value(it.key()), parts, isList, value))
            result.values.insert(it.key(), value);
        else
            result.leftOut.append(it.key());
    }
    // The hash yields its keys in no fixed order; sorting makes the list the same for the same
    // file.
    result.leftOut.sort();
    // leftOut stays filled beside this refusal, so the caller can still name the keys concerned.
    if (result.values.isEmpty())
        result.refusal = QStringLiteral("the file holds none of the program's settings of their type");
    return result;
}
