#pragma once

#include "appdata/transferpage.h"
#include "datasheet/datasheetassembly.h"
#include "datasheet/datasheetdialog.h"

#include <QMap>
#include <QVector>

class DataProviders;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTextEdit;
class SignalLineEdit;

/**
 * The data-sheet sub-page of the Export/Import page: service staff type what
 * only a person can read off the machine and its papers (test and label
 * numbers, serial numbers of panel, motors, encoders and drives, assembly
 * stations, free texts), pick the voltage, review every text of the sheet in
 * the data-sheet dialog and write the sheet in German or English. The record
 * behind the form and its sources are the assembly's; the page only shows
 * and collects.
 */
class ParamsDatasheetExport : public TransferPage
{
    Q_OBJECT

public:
    // Which optional drive rows a field belongs to; the others always show.
    enum RowGroup { AlwaysShown, CbRight, BbRight, BgRight, CbAdjustment, BbAdjustment };

    // The sheet's diagnostic and firmware texts are the node's.
    ParamsDatasheetExport(const DataProviders &providers, machine::MachineNodeBase &node, const ScreenContext &context,
                          QWidget *parent = nullptr);
    ~ParamsDatasheetExport() override;

    // Run at each show of the Export/Import page: rechecks the manuals and
    // builds the record the first time.
    void initTorvanekData();
    // The operator's inputs by input key; empty fields give empty values.
    QMap<QString, QString> machineInputData() const;
    // Fills the fields from a record, as the operator would have typed them.
    void setMachineInputData(const TorvanekData &data);
    const TorvanekData &torvanekData() const { return _assembly.record(); }

    void setDataSheetDirectory(const QString &directory);
    void exportDatasheet();
    void checkManuals();

public slots:
    void cbMachineVoltageUpdated();
    void onDataSheetEditorOpen(DataSheetDialog::DataSheetPage page);
    void onDataSheetEditorClose(int result);
    void enableCbRightEditors(bool enabled);
    void enableBbRightEditors(bool enabled);
    void enableBgRightEditors(bool enabled);
    void enableCbAdjEditors(bool enabled);
    void enableBbAdjEditors(bool enabled);
    void setDatasheetLanguage();
    void updateStyleSheet(SignalLineEdit *element, bool negativeStatus);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void setLanguageResources() override;
    // The sheet is written on the GUI thread; there is no run to finish.
    void runFinished(const QString &) override {}

private:
    // One input row: the field, its label and what its text feeds.
    struct Field
    {
        SignalLineEdit *edit = nullptr;
        QLabel *label = nullptr;
        const char *labelText = nullptr; // translated in the page's context
        QString key;
        TorvanekData::DataTag tag;
        bool trims = false; // beam motor numbers keep the part after the last "-"
        RowGroup group = AlwaysShown;
    };

    void createUi();
    QGroupBox *createGroup(QWidget *parent, const char *objectName, int firstField, int fieldCount);
    void addEditButton(QGridLayout *grid, int row, DataSheetDialog::DataSheetPage page);
    void fieldUpdated(int index);
    void setRowsVisible(RowGroup group, bool enabled);
    void openExplorer();
    void centrePath();
    bool german() const;
    QString parametersVoltageText() const;
    void selectVoltage(QString voltageText);
    void entryForFreeText(QTextEdit *editor, const QString &key);
    void entryForField(QLineEdit *field);
    // Tells what the sheet lacks of the machine's data; hidden when nothing.
    void showMissingData();

    const DataProviders &_providers;
    DataSheetAssembly _assembly;
    QMap<QString, QString> _inputs;
    QString _fileName;
    DataSheetDialog *_dialog = nullptr;

    QVector<Field> _fields;
    QList<QGroupBox *> _groups;
    QLabel *_infoLabel = nullptr;
    QLabel *_missingData = nullptr;
    QLabel *_voltageLabel = nullptr;
    QComboBox *_voltage = nullptr;
    QTextEdit *_additionalInformation[2] = {};
    QLabel *_additionalInformationLabels[2] = {};
    QLabel *_stationLabels[4] = {};
    PavrikToolButton *_explorerButton = nullptr;
    PavrikToolButton *_startButton = nullptr;
    QTextEdit *_pathBox = nullptr;
    QRadioButton *_german = nullptr;
    QRadioButton *_english = nullptr;
    QGroupBox *_manuals = nullptr;
    QLineEdit *_circuitDiagram = nullptr;
    QLineEdit *_manualMachine = nullptr;
    QLineEdit *_manualPavrik = nullptr;
    QLabel *_manualLabels[3] = {};
};
