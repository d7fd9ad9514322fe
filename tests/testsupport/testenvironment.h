#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Puts QStandardPaths into test mode and gives every location the tests use
// (configuration, home, data) a folder inside one temporary directory, so no
// test touches the real user's configuration. Call from initTestCase().
void isolateStandardPaths();

// For a program of its own (a benchmark, the gallery), before it makes its
// application object: the offscreen platform unless another one is asked
// for, and a home of its own for settings and stores, so that the user's own
// configuration is never touched; the home goes when the program ends.
void isolateProgram();

// A temporary folder that is kept for inspection when the current test case
// failed.
class CaseDir : public QTemporaryDir
{
public:
    CaseDir();
    ~CaseDir();
    QString filePath(const QString &name) const;
};

// The whole content of a file; empty when it cannot be read.
QByteArray fileContent(const QString &path);

} // namespace testsupport
