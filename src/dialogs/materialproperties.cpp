/*
 * Builds and fills a read-only panel with a material's name, type, thickness, colour and
 * springback values. The constructor lays out every label once, and later calls only change texts
 * and the colour patch or move existing widgets. setMaterial empties the panel and then passes
 * each property to its own setter, which turns the number into display text. The length ranges of
 * the springback table are fixed texts chosen by the unit system, and the additions beside them
 * come from the material. collapse switches the general grid between two columns and one, and
 * relies on the widgets standing exactly where the previous switch left them.
 */
#include "dialogs/materialproperties.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "widgets/colorpatch.h"
#include "widgets/pavriklabel.h"
#include "widgets/style.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int c_swatchSize = 40;
constexpr int c_fontGeneral = 26;
// A material's name too long for its place is set smaller, down to this
// size, before it is elided.
constexpr int c_smallestNameFont = 18;
constexpr int c_fontSpringback = 24;
constexpr int c_fontRanges = 22;
constexpr int c_gapHeight = 12;
constexpr int c_columnStretch = 5;
constexpr int c_expandedSpacing = 64;
// The small panel has room for two full panels side by side (the comparison
// dialog) only with the springback rows closer together.
constexpr int c_rangeSpacing = 8;
constexpr int c_rangeSpacingSmall = 2;
constexpr int c_blockSpacing = 12;
constexpr int c_blockSpacingSmall = 6;
// Side by side under a question of three lines, as several languages write
// it, the two panels have less height on the small panel than their rows
// take at the full spacing; squeezed there, the layout would press the
// labels below their line and cut their descenders. The general rows and
// the two blocks stand closer instead.
constexpr int c_generalSpacing = 8;
constexpr int c_generalSpacingSmall = 2;
constexpr int c_panelSpacing = 16;
constexpr int c_panelSpacingSmall = 8;

const QString c_separator = QStringLiteral(" ... ");

// The fourteen range bounds after the leading "0", in the display unit.
QStringList rangeBounds()
{
    // Unit system 0 is metric; every other value takes the inch list.
    const bool metric = PavrikSettings().unitsystem() == 0;
    // Thirteen numbers and the leading "0" make fourteen texts, read in pairs as the lower and
    // upper end of a range: 0 ... 999, 1000 ... 1499, up to 3500 ... 4000, or 0 ... 39.99 up to
    // 140 ... 160 in inches. That is enough for seven ranges, so a higher c_rangeCount needs two
    // more numbers per range in both lists.
    const QVector<double> bounds = metric
        ? QVector<double>{999, 1000, 1499, 1500, 1999, 2000, 2499, 2500, 2999, 3000, 3499, 3500, 4000}
        : QVector<double>{39.99, 40, 59.99, 60, 79.99, 80, 99.99, 100, 119.99, 120, 139.99, 140, 160};
    // The bounds are already in the display unit, so the transformer is built with the same system
    // it is asked for, and the numbers are formatted without being converted.
    const UnitTransformer::UNIT_SYSTEM system = metric ? UnitTransformer::METRIC : UnitTransformer::IMPERIAL;
    QStringList texts{QStringLiteral("0")};
    for (double bound : bounds)
        texts << UnitTransformer(bound, system).valueToString(system, -1);
    return texts;
}

} // namespace

