#include "shell/legalmode.h"

#include "core/machineglobal.h"
#include "core/pavrikversions.h"
#include "core/unittransformer.h"
#include "machine/controllerversions.h"
#include "parameter/parameterprovider.h"
#include "widgets/iconprovider.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QEvent>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextStream>
#include <QToolButton>
#include <QTouchEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

QString LegalMode::licenseText()
{
    QFile file(QStringLiteral(":/Legal/resources/legal/windows/LicenseInfo-Pavrik-Windows.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QString collected;
    while (!stream.atEnd())
        collected += stream.readLine() + QLatin1Char('\n');
    return collected + QStringLiteral("\n\n");
}

LegalMode::LegalMode(QSharedPointer<ParameterProvider> parameterProvider, machine::MachineNodeBase &node, QWidget *parent)
    : QDialog(parent)
    , _parameterProvider(std::move(parameterProvider))
    , _node(node)
    , _licenseLines(licenseText().split(QLatin1Char('\n')))
{
    setObjectName(QStringLiteral("LegalMode"));
    setModal(true);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    createUi();
    machineTabRequested();
}

LegalMode::~LegalMode() = default;

void LegalMode::createUi()
{
    setStyleSheet(Style::CSS_LEGALMODE);
    _tabWidget = new QTabWidget(this);
    _tabWidget->tabBar()->hide();
    _tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto tabButton = [this](const QString &name) {
        auto *button = new PavrikToolButton(this, Style::GREY.name(), Style::BLACK.name(), Style::FONTSIZE_25,
                                            QMargins(10, 10, 10, 10), Style::GREEN.name(), Style::GREEN.name());
        button->setObjectName(name);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        return button;
    };
    _machineTabButton = tabButton(QStringLiteral("_machineTabButton"));
    _machineTabButton->setText(tr("Machine information"));
    _machineTabButton->setChecked(true);
    _machinePage = new QWidget(_tabWidget);
    _tabWidget->addTab(_machinePage, QString());
    _legalTabButton = tabButton(QStringLiteral("_legalTabButton"));
    _legalTabButton->setText(tr("Legal information"));
    _legalPage = new QWidget(_tabWidget);
    _tabWidget->addTab(_legalPage, QString());

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("border:none; background-color: black;"));

    setupMachineTab();
    setupLegalTab();

    auto *ok = new PavrikPushButton(this, Style::BLUE_2.name(), Style::WHITE.name(), 20, Style::FONTSIZE_21);
    ok->setObjectName(QStringLiteral("BTN_OK"));
    ok->setText(tr("OK"));
    ok->setFixedSize(Style::BUTTON_SIZE_PARAMETER_BIG);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    _tabLayout = new QGridLayout();
    _tabLayout->setContentsMargins(0, 0, 0, 0);
    _tabLayout->addWidget(_machineTabButton, 0, 0);
    _tabLayout->addWidget(_legalTabButton, 0, 1);
    _tabLayout->addWidget(separator, 1, 0, 1, 2);
    _tabLayout->addWidget(_tabWidget, 2, 0, 1, 2);
    _tabLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), 3, 0, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(_tabLayout);
    layout->addWidget(ok, 0, Qt::AlignRight);

    connect(_machineTabButton, &QToolButton::clicked, this, &LegalMode::machineTabRequested);
    connect(_legalTabButton, &QToolButton::clicked, this, &LegalMode::legalTabRequested);
}

