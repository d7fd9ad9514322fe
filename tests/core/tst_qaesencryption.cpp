/*
 * Checks AES-256 in CBC mode with ISO padding against a published vector and pins how encoding,
 * decoding and padding removal share the work. decode hands back whole blocks with the padding
 * still on them; the caller strips it with removePadding, which tells through a bool whether the
 * padding was well formed. Cipher object, key and IV are const and go into each call afresh, so no
 * test depends on another. Refused input shows as an empty result.
 */
#include "core/qaesencryption.h"

#include <QtTest>

class tst_QAESEncryption : public QObject
{
    Q_OBJECT

private slots:
    void nistCbcAes256();
    void paddingRoundTrip_data();
    void paddingRoundTrip();
    void malformedPadding_data();
    void malformedPadding();
    void refusesWrongSizes();

private:
    const QAESEncryption _aes{QAESEncryption::AES_256, QAESEncryption::CBC, QAESEncryption::ISO};
    const QByteArray _key = QByteArray::fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray _iv = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
};

void tst_QAESEncryption::nistCbcAes256()
{
    // NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt) and F.2.6 (Decrypt).
    const QByteArray plainText = QByteArray::fromHex("6bc1bee22e409f96e93d7e117393172a"
                                                     "ae2d8a571e03ac9c9eb76fac45af8e51"
                                                     "30c81c46a35ce411e5fbc1191a0a52ef"
                                                     "f69f2445df4f9b17ad2b417be66c3710");
    const QByteArray cipherText = QByteArray::fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
                                                      "9cfc4e967edb808d679f777bc6702c7d"
                                                      "39f23369a9d9bacfa530e26304231461"
                                                      "b2eb05e2c39be9fcda6c19078c6a9d1b");

    // Whole blocks still get a padding block of their own, after the vector.
    const QByteArray encoded = _aes.encode(plainText, _key, _iv);
    // Four blocks of plain text and one of padding: 5 * 16 = 80 bytes.
    QCOMPARE(encoded.size(), 80);
    QCOMPARE(encoded.left(64).toHex(), cipherText.toHex());

    // The bare vector carries no padding block and still decodes to all 64 bytes, because decode
    // neither needs nor strips padding.
    QCOMPARE(_aes.decode(cipherText, _key, _iv).toHex(), plainText.toHex());
}

void tst_QAESEncryption::paddingRoundTrip_data()
{
    QTest::addColumn<QByteArray>("plainText");
    QTest::addColumn<int>("cipherSize");

    QTest::addRow("empty") << QByteArray() << 16;
    QTest::addRow("one byte") << QByteArray("a") << 16;
    QTest::addRow("fifteen bytes") << QByteArray(15, 'b') << 16;
    QTest::addRow("one block") << QByteArray(16, 'c') << 32;
    // The text itself ends like padding. Only a search for the last 0x80 from the end gives back
    // all four bytes. The explicit length keeps the two zeros, which a C string would lose.
    QTest::addRow("ends in 0x80 and zeros") << QByteArray("x\x80\0\0", 4) << 16;
    QTest::addRow("UTF-8 umlauts") << QStringLiteral("Nutzlänge").toUtf8() << 16;
}

void tst_QAESEncryption::paddingRoundTrip()
{
    QFETCH(QByteArray, plainText);
    QFETCH(int, cipherSize);

    const QByteArray encoded = _aes.encode(plainText, _key, _iv);
    QCOMPARE(encoded.size(), cipherSize);
    const QByteArray padded = _aes.decode(encoded, _key, _iv);
    QCOMPARE(padded.size(), cipherSize);
    QCOMPARE(padded.at(plainText.size()), char(0x80));
    bool ok = false;
    QCOMPARE(_aes.removePadding(padded, &ok), plainText);
    QVERIFY(ok);
}

void tst_QAESEncryption::malformedPadding_data()
{
    QTest::addColumn<QByteArray>("padded");

    QTest::addRow("empty") << QByteArray();
    QTest::addRow("no marker") << QByteArray(16, 'a');
    QTest::addRow("only zeros") << QByteArray(16, '\0');
    // The marker is the 17th byte from the end, while padding adds 16 bytes at most.
    QTest::addRow("marker more than a block from the end") << (QByteArray("a\x80") + QByteArray(16, '\0'));
}

void tst_QAESEncryption::malformedPadding()
{
    QFETCH(QByteArray, padded);

    // Starts as true, so that the check below proves removePadding cleared it. The empty result
    // alone proves nothing, since an empty plain text gives the same.
    bool ok = true;
    QVERIFY(_aes.removePadding(padded, &ok).isEmpty());
    QVERIFY(!ok);
}

void tst_QAESEncryption::refusesWrongSizes()
{
    QVERIFY(_aes.encode("text", _key.left(16), _iv).isEmpty());
    QVERIFY(_aes.encode("text", _key, _iv.left(8)).isEmpty());
    QVERIFY(_aes.decode(QByteArray(17, 'a'), _key, _iv).isEmpty());
    QVERIFY(_aes.decode(QByteArray(), _key, _iv).isEmpty());
}

QTEST_GUILESS_MAIN(tst_QAESEncryption)
#include "tst_qaesencryption.moc"
