#pragma once

#include "widgets/paramspage.h"

#include <QTimer>

class PavrikPushButton;
class PavrikToolButton;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class ScreenContext;

/**
 * The statistics page of the Parameter screen: how long the program has run
 * since its start, and the operator log's infos, warnings and errors since
 * then, counted and, on request, listed. It only reads.
 */
class ParamsStatistics : public ParamsPage
{
    Q_OBJECT

public:
    // On the small panel the message buttons take the small button size.
    explicit ParamsStatistics(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsStatistics() override;

public slots:
    void tabWidgetCurrentChanged(int index);
    void slot_UpdateRuntime();

protected:
    QString pageTitle() const override;
    void retranslate() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct ListTab
    {
        QWidget *tab = nullptr;
        // A plain-text view rather than a label: a label lays out its whole
        // text for every size query and every painted frame of a flick,
        // which takes seconds for a day's info lines.
        QPlainTextEdit *list = nullptr;
        PavrikPushButton *back = nullptr;
    };

    void setupUi();
    ListTab addListTab(const QString &tabName, const char *listName, const char *backName, bool expanding);
    QLabel *addLabel(const char *name, QWidget *parent);
    PavrikToolButton *addMessageButton(const char *name, QWidget *parent);
    void setLanguageResources();
    void setButtonSize();
    void showTab(QWidget *tab);

    ScreenContext &_context;
    const bool _smallPanel;
    QTimer _runtimeTimer;
    QTabWidget *_tabs = nullptr;
    QWidget *_general = nullptr;
    ListTab _warnings;
    ListTab _errors;
    ListTab _infos;
    QGroupBox *_machineBox = nullptr;
    QGroupBox *_messagesBox = nullptr;
    QLabel *_runtime = nullptr;
    QLabel *_runtimeTitle = nullptr;
    QLabel *_runtimeFill = nullptr;
    PavrikToolButton *_infosButton = nullptr;
    PavrikToolButton *_warningsButton = nullptr;
    PavrikToolButton *_errorsButton = nullptr;
    QLabel *_infosTitle = nullptr;
    QLabel *_warningsTitle = nullptr;
    QLabel *_errorsTitle = nullptr;
    QLabel *_infosCount = nullptr;
    QLabel *_warningsCount = nullptr;
    QLabel *_errorsCount = nullptr;
};
