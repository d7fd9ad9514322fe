#pragma once

#include <QByteArray>
#include <QString>

namespace utils {

// Checks a detached signature (SHA-256, RSA or EC key) over a whole file,
// read in pieces so that large archives never sit in memory at once.
class SignatureVerifier
{
public:
    // True only when the key is a readable PEM public key and the signature
    // was made over exactly the file's bytes with its private key.
    [[nodiscard]] static bool verifyFile(const QString &file, const QByteArray &signature,
                                         const QByteArray &publicKeyPem);
};

} // namespace utils
