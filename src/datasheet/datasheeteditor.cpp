/*
 * Builds label/value rows for the data-sheet pages and keeps them in step with the page's copy of
 * the record. createValue() records each value widget with its tag and editable flag, and this
 * list then drives the filling, the filter installation and the tap handling. A derived page
 * therefore creates its rows first, installs the filter next and receives a record last. A tap on
 * an editable value opens the text entry, and an accepted text goes into both the field and the
 * record.
 */
#include "datasheet/datasheeteditor.h"

#include "dialogs/inputdialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <algorithm>
#include <utility>

namespace {

constexpr int c_sideMargin = 8;

} // namespace

DataSheetEditor::DataSheetEditor(const QSize &panel, QWidget *parent)
    : QWidget(parent)
    , _panel(panel)
{}

DataSheetEditor::~DataSheetEditor() = default;

void DataSheetEditor::setTorvanekData(TorvanekData data)
{
    // The record has to be in place before updateUi(), which reads the texts from it.
    _data = std::move(data);
    updateUi();
}

TorvanekData DataSheetEditor::torvanekData() const
{
    return _data;
}

void DataSheetEditor::setData(TorvanekData::DataTag tag, QString text)
{
    // Changes the record but not the shown widget; a caller that wants both in step sets the
    // widget too, as tapValue() does.
    _data.set(tag, std::move(text));
}

QString DataSheetEditor::data(TorvanekData::DataTag tag) const
{
    return _data.at(tag);
}

QGridLayout *DataSheetEditor::createPageGrid()
{
    // The padding reaches labels, titles and read-only values alike.
    setStyleSheet(QStringLiteral(" QLabel { padding: 16px 16px 16px 16px; }"));
    auto *grid = new QGridLayout;
    grid->setContentsMargins(c_sideMargin, 0, c_sideMargin, 0);
    return grid;
}

void DataSheetEditor::addBottomSpacer(QGridLayout *grid, int row, int columnSpan)
{
    // The expanding height takes up the space left below the rows, which would otherwise be spread
    // between them.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Fixed, QSizePolicy::Expanding), row, 0, 1,
                  columnSpan);
}

QWidget *DataSheetEditor::createGroup(const QString &title, const QVector<Row> &rows)
{
    auto *group = new QWidget(this);
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(c_sideMargin, 0, c_sideMargin, 0);
    if (title.isEmpty()) {
        // Keeps the rows level with those of a neighbouring titled group.
        grid->addWidget(new QLabel(group), 0, 0);
    } else {
        auto *heading = new QLabel(title, group);
        heading->setStyleSheet(QStringLiteral("QLabel { text-decoration: underline; }"));
        grid->addWidget(heading, 0, 0, 1, 2);
    }
    int gridRow = 1;
    for (const Row &row : rows) {
        grid->addWidget(createLabel(row.label), gridRow, 0);
        grid->addWidget(createValue(row), gridRow, 1);
        ++gridRow;
    }
    return group;
}

QLabel *DataSheetEditor::createLabel(const char *text)
{
    return new QLabel(QString::fromUtf8(text), this);
}

QWidget *DataSheetEditor::createValue(const Row &row)
{
    // The flag fixes the widget class here, and fillValues() casts by the same flag; the two have
    // to agree.
    QWidget *value = row.editable ? static_cast<QWidget *>(new QLineEdit(this))
                                  : static_cast<QWidget *>(new QLabel(this));
    _values.append({value, row.tag, row.editable});
    return value;
}

