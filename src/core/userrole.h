#pragma once

#include <QCoreApplication>
#include <QString>

namespace dx_core {

// The operator's role, deciding what may be seen and changed.
class UserRole
{
    Q_DECLARE_TR_FUNCTIONS(dx_core::UserRole)

public:
    // A fixed underlying type keeps any number read from the settings file a
    // valid value of the enumeration.
    enum USER_ROLE : int {
        USER = 0,
        SUPERVISOR = 1,
        DEVELOPER = 2,
        UNDEFINED = 3,
    };

    explicit UserRole(USER_ROLE role);

    USER_ROLE asEnum() const;
    // "USER", "SUPERVISOR", "DEVELOPER" or "UNDEFINED", for lists and logs.
    QString asString() const;
    static QString toString(USER_ROLE role);
    // The translated name shown to the operator ("User", "Supervisor",
    // "Developer"); empty for a number that is no role.
    static QString displayName(USER_ROLE role);

private:
    USER_ROLE _role;
};

} // namespace dx_core
