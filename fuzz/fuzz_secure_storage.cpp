// The secure-storage file, with the IV announced by an interrupted save. The
// first byte chooses: 0 the file as given; 1 the rest encrypted with the
// store's key, so that the CBOR reading is reached; 2 a first line taken as
// the announced IV, the rest as the file.
#include "fuzzsupport.h"

#include "core/pavriksettings.h"
#include "core/qaesencryption.h"
#include "core/securestorage.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

const QString Master = QStringLiteral("fuzz-master");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] % 3;
    QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));

    static const QByteArray iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    PavrikSettings settings;
    settings.setSecureStoragePwdHash(
        QString::fromLatin1(QCryptographicHash::hash(Master.toUtf8(), QCryptographicHash::Sha3_512).toBase64()));
    settings.setSecureStorageIvHash(QString::fromLatin1(iv.toBase64()));
    settings.setSecureStoragePendingIv(QString());
    if (mode == 2) {
        const int end = rest.indexOf('\n');
        settings.setSecureStoragePendingIv(QString::fromLatin1(rest.left(end < 0 ? rest.size() : end)));
        rest = end < 0 ? QByteArray() : rest.mid(end + 1);
    } else if (mode == 1) {
        const QAESEncryption aes(QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO);
        rest = aes.encode(rest, QCryptographicHash::hash(Master.toUtf8(), QCryptographicHash::Sha3_256), iv);
    }
    settings.sync();

    SecureStorage storage;
    QFile file(storage.secureFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(rest) != rest.size())
        fuzz::fail("cannot write the store file");
    file.close();
    if (storage.unlock(Master)) {
        (void)storage.value(QStringLiteral("k"));
        (void)storage.valueSudoPassword();
    }
    return 0;
}
