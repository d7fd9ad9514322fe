// Gallery pages of the widgets area: the icon set and the style sheets applied
// to plain Qt widgets.

#include "gallery.h"

#include "core/globals.h"
#include "widgets/colorsvg.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaEnum>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

// A text the program shows itself (a tab, a button, a material category),
// taken from its catalogue as the program takes it; the page's other texts
// are the gallery's samples in the page's language.
QString programText(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// --- the icon set ---------------------------------------------------------------

// Every drawing twice: white at the common button size on the application's
// blue, and in the button colour at the smallest size on the page grey.
class ContactSheet : public QWidget
{
public:
    ContactSheet()
    {
        const QMetaEnum names = QMetaEnum::fromType<Icon::Name>();
        for (int i = 0; i < names.keyCount(); ++i) {
            if (names.value(i) != Icon::NoIcon)
                _names << Icon::Name(names.value(i));
        }
        const int rows = (_names.size() + COLUMNS - 1) / COLUMNS;
        setFixedSize(COLUMNS * CELL.width() + 2 * MARGIN, HEADER + rows * CELL.height() + MARGIN);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Style::GREY);
        QFont font = painter.font();
        font.setPixelSize(Style::FONTSIZE_22);
        painter.setFont(font);
        painter.setPen(Style::BLACK);
        painter.drawText(QRect(MARGIN, 0, width() - 2 * MARGIN, HEADER), Qt::AlignVCenter,
                         QStringLiteral("Icon set: %1 names; white at 60 px on BLUE, BLUE_2 at 40 px on GREY")
                             .arg(_names.size()));
        font.setPixelSize(11);
        painter.setFont(font);

        for (int i = 0; i < _names.size(); ++i) {
            const QPoint cell(MARGIN + (i % COLUMNS) * CELL.width(), HEADER + (i / COLUMNS) * CELL.height());
            const QRect tile(cell + QPoint(20, 4), QSize(68, 68));
            const QPixmap large = utils::ColorSvg(_names.at(i), Style::WHITE, Style::ICON_SIZE_60).asPixmap();
            const QPixmap small = utils::ColorSvg(_names.at(i), Style::BLUE_2, Style::ICON_SIZE_40).asPixmap();
            if (large.isNull()) {
                // No drawing on purpose: said, not hidden.
                painter.setPen(QPen(Style::GREY_5, 1, Qt::DashLine));
                painter.drawRect(tile.adjusted(0, 0, -1, -1));
                painter.drawText(tile, Qt::AlignCenter, QStringLiteral("none"));
            } else {
                painter.fillRect(tile, Style::BLUE);
                painter.drawPixmap(tile.topLeft() + QPoint(4, 4), large);
                painter.drawPixmap(cell + QPoint(102, 18), small);
            }
            painter.setPen(Style::BLACK);
            painter.drawText(QRect(cell.x(), cell.y() + 74, CELL.width(), 18), Qt::AlignHCenter | Qt::AlignTop,
                             QString::fromLatin1(QMetaEnum::fromType<Icon::Name>().valueToKey(_names.at(i))));
        }
    }

private:
    static constexpr int COLUMNS = 11;
    static constexpr int MARGIN = 16;
    static constexpr int HEADER = 56;
    static constexpr QSize CELL{162, 96};

    QList<Icon::Name> _names;
};

std::unique_ptr<QWidget> contactSheet(const gallery::Context &)
{
    return std::make_unique<ContactSheet>();
}

// --- the style sheets on plain widgets --------------------------------------------

// One cell of a sheet page: the sheet's name above a sample styled by it.
QWidget *cell(const QString &sheetName, QWidget *sample)
{
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    auto *caption = new QLabel(sheetName);
    caption->setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; }")
                               .arg(Style::GREY_3.name())
                               .arg(Style::FONTSIZE_16));
    caption->setWordWrap(true);
    layout->addWidget(caption);
    layout->addWidget(sample, 1);
    return cell;
}

// A sample page with the sheet, holding the given widgets one below the other.
QWidget *sample(const QString &sheet, const QList<QWidget *> &widgets, QWidget *page = nullptr)
{
    if (!page)
        page = new QWidget;
    page->setStyleSheet(sheet);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return page;
}

// A frame, so that on a form whose frames are grey the gaps are grey too.
QWidget *row(const QList<QWidget *> &widgets)
{
    auto *row = new QFrame;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    return row;
}

QPushButton *pushButton(const QString &text, bool enabled = true)
{
    auto *button = new QPushButton(text);
    button->setEnabled(enabled);
    return button;
}

