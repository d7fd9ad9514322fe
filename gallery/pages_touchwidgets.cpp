// Gallery page of the touch widgets: buttons, labels, small controls, value
// fields, the tiled view and the touch list, table and tree, each in its
// usual state and in the states the operator meets (pressed, checked,
// disabled, overlong, refused).

#include "gallery.h"

#include "core/globals.h"
#include "core/pavrikitemmodel.h"
#include "parameter/parametertype.h"
#include "screens/screencontext.h"
#include "widgets/colorpatch.h"
#include "widgets/combobox.h"
#include "widgets/doublelineedit.h"
#include "widgets/iconprovider.h"
#include "widgets/intlineedit.h"
#include "widgets/pavriklabel.h"
#include "widgets/pavriklistview.h"
#include "widgets/pavrikpushbutton.h"
#include "widgets/pavriktableview.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pavriktreeview.h"
#include "widgets/pavriktreeviewdelegate.h"
#include "widgets/pressablelabel.h"
#include "widgets/quantityedit.h"
#include "widgets/statetoolbutton.h"
#include "widgets/style.h"
#include "widgets/switchbox.h"
#include "widgets/tiledview.h"
#include "widgets/tiledviewwidget.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

using gallery::sample;

// A text the program shows itself (a caption, a material category, a
// parameter's name), taken from its catalogue as the program takes it.
QString programText(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// A panel of the page: a caption over its controls, on the page grey.
QWidget *panel(const QString &caption, QLayout *content)
{
    auto *frame = new QWidget;
    frame->setObjectName(QStringLiteral("panel"));
    frame->setAttribute(Qt::WA_StyledBackground);
    frame->setStyleSheet(QStringLiteral("QWidget#panel { background-color: %1; }").arg(Style::GREY.name()));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(10, 6, 10, 10);
    layout->setSpacing(6);
    auto *title = new QLabel(caption);
    title->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; background: transparent; }")
                             .arg(Style::BLUE_2.name())
                             .arg(Style::FONTSIZE_16));
    layout->addWidget(title);
    layout->addLayout(content, 1);
    return frame;
}

// A plain text on the panel grey.
QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; font-size: %2px; }")
                             .arg(Style::BLUE.name())
                             .arg(Style::FONTSIZE_16));
    return label;
}

QHBoxLayout *line(const QList<QWidget *> &widgets)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(6);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return layout;
}

QWidget *buttons(const gallery::Context &context, bool small)
{
    IconProvider icons;
    const QSize iconSize = small ? Style::ICON_SIZE_40 : Style::ICON_SIZE_50;
    auto toolButton = [&](Icon::Name name, const QString &text) {
        auto *button = new PavrikToolButton(Style::FONTSIZE_16);
        button->setText(text);
        button->setIcon(icons.icon(name, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::BLUE_3, iconSize));
        button->setIconSize(iconSize);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setMinimumHeight(small ? 56 : 80);
        return button;
    };
    PavrikToolButton *turn = toolButton(Icon::CommandFlip, programText("Status", "Turn"));
    PavrikToolButton *gauge = toolButton(Icon::MachineBackGauge,
                                         sample(context, "Back gauge under the table"));
    PavrikToolButton *checked = toolButton(Icon::MaterialChoose, programText("Status", "Material"));
    checked->setCheckable(true);
    checked->setChecked(true);
    PavrikToolButton *disabled = toolButton(Icon::Folder, sample(context, "Open"));
    disabled->setEnabled(false);

    auto *state = new StateToolButton(nullptr, StateToolButton::STATE(0));
    state->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    state->setIconSize(iconSize);
    state->setLabel(sample(context, "Linked"), sample(context, "Separate"));
    state->setIcon(icons.icon(Icon::Linked, Style::WHITE, iconSize), icons.icon(Icon::LinkedOff, Style::WHITE, iconSize));
    state->setState(StateToolButton::STATE(0));
    state->setStyleSheet(Style::createToolButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                                                      QMargins(0, 0, 0, 0), false, Style::GREEN.name(),
                                                      Style::BLUE_3.name()));
    state->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto *apply = new PavrikPushButton(nullptr, Style::BLUE_2.name(), Style::WHITE.name(), small ? 10 : 20,
                                       Style::FONTSIZE_21);
    apply->setText(sample(context, "Apply"));
    auto *pressed = new PavrikPushButton(nullptr, Style::BLUE_2.name(), Style::WHITE.name(), small ? 10 : 20,
                                         Style::FONTSIZE_21);
    pressed->setText(sample(context, "Pressed"));
    // The look of a finger still on the button.
    pressed->setStyleSheet(Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), small ? 10 : 20,
                                                        true, Style::FONTSIZE_21));

    auto *content = new QVBoxLayout;
    // Two to a row where a caption must read whole; the back gauge's caption
    // shows how a button elides what is too long for it.
    content->addLayout(line({turn, checked}), 1);
    content->addLayout(line({gauge, disabled, state}), 1);
    content->addLayout(line({apply, pressed}));
    return panel(sample(context, "Touch buttons"), content);
}