void LegalMode::setupMachineTab()
{
    auto parameterValue = [this](double number) {
        return _parameterProvider ? _parameterProvider->parameter(number)->getValueAsPrimitiveType() : 0.0;
    };
    const QString machineLength =
        UnitTransformer(parameterValue(907), UnitTransformer::METRIC).valueToString(-1) + QLatin1Char(' ')
        + UnitTransformer::label();
    // Joined by the language's own pattern: "Safety" takes the form the
    // caption needs ("Wersja firmware sterownika bezpieczeństwa").
    const QString safetyFirmware =
        tr("%1 %2", "caption: the firmware version of the safety controller; %1 \"Safety\", %2 \"Firmware version\"")
            .arg(tr("Safety", "the safety controller, in the form the caption of its firmware version needs"),
                 tr("Firmware version"));
    const machine::ControllerVersions versions = machine::ControllerVersions::read(_node);
    const QList<QPair<QString, QString>> rows = {
        {tr("Software version"), PavrikVersions::appVersion()},
        {tr("Firmware version"), versions.firmware},
        {safetyFirmware, versions.safetyFirmware},
        {tr("Lasal OS version"), versions.lasalOs},
        {tr("Machine type"), machine::MachineGlobal::machineTypeToString(int(parameterValue(904)))},
        {tr("Machine length"), machineLength},
        {tr("Machine number"), QString::number(parameterValue(908), 'g', 6)},
        {tr("Year of manufacture"), QString::number(parameterValue(909), 'g', 6)}};
    auto *grid = new QGridLayout(_machinePage);
    int row = 0;
    for (const auto &entry : rows) {
        auto *caption = new QLabel(entry.first + QLatin1Char(':'), _machinePage);
        auto *value = new QLabel(entry.second, _machinePage);
        value->setObjectName(QStringLiteral("LB_Value%1").arg(row));
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
}

QToolButton *LegalMode::createPagingButton(Icon::Name name, const QString &objectName) const
{
    auto *button = new QToolButton();
    button->setObjectName(objectName);
    button->setFixedSize(60, 60);
    button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    button->setContentsMargins(0, 0, 0, 0);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setIconSize(Style::ICON_SIZE_50);
    button->setCheckable(false);
    button->setIcon(IconProvider().icon(name, Style::BLUE, Style::GREY_2, Style::ICON_SIZE_50));
    button->setStyleSheet(QStringLiteral("QToolButton {   background-color: %1;   border: none;   padding-bottom: %2px; "
                                         "  padding-right: %2px;   padding-left: %2px;   padding-top: %2px; } "
                                         "QToolButton::pressed {    padding-bottom: %3px;   padding-right: %3px; "
                                         "  padding-left: %4px;   padding-top: %4px; }")
                              .arg(Style::GREY.name(), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("9")));
    return button;
}

QFont LegalMode::noticeFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    return font;
}

void LegalMode::fitNoticeFont()
{
    // The notice is written for 80 columns. On a narrow panel the sheet's
    // size would cut every long line, so the label's own sheet shrinks the
    // font until they fit; it never grows beyond the sheet's size.
    const int width = _licenseLabel->width() - 2 * _licenseLabel->margin();
    if (width <= 0)
        return;
    if (_licenseLabel->styleSheet().isEmpty())
        _noticePixelSize = QFontInfo(_licenseLabel->font()).pixelSize();
    const QString columns(81, QLatin1Char('M'));
    QFont font = _licenseLabel->font();
    int size = _noticePixelSize;
    font.setPixelSize(size);
    while (size > 8 && QFontMetrics(font).horizontalAdvance(columns) > width) {
        --size;
        font.setPixelSize(size);
    }
    const QString sheet = size < _noticePixelSize ? QStringLiteral("QLabel { font-size: %1px; }").arg(size) : QString();
    if (sheet != _licenseLabel->styleSheet())
        _licenseLabel->setStyleSheet(sheet);
}

void LegalMode::setupLegalTab()
{
    _licenseLabel = new QLabel(_legalPage);
    _licenseLabel->setAttribute(Qt::WA_AcceptTouchEvents);
    _licenseLabel->setObjectName(QStringLiteral("_licenseLabel"));
    _licenseLabel->setFont(noticeFont());
    _licenseLabel->setWordWrap(false);
    _licenseLabel->setMargin(16);
    _licenseLabel->setAlignment(Qt::AlignTop);
    _licenseLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _licenseLabel->setMinimumSize(1, 1);
    _licenseLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    _licenseLabel->installEventFilter(this);

    _firstPageButton = createPagingButton(Icon::NavigateTop, QStringLiteral("_firstPageButton"));
    _pageUpButton = createPagingButton(Icon::NavigateUpFast, QStringLiteral("_pageUpButton"));
    _lineUpButton = createPagingButton(Icon::NavigateUp, QStringLiteral("_lineUpButton"));
    _lineDownButton = createPagingButton(Icon::NavigateDown, QStringLiteral("_lineDownButton"));
    _pageDownButton = createPagingButton(Icon::NavigateDownFast, QStringLiteral("_pageDownButton"));
    _lastPageButton = createPagingButton(Icon::NavigateBottom, QStringLiteral("_lastPageButton"));
    auto *buttons = new QVBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(_firstPageButton);
    buttons->addWidget(_pageUpButton);
    buttons->addWidget(_lineUpButton);
    buttons->addStretch(1);
    buttons->addWidget(_lineDownButton);
    buttons->addWidget(_pageDownButton);
    buttons->addWidget(_lastPageButton);
    auto *page = new QHBoxLayout(_legalPage);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(_licenseLabel, 100);
    page->addLayout(buttons);

    const QList<QPair<QToolButton *, PagingChange>> paging = {
        {_firstPageButton, FIRST_PAGE}, {_pageUpButton, PAGE_UP},     {_lineUpButton, LINE_UP},
        {_lineDownButton, LINE_DOWN},   {_pageDownButton, PAGE_DOWN}, {_lastPageButton, LAST_PAGE}};
    for (const auto &entry : paging) {
        const PagingChange change = entry.second;
        connect(entry.first, &QToolButton::clicked, this, [this, change]() { updateLicenseText(change); });
    }
}

