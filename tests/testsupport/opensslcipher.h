#pragma once

#include <QByteArray>

// AES-256-CBC and digests straight from OpenSSL, without the program's own
// classes, so that tests can check the program's files independently.
namespace testsupport {

// Encrypts or decrypts whole blocks (no padding of its own); empty on error.
QByteArray aes256Cbc(bool encrypt, const QByteArray &input, const QByteArray &key, const QByteArray &iv);

// The ISO/IEC 7816-4 padding (0x80, then zeros to the block boundary).
QByteArray isoPad(const QByteArray &plainText);
QByteArray isoUnpad(const QByteArray &paddedText);

QByteArray sha3_256(const QByteArray &data);
QByteArray sha256(const QByteArray &data);
QByteArray md5(const QByteArray &data);

} // namespace testsupport
