#pragma once

#include "core/machineglobal.h"
#include "diagnose/diagnosticinfo.h"
#include "diagnose/diagnosticsignal.h"
#include "diagnose/diagnosticstate.h"
#include "machine/diagnosticprocess.h"
#include "widgets/paramspage.h"

#include <QMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class DiagnosticMessages;
class QLabel;
class ScreenContext;

namespace Ui {
class ParamsDiagnostics;
}

/**
 * The diagnostics page of the Parameter screen: the machine's input states,
 * the drives' messages and increments and the controller modules' values,
 * live while the page is shown. It only reads: the one thing it sends is the
 * control mode, DIAGNOSE while shown and IDLE when hidden. The drives'
 * messages come from a DiagnosticMessages that takes them also while the
 * page is hidden or not yet made.
 */
class ParamsDiagnostics : public ParamsPage
{
    Q_OBJECT

public:
    // On the small panel the menu shows its icons without captions. The
    // first page takes the messages of the context's machine itself, the
    // second shows those the screen's record took.
    explicit ParamsDiagnostics(ScreenContext &context, QWidget *parent = nullptr);
    ParamsDiagnostics(ScreenContext &context, QSharedPointer<DiagnosticMessages> messages, QWidget *parent = nullptr);
    ~ParamsDiagnostics() override;

    // Sets every text of the page; the value labels read "0" again, an
    // indicator "E" while its drive has a message.
    void setLanguageResources();
    // Shows the values of one controller module in the info box.
    void setInfoText(diagnose::DiagnosticInfo::DIAGNOSTIC_INFO_IDX index);

public slots:
    void slot_DiagnosticState_Updated(diagnose::DiagnosticState state);
    void slot_DiagnosticInfo_Updated(diagnose::DiagnosticInfo info);
    void slot_DiagnosticIncs_Updated(std::vector<int> increments);
    void slot_DiagnosticError_Updated(std::vector<int> messages);
    void disableControlLabels();

protected:
    QString pageTitle() const override;
    void retranslate() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using Element = machine::MachineGlobal::ELEMENT;

    // A press on a hardware row: mask is the row's elements (32768 the general row).
    void selectHardwareRow(int mask);
    void selectModule(diagnose::DiagnosticInfo::DIAGNOSTIC_INFO_IDX index);
    void setIndicatorTexts();
    void showMessages(const QVector<Element> &elements);
    QLabel *label(const QString &name) const;

    ScreenContext &_context;
    std::unique_ptr<Ui::ParamsDiagnostics> _ui;
    diagnose::DiagnosticProcess _poller;
    QMap<diagnose::DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX, QLabel *> _signalLabels;
    // Per module the seven values in decimal, one per info type; empty for a
    // type the module did not deliver.
    QMap<diagnose::DiagnosticInfo::DIAGNOSTIC_INFO_IDX, QVector<QString>> _infoTexts;
    QSharedPointer<DiagnosticMessages> _messages;
    QMap<Element, QString> _incrementTexts;
    int _selectedHardware = 0;
    const QString _unselectedStyle;
    const QString _selectedStyle;
};
