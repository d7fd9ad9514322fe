#pragma once

#include "core/globals.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>

class PavrikFileExplorer;
class PavrikPushButton;

/**
 * The program's own modal chooser of a directory or of files on the mounted
 * volumes and network drives (modes 2 to 6), covering the main window: a
 * file explorer with OK and Cancel, and in mode 2 the export versions, in
 * mode 3 whether materials are imported too. Callers run exec() and read
 * directory(), files() and the choices afterwards.
 */
class FileDialog : public QDialog
{
    Q_OBJECT

public:
    // What an operator chose; given by an answer provider instead of the
    // explorer's selection.
    struct Answer
    {
        QString directory;
        QStringList files;
    };
    // Tests and headless runs answer the dialog without a modal loop: the
    // provider sees the dialog (its check boxes may be set) and returns the
    // choice for OK, or nothing for Cancel.
    using AnswerProvider = std::function<std::optional<Answer>(FileDialog &dialog)>;
    static void setAnswerProvider(AnswerProvider provider);

    // The explorer is laid out for the panel: compact on the small one.
    FileDialog(Globals::EXPLORER_MODE mode, const QString &filter, const QSize &panel, QWidget *parent = nullptr);
    ~FileDialog() override;

    int exec() override;

    Globals::EXPLORER_MODE mode() const { return _mode; }
    QString directory() const;
    QStringList files() const;
    bool importMaterials() const { return _importMaterials; }
    // The PavrikVersions::ProfileVersion flags of the checked versions.
    int exportVersions() const;

public slots:
    virtual void setAccepted();
    virtual void updateButtons();

private:
    static AnswerProvider &answerProvider();
    QWidget *createCheckRow(const QString &text, bool checked, const std::function<void(bool)> &changed);

    Globals::EXPLORER_MODE _mode;
    PavrikFileExplorer *_explorer = nullptr;
    PavrikPushButton *_okButton = nullptr;
    std::optional<Answer> _answer;
    bool _importMaterials = true;
    bool _exportVersion43 = true;
    bool _exportVersion4 = false;
    bool _exportVersion3 = false;
};