QWidget *labels(const gallery::Context &context)
{
    auto label = [](const QString &text, Qt::Alignment alignment) {
        auto *label = new PavrikLabel;
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; }")
                                 .arg(Style::WHITE.name(), Style::BLUE_2.name()));
        label->setText(text, Style::FONTSIZE_22);
        label->setPadding(8, -1);
        label->setAlignment(alignment);
        label->setMinimumWidth(0);
        label->setFixedHeight(40);
        return label;
    };
    auto *pressable = new PressableLabel;
    pressable->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; font-size: %2px; }")
                                 .arg(Style::BLUE.name())
                                 .arg(Style::FONTSIZE_16));
    pressable->setText(sample(context, "Tap to choose the material"));
    pressable->setFixedHeight(30);

    auto *content = new QVBoxLayout;
    content->addWidget(label(programText("ParamsDiagnostics", "Left"), Qt::AlignLeft));
    content->addWidget(label(sample(context, "Centred"), Qt::AlignCenter));
    content->addWidget(label(programText("ParamsDiagnostics", "Right"), Qt::AlignRight));
    content->addWidget(label(sample(context, "A profile name far too long for its label scrolls"),
                             Qt::AlignLeft));
    content->addWidget(pressable);
    content->addStretch(1);
    return panel(sample(context, "Labels"), content);
}

QWidget *smallControls(const gallery::Context &context)
{
    auto *on = new SwitchBox;
    on->setChecked(true);
    auto *off = new SwitchBox;
    auto *switches = line({on, caption(sample(context, "On")), off, caption(sample(context, "Off"))});
    switches->addStretch(1);

    auto *patches = line({new ColorPatch(30, 30, Style::ORANGE), new ColorPatch(30, 30, Style::GREEN),
                          new ColorPatch(30, 30, Style::RED)});
    patches->addStretch(1);

    auto combo = [&context](ComboBox::StateHint hint) {
        auto *box = new ComboBox;
        box->setStyleSheet(Style::CSS_COMBOBOX);
        box->addItems({programText("MaterialDatabase", "Steel"), programText("MaterialDatabase", "Copper")});
        box->setStateHint(hint);
        box->setCurrentIndex(hint == ComboBox::NotOk ? 1 : 0);
        return box;
    };
    auto edit = [](QLineEdit *field, const QString &text) {
        field->setText(text);
        field->setStyleSheet(Style::CSS_LINEEDIT);
        return field;
    };
    auto *decimal = new DoubleLineEdit;
    decimal->setValidator(0, 100, 2);
    auto *whole = new IntLineEdit;
    whole->setValidator(1, 30);
    auto *form = new QGridLayout;
    form->addWidget(caption(programText("Status", "Thickness")), 0, 0);
    form->addWidget(edit(decimal, QStringLiteral("1.25")), 0, 1);
    form->addWidget(caption(programText("Status", "Pieces")), 1, 0);
    form->addWidget(edit(whole, QStringLiteral("12")), 1, 1);
    auto *content = new QVBoxLayout;
    content->addLayout(switches);
    content->addLayout(patches);
    content->addWidget(combo(ComboBox::Ok));
    content->addWidget(combo(ComboBox::NotOk));
    content->addLayout(form);
    content->addStretch(1);
    return panel(sample(context, "Small controls and line edits"), content);
}