QToolButton *toolButton(const QString &text, const QIcon &icon, bool checked, bool enabled = true)
{
    auto *button = new QToolButton;
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(Style::ICON_SIZE_50);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setEnabled(enabled);
    return button;
}

QLineEdit *lineEdit(const QString &text, int stateHint = 0, bool enabled = true)
{
    auto *edit = new QLineEdit(text);
    edit->setProperty("stateHint", stateHint);
    edit->setEnabled(enabled);
    return edit;
}

QCheckBox *checkBox(const QString &text, bool checked, bool enabled = true)
{
    auto *box = new QCheckBox(text);
    box->setChecked(checked);
    box->setEnabled(enabled);
    return box;
}

QComboBox *comboBox(const gallery::Context &context, int stateHint = 0)
{
    auto *box = new QComboBox;
    box->addItems({gallery::sample(context, "Steel 1.5 mm"), gallery::sample(context, "Copper 0.8 mm")});
    box->setProperty("stateHint", stateHint);
    return box;
}

// A dialog shown inside the page instead of as a window of its own.
QDialog *embeddedDialog()
{
    auto *dialog = new QDialog;
    dialog->setWindowFlags(Qt::Widget);
    return dialog;
}

// Pages of cells, three to a row, the cells sharing the space evenly. With
// `firstAlongside` the first cell takes the whole left column and the others
// stand two to a row beside it.
std::unique_ptr<QWidget> cellPage(const QList<QWidget *> &cells, bool firstAlongside = false)
{
    auto page = std::make_unique<QWidget>();
    auto *grid = new QGridLayout(page.get());
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(8);
    const int rows = firstAlongside ? cells.size() / 2 : (cells.size() + 2) / 3;
    for (int i = 0; i < cells.size(); ++i) {
        if (!firstAlongside)
            grid->addWidget(cells.at(i), i / 3, i % 3);
        else if (i == 0)
            grid->addWidget(cells.at(i), 0, 0, rows, 1);
        else
            grid->addWidget(cells.at(i), (i - 1) / 2, 1 + (i - 1) % 2);
    }
    // The column to itself is a little wider: the first cell holds a row of
    // tabs.
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, firstAlongside && column == 0 ? 4 : 3);
    for (int line = 0; line < rows; ++line)
        grid->setRowStretch(line, 1);
    return page;
}

