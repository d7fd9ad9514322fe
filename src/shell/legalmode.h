#pragma once

#include "widgets/icon.h"
#include "widgets/touchinputdata.h"

#include <QDialog>
#include <QFont>
#include <QSharedPointer>
#include <QStringList>

class ParameterProvider;
class PavrikToolButton;
class QGridLayout;
class QLabel;
class QTabWidget;
class QToolButton;
namespace machine {
class MachineNodeBase;
}

/**
 * The information dialog of the Home screen's Info button: the machine's
 * versions and identity on one page, the program's open-source licence
 * notice on the other, shown page by page and scrolled by buttons, wheel or
 * finger.
 */
class LegalMode : public QDialog
{
    Q_OBJECT

public:
    enum PagingChange { REFRESH = 0, FIRST_PAGE, PAGE_UP, LINE_UP, LINE_DOWN, PAGE_DOWN, LAST_PAGE };
    Q_ENUM(PagingChange)

    // The versions are read from the machine node.
    LegalMode(QSharedPointer<ParameterProvider> parameterProvider, machine::MachineNodeBase &node,
              QWidget *parent = nullptr);
    ~LegalMode() override;

    // The licence notice built into the program; empty when it is missing.
    static QString licenseText();

    int firstVisibleLine() const { return _firstVisibleLine; }
    int linesPerPage() const;
    QLabel *licenseLabel() const { return _licenseLabel; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void machineTabRequested();
    void legalTabRequested();

private slots:
    void updateLicenseText(LegalMode::PagingChange change);

private:
    void createUi();
    void setupMachineTab();
    void setupLegalTab();
    static QFont noticeFont();
    void fitNoticeFont();
    QToolButton *createPagingButton(Icon::Name name, const QString &objectName) const;

    QSharedPointer<ParameterProvider> _parameterProvider;
    machine::MachineNodeBase &_node;
    QTabWidget *_tabWidget = nullptr;
    QGridLayout *_tabLayout = nullptr;
    PavrikToolButton *_machineTabButton = nullptr;
    PavrikToolButton *_legalTabButton = nullptr;
    QWidget *_machinePage = nullptr;
    QWidget *_legalPage = nullptr;
    QLabel *_licenseLabel = nullptr;
    QToolButton *_firstPageButton = nullptr;
    QToolButton *_pageUpButton = nullptr;
    QToolButton *_lineUpButton = nullptr;
    QToolButton *_lineDownButton = nullptr;
    QToolButton *_pageDownButton = nullptr;
    QToolButton *_lastPageButton = nullptr;
    int _firstVisibleLine = 0;
    // The notice's font size as the dialog's sheet gives it, in pixels.
    int _noticePixelSize = 0;
    TouchInputData _touchInput;
    double _dragDistance = 0.0;
    QStringList _licenseLines;
};
