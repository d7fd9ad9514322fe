#pragma once

#include "widgets/icon.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class PavrikToolButton;
class ScreenContext;
class ProgressDialog;
class QFrame;
class QGroupBox;
class QLabel;

/**
 * The frame the sub-pages of the Export/Import page share: their explorer,
 * start, clear and edit buttons and path labels, the size rule of the
 * explorer and start buttons, the choice of a folder or file, and a run of a
 * back-end on a worker of the global thread pool under a modal progress
 * dialog whose final text is the run's report.
 */
class TransferPage : public QWidget
{
    Q_OBJECT

public:
    // The explorer modes the sub-pages open the file dialog in.
    enum ExplorerMode { ChooseDirectory = 4, ChooseFile = 5 };

    // What the file dialog gave back: whether the operator confirmed it, the
    // folder selected in its tree and the files selected in its list.
    struct Choice
    {
        bool accepted = false;
        QString directory;
        QStringList files;
    };
    // Runs the modal file dialog in a mode with a file-name filter over the
    // parent, compact on the small panel. Replaceable so that a run without a
    // panel can answer it.
    using Chooser = std::function<Choice(ExplorerMode mode, const QString &filter, const QSize &panel, QWidget *parent)>;
    static void setChooser(Chooser chooser);

    // On the small panel of the context the page has compact buttons; a
    // changed panel takes effect at the next resize.
    explicit TransferPage(const ScreenContext &context, QWidget *parent = nullptr);
    ~TransferPage() override;

    // The dialog of the current run, or of the last one until the next
    // starts; null before the first run.
    ProgressDialog *progressDialog() const;

protected:
    virtual void setLanguageResources() = 0;
    // On the GUI thread, with the worker's report, once a run has ended.
    virtual void runFinished(const QString &report) = 0;

    PavrikToolButton *setUpExplorerButton(Icon::Name icon = Icon::Explorer);
    PavrikToolButton *setUpStartButton();
    PavrikToolButton *setUpClearButton();
    PavrikToolButton *setUpEditButton();
    // A PathLabel: a long path elides in the middle; text() stays whole.
    QLabel *setUpPathLabel(const QString &objectName);
    // The import pages' body: the group box in the page's main layout, a
    // kinetic scroll area over the content in it, the start button below.
    // The content's grid gets the column stretches 1, 1, 10, 1.
    QGroupBox *setUpScrolledGroup(QFrame *content, PavrikToolButton *startButton);

    const ScreenContext &context() const { return _context; }
    // The choice of the file dialog over this page.
    Choice choose(ExplorerMode mode, const QString &filter);
    // The overwrite question of the import pages, its text translated in the
    // page's context: true only for "OK".
    static bool confirmOverwrite(const QString &question);
    // Shows a new progress dialog with the busy text and starts the worker
    // on the global thread pool; runFinished() gets its report.
    void startRun(const QString &busyText, std::function<QString()> worker);
    // The final text of the current run's dialog, with its OK button.
    void showResult(const QString &finishedText, const QString &report);

    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySizeRule(PavrikToolButton *button) const;

    const ScreenContext &_context;
    QList<PavrikToolButton *> _sizedButtons;
    QPointer<ProgressDialog> _progress;
};