// The application's own look and the dialogs' sheets.
std::unique_ptr<QWidget> dialogSheets(const gallery::Context &context)
{
    IconProvider icons;
    const QIcon toggle = icons.icon(Icon::ModeDrawing, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::BLUE_3,
                                    Style::ICON_SIZE_50);
    auto *tabs = new QTabBar;
    tabs->addTab(gallery::sample(context, "Draw"));
    tabs->addTab(programText("GraphicMeasure", "Measure"));
    tabs->addTab(programText("GraphicMode", "Sequence"));
    tabs->setExpanding(true);

    const QString disabled = gallery::sample(context, "Disabled");
    // The application's check marks belong on grey group boxes. On the small
    // panel the application's sample has the page's left column to itself and
    // its check boxes stand one below the other: two abreast, a long
    // language's texts ran out of a third of the panel.
    const bool small = context.screen == Globals::SIZE_MIN;
    auto *group = new QGroupBox(gallery::sample(context, "Group box"));
    auto *groupLayout = new QGridLayout(group);
    const QList<QCheckBox *> boxes{checkBox(gallery::sample(context, "Checked"), true),
                                   checkBox(gallery::sample(context, "Unchecked"), false),
                                   checkBox(disabled, true, false), checkBox(disabled, false, false)};
    for (int i = 0; i < boxes.size(); ++i)
        groupLayout->addWidget(boxes.at(i), small ? i : i / 2, small ? 0 : i % 2);

    QWidget *application = sample(QString(), {
        tabs,
        row({toolButton(gallery::sample(context, "On"), toggle, true), toolButton(gallery::sample(context, "Off"), toggle, false),
             toolButton(disabled, toggle, false, false)}),
        new QLabel(gallery::sample(context, "Label on blue")),
        row({pushButton(gallery::sample(context, "Push")), pushButton(disabled, false)}),
        group,
    });

    QWidget *fullScreen = sample(Style::CSS_FULL_SCREEN_DIALOG, {
        new QLabel(gallery::sample(context, "Profile name")),
        lineEdit(gallery::sample(context, "Gutter 120")),
        row({pushButton(programText("ConfirmationDialog", "OK")), pushButton(programText("ConfirmationDialog", "Cancel"), false)}),
    });

    auto *blue = new QWidget;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("contentWidget"));
    sample(QString(), {lineEdit(QStringLiteral("1.50"))}, content);
    sample(Style::CSS_FULL_SCREEN_DIALOG_BLUE, {
        content,
        row({toolButton(QString(), icons.icon(Icon::Folder, Style::WHITE, Style::ICON_SIZE_50), false),
             pushButton(programText("ConfirmationDialog", "OK")), pushButton(programText("ConfirmationDialog", "Cancel"))}),
    }, blue);

    QDialog *message = embeddedDialog();
    sample(Style::CSS_MESSAGEDIALOG, {
        new QLabel(gallery::sample(context, "Delete the profile?")),
        row({pushButton(programText("ProfileBase", "Yes")), pushButton(programText("ProfileBase", "No"))}),
    }, message);

    QDialog *input = embeddedDialog();
    sample(Style::CSS_INPUTDIALOG, {
        new QLabel(gallery::sample(context, "New folder")),
        lineEdit(gallery::sample(context, "Roof edges")),
        row({pushButton(programText("ConfirmationDialog", "OK")), pushButton(programText("ConfirmationDialog", "Cancel"), false)}),
    }, input);

    auto *radio = new QRadioButton(gallery::sample(context, "Metric"));
    radio->setChecked(true);
    // The configuration form's controls sit on frames.
    QWidget *configuration = sample(Style::CSS_CONFIGURATIONMODE, {
        new QLabel(programText("ConfigurationMode", "Machine type")),
        row({checkBox(gallery::sample(context, "Back gauge"), true), checkBox(programText("ConfigurationMode", "Shear"), false)}),
        row({radio, new QRadioButton(gallery::sample(context, "Imperial"))}),
        comboBox(context),
    }, new QFrame);

    return cellPage({cell(QStringLiteral("CSS_APPLICATION"), application),
                     cell(QStringLiteral("CSS_FULL_SCREEN_DIALOG"), fullScreen),
                     cell(QStringLiteral("CSS_FULL_SCREEN_DIALOG_BLUE"), blue),
                     cell(QStringLiteral("CSS_MESSAGEDIALOG"), message),
                     cell(QStringLiteral("CSS_INPUTDIALOG"), input),
                     cell(QStringLiteral("CSS_CONFIGURATIONMODE"), configuration)},
                    small);
}

