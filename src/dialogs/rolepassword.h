#pragma once

#include <QString>

class SettingsService;

/**
 * The password check shared by the role change, password change and reset
 * dialogs. A role's password hash is the SHA-256 of the role's salt followed
 * directly by the entered text, nothing trimmed. An entry opens a role when
 * its hash equals the role's stored hash (its default hash while none is
 * stored) or its default hash, which the installation provisions and which
 * stays valid as the service fallback. Only hashes are ever stored.
 */
class RolePassword
{
public:
    // True for User, Supervisor and Developer.
    static bool isRole(int role);
    // Empty for a number that is no role.
    static QString hash(int role, const QString &text);
    static bool matchesHash(int role, const QString &hash);
    static bool matches(int role, const QString &text);
    // Stores the hash as the role's password through the settings service;
    // false for a number that is no role.
    static bool store(SettingsService &settings, int role, const QString &hash);
};
