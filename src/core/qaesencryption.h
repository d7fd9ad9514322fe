#pragma once

#include <QByteArray>

/**
 * AES block encryption of whole messages, as the secure storage and the
 * system-password hand-over use it: AES-256 in CBC mode with ISO/IEC 7816-4
 * padding (one byte 0x80, then zero bytes up to the block boundary).
 *
 * The cipher itself is OpenSSL's; this class only fixes the mode and does the
 * padding, so that a file written here can be read by anyone who knows the
 * key and the initialisation vector.
 */
class QAESEncryption
{
public:
    enum Aes { AES_256 };
    enum Mode { CBC };
    enum Padding { ISO };

    static constexpr int BlockSize = 16;
    static constexpr int KeySize = 32;

    QAESEncryption(Aes level, Mode mode, Padding padding = ISO);

    // The padded plain text encrypted; empty when the key is not 32 bytes or
    // the initialisation vector not 16 bytes.
    QByteArray encode(const QByteArray &plainText, const QByteArray &key, const QByteArray &iv) const;

    // The decrypted text, still padded; empty for a wrong key or IV size or a
    // cipher text that is not made of whole blocks.
    QByteArray decode(const QByteArray &cipherText, const QByteArray &key, const QByteArray &iv) const;

    // The text without its padding. A text whose padding is malformed (as
    // after decoding with a wrong key) gives an empty array and *ok false.
    QByteArray removePadding(const QByteArray &paddedText, bool *ok = nullptr) const;

private:
    QByteArray run(bool encrypt, const QByteArray &input, const QByteArray &key, const QByteArray &iv) const;
};
