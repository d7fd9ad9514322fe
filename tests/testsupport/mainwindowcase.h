#pragma once

#include "testsupport/firstchoiceanswers.h"

#include <QStringList>

#include <memory>

class PavrikMainWindow;

namespace testsupport {

class CaseDir;

// One case of a test that drives the real main window: the settings of a
// configured panel whose stores and application folder are the case's own,
// and every confirmation answered with its first choice and noted in
// asked(). Gone with the case: the window, the answers, the folder.
class MainWindowCase
{
public:
    MainWindowCase();
    ~MainWindowCase();

    // The window, shown. The first start in the case's folder installs the
    // stores and finds no machine identity for their defaults.
    PavrikMainWindow &open(bool firstStart = true);
    PavrikMainWindow *window() const { return _window.get(); }
    void close() { _window.reset(); }
    QStringList &asked() { return _asked; }
    // The case's folder: the stores and the application folder.
    const CaseDir &dir() const { return *_dir; }

private:
    std::unique_ptr<CaseDir> _dir;
    QStringList _asked;
    FirstChoiceAnswers _answers{_asked};
    // Before the answers: a window going may still ask.
    std::unique_ptr<PavrikMainWindow> _window;
};

} // namespace testsupport