// Entry fields, keys, item views and generated button sheets.
std::unique_ptr<QWidget> controlSheets(const gallery::Context &context)
{
    const bool small = context.screen == Globals::SIZE_MIN;

    QWidget *entries = sample(Style::CSS_PROFILEBASEDATAEDITOR, {
        row({lineEdit(QStringLiteral("1250.0")), lineEdit(QStringLiteral("90.0"), 1)}),
        row({lineEdit(QStringLiteral("-3"), 2), lineEdit(QStringLiteral("0.8"), 0, false)}),
        comboBox(context, 1),
        // One below the other: a row of two leaves either too little room
        // for the term of a longer language.
        checkBox(gallery::sample(context, "Hem"), true),
        checkBox(gallery::sample(context, "Taper"), false),
        new QLabel(gallery::sample(context, "Label")),
    });

    auto *refused = lineEdit(QStringLiteral("abc"));
    refused->setStyleSheet(Style::CSS_LINEEDIT_ERROR);
    auto *red = new QLabel(gallery::sample(context, "Red label"));
    red->setStyleSheet(Style::CSS_LABEL_RED);
    auto *orange = new QLabel(gallery::sample(context, "Orange label"));
    orange->setStyleSheet(Style::CSS_LABEL_ORANGE);
    // The sheets' large letters take two lines in a longer language.
    red->setWordWrap(true);
    orange->setWordWrap(true);
    auto *grey = new QCheckBox(gallery::sample(context, "Disabled, checked"));
    grey->setChecked(true);
    grey->setEnabled(false);
    QWidget *states = sample(Style::CSS_VIEWSETTINGS, {refused, red, orange, grey});

    auto *keys = new QWidget;
    auto *keyGrid = new QGridLayout(keys);
    keyGrid->setSpacing(1);
    const QString letters = QStringLiteral("QWERTZ");
    for (int i = 0; i < letters.size(); ++i) {
        auto *key = new QToolButton;
        key->setText(letters.at(i));
        key->setStyleSheet(small ? Style::CSS_PAVRIKLETTERBUTTON_CE : Style::CSS_PAVRIKLETTERBUTTON);
        key->setFixedSize(small ? QSize(48, 64) : QSize(64, 80));
        keyGrid->addWidget(key, 0, i);
    }
    for (int i = 0; i < 3; ++i) {
        auto *key = new QToolButton;
        key->setText(QString::number(7 + i));
        const bool pressed = i == 1;
        key->setStyleSheet(small ? (pressed ? Style::CSS_PAVRIKDIGITBUTTON_CE_PRESSED : Style::CSS_PAVRIKDIGITBUTTON_CE)
                                 : (pressed ? Style::CSS_PAVRIKDIGITBUTTON_PRESSED : Style::CSS_PAVRIKDIGITBUTTON));
        key->setFixedSize(Style::BUTTON_SIZE_DIGITBUTTON);
        keyGrid->addWidget(key, 1, 2 * i, 1, 2, Qt::AlignCenter);
    }
    keyGrid->setRowStretch(2, 1);

    auto *table = new QTableWidget(6, 3);
    table->setHorizontalHeaderLabels(
        {programText("graphics::GraphicView", "Step"), programText("QObject", "Angle"), gallery::sample(context, "Back gauge")});
    for (int r = 0; r < 6; ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(QString::number(90 - 15 * r) + QStringLiteral("°")));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(120.5 + 30 * r, 'f', 1)));
    }
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->selectRow(1);
    table->setStyleSheet(Style::CSS_TABLEVIEW);

    auto *list = new QListWidget;
    list->addItems({programText("MaterialDatabase", "Steel"), programText("MaterialDatabase", "Copper"),
                    gallery::sample(context, "Stainless steel"), programText("MaterialDatabase", "Zinc"),
                    gallery::sample(context, "Aluminium"), gallery::sample(context, "Custom")});
    list->setCurrentRow(2);
    list->setStyleSheet(Style::CSS_LISTVIEW);

    IconProvider icons;
    auto sideButton = [&icons](Icon::Name name, const QString &text, bool checked, bool enabled) {
        QToolButton *button = toolButton(text,
                                         icons.icon(name, Style::GREEN, Style::WHITE, Style::BLUE_3, Style::BLUE_3,
                                                    Style::ICON_SIZE_60),
                                         checked, enabled);
        button->setIconSize(Style::ICON_SIZE_60);
        button->setStyleSheet(Style::createToolButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(),
                                                           Style::FONTSIZE_16, QMargins(5, 5, 5, 5), false,
                                                           Style::GREEN.name(), Style::BLUE_3.name()));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return button;
    };
    auto *pressed = new QPushButton(gallery::sample(context, "Pressed"));
    pressed->setStyleSheet(Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), 10, true,
                                                        Style::FONTSIZE_21));
    auto *released = new QPushButton(gallery::sample(context, "Released"));
    released->setStyleSheet(Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), 10, false,
                                                         Style::FONTSIZE_21));
    QWidget *buttons = sample(QString(), {
        row({sideButton(Icon::CommandTurn, programText("Status", "Turn"), true, true),
             sideButton(Icon::MachineBackGauge, gallery::sample(context, "Gauge"), false, true),
             sideButton(Icon::Trash, programText("PavrikExplorer", "Delete"), false, false)}),
        row({pressed, released}),
    });

    return cellPage({cell(QStringLiteral("CSS_LINEEDIT CSS_COMBOBOX CSS_CHECKBOX"), entries),
                     cell(QStringLiteral("CSS_LINEEDIT_ERROR CSS_LABEL_*"), states),
                     cell(small ? QStringLiteral("CSS_PAVRIKLETTERBUTTON_CE CSS_PAVRIKDIGITBUTTON_CE")
                                : QStringLiteral("CSS_PAVRIKLETTERBUTTON CSS_PAVRIKDIGITBUTTON"),
                          keys),
                     cell(QStringLiteral("CSS_TABLEVIEW"), table), cell(QStringLiteral("CSS_LISTVIEW"), list),
                     cell(QStringLiteral("createToolButtonStyle createPushButtonStyle"), buttons)});
}

const gallery::Registration registration([] {
    gallery::addPage({QStringLiteral("icons"), &contactSheet, false});
    gallery::addPage({QStringLiteral("widgets_sheets_dialogs"), &dialogSheets});
    gallery::addPage({QStringLiteral("widgets_sheets_controls"), &controlSheets});
});

} // namespace
