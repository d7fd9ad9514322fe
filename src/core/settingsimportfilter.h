#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>

/**
 * Reads a settings file given for import as plain text, without QSettings:
 * QSettings turns "@Variant(...)" values of any type into objects while it
 * parses, so a few bytes naming a type with an absurd element count would
 * crash every later read of the settings.
 *
 * Only the keys it is given are taken, each only with a value of its type in
 * the notation QSettings writes for that type; "@Variant" and
 * "@Size" are read only for keys of those types, and a value of any other
 * form is left out. Objects are made from the stored bytes only through the
 * stream operator of the one expected type, and only when writing that
 * object gives back exactly the stored bytes.
 */
class SettingsImportFilter
{
public:
    enum class Type { Int, Bool, Double, String, StringList, Size, Uuid, Locale };

    struct Result
    {
        QVariantMap values;   // key (group first) to value of its type
        QStringList leftOut;  // known keys whose value was not of their type
        QString refusal;      // why nothing at all can be taken; empty when values may be used
    };

    static constexpr qint64 MaxBytes = 1024 * 1024;

    // Reads the content; keys maps each key that may be taken (group first,
    // as "SETTINGS/UNITSYSTEM-Selected") to its type.
    static Result read(const QByteArray &content, const QHash<QString, Type> &keys);

    // The value text of one line as QSettings reads it: the parts of a list,
    // or one part. False for text QSettings would not have written.
    static bool unescape(const QByteArray &raw, QStringList &parts, bool &isList);
};
