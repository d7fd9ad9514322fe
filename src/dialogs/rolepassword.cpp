/*
 * Turns a typed text into a salted hash for a role and compares it with the hashes in the
 * settings. matches() chains hash() and matchesHash(), while store() writes a finished hash to the
 * setting of its role. Numbers that are no role yield an empty hash, a failed match or a refused
 * store.
 */
#include "dialogs/rolepassword.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"

using dx_core::UserRole;

bool RolePassword::isRole(int role)
{
    return role == UserRole::USER || role == UserRole::SUPERVISOR || role == UserRole::DEVELOPER;
}

QString RolePassword::hash(int role, const QString &text)
{
    if (!isRole(role))
        return QString();
    return QString::fromLatin1(
        PavrikSettings::hashedPassword(PavrikSettings::passwordSalt(UserRole::USER_ROLE(role)) + text));
}

bool RolePassword::matchesHash(int role, const QString &hash)
{
    // An empty hash is refused before the comparison, since it would otherwise equal an empty
    // default.
    if (!isRole(role) || hash.isEmpty())
        return false;
    const PavrikSettings settings;
    QString stored;
    QString defaultHash;
    switch (role) {
    case UserRole::USER:
        stored = settings.pwdUser();
        defaultHash = settings.defaultPwdUser();
        break;
    case UserRole::SUPERVISOR:
        stored = settings.pwdSupport();
        defaultHash = settings.defaultPwdSupport();
        break;
    // Only Developer arrives here, as isRole() has already turned away other numbers.
    default:
        stored = settings.pwdDeveloper();
        defaultHash = settings.defaultPwdDeveloper();
        break;
    }
    // An unprovisioned default is empty and matches nothing.
    return hash == stored || hash == defaultHash;
}

bool RolePassword::matches(int role, const QString &text)
{
    return matchesHash(role, hash(role, text));
}

// Expects the result of hash(), not the typed text, because the value is written as given.
bool RolePassword::store(SettingsService &settings, int role, const QString &hash)
{
    switch (role) {
    case UserRole::USER:
        settings.set(&PavrikSettings::setPwdUser, hash);
        return true;
    case UserRole::SUPERVISOR:
        settings.set(&PavrikSettings::setPwdSupport, hash);
        return true;
    case UserRole::DEVELOPER:
        settings.set(&PavrikSettings::setPwdDeveloper, hash);
        return true;
    default:
        return false;
    }
}
