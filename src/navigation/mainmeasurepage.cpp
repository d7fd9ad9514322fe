/*
 * Offers up to five buttons and turns each click directly into a signal; the page neither acts on
 * a click nor remembers anything beyond which buttons are visible. Its user picks the visible set
 * through the setters, which only show or hide. The plug and upside buttons start hidden and the
 * two piece buttons do not, so a freshly built page offers stepping through the pieces. Texts are
 * set when the page is shown and again on a language change.
 */
#include "navigation/mainmeasurepage.h"

#include "navigation/pagegrid.h"
#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"

#include <QEvent>
#include <QGridLayout>

namespace navigation {

namespace {

PavrikToolButton *pageButton(Icon::Name icon, const char *name, QWidget *page)
{
    PavrikToolButton *button = createPavrikToolButton(icon, Qt::ToolButtonTextUnderIcon, page);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

MainMeasurePage::MainMeasurePage(QWidget *parent)
    : QWidget(parent)
    , _plugSideButton(pageButton(Icon::PlugSide, "switchPlugSideButton", this))
    , _plugFlowButton(pageButton(Icon::PlugFlow, "switchPlugFlowButton", this))
    , _upsideButton(pageButton(Icon::ToggleUpside, "switchUpsideButton", this))
    , _previousButton(pageButton(Icon::CursorLeft, "previousPieceButton", this))
    , _nextButton(pageButton(Icon::CursorRight, "nextPieceButton", this))
{
    setObjectName(QStringLiteral("mainMeasurePage"));
    // Two rows, each one large button high plus 32: a button height of 100 would give 2 * (100 +
    // 32) = 264. The fixed height keeps the page from changing size as buttons come and go.
    setFixedHeight(2 * (c_largeButtonSize.height() + 32));

    QGridLayout *grid = createPageGrid(this, Qt::AlignTop | Qt::AlignLeft);
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    grid->addWidget(_plugSideButton, 0, 0, topLeft);
    grid->addWidget(_plugFlowButton, 0, 1, topLeft);
    grid->addWidget(_upsideButton, 1, 0, topLeft);
    // Shares cell (1, 0) with the upside button. With both visible they would lie on top of each
    // other, so hide one before showing the other.
    grid->addWidget(_previousButton, 1, 0, topLeft);
    grid->addWidget(_nextButton, 1, 1, topLeft);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(_plugSideButton, &QToolButton::clicked, this, &MainMeasurePage::switchPlugSide);
    connect(_plugFlowButton, &QToolButton::clicked, this, &MainMeasurePage::switchPlugFlow);
    connect(_upsideButton, &QToolButton::clicked, this, &MainMeasurePage::switchUpside);
    connect(_previousButton, &QToolButton::clicked, this, &MainMeasurePage::previousPieceRequested);
    connect(_nextButton, &QToolButton::clicked, this, &MainMeasurePage::nextPieceRequested);

    _plugSideButton->hide();
    _plugFlowButton->hide();
    _upsideButton->hide();
}

MainMeasurePage::~MainMeasurePage() = default;

// Sets both plug buttons at once and so overrides earlier calls of setPlugSideButtonVisible and
// setFlowButtonVisible; the last call wins.
void MainMeasurePage::setPlugFlowButtonsVisible(bool visible)
{
    _plugSideButton->setVisible(visible);
    _plugFlowButton->setVisible(visible);
}

void MainMeasurePage::setPlugSideButtonVisible(bool visible)
{
    _plugSideButton->setVisible(visible);
}

void MainMeasurePage::setFlowButtonVisible(bool visible)
{
    _plugFlowButton->setVisible(visible);
}

void MainMeasurePage::setPiecesButtonsVisible(bool visible)
{
    _previousButton->setVisible(visible);
    _nextButton->setVisible(visible);
}

void MainMeasurePage::setToggleUpsideVisible(bool visible)
{
    _upsideButton->setVisible(visible);
}

void MainMeasurePage::showEvent(QShowEvent *event)
{
    setLanguageResources();
    QWidget::showEvent(event);
}

void MainMeasurePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void MainMeasurePage::setLanguageResources()
{
    _plugSideButton->setText(tr("Plug Side"));
    _plugFlowButton->setText(tr("Flow"));
    _upsideButton->setText(tr("Upside"));
    _previousButton->setText(tr("Previous"));
    _nextButton->setText(tr("Next"));
}

} // namespace navigation
