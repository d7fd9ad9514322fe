/*
 * Streams a file through OpenSSL's SHA-256 signature verification and accepts it only when the
 * final call reports a match. The key is parsed before the file is opened, and every failure on
 * the way ends in the same false, so a caller cannot tell a bad key from a wrong signature. The
 * deleter types free the OpenSSL objects on each early return.
 */
#include "core/signatureverifier.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace utils {

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
struct BioFree
{
    void operator()(BIO *bio) const { BIO_free(bio); }
};

} // namespace

bool SignatureVerifier::verifyFile(const QString &file, const QByteArray &signature, const QByteArray &publicKeyPem)
{
    if (signature.isEmpty() || publicKeyPem.isEmpty())
        return false;
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()));
    if (!bio)
        return false;
    std::unique_ptr<EVP_PKEY, KeyFree> key(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (!key)
        return false;

    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return false;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = input.read(chunk.data(), chunk.size());
        // An error must not pass for the end of the file, which is a read of 0.
        if (read < 0)
            return false;
        if (read == 0)
            break;
        if (EVP_DigestVerifyUpdate(context.get(), chunk.constData(), size_t(read)) != 1)
            return false;
    }
    // OpenSSL may answer a negative value for an error, so only exactly 1 counts as a match.
    return EVP_DigestVerifyFinal(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
                                 size_t(signature.size()))
        == 1;
}

} // namespace utils