MaterialProperties::MaterialProperties(bool small, QWidget *parent)
    : QWidget(parent)
{
    // A plain QWidget subclass paints the background from its style sheet only with this attribute
    // set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(Style::CSS_MATERIALPROPERTIES);
    // The padding of the panel lies on the widget itself; the layouts inside have zero margins, so
    // it is not added twice.
    setContentsMargins(24, 16, 24, 8);

    const int rangeSpacing = small ? c_rangeSpacingSmall : c_rangeSpacing;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString colon = QStringLiteral(":");

    _generalGrid = new QGridLayout;
    _generalGrid->setObjectName(QStringLiteral("generalGrid"));
    _generalGrid->setContentsMargins(0, 0, 0, 0);
    _generalGrid->setVerticalSpacing(small ? c_generalSpacingSmall : c_generalSpacing);
    _generalGrid->setHorizontalSpacing(8);
    _generalGrid->setColumnStretch(0, c_columnStretch);
    _generalGrid->setColumnStretch(1, c_columnStretch);
    _nameCaption = createLabel(tr("Name") + colon, false, left, c_fontGeneral);
    _nameValue = createLabel(QString(), false, left, c_fontGeneral);
    _nameValue->setSmallestFontSize(c_smallestNameFont);
    _typeCaption = createLabel(tr("Material Type") + colon, false, left, c_fontGeneral);
    _typeValue = createLabel(QString(), false, left, c_fontGeneral);
    _thicknessCaption = createLabel(tr("Thickness") + colon, false, left, c_fontGeneral);
    _thicknessValue = createLabel(QString(), false, left, c_fontGeneral);
    _colorCaption = createLabel(tr("Color") + colon, false, left, c_fontGeneral);
    _colorPatch = new ColorPatch(c_swatchSize, c_swatchSize, Style::GREY);
    _colorPatch->setBorder(0, Style::GREY);
    _generalGrid->addWidget(createLabel(tr("General"), true, left, c_fontGeneral), 0, 0, 1, 2);
    _generalGrid->addWidget(_nameCaption, 1, 0);
    _generalGrid->addWidget(_nameValue, 1, 1);
    _generalGrid->addWidget(_typeCaption, 2, 0);
    _generalGrid->addWidget(_typeValue, 2, 1);
    _generalGrid->addWidget(_thicknessCaption, 3, 0);
    _generalGrid->addWidget(_thicknessValue, 3, 1);
    _generalGrid->addWidget(_colorCaption, 4, 0);
    _generalGrid->addWidget(_colorPatch, 4, 1);

    // Caption and value share the row in equal halves without spacing, as do the two grids of
    // springbackRow below, so the base value starts about where the additions start.
    auto *baseRow = new QHBoxLayout;
    baseRow->setContentsMargins(0, 0, 0, 0);
    baseRow->setSpacing(0);
    _baseValueCaption = createLabel(tr("Base Value") + colon, false, left, c_fontSpringback);
    _baseValue = createLabel(QString(), false, left, c_fontSpringback);
    baseRow->addWidget(_baseValueCaption, 1);
    baseRow->addWidget(_baseValue, 1);

    _lengthGrid = new QGridLayout;
    _lengthGrid->setContentsMargins(0, 0, 0, 0);
    _lengthGrid->setVerticalSpacing(rangeSpacing);
    _lengthGrid->setHorizontalSpacing(0);
    // The unit in this heading and the bounds below are read once, at construction, whereas
    // setThickness reads the unit again at each call.
    const QString lengthTitle = tr("Length") + QStringLiteral(" [") + UnitTransformer::label() + QStringLiteral("]");
    _lengthGrid->addWidget(createLabel(lengthTitle, true, Qt::AlignHCenter | Qt::AlignVCenter, c_fontSpringback),
                           0, 0, 1, 3, Qt::AlignHCenter);
    const QStringList bounds = rangeBounds();
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    PavrikLabel *separator = nullptr;
    for (int range = 0; range < c_rangeCount; ++range) {
        // Range r takes texts 2r and 2r + 1: range 1 shows texts 2 and 3, "1000" and "1499". Its
        // grid row is r + 1 because row 0 holds the heading.
        _bounds[2 * range] = createLabel(bounds.at(2 * range), false, right, c_fontRanges);
        _bounds[2 * range + 1] = createLabel(bounds.at(2 * range + 1), false, right, c_fontRanges);
        separator = createLabel(c_separator, false, right, c_fontRanges);
        _lengthGrid->addWidget(_bounds[2 * range], range + 1, 0);
        _lengthGrid->addWidget(separator, range + 1, 1);
        _lengthGrid->addWidget(_bounds[2 * range + 1], range + 1, 2);
    }
    // Column 3 holds nothing. Its stretch of 2 against 1 for each of the others takes two fifths
    // of the stretch, which keeps the bounds together at the left.
    for (int column = 0; column < 4; ++column)
        _lengthGrid->setColumnStretch(column, column == 3 ? 2 : 1);
    // The lower bounds grow downwards, so the last one, "3500" or "140", sets the width of the
    // column. The label's own margins are added because the text length alone would leave too
    // little room.
    const QMargins lowerMargins = _bounds[2 * (c_rangeCount - 1)]->contentsMargins();
    _lengthGrid->setColumnMinimumWidth(0, _bounds[2 * (c_rangeCount - 1)]->textLength() + lowerMargins.left()
                                              + lowerMargins.right());
    // The separators share one text and one font, so the one left over from the last pass of the
    // loop can stand for the whole column.
    _lengthGrid->setColumnMinimumWidth(1, QFontMetrics(separator->font()).horizontalAdvance(c_separator));
    // The upper column is measured on the last range but one: in inches its "139.99" is longer
    // than the final "160", while in millimetres "3499" and "4000" have the same number of digits.
    const QMargins upperMargins = _bounds[2 * (c_rangeCount - 2) + 1]->contentsMargins();
    _lengthGrid->setColumnMinimumWidth(2, _bounds[2 * (c_rangeCount - 2) + 1]->textLength() + upperMargins.left()
                                              + upperMargins.right());

    // The additions are in a grid of their own, yet must stand level with their ranges. This works
    // because both grids have a heading in row 0, the same vertical spacing and the same font
    // sizes, so a change to one of these has to be made in both.
    auto *additionGrid = new QGridLayout;
    additionGrid->setContentsMargins(0, 0, 0, 0);
    additionGrid->setVerticalSpacing(rangeSpacing);
    additionGrid->setHorizontalSpacing(0);
    PavrikLabel *additionHeading = createLabel(tr("Addition") + QStringLiteral(" [°]"), true, left, c_fontSpringback);
    const QMargins headingMargins = additionHeading->contentsMargins();
    additionHeading->setMinimumWidth(additionHeading->textLength() + headingMargins.left() + headingMargins.right());
    additionGrid->addWidget(additionHeading, 0, 0, Qt::AlignCenter);
    for (int range = 0; range < c_rangeCount; ++range) {
        _additions[range] = createLabel(QString(), false, Qt::AlignCenter, c_fontRanges);
        additionGrid->addWidget(_additions[range], range + 1, 0);
    }
    // The empty second column takes the spare width, so the additions stay centred under their
    // heading instead of drifting to the middle of the half.
    additionGrid->setColumnStretch(1, 1);

    auto *springbackRow = new QHBoxLayout;
    springbackRow->setContentsMargins(0, 0, 0, 0);
    springbackRow->setSpacing(0);
    springbackRow->addLayout(_lengthGrid, 1);
    springbackRow->addLayout(additionGrid, 1);

    _springbackBlock = new QWidget;
    auto *blockLayout = new QVBoxLayout(_springbackBlock);
    blockLayout->setContentsMargins(0, 0, 0, 0);
    blockLayout->setSpacing(small ? c_blockSpacingSmall : c_blockSpacing);
    _springbackHeading = createLabel(tr("Springback"), true, left, c_fontGeneral);
    blockLayout->addWidget(_springbackHeading);
    blockLayout->addLayout(baseRow);
    blockLayout->addLayout(springbackRow);
    // Takes up the spare height at the bottom, so that the rows above stay together.
    blockLayout->addItem(new QSpacerItem(1, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(small ? c_panelSpacingSmall : c_panelSpacing);
    // Spare height goes almost wholly to the springback block, 20 parts to 1. Once collapse hides
    // that block, the layout ignores it and the grid gets the full height.
    layout->addLayout(_generalGrid, 1);
    layout->addWidget(_springbackBlock, 20);
}

MaterialProperties::~MaterialProperties() = default;

// The label is returned without a parent; the caller has to put it into a layout, which gives it
// its owner. The fixed vertical policy keeps a label at its natural height when the panel is
// taller than needed.
PavrikLabel *MaterialProperties::createLabel(const QString &text, bool underlined, Qt::Alignment alignment,
                                             int fontSize) const
{
    auto *label = new PavrikLabel;
    label->setText(text, fontSize);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setAlignment(alignment);
    if (underlined)
        setLabelTextUnderlined(label);
    return label;
}

void MaterialProperties::setLabelTextUnderlined(PavrikLabel *label) const
{
    if (!label)
        return;
    // Changes a copy of the current font, so size and family stay. createLabel therefore sets the
    // text with its font size first.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

void MaterialProperties::clear()
{
    _nameValue->setText(QString());
    _typeValue->setText(QString());
    _thicknessValue->setText(QString());
    _baseValue->setText(QString());
    for (PavrikLabel *addition : _additions)
        addition->setText(QString());
    // Grey on the grey panel: no swatch shows.
    _colorPatch->setColor(Style::GREY);
    _colorPatch->setBorder(0, Style::GREY);
}

void MaterialProperties::setMaterial(QSharedPointer<Material> material)
{
    // Clearing first means that a null material leaves an empty panel and not the values of the
    // previous one.
    clear();
    if (!material)
        return;
    setName(material->name());
    setMaterialType(material->type().name);
    setThickness(material->thickness());
    setColor(material->color());
    setSpringbackBase(material->type().springBackBase);
    setSpringbackValues(material->springBackRanges());
}

void MaterialProperties::setName(const QString &name)
{
    _nameValue->setText(name);
}

void MaterialProperties::setMaterialType(const QString &name)
{
    _typeValue->setText(name);
}

void MaterialProperties::setThickness(double thicknessMm)
{
    // Inches need the third decimal to tell thin sheets apart: 1.5 mm and 1.6 mm are 0.059 and
    // 0.063 in, but both would read 0.06 with two.
    const int decimals = PavrikSettings().unitsystem() == 0 ? 2 : 3;
    const QString value = UnitTransformer(thicknessMm, UnitTransformer::METRIC).valueToString(decimals);
    _thicknessValue->setText(UnitTransformer::trimDotZeros(value) + QLatin1Char(' ') + UnitTransformer::label());
}

void MaterialProperties::setColor(Material::Color color)
{
    _colorPatch->setColor(Material::colorValue(color));
    // Brings back the border that clear sets to zero width.
    _colorPatch->setBorder(2, Style::BLUE_2);
}

void MaterialProperties::setSpringbackBase(double degrees)
{
    _baseValue->setText(QString::number(degrees, 'f', 1) + QStringLiteral(" °"));
}

void MaterialProperties::setSpringbackValues(const QVector<double> &values)
{
    // Goes through the rows, not the values: with five values, the rows from the sixth on are
    // blanked, and values beyond the last row are ignored.
    for (int range = 0; range < c_rangeCount; ++range) {
        _additions[range]->setText(range < values.size() ? QString::number(values.at(range), 'f', 1)
                                                         : QString());
    }
}

void MaterialProperties::collapse(bool collapsed)
{
    // The steps below assume the opposite arrangement. Collapsing twice would overwrite the
    // pointers in _gaps and look for widgets in cells they have already left.
    if (collapsed == _collapsed)
        return;
    _collapsed = collapsed;
    // These four change cells in both directions. removeWidget only takes them out of the grid;
    // they remain children of the panel until they are added again. The casts give the list one
    // element type, since labels and colour patch differ.
    for (QWidget *widget : {static_cast<QWidget *>(_typeValue), static_cast<QWidget *>(_thicknessCaption),
                            static_cast<QWidget *>(_thicknessValue), static_cast<QWidget *>(_colorPatch)})
        _generalGrid->removeWidget(widget);

    if (collapsed) {
        for (int i = 0; i < 3; ++i)
            _gaps[i] = new QSpacerItem(0, c_gapHeight, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The last gap expands, so it takes the spare height below the colour patch and the pairs
        // stay at the top.
        _gaps[3] = new QSpacerItem(0, c_gapHeight, QSizePolicy::Fixed, QSizePolicy::Expanding);
        // The name's value must leave its old cell before it replaces the type caption below, or
        // the grid would hold it twice.
        _generalGrid->removeWidget(_nameValue);
        _springbackBlock->hide();
        _generalGrid->setHorizontalSpacing(0);
        // The one column is the whole width: the second, empty now, takes
        // none of it from the material's name.
        _generalGrid->setColumnStretch(1, 0);
        // One column, from the top: name, category, thickness and colour,
        // each caption over its value, with a gap between the pairs.
        delete _generalGrid->replaceWidget(_typeCaption, _nameValue);
        // replaceWidget hands back the layout item of the replaced widget, which the caller must
        // delete; the widget itself lives on. After both calls the name's value is in row 2 and
        // the type caption in row 4, with the colour caption free to go to row 10.
        delete _generalGrid->replaceWidget(_colorCaption, _typeCaption);
        _generalGrid->addItem(_gaps[0], 3, 0);
        _generalGrid->addWidget(_typeValue, 5, 0);
        _generalGrid->addItem(_gaps[1], 6, 0);
        _generalGrid->addWidget(_thicknessCaption, 7, 0);
        _generalGrid->addWidget(_thicknessValue, 8, 0);
        _generalGrid->addItem(_gaps[2], 9, 0);
        _generalGrid->addWidget(_colorCaption, 10, 0);
        _generalGrid->addWidget(_colorPatch, 11, 0);
        _generalGrid->addItem(_gaps[3], 12, 0);
        return;
    }

    _generalGrid->setHorizontalSpacing(c_expandedSpacing);
    _generalGrid->setColumnStretch(1, c_columnStretch);
    // The grid owned the gaps while they were in it; removeItem hands them back, so they have to
    // be deleted at the end.
    for (QSpacerItem *gap : _gaps)
        _generalGrid->removeItem(gap);
    _generalGrid->removeWidget(_colorCaption);
    _springbackBlock->show();
    // The swaps run in reverse: the colour caption returns to row 4, which frees the type caption
    // to take row 2 from the name's value, which then goes back beside its caption in row 1.
    delete _generalGrid->replaceWidget(_typeCaption, _colorCaption);
    delete _generalGrid->replaceWidget(_nameValue, _typeCaption);
    _generalGrid->addWidget(_nameValue, 1, 1);
    _generalGrid->addWidget(_typeValue, 2, 1);
    _generalGrid->addWidget(_thicknessCaption, 3, 0);
    _generalGrid->addWidget(_thicknessValue, 3, 1);
    _generalGrid->addWidget(_colorPatch, 4, 1);
    // Iterates by reference so that the members themselves become null and no pointer to a deleted
    // gap remains.
    for (QSpacerItem *&gap : _gaps) {
        delete gap;
        gap = nullptr;
    }
}
