#include "animation/viewsettingsdialog.h"

#include "widgets/style.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr ViewSetting::Setting c_options[] = {ViewSetting::BACKSIDE_PROFILE, ViewSetting::PLUGGED_PIECE_PROFILE,
                                              ViewSetting::START_POINT_AT_BOTTOM};

// The program's blue push button of the dialogs.
QPushButton *makeButton(const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setStyleSheet(
        Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), 20, false, Style::FONTSIZE_21));
    button->setFixedSize(Style::BUTTON_SIZE_Material);
    return button;
}

} // namespace

ViewSettingsDialog::ViewSettingsDialog(const QMap<ViewSetting::Setting, ViewSetting> &settings, QWidget *parent)
    : QDialog(parent)
    , _settings(settings)
{
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint
                   | Qt::BypassWindowManagerHint);
    setModal(true);
    setObjectName(QStringLiteral("ViewSettingsDialog"));
    setStyleSheet(Style::CSS_FULL_SCREEN_DIALOG_BLUE);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    auto *container = new QWidget(this);
    // The rows take the container's sheet as they are placed in it; set after
    // them it came too late, and they kept the dialog's blue on blue.
    container->setStyleSheet(Style::CSS_VIEWSETTINGS);
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(32, 32, 32, 32);
    grid->setSpacing(8);
    grid->setVerticalSpacing(24);
    grid->setAlignment(Qt::AlignCenter);

    int row = 0;
    for (ViewSetting::Setting key : c_options) {
        const ViewSetting option = _settings.value(key, ViewSetting(key, false, false));
        auto *checkBox = new QCheckBox(this);
        checkBox->setVisible(option.visible);
        checkBox->setChecked(option.on);
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        label->setVisible(option.visible);
        grid->addWidget(checkBox, row, 0);
        grid->addWidget(label, row, 1);
        ++row;
        _checkBoxes.append(checkBox);
        _labels.append(label);
        connect(checkBox, &QCheckBox::clicked, this, [this, key](bool checked) {
            auto it = _settings.find(key);
            if (it != _settings.end())
                it->setOn(checked);
        });
    }
    container->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    container->style()->polish(container);

    _okButton = makeButton(QStringLiteral("acceptBtn"), this);
    _cancelButton = makeButton(QStringLiteral("cancelBtn"), this);

    auto *buttonRow = new QWidget(this);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout(buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(_cancelButton);
    buttons->addWidget(_okButton);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(container);
    layout->addWidget(buttonRow);

    connect(_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(_cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    setLanguageResources();
    adjustSize();
}

ViewSettingsDialog::~ViewSettingsDialog() = default;

QMap<ViewSetting::Setting, ViewSetting> ViewSettingsDialog::settings() const
{
    return _settings;
}

QString ViewSettingsDialog::settingText(ViewSetting::Setting setting)
{
    switch (setting) {
    case ViewSetting::BACKSIDE_PROFILE:
        return tr("Show the other side of the current piece");
    case ViewSetting::PLUGGED_PIECE_PROFILE:
        return tr("Show the piece plugged into the current piece");
    case ViewSetting::START_POINT_AT_BOTTOM:
        return tr("Show start point at bottom");
    case ViewSetting::INVALID:
        break;
    }
    return QString();
}

void ViewSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    QDialog::changeEvent(event);
}

void ViewSettingsDialog::setLanguageResources()
{
    for (int i = 0; i < _labels.size(); ++i)
        _labels.at(i)->setText(settingText(c_options[i]));
    _okButton->setText(tr("OK"));
    _cancelButton->setText(tr("Cancel"));
}
