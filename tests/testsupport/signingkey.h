#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace testsupport {

// A fresh EC key pair of the test's own, to sign archives the way the maker
// signs updates: SHA-256 over the whole file, the signature beside it.
class SigningKey
{
public:
    SigningKey();
    ~SigningKey();

    QByteArray publicKeyPem() const;
    // The signature over the file's bytes; empty when it cannot be read.
    QByteArray sign(const QString &file) const;
    // Writes sign(file) to file + ".sig".
    bool signBeside(const QString &file) const;

private:
    struct Key;
    std::unique_ptr<Key> _key;
};

} // namespace testsupport