QWidget *valueFields(const gallery::Context &context, bool small)
{
    // Quantity edits as the side menus show them: the name is measured at
    // the width the edit has when it is named.
    const int width = small ? 240 : 320;
    auto quantity = [width, small](const QString &name, const QString &unit, const QString &value, bool enabled) {
        auto *edit = new QuantityEdit(small);
        edit->setFixedWidth(width);
        edit->resize(width, edit->height());
        edit->setUnit(unit);
        edit->setName(name);
        edit->setValueRange(0, 180, 1);
        edit->setValueString(value);
        edit->setEnabled(enabled);
        return edit;
    };
    auto *fields = new QGridLayout;
    fields->setSpacing(6);
    fields->addWidget(quantity(programText("QObject", "Angle"), QStringLiteral("°"), QStringLiteral("90.0"), true),
                      0, 0);
    fields->addWidget(quantity(sample(context, "Springback correction"), QStringLiteral("°"),
                               QStringLiteral("1.5"), false),
                      1, 0);

    fields->setRowStretch(2, 1);
    return panel(sample(context, "Value fields"), fields);
}

// A tile of the tiled view: a coloured area with its name.
class Tile : public TiledViewWidget
{
public:
    Tile(const QString &name, const QColor &color)
    {
        // Under the application's sheet a tile paints a sheet of its own.
        setAttribute(Qt::WA_StyledBackground);
        setStyleSheet(QStringLiteral("TiledViewWidget { background-color: %1; }").arg(color.name()));
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(name);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(Style::BLUE_2.name()));
        layout->addWidget(label);
    }
};

QWidget *tiles(const gallery::Context &context)
{
    auto *view = new TiledView;
    view->addWidget(new Tile(sample(context, "Profile"), Style::WHITE));
    view->addWidget(new Tile(sample(context, "Sheet"), Style::GREY_2));
    view->addWidget(new Tile(programText("ConfigurationMode", "Machine"), Style::GREY_2));
    auto *content = new QVBoxLayout;
    content->addWidget(view, 1);
    return panel(sample(context, "Tiled view"), content);
}

QWidget *list(const gallery::Context &context)
{
    auto *model = new QStandardItemModel;
    auto *favourites = new QStandardItem(programText("MaterialTypeModel", "Favourites"));
    favourites->setData(int(Icon::MaterialFavorite), PavrikItemModel::TextDecorationRole);
    model->appendRow(favourites);
    auto *divider = new QStandardItem;
    divider->setData(int(PavrikItemModel::Divider), PavrikItemModel::ItemTypeRole);
    divider->setFlags(Qt::ItemIsEnabled);
    model->appendRow(divider);
    for (const QString &name : {programText("MaterialDatabase", "Steel"), sample(context, "Stainless steel"),
                                sample(context, "Aluminium"), programText("MaterialDatabase", "Copper"),
                                programText("MaterialDatabase", "Zinc")})
        model->appendRow(new QStandardItem(name));
    auto *view = new PavrikListView;
    model->setParent(view);
    view->setModel(model);
    view->setCurrentIndex(model->index(3, 0));
    auto *content = new QVBoxLayout;
    content->addWidget(view, 1);
    return panel(sample(context, "Touch list"), content);
}

