/*
 * Encrypts and decrypts whole messages in memory through one OpenSSL routine that serves both
 * directions. Encoding pads first and then runs the cipher; decoding leaves the padding on, so the
 * caller strips it in a second call and learns there whether the text was well formed. The object
 * holds no state, and failures come back as empty arrays.
 */
#include "core/qaesencryption.h"

#include <openssl/evp.h>

#include <memory>

QAESEncryption::QAESEncryption(Aes, Mode, Padding)
{
}

QByteArray QAESEncryption::encode(const QByteArray &plainText, const QByteArray &key,
                                  const QByteArray &iv) const
{
    // Padding is added even to a text of whole blocks: 5 bytes become 6 with the marker and then
    // 16, while 16 become 17 and then 32.
    QByteArray padded = plainText;
    padded.append(char(0x80));
    const int rest = padded.size() % BlockSize;
    if (rest != 0)
        padded.append(BlockSize - rest, '\0');
    QByteArray cipherText = run(true, padded, key, iv);
    padded.fill('\0');
    return cipherText;
}

QByteArray QAESEncryption::decode(const QByteArray &cipherText, const QByteArray &key,
                                  const QByteArray &iv) const
{
    if (cipherText.isEmpty() || cipherText.size() % BlockSize != 0)
        return QByteArray();
    return run(false, cipherText, key, iv);
}

QByteArray QAESEncryption::removePadding(const QByteArray &paddedText, bool *ok) const
{
    if (ok)
        *ok = false;
    // Scans back over zero bytes to the marker, so a text that itself ends in zero bytes keeps
    // them.
    int end = paddedText.size();
    while (end > 0 && paddedText.at(end - 1) == '\0')
        --end;
    // The marker byte must lie in the last block: more zero bytes than one
    // block holds is no padding this side ever wrote.
    if (end == 0 || paddedText.at(end - 1) != char(0x80) || paddedText.size() - end >= BlockSize)
        return QByteArray();
    if (ok)
        *ok = true;
    return paddedText.left(end - 1);
}

QByteArray QAESEncryption::run(bool encrypt, const QByteArray &input, const QByteArray &key,
                               const QByteArray &iv) const
{
    if (key.size() != KeySize || iv.size() != BlockSize || input.size() % BlockSize != 0)
        return QByteArray();

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        return QByteArray();
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *ivBytes = reinterpret_cast<const unsigned char *>(iv.constData());
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return QByteArray();
    // The padding is ours (ISO/IEC 7816-4); OpenSSL only knows PKCS#7.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    // One block more than the input, the most EVP_CipherUpdate() may write; resize() cuts the
    // array to what was really written.
    QByteArray output(input.size() + BlockSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written,
                         reinterpret_cast<const unsigned char *>(input.constData()), input.size()) != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        output.fill('\0');
        return QByteArray();
    }
    output.resize(written + finalWritten);
    return output;
}
