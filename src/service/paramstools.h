#pragma once

#include "widgets/paramspage.h"

#include <QString>
#include <QStringList>

#include <array>

class PavrikSettings;
class PavrikToolButton;
class PreviewWidget;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ScreenContext;

/**
 * The tools page of the Parameter screen: for each of the three beams the
 * beam system and then one tool of it, out of the tool store, kept in the
 * settings for the other screens, which hear of a choice at once. The clamping-beam tool also sets the
 * bending-angle limit (102), the reference point's upper limit (101) and the
 * tool height (325). The page imports tool files as well.
 *
 * Only the operator's taps choose: a refill of the lists (machine type,
 * import) shows the stored choices again and writes nothing.
 */
class ParamsTools : public ParamsPage
{
    Q_OBJECT

public:
    enum Beam : int { ClampingBeam = 0, BendingBeam = 1, LowerBeam = 2 };

    explicit ParamsTools(ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsTools() override;

    // Fills the lists for the current machine type (parameter 904) and
    // selects the stored choices again; writes no setting and no parameter.
    void setTools();
    // Imports the tool files into the tool store, asking before one replaces
    // a stored tool; a file that holds no tool is reported and skipped.
    void importTools(const QStringList &paths);
    // The machine type the lists were last filled for, as number and as
    // model code.
    int machineType() const { return _machineTypeNumber; }
    QString machineTypeText() const { return _machineType; }
    PreviewWidget *systemList(Beam beam) const { return _beams[beam].systems; }
    PreviewWidget *toolList(Beam beam) const { return _beams[beam].tools; }
    bool isCompact() const { return _layoutMode == Compact; }

    void setLanguageResources();

signals:
    // Emitted on every hide and after an import: the mounted tools may have
    // changed.
    void machinePartsChanged();
    void referencingModeRequested();

public slots:
    void addTools();
    void switchToolTab(int index);
    void onUpperBeamSelected(const QString &uniqueId);
    void onBendingBeamSelected(const QString &uniqueId);
    void onLowerBeamSelected(const QString &uniqueId);
    void onUpperBeamToolSelected(const QString &uniqueId);
    void onBendingToolSelected(const QString &uniqueId);
    void onLowerToolSelected(const QString &uniqueId);
    void onUpperBeamDeselected();
    void onBendingBeamDeselected();
    void onLowerBeamDeselected();
    void onUpperBeamToolDeselected();
    void onBendingToolDeselected();
    void onLowerToolDeselected();

protected:
    QString pageTitle() const override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum LayoutMode { None, Compact, Full };

    struct Column
    {
        QVBoxLayout *layout = nullptr;
        QLabel *title = nullptr;
        QFrame *frame = nullptr;
    };
    struct BeamLists
    {
        PreviewWidget *systems = nullptr;
        PreviewWidget *tools = nullptr;
        Column systemColumn;
        Column toolColumn;
        QToolButton *tab = nullptr;
        int systemType = 0;
        int toolType = 0;
        QString (PavrikSettings::*systemKey)() const = nullptr;
        QString (PavrikSettings::*toolKey)() const = nullptr;
        void (PavrikSettings::*setSystemKey)(const QString &) = nullptr;
        void (PavrikSettings::*setToolKey)(const QString &) = nullptr;
    };

    // The beam's stored system and tool.
    QString storedSystem(const BeamLists &beam) const;
    QString storedTool(const BeamLists &beam) const;
    void storeTool(const BeamLists &beam, const QString &uniqueId);

    void setupUi();
    Column createColumn(QWidget *list);
    void setupToolPreviewLayout();
    void updateTileSize();
    void connectPreview();
    // Refills the beam's lists with their signals blocked.
    void fillBeam(BeamLists &beam);
    void fillToolList(BeamLists &beam, const QString &system);
    void systemSelected(Beam beam);
    void systemDeselected(Beam beam);
    void toolSelected(Beam beam, const QString &uniqueId);
    void toolDeselected(Beam beam);
    // Empties the beam's tool list; a tool chosen there is dropped as by a
    // tap.
    void dropTools(Beam beam);
    void writeClampingTool(double angle, double height);
    void sendAndSave(const QSharedPointer<class ParameterDescriptor> &parameter);

    ScreenContext &_context;
    std::array<BeamLists, 3> _beams;
    QString _machineType;
    int _machineTypeNumber = 0;
    LayoutMode _layoutMode = None;
    QFrame *_mainFrame = nullptr;
    QGridLayout *_mainGrid = nullptr;
    QGridLayout *_toolsGrid = nullptr;
    QHBoxLayout *_tabRow = nullptr;
    QFrame *_secondLine = nullptr;
    PavrikToolButton *_importButton = nullptr;
};