void DataSheetEditor::createDrivesUi(const DrivesPage &page)
{
    // Turns a group's first tag and an offset into a tag, which works as long as the tags of a
    // group stay consecutive in the enum.
    const auto tag = [](TorvanekData::DataTag first, int offset) {
        return TorvanekData::DataTag(first + offset);
    };
    // The row order is the tag order. A beam drive has the encoder at offsets 4 and 5, the drive
    // at 6 and 7 and its software at 8; without the encoder rows the back gauge has the drive at 4
    // and 5 and the software at 6. The offsets of the catalogue tables in torvanekdata.cpp follow
    // the same order.
    const auto driveRows = [&](TorvanekData::DataTag first) {
        QVector<Row> rows = {{"Motor-Typ:", tag(first, 0), true},
                             {"Motor-Leistung:", tag(first, 1), true},
                             {"Motor-Drehzahl:", tag(first, 2), true},
                             {"Motor-Nr:", tag(first, 3), true}};
        int next = 4;
        if (!page.backGauge) {
            rows.append({"Drehgeber-Typ:", tag(first, next++), true});
            rows.append({"Drehgeber-Nr:", tag(first, next++), true});
        }
        rows.append({"Drive-Typ:", tag(first, next++), true});
        rows.append({"Drive-Nr:", tag(first, next++), !page.backGauge});
        rows.append({"Drive-Software:", tag(first, next), false});
        return rows;
    };
    const auto adjustmentRows = [&](TorvanekData::DataTag first) {
        const bool editable = !page.backGauge;
        return QVector<Row>{{"Motor-Typ:", tag(first, 0), editable},
                            {"Motor-Leistung:", tag(first, 1), editable},
                            {"Motor-Drehzahl:", tag(first, 2), editable},
                            {"Motor-Nr:", tag(first, 3), editable}};
    };
    // A beam drive group stretches over both adjustment groups below it; a back-gauge group keeps
    // to the left column.
    const int driveSpan = page.backGauge ? 1 : 2;
    QGridLayout *grid = createPageGrid();
    grid->addWidget(createGroup(QString::fromUtf8(page.titles[0]), driveRows(page.firstTags[0])), 0,
                    0, 1, driveSpan);
    grid->addWidget(createGroup(QString::fromUtf8(page.titles[1]), driveRows(page.firstTags[1])), 1,
                    0, 1, driveSpan);
    grid->addWidget(createGroup(QString::fromUtf8(page.titles[2]), adjustmentRows(page.firstTags[2])),
                    2, 0);
    grid->addWidget(createGroup(QString::fromUtf8(page.titles[3]), adjustmentRows(page.firstTags[3])),
                    2, 1);
    addBottomSpacer(grid, 3, driveSpan);
    setLayout(grid);
}

void DataSheetEditor::fillValues()
{
    // Reading a text for display does not alter the record, so a refill can be repeated at will.
    for (const Value &value : qAsConst(_values)) {
        if (value.editable) {
            auto *field = static_cast<QLineEdit *>(value.widget);
            field->setText(data(value.tag));
            // A text longer than a narrow field shows its beginning.
            field->setCursorPosition(0);
        } else
            static_cast<QLabel *>(value.widget)->setText(data(value.tag));
    }
}

bool DataSheetEditor::tapValue(QObject *watched, QEvent *event)
{
    // Read-only labels are left out of the search, so they cannot open an entry even if they were
    // watched.
    const auto found = std::find_if(_values.cbegin(), _values.cend(), [watched](const Value &value) {
        return value.editable && value.widget == watched;
    });
    // Returning false lets Qt deliver the event as usual; only a mouse press on an editable value
    // is taken over.
    if (found == _values.cend() || event->type() != QEvent::MouseButtonPress)
        return false;
    auto *field = qobject_cast<QLineEdit *>(found->widget);
    if (!field)
        return false;
    event->accept();
    // No parent: the entry stands over the frameless dialog on its own.
    InputDialog entry(false, InputDialogBase::SingleLine, _panel, nullptr);
    entry.setText(field->text());
    // A cancelled entry changes neither field nor record. The record takes the text back from the
    // field, so it stores what is shown.
    if (entry.exec() == QDialog::Accepted) {
        field->setText(entry.text());
        setData(found->tag, field->text());
    }
    // The press never reaches the field: no cursor, no panel keyboard.
    return true;
}

// Has to run after the rows are created, because values added later would get no filter. The page
// itself is the filter, so events arrive in the derived eventFilter().
void DataSheetEditor::installEventFilterOnValues()
{
    for (const Value &value : qAsConst(_values)) {
        if (value.editable)
            value.widget->installEventFilter(this);
    }
}
