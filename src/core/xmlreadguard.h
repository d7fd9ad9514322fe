#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QIODevice;

namespace utils {

// What XmlReadGuard lets through.
struct XmlReadLimits
{
    qint64 maxBytes = 4 * 1024 * 1024;
    int maxDepth = 64;
    // Elements, attributes, texts, comments and processing instructions.
    int maxNodes = 500000;
    // The DOM parser checks each attribute against all earlier ones.
    int maxAttributesPerElement = 256;
};

// Looks at an XML exchange file before it is parsed into a DOM, which
// recurses per nesting level and spends a few hundred bytes per node: a file
// from a USB stick or a network share must not be able to overflow the stack
// or fill the memory. Every exchange file reader passes its bytes through
// here first.
//
// The limits lie far above any file the system writes or reads in practice.
// The structure is read with QXmlStreamReader, which works without
// recursion; a file it cannot read is refused too, so that no part of a file
// reaches the DOM parser unchecked.
class XmlReadGuard
{
    Q_DECLARE_TR_FUNCTIONS(utils::XmlReadGuard)

public:
    using Limits = XmlReadLimits;

    enum class Verdict { Accepted, TooLarge, TooDeep, TooManyNodes, TooManyAttributes, NotWellFormed, Unreadable };

    struct Result
    {
        Verdict verdict = Verdict::Accepted;
        // Names the file and, where known, the line and column; empty when
        // accepted. For a file that is no well-formed XML it is the parser's
        // error as "file:line:column: text", for the log.
        QString message;
        bool accepted() const { return verdict == Verdict::Accepted; }
    };

    // Reads the whole device (at most maxBytes, checked before reading when
    // the size is known) into data and checks it.
    [[nodiscard]] static Result read(QIODevice &device, const QString &fileName, QByteArray &data,
                                     const Limits &limits = Limits());
    // Opens the file for reading and reads and checks it; anything but a
    // regular file (a FIFO, a device, a folder) is Unreadable, at once.
    [[nodiscard]] static Result readFile(const QString &path, QByteArray &data, const Limits &limits = Limits());
    [[nodiscard]] static Result check(const QByteArray &data, const QString &fileName,
                                      const Limits &limits = Limits());
};

} // namespace utils