QWidget *table(const gallery::Context &context)
{
    auto *model = new QStandardItemModel(0, 6);
    model->setHorizontalHeaderLabels({programText("bend::BendModel", "No."), programText("ParameterDatabase", "Name"),
                                      programText("ParameterDatabase", "Value"),
                                      programText("ParameterDatabase", "Minimum"),
                                      programText("ParameterDatabase", "Maximum"), sample(context, "Unit")});
    auto add = [model](double number, const QString &name, const QVariant &value, const QVariant &minimum,
                       const QVariant &maximum, ParameterType::PARAMETERTYPE type, bool locked) {
        QList<QStandardItem *> row;
        for (const QVariant &cell : {QVariant(number), QVariant(name), value, minimum, maximum, QVariant(int(type))}) {
            auto *item = new QStandardItem;
            item->setData(cell, Qt::DisplayRole);
            row << item;
        }
        row.at(1)->setData(locked, PavrikItemModel::IsLockedRole);
        row.at(2)->setData(locked, PavrikItemModel::IsLockedRole);
        if (type == ParameterType::BOOL)
            row.at(2)->setData(value.toBool() ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        model->appendRow(row);
    };
    add(102, programText("ParameterDatabase", "Maximum bending angle"), 135.0, 0.0, 180.0, ParameterType::ANGLE,
        true);
    add(304, programText("HandMode", "Clamping beam up"), 20.0, 0.0, 200.0, ParameterType::LENGTH, false);
    add(551, sample(context, "Back gauge type"), QStringLiteral("MULTI"), QStringLiteral("STANDARD"),
        QStringLiteral("SINK"), ParameterType::DIGIT, false);
    add(903.13, programText("ConfigurationMode", "Shear"), 1.0, 0.0, 1.0, ParameterType::BOOL, false);
    add(904, programText("ParameterDatabase", "Machine type"), QStringLiteral("KOR"), QStringLiteral("KEL"),
        QStringLiteral("KEL34"), ParameterType::DIGIT, false);
    add(916, sample(context, "K factor"), 0.42, 0.0, 1.0, ParameterType::FACTOR, false);
    auto *view = new PavrikTableView(gallery::screenContext().isSmallPanel());
    model->setParent(view);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->resizeColumnsToContents();
    view->selectRow(1);
    auto *content = new QVBoxLayout;
    content->addWidget(view, 1);
    return panel(sample(context, "Touch table"), content);
}

QWidget *tree(const gallery::Context &context)
{
    auto *model = new QStandardItemModel;
    auto folder = [](const QString &name) {
        auto *item = new QStandardItem(name);
        item->setData(int(Icon::Folder), Qt::DecorationRole);
        return item;
    };
    QStandardItem *roof = folder(sample(context, "Roof"));
    roof->appendRow(folder(sample(context, "Gutters")));
    roof->appendRow(folder(sample(context, "Ridges")));
    QStandardItem *facade = folder(sample(context, "Facade"));
    facade->appendRow(folder(sample(context, "Panels")));
    model->appendRow(roof);
    model->appendRow(facade);
    model->appendRow(folder(sample(context, "Flashings")));
    auto *view = new PavrikTreeView;
    model->setParent(view);
    view->setModel(model);
    view->setItemDelegateForColumn(0, new PavrikTreeViewDelegate(view));
    view->expand(roof->index());
    view->selectionModel()->select(roof->child(0)->index(), QItemSelectionModel::ClearAndSelect);
    auto *content = new QVBoxLayout;
    content->addWidget(view, 1);
    return panel(sample(context, "Touch tree"), content);
}

std::unique_ptr<QWidget> touchWidgets(const gallery::Context &context)
{
    const bool small = context.screen == Globals::SIZE_MIN;
    auto page = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(page.get());
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    grid->addWidget(buttons(context, small), 0, 0);
    grid->addWidget(labels(context), 0, 1);
    grid->addWidget(smallControls(context), 0, 2);
    grid->addWidget(valueFields(context, small), 1, 0);
    grid->addWidget(tiles(context), 1, 1);
    grid->addWidget(list(context), 1, 2);
    grid->addWidget(table(context), 2, 0, 1, 2);
    grid->addWidget(tree(context), 2, 2);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    // The controls at their own height, the views share the rest.
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    return page;
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("widgets_touch"), &touchWidgets});
});

} // namespace
