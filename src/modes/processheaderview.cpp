#include "modes/processheaderview.h"

#include "modes/processtable.h"
#include "screens/screencontext.h"
#include "widgets/colorsvg.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QToolButton>

namespace process {

namespace {

using PT = ProcessTable;

constexpr int c_margin = 10;
constexpr int c_smallPanelMargin = 5;
constexpr int c_captionFontSize = 16;

struct Section
{
    Icon::Name icon;
    const char *caption;
};

// The sections that show their machine element; every other one is blank.
bool sectionOf(int logicalIndex, Section &section)
{
    switch (logicalIndex) {
    case PT::IDX_REPETITIONS:
        section = {Icon::Repetitions, QT_TRANSLATE_NOOP("process::ProcessHeaderView", "Quantity")};
        return true;
    case PT::IDX_BACKGAUGE:
        section = {Icon::MachineBackGauge, QT_TRANSLATE_NOOP("process::ProcessHeaderView", "Backgauge")};
        return true;
    case PT::IDX_BENDING_ANGLE:
        section = {Icon::MachineBendingBeamUp, QT_TRANSLATE_NOOP("process::ProcessHeaderView", "Bending angle")};
        return true;
    case PT::IDX_UPPER_BEAM:
        section = {Icon::MachineUpperBeamUp,
                   QT_TRANSLATE_NOOP("process::ProcessHeaderView", "Clamping beam lift-up")};
        return true;
    case PT::IDX_HEM_GAP:
        section = {Icon::MachineHemClosing, QT_TRANSLATE_NOOP("process::ProcessHeaderView", "Hem gap")};
        return true;
    default:
        return false;
    }
}

} // namespace

ProcessHeaderView::ProcessHeaderView(ScreenContext &context, Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , _context(context)
    , _powerModeAll(new QToolButton(this))
{
    _powerModeAll->setObjectName(QStringLiteral("powerModeAllBtn"));
    _powerModeAll->setCheckable(true);
    _powerModeAll->setChecked(false);
    _powerModeAll->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QIcon icon;
    icon.addPixmap(utils::ColorSvg(Icon::CommandPowerMode, Style::GREEN, QSize()).asPixmap(), QIcon::Active,
                   QIcon::On);
    icon.addPixmap(utils::ColorSvg(Icon::CommandPowerMode, Style::BLUE_2, QSize()).asPixmap(), QIcon::Active,
                   QIcon::Off);
    _powerModeAll->setIcon(icon);
    // Shown once its section has been painted and it knows where it stands.
    _powerModeAll->hide();
    connect(_powerModeAll, &QToolButton::toggled, this, &ProcessHeaderView::updatePowerModeAll);
}

ProcessHeaderView::~ProcessHeaderView() = default;

void ProcessHeaderView::setPowermodeEnabled(bool enabled)
{
    _powerModeAll->setEnabled(enabled);
}

void ProcessHeaderView::uncheckPowermode()
{
    _powerModeAll->setChecked(false);
}

void ProcessHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const int fullHeight = rect.height();
    int iconHeight = rect.height() / 2;
    int margin = c_margin;
    const bool smallPanel = _context.isSmallPanel();
    if (smallPanel) {
        iconHeight *= 2;
        margin = c_smallPanelMargin;
    }

    if (logicalIndex == PT::IDX_ROW_EDITOR) {
        _powerModeAll->setIconSize(QSize(fullHeight, fullHeight));
        const QSize iconSize = _powerModeAll->iconSize();
        _powerModeAll->setGeometry(rect.x() + (rect.width() - iconSize.width()) / 2, rect.y() + margin,
                                   iconSize.width(), iconSize.height());
        _powerModeAll->setVisible(true);
        return;
    }

    Section section{};
    if (!sectionOf(logicalIndex, section))
        return;
    const QRect iconArea(rect.x(), rect.y() + margin, rect.width(), iconHeight);
    const QRect captionArea(rect.x(), rect.y() + margin + iconHeight, rect.width(), fullHeight - iconHeight - margin);
    // Rendered at the area's size and kept in the pixmap cache.
    const QPixmap icon = utils::ColorSvg(section.icon, Style::BLACK, iconArea.size()).asPixmap();
    painter->drawPixmap(iconArea.x() + iconArea.width() - icon.width(), iconArea.y(), icon);
    if (smallPanel)
        return;
    painter->save();
    // The caption keeps one line under its icon: one too long for the
    // section at the header's size takes a smaller step of the font, down
    // to the smallest a caption is read in, and is elided only below that.
    const QString caption = tr(section.caption);
    QFont font = painter->font();
    int pixels = c_captionFontSize;
    for (;; --pixels) {
        font.setPixelSize(pixels);
        if (pixels <= PavrikToolButton::c_smallestCaptionFontSize
            || QFontMetrics(font).horizontalAdvance(caption) <= captionArea.width())
            break;
    }
    painter->setFont(font);
    painter->drawText(captionArea, Qt::AlignTop | Qt::AlignRight,
                      QFontMetrics(font).elidedText(caption, Qt::ElideRight, captionArea.width()));
    painter->restore();
}

} // namespace process