void LegalMode::machineTabRequested()
{
    _tabWidget->setCurrentWidget(_machinePage);
    _machineTabButton->setEnabled(false);
    _machineTabButton->setChecked(true);
    _legalTabButton->setEnabled(true);
    _legalTabButton->setChecked(false);
}

void LegalMode::legalTabRequested()
{
    _tabWidget->setCurrentWidget(_legalPage);
    _machineTabButton->setEnabled(true);
    _machineTabButton->setChecked(false);
    _legalTabButton->setEnabled(false);
    _legalTabButton->setChecked(true);
}

int LegalMode::linesPerPage() const
{
    const int lineHeight = QFontMetrics(_licenseLabel->font()).height();
    const QMargins margins = _licenseLabel->contentsMargins();
    const int available = _licenseLabel->height() - _licenseLabel->margin() - margins.top() - margins.bottom();
    // A label too small for one line still shows one, so paging always moves.
    return std::max(1, available / std::max(1, lineHeight) - 1);
}

void LegalMode::updateLicenseText(LegalMode::PagingChange change)
{
    // The label may report its first show or resize while the page is still
    // being built.
    if (!_lastPageButton)
        return;
    const int perPage = linesPerPage();
    const int last = _licenseLines.size() - 1;
    // The first line of the last page; a notice shorter than a page starts
    // at its first line.
    const int lastStart = std::max(0, last - perPage + 1);
    int first = _firstVisibleLine;
    switch (change) {
    case FIRST_PAGE:
        first = 0;
        break;
    case PAGE_UP:
        first = std::max(0, first - perPage);
        break;
    case LINE_UP:
        first = std::max(0, first - 1);
        break;
    case LINE_DOWN:
        first = std::min(first + 1, lastStart);
        break;
    case PAGE_DOWN:
        first = std::min(first + perPage, lastStart);
        break;
    case LAST_PAGE:
        first = lastStart;
        break;
    case REFRESH:
        break;
    }
    _firstVisibleLine = std::clamp(first, 0, lastStart);

    const QStringList page = _licenseLines.mid(_firstVisibleLine, perPage);
    QString text;
    text.reserve(81 * perPage);
    for (const QString &line : page)
        text += line + QLatin1Char('\n');
    _licenseLabel->setText(text);

    const bool up = _firstVisibleLine > 0;
    const bool down = last - perPage >= _firstVisibleLine;
    _firstPageButton->setEnabled(up);
    _pageUpButton->setEnabled(up);
    _lineUpButton->setEnabled(up);
    _lineDownButton->setEnabled(down);
    _pageDownButton->setEnabled(down);
    _lastPageButton->setEnabled(down);
}

bool LegalMode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _licenseLabel || !event)
        return false;
    switch (event->type()) {
    case QEvent::Resize:
        fitNoticeFont();
        updateLicenseText(REFRESH);
        return false;
    case QEvent::Show:
        updateLicenseText(REFRESH);
        return false;
    case QEvent::Wheel: {
        const int y = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (y > 0)
            updateLicenseText(LINE_UP);
        else if (y < 0)
            updateLicenseText(LINE_DOWN);
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        _touchInput.update(static_cast<QTouchEvent *>(event));
        if (event->type() == QEvent::TouchUpdate) {
            _dragDistance += _touchInput.posDelta().y();
            const int lineHeight = QFontMetrics(_licenseLabel->font()).height();
            if (_dragDistance > lineHeight) {
                _dragDistance = 0;
                updateLicenseText(LINE_UP);
            } else if (_dragDistance < -lineHeight) {
                _dragDistance = 0;
                updateLicenseText(LINE_DOWN);
            }
        } else {
            _dragDistance = 0;
        }
        return true;
    }
    default:
        return false;
    }
}
