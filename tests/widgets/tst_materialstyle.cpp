#include "material/material.h"
#include "material/materialtypemodel.h"
#include "widgets/icon.h"
#include "widgets/style.h"

#include <QtTest>

// Materials sit below the widgets and keep their own copies of the style's
// material colours and of the favourites icon number; these must not drift.
class tst_MaterialStyle : public QObject
{
    Q_OBJECT

private slots:
    void coloursAreTheStyleColours_data();
    void coloursAreTheStyleColours();
    void favouritesRowShowsTheFavouriteIcon();
};

void tst_MaterialStyle::coloursAreTheStyleColours_data()
{
    QTest::addColumn<int>("color");
    QTest::addColumn<QColor>("styleColour");

    QTest::addRow("Steel") << int(Material::Steel) << QColor(Style::BLUE_9);
    QTest::addRow("Copper") << int(Material::Copper) << QColor(Style::GREEN_8);
    QTest::addRow("Stainless Steel") << int(Material::StainlessSteel) << QColor(Style::BLUE_10);
    QTest::addRow("Zinc") << int(Material::Zinc) << QColor(Style::MAGENTA);
    QTest::addRow("Aluminum") << int(Material::Aluminum) << QColor(Style::ORANGE_2);
    QTest::addRow("Custom 0") << int(Material::Custom0) << QColor(Style::GREEN_9);
    QTest::addRow("Custom 1") << int(Material::Custom1) << QColor(Style::YELLOW);
}

void tst_MaterialStyle::coloursAreTheStyleColours()
{
    QFETCH(int, color);
    QFETCH(QColor, styleColour);

    QCOMPARE(Material::colorValue(Material::Color(color)), styleColour);
    QCOMPARE(Material::colorValues().size(), 7);
}

void tst_MaterialStyle::favouritesRowShowsTheFavouriteIcon()
{
    MaterialTypeModel model;
    const QVariant icon = model.data(model.index(0, MaterialTypeModel::NameColumn), MaterialTypeModel::TextDecorationRole);
    QCOMPARE(icon.toInt(), int(Icon::MaterialFavorite));
}

QTEST_GUILESS_MAIN(tst_MaterialStyle)
#include "tst_materialstyle.moc"
