/*
 * Builds the widget tree of the position display: a style sheet on the bar, an outer group box,
 * and inside it a second box with four rows of icon, value and unit. setupUi() has to create the
 * outer box and its grid before setupNaviBeamStatus() runs, because that method hangs the rows
 * into them. The widgets and layouts belong to their Qt parents, while the member pointers give
 * the bar access to the labels it fills. The style sheet finds its targets by object name, so
 * names and selectors have to change together.
 */
#include "navigation/navigationbarform.h"

#include "widgets/style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QWidget>

namespace {

// The rows' resting look; the bar's own values restyle themselves on update.
QString styleSheet()
{
    // The rule that lists the value and unit labels names two ids where the general label rule
    // names one. It is therefore more specific and gives these labels %3, while the stamping
    // value, which is not listed, keeps %2.
    return QStringLiteral(
               "QGroupBox { border: none; }\n"
               "QGroupBox#GB_NaviBeamStatus QLabel { background-color: %1; border: 5px solid %1; "
               "color: %2; font-size: 26px; }\n"
               "QGroupBox#GB_NaviBeamStatus QLabel#LB_BB_value, QGroupBox#GB_NaviBeamStatus QLabel#LB_CB_value, "
               "QGroupBox#GB_NaviBeamStatus QLabel#LB_BG_value, QGroupBox#GB_NaviBeamStatus QLabel#LB_BB_unit, "
               "QGroupBox#GB_NaviBeamStatus QLabel#LB_CB_unit, QGroupBox#GB_NaviBeamStatus QLabel#LB_BG_unit "
               "{ color: %3; font-size: 26px; }\n"
               "QLabel#LB_Stamping_icon { background-color: %4; color: rgb(225,225,225); border: none; }\n")
        .arg(Style::BLUE_2.name(), Style::BLUE_5.name(), Style::WHITE.name(), Style::BLUE.name());
}

// The name is what the id selectors in styleSheet() match; a label with another name silently
// falls back to the general rule.
QLabel *label(QWidget *parent, const char *name)
{
    auto *result = new QLabel(parent);
    result->setObjectName(QLatin1String(name));
    return result;
}

QHBoxLayout *row(QLabel *icon, QLabel *value, QLabel *unit, const char *name)
{
    icon->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    icon->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    value->setMinimumHeight(100);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    unit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    unit->setMinimumWidth(80);

    // Created without a parent; it gets one when the caller adds it to the grid.
    auto *layout = new QHBoxLayout;
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(0);
    layout->addWidget(icon);
    layout->addWidget(value);
    layout->addWidget(unit);
    // The icon has stretch 0 and keeps about its preferred width, while value and unit share the
    // rest three to one. If 480 pixels are left, the value gets 360 and the unit 120, unless a
    // minimum width asks for more.
    layout->setStretch(1, 3);
    layout->setStretch(2, 1);
    return layout;
}

} // namespace

void Ui_NavigationBar::setupUi(QWidget *navigationBar)
{
    // A name the caller has already given the bar is kept.
    if (navigationBar->objectName().isEmpty())
        navigationBar->setObjectName(QStringLiteral("NavigationBar"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    navigationBar->setSizePolicy(policy);
    navigationBar->setStyleSheet(styleSheet());

    gridLayout = new QGridLayout(navigationBar);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    GB_Navi = new QGroupBox(navigationBar);
    GB_Navi->setObjectName(QStringLiteral("GB_Navi"));
    GB_Navi->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    GB_Navi->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Row 0 of this grid holds nothing and, without a stretch or spacing, takes no height.
    gridLayout->addWidget(GB_Navi, 1, 0);

    gridLayout_3 = new QGridLayout(GB_Navi);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(2);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);
    // Rows 0 to 2 hold no widgets, but their stretch still claims height and pushes the status box
    // in row 3 down. Its share is 6 of 19 parts, so about 600 of 1900 pixels.
    const int stretches[] = {5, 2, 6, 6};
    for (int r = 0; r < 4; ++r)
        gridLayout_3->setRowStretch(r, stretches[r]);

    setupNaviBeamStatus();
}

void Ui_NavigationBar::setupNaviBeamStatus()
{
    GB_NaviBeamStatus = new QGroupBox(GB_Navi);
    GB_NaviBeamStatus->setObjectName(QStringLiteral("GB_NaviBeamStatus"));
    GB_NaviBeamStatus->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Zero sets no minimum of its own, so the minimum from the box's layout still applies. The
    // four rows need at least 4 * 100 + 3 * 16 = 448 pixels, and on a low screen this outweighs
    // the stretch share.
    GB_NaviBeamStatus->setMinimumSize(0, 0);
    gridLayout_3->addWidget(GB_NaviBeamStatus, 3, 0);

    gridLayout_5 = new QGridLayout(GB_NaviBeamStatus);
    gridLayout_5->setObjectName(QStringLiteral("gridLayout_5"));
    gridLayout_5->setHorizontalSpacing(0);
    gridLayout_5->setVerticalSpacing(16);
    gridLayout_5->setContentsMargins(0, 0, 0, 0);
    gridLayout_5->setColumnStretch(0, 1);

    QWidget *box = GB_NaviBeamStatus;
    LB_BG_icon = label(box, "LB_BG_icon");
    LB_BG_value = label(box, "LB_BG_value");
    LB_BG_unit = label(box, "LB_BG_unit");
    LB_BB_icon = label(box, "LB_BB_icon");
    LB_BB_value = label(box, "LB_BB_value");
    LB_BB_unit = label(box, "LB_BB_unit");
    LB_CB_icon = label(box, "LB_CB_icon");
    LB_CB_value = label(box, "LB_CB_value");
    LB_CB_unit = label(box, "LB_CB_unit");
    LB_Stamping_icon = label(box, "LB_Stamping_icon");
    LB_Stamping_value = label(box, "LB_Stamping_value");
    LB_Stamping_unit = label(box, "LB_Stamping_unit");
    // row() sets no alignment for unit labels, so this one survives the call below.
    LB_Stamping_unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    HL_BG = row(LB_BG_icon, LB_BG_value, LB_BG_unit, "HL_BG");
    HL_BB = row(LB_BB_icon, LB_BB_value, LB_BB_unit, "HL_BB");
    HL_CB = row(LB_CB_icon, LB_CB_value, LB_CB_unit, "HL_CB");
    // The unit label has no text but still takes its width of at least 80, which keeps the
    // stamping number from sliding to the right edge.
    hboxStamp = row(LB_Stamping_icon, LB_Stamping_value, LB_Stamping_unit, "hboxStamp");
    // Adding the row layouts to the grid hands them over to it; the grid rows fix the order on
    // screen from top to bottom.
    gridLayout_5->addLayout(HL_BG, 0, 0);
    gridLayout_5->addLayout(HL_BB, 1, 0);
    gridLayout_5->addLayout(HL_CB, 2, 0);
    gridLayout_5->addLayout(hboxStamp, 3, 0);
}
