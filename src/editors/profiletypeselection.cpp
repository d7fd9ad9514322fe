#include "editors/profiletypeselection.h"

#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include <QButtonGroup>
#include <QLabel>
#include <QVBoxLayout>

ProfileTypeSelection::ProfileTypeSelection(ProfileType type, QWidget *parent)
    : QWidget(parent)
    , _group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("profileTypeSelection"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *heading = new QLabel(tr("Profile type"), this);
    heading->setObjectName(QStringLiteral("LB_ProfileType"));
    heading->setStyleSheet(QStringLiteral("color: %1; font-size: %2px;")
                               .arg(Style::WHITE.name())
                               .arg(Style::FONTSIZE_21));
    layout->addWidget(heading);

    const struct
    {
        ProfileType type;
        QString text;
        const char *name;
    } choices[] = {
        {ProfileType::NOT_TAPERED_NOT_PLUGGABLE, tr("Standard profile"), "BTN_TypeStandard"},
        {ProfileType::TAPERED_NOT_PLUGGABLE, tr("Tapered profile"), "BTN_TypeTapered"},
        {ProfileType::NOT_TAPERED_PLUGGABLE, tr("Pluggable profile"), "BTN_TypePluggable"},
        {ProfileType::TAPERED_PLUGGABLE, tr("Tapered pluggable profile"), "BTN_TypeTaperedPluggable"},
        {ProfileType::CONTINUOUS, tr("Continuous profile"), "BTN_TypeContinuous"},
    };
    for (const auto &choice : choices) {
        auto *button = new PavrikToolButton(Style::FONTSIZE_21, this);
        button->setObjectName(QString::fromLatin1(choice.name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setText(choice.text);
        button->setCheckable(true);
        button->setChecked(choice.type == type);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFixedHeight(Style::BUTTON_SIZE_Material.height());
        _group->addButton(button, int(choice.type));
        layout->addWidget(button);
    }
    layout->addStretch(1);
    connect(_group, &QButtonGroup::idClicked, this,
            [this]() { emit selectionComplete(this->type() != ProfileType::UNDEFINED); });
}

ProfileTypeSelection::~ProfileTypeSelection() = default;

ProfileType ProfileTypeSelection::type() const
{
    const int id = _group->checkedId();
    return id > 0 ? ProfileType(id) : ProfileType::UNDEFINED;
}
