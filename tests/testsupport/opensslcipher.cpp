/*
 * Wraps OpenSSL's EVP functions for whole-buffer encryption and digests. The cipher adds no
 * padding, so callers run isoPad() before encrypting and isoUnpad() after decrypting. Errors come
 * back as an empty array, which aes256Cbc() also gives for empty input.
 */
#include "testsupport/opensslcipher.h"

#include <openssl/evp.h>

#include <memory>

namespace testsupport {

namespace {

QByteArray digest(const EVP_MD *type, const QByteArray &data)
{
    // Large enough for any digest; size then tells the real length, such as 32 bytes for SHA-256
    // or 16 for MD5.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.constData(), size_t(data.size()), out, &size, type, nullptr) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(out), int(size));
}

} // namespace

QByteArray aes256Cbc(bool encrypt, const QByteArray &input, const QByteArray &key, const QByteArray &iv)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Checked first because OpenSSL gets bare pointers and would read past the end of a shorter
    // key or IV.
    if (key.size() != 32 || iv.size() != 16
        || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                             reinterpret_cast<const unsigned char *>(key.constData()),
                             reinterpret_cast<const unsigned char *>(iv.constData()), encrypt ? 1 : 0) != 1)
        return QByteArray();
    // With padding off, an input that is not a multiple of 16 bytes, say 20, fails in the final
    // step.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    QByteArray output(input.size() + 16, '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char *>(input.constData()),
                         input.size()) != 1
        || EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        return QByteArray();
    output.resize(written + last);
    return output;
}

QByteArray isoPad(const QByteArray &plainText)
{
    // The marker is added even to full blocks: 15 bytes become 16, but 16 become 32.
    QByteArray padded = plainText + char(0x80);
    while (padded.size() % 16 != 0)
        padded.append('\0');
    return padded;
}

QByteArray isoUnpad(const QByteArray &paddedText)
{
    // Only zeros follow the marker, so the last 0x80 is the right one and earlier ones stay in the
    // text.
    const int marker = paddedText.lastIndexOf(char(0x80));
    return marker < 0 ? QByteArray() : paddedText.left(marker);
}

QByteArray sha3_256(const QByteArray &data)
{
    return digest(EVP_sha3_256(), data);
}

QByteArray sha256(const QByteArray &data)
{
    return digest(EVP_sha256(), data);
}

QByteArray md5(const QByteArray &data)
{
    return digest(EVP_md5(), data);
}

} // namespace testsupport
