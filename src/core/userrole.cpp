/*
 * Gives a role two kinds of text: a fixed name that no translation changes, and a translated one
 * for the operator.
 */
#include "core/userrole.h"

#include <QMap>

namespace dx_core {

UserRole::UserRole(USER_ROLE role)
    : _role(role)
{
}

UserRole::USER_ROLE UserRole::asEnum() const
{
    return _role;
}

QString UserRole::asString() const
{
    return toString(_role);
}

QString UserRole::toString(USER_ROLE role)
{
    static const QMap<USER_ROLE, QString> enumToString{
        {USER, QStringLiteral("USER")},
        {SUPERVISOR, QStringLiteral("SUPERVISOR")},
        {DEVELOPER, QStringLiteral("DEVELOPER")},
        {UNDEFINED, QStringLiteral("UNDEFINED")},
    };
    // The enumeration can hold any int, so a number such as 7 arrives here and reads as UNDEFINED.
    return enumToString.value(role, QStringLiteral("UNDEFINED"));
}

QString UserRole::displayName(USER_ROLE role)
{
    // Without a default branch, compilers can warn when a new role is not handled; unknown numbers
    // fall through to the empty name.
    switch (role) {
    case USER:
        return tr("User");
    case SUPERVISOR:
        return tr("Supervisor");
    case DEVELOPER:
        return tr("Developer");
    case UNDEFINED:
        break;
    }
    return QString();
}

} // namespace dx_core
