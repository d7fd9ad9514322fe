#include "service/paramsstatistics.h"

#include "core/logfilelogger.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "screens/screencontext.h"
#include "widgets/iconprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavrikscroller.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using logging::LogfileLogger;

namespace {

constexpr int c_runtimeInterval = 60000;

// Every line ends with a line feed, the last one too.
QString listText(const QStringList &lines, const QString &none)
{
    if (lines.isEmpty())
        return none;
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace

ParamsStatistics::ParamsStatistics(ScreenContext &context, QWidget *parent)
    : ParamsPage(parent)
    , _context(context)
    , _smallPanel(context.isSmallPanel())
{
    setObjectName(QStringLiteral("ParamsStatistics"));
    setupUi();
    setButtonSize();
    _tabs->tabBar()->hide();

    const QIcon back = IconProvider().icon(Icon::KeyEnter1, Style::WHITE, Style::ICON_SIZE_60);
    for (const ListTab *list : {&_infos, &_warnings, &_errors}) {
        list->back->setIcon(back);
        list->back->setIconSize(Style::ICON_SIZE_60);
        list->list->setStyleSheet(QStringLiteral("QPlainTextEdit { font-size: 10px; color: %1; }")
                                          .arg(Style::BLUE_5.name()));
    }

    connect(_infosButton, &QAbstractButton::clicked, this, [this]() { showTab(_infos.tab); });
    connect(_warningsButton, &QAbstractButton::clicked, this, [this]() { showTab(_warnings.tab); });
    connect(_errorsButton, &QAbstractButton::clicked, this, [this]() { showTab(_errors.tab); });
    for (const ListTab *list : {&_infos, &_warnings, &_errors})
        connect(list->back, &QAbstractButton::clicked, this, [this]() { showTab(_general); });

    connect(_tabs, &QTabWidget::currentChanged, this, &ParamsStatistics::tabWidgetCurrentChanged);
    connect(&_runtimeTimer, &QTimer::timeout, this, &ParamsStatistics::slot_UpdateRuntime);
    retranslate();
}

ParamsStatistics::~ParamsStatistics() = default;

QString ParamsStatistics::pageTitle() const
{
    return tr("Statistics");
}

QLabel *ParamsStatistics::addLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return label;
}

PavrikToolButton *ParamsStatistics::addMessageButton(const char *name, QWidget *parent)
{
    auto *button = new PavrikToolButton(parent, Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_22,
                                        QMargins(), Style::GREEN.name(), Style::BLUE_3.name());
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSmallestFontSize(PavrikToolButton::c_smallestCaptionFontSize);
    return button;
}

ParamsStatistics::ListTab ParamsStatistics::addListTab(const QString &tabName, const char *listName,
                                                       const char *backName, bool expanding)
{
    ListTab list;
    list.tab = new QWidget;
    list.tab->setObjectName(tabName);
    auto *grid = new QGridLayout(list.tab);
    grid->setObjectName(QStringLiteral("gridLayout") + tabName.mid(4) + QStringLiteral("Tab"));

    auto *outer = new QFrame(list.tab);
    if (expanding)
        outer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *outerBox = new QVBoxLayout(outer);
    outerBox->setContentsMargins(0, 0, 0, 0);
    list.list = new QPlainTextEdit(outer);
    list.list->setObjectName(QLatin1String(listName));
    list.list->setReadOnly(true);
    list.list->setTextInteractionFlags(Qt::NoTextInteraction);
    list.list->setFrameShape(QFrame::NoFrame);
    list.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list.list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list.list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    list.list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    list.list->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    list.list->verticalScrollBar()->installEventFilter(_tabs);
    PavrikScroller().setupScroller(list.list);
    outerBox->addWidget(list.list);
    grid->addWidget(outer, 0, 0);

    list.back = new PavrikPushButton(list.tab, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    list.back->setObjectName(QLatin1String(backName));
    list.back->setFixedSize(Style::BUTTON_SIZE_PARAMETER_SMALL);
    grid->addWidget(list.back, 1, 0, Qt::AlignBottom | Qt::AlignRight);
    _tabs->addTab(list.tab, QString());
    return list;
}

void ParamsStatistics::setupUi()
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(Style::CSS_PARAMETER_STATISTICS);

    // The form takes the room the page keeps for its content.
    for (int item = pageLayout()->count() - 1; item >= 0; --item) {
        if (pageLayout()->itemAt(item)->spacerItem())
            delete pageLayout()->takeAt(item);
    }
    auto *content = new QWidget(this);
    auto *contentLayout = new QGridLayout(content);
    contentLayout->setObjectName(QStringLiteral("gridLayout"));
    contentLayout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(content);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    contentLayout->addWidget(frame, 0, 0);
    auto *frameLayout = new QGridLayout(frame);
    frameLayout->setObjectName(QStringLiteral("gridLayoutTabWidget"));
    _tabs = new QTabWidget(frame);
    _tabs->setObjectName(QStringLiteral("TABW_Statistics"));
    frameLayout->addWidget(_tabs, 0, 0);
    pageLayout()->addWidget(content, 1);

    _general = new QWidget;
    _general->setObjectName(QStringLiteral("TAB_General"));
    auto *generalGrid = new QGridLayout(_general);
    generalGrid->setObjectName(QStringLiteral("gridLayoutGeneralTab"));

    _machineBox = new QGroupBox(_general);
    _machineBox->setObjectName(QStringLiteral("groupboxMachine"));
    _machineBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *machineGrid = new QGridLayout(_machineBox);
    machineGrid->setObjectName(QStringLiteral("gridLayoutMachine"));
    _runtime = addLabel("LB_MachineRuntime", _machineBox);
    _runtimeTitle = addLabel("LB_MachineRuntime_title", _machineBox);
    _runtimeFill = addLabel("LB_MachineRuntime_fill", _machineBox);
    machineGrid->addWidget(_runtime, 0, 0);
    machineGrid->addWidget(_runtimeTitle, 0, 1);
    machineGrid->addWidget(_runtimeFill, 0, 2);
    machineGrid->setRowStretch(0, 1);
    machineGrid->setColumnStretch(0, 2);
    machineGrid->setColumnStretch(1, 1);
    machineGrid->setColumnStretch(2, 1);

    _messagesBox = new QGroupBox(_general);
    _messagesBox->setObjectName(QStringLiteral("groupboxMessages"));
    _messagesBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *messagesGrid = new QGridLayout(_messagesBox);
    messagesGrid->setObjectName(QStringLiteral("gridLayoutMessages"));
    _infosButton = addMessageButton("buttonInfos", _messagesBox);
    _warningsButton = addMessageButton("buttonWarnings", _messagesBox);
    _errorsButton = addMessageButton("buttonErrors", _messagesBox);
    _infosTitle = addLabel("LB_CountInfos_title", _messagesBox);
    _warningsTitle = addLabel("LB_CountWarnings_title", _messagesBox);
    _errorsTitle = addLabel("LB_CountErrors_title", _messagesBox);
    _infosCount = addLabel("LB_CountInfos_fill", _messagesBox);
    _warningsCount = addLabel("LB_CountWarnings_fill", _messagesBox);
    _errorsCount = addLabel("LB_CountErrors_fill", _messagesBox);
    const struct
    {
        PavrikToolButton *button;
        QLabel *title;
        QLabel *count;
    } rows[] = {{_infosButton, _infosTitle, _infosCount},
                {_warningsButton, _warningsTitle, _warningsCount},
                {_errorsButton, _errorsTitle, _errorsCount}};
    for (int row = 0; row < 3; ++row) {
        auto *buttonBox = new QVBoxLayout;
        buttonBox->addWidget(rows[row].button);
        buttonBox->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
        messagesGrid->addLayout(buttonBox, row, 0);
        messagesGrid->addWidget(rows[row].title, row, 1);
        messagesGrid->addWidget(rows[row].count, row, 2);
        messagesGrid->setRowStretch(row, 1);
    }
    messagesGrid->setColumnStretch(0, 2);
    messagesGrid->setColumnStretch(1, 1);
    messagesGrid->setColumnStretch(2, 1);

    generalGrid->addWidget(_machineBox, 0, 0);
    generalGrid->addWidget(_messagesBox, 1, 0);
    generalGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    generalGrid->setRowStretch(0, 2);
    generalGrid->setRowStretch(1, 4);
    generalGrid->setRowStretch(2, 4);
    _tabs->addTab(_general, QString());

    _warnings = addListTab(QStringLiteral("TAB_Warnings"), "TB_Warnings", "BTN_BackFromWarnings", true);
    _errors = addListTab(QStringLiteral("TAB_Errors"), "TB_Errors", "BTN_BackFromErrors", true);
    _infos = addListTab(QStringLiteral("TAB_Infos"), "TB_Infos", "buttonBackFromInfos", false);
    _tabs->setCurrentIndex(0);
}

void ParamsStatistics::retranslate()
{
    ParamsPage::retranslate();
    setLanguageResources();
}

void ParamsStatistics::setLanguageResources()
{
    _machineBox->setTitle(tr("Machine"));
    _runtime->setText(tr("Machine runtime"));
    _runtimeTitle->setText(tr("Runtime") + QLatin1Char(':'));
    _messagesBox->setTitle(tr("Messages"));
    _infosButton->setText(tr("Info"));
    _warningsButton->setText(tr("Warnings"));
    _errorsButton->setText(tr("Errors"));
    for (QLabel *title : {_infosTitle, _warningsTitle, _errorsTitle})
        title->setText(tr("Quantity") + QLatin1Char(':'));
    for (QLabel *fill : {_infosCount, _errorsCount, _warningsCount, _runtimeFill})
        fill->clear();
    _tabs->setTabText(_tabs->indexOf(_general), tr("General"));
    _tabs->setTabText(_tabs->indexOf(_warnings.tab), tr("Warnings"));
    _tabs->setTabText(_tabs->indexOf(_errors.tab), tr("Errors"));
    _tabs->setTabText(_tabs->indexOf(_infos.tab), tr("Informations"));
}

void ParamsStatistics::setButtonSize()
{
    const QSize size = _smallPanel ? Style::BUTTON_SIZE_PARAMETER_SMALL : Style::BUTTON_SIZE_PARAMETER_BIG;
    for (PavrikToolButton *button : {_infosButton, _warningsButton, _errorsButton})
        button->setFixedSize(size);
}

void ParamsStatistics::showTab(QWidget *tab)
{
    _tabs->setCurrentIndex(_tabs->indexOf(tab));
}

void ParamsStatistics::showEvent(QShowEvent *event)
{
    ParamsPage::showEvent(event);
    setButtonSize();
    showTab(_general);
    // The counts are read again even when the general tab was current already.
    tabWidgetCurrentChanged(_tabs->indexOf(_general));
    slot_UpdateRuntime();
    _runtimeTimer.start(c_runtimeInterval);
}

void ParamsStatistics::hideEvent(QHideEvent *event)
{
    ParamsPage::hideEvent(event);
    _runtimeTimer.stop();
}

void ParamsStatistics::slot_UpdateRuntime()
{
    _runtimeFill->setText(_context.settings().values().timeSinceApplicationStart(QDateTime()));
}

void ParamsStatistics::tabWidgetCurrentChanged(int index)
{
    QWidget *tab = _tabs->widget(index);
    if (tab == _general) {
        _errorsCount->setText(QString::number(LogfileLogger::getCounterErrors()));
        _warningsCount->setText(QString::number(LogfileLogger::getCounterWarnings()));
        _infosCount->setText(QString::number(LogfileLogger::getCounterInfos()));
    } else if (tab == _infos.tab) {
        _infos.list->setPlainText(listText(LogfileLogger::getInfos(), QStringLiteral("No infos.")));
    } else if (tab == _warnings.tab) {
        _warnings.list->setPlainText(listText(LogfileLogger::getWarnings(), QStringLiteral("No warnings.")));
    } else if (tab == _errors.tab) {
        _errors.list->setPlainText(listText(LogfileLogger::getErrors(), QStringLiteral("No errors.")));
    }
}
