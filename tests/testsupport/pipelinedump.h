#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QIODevice>

class BendingStep;
class Pipeline;

namespace testsupport {

// Everything a Pipeline's readers can see of its result: per piece (the
// whole-profile entry -1 first) the flat outlines and every step with all
// its values and all 24 point lists, then the sequence labels. The hash takes
// every value in its exact binary form, so two runs with the same digest gave
// the same result to the last bit. Given a file, the dump is also written
// there as text (every double with 17 significant digits, which give it back
// exactly), for comparing two builds line by line.
class PipelineDump
{
public:
    explicit PipelineDump(QIODevice *text = nullptr);
    ~PipelineDump();

    void add(const Pipeline &pipeline);
    void add(const BendingStep &step);

    // SHA-256 of everything added, in hex.
    QByteArray digest();

private:
    void beginLine(const char *name);
    void addValue(double value);
    void addValue(int value);
    void addText(const QByteArray &text);
    void endLine();
    void flush();

    QCryptographicHash _hash;
    QByteArray _pending;
    QIODevice *_text = nullptr;
    QByteArray _line;
};

} // namespace testsupport
