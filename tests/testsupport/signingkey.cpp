#include "testsupport/signingkey.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace testsupport {

struct SigningKey::Key
{
    EVP_PKEY *pkey = nullptr;
    ~Key() { EVP_PKEY_free(pkey); }
};

SigningKey::SigningKey()
    : _key(std::make_unique<Key>())
{
    _key->pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
}

SigningKey::~SigningKey() = default;

QByteArray SigningKey::publicKeyPem() const
{
    BIO *bio = BIO_new(BIO_s_mem());
    QByteArray pem;
    if (bio && _key->pkey && PEM_write_bio_PUBKEY(bio, _key->pkey) == 1) {
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        pem = QByteArray(data, int(size));
    }
    BIO_free(bio);
    return pem;
}

QByteArray SigningKey::sign(const QString &file) const
{
    QFile input(file);
    if (!_key->pkey || !input.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = input.readAll();
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    QByteArray signature;
    size_t length = 0;
    if (context && EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, _key->pkey) == 1
        && EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char *>(data.constData()),
                          size_t(data.size()))
            == 1) {
        signature.resize(int(length));
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                           reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()))
            == 1)
            signature.resize(int(length));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(context);
    return signature;
}

bool SigningKey::signBeside(const QString &file) const
{
    const QByteArray signature = sign(file);
    QFile output(file + QStringLiteral(".sig"));
    return !signature.isEmpty() && output.open(QIODevice::WriteOnly) && output.write(signature) == signature.size();
}

} // namespace testsupport
