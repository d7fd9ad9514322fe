#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QStringList>

#include <initializer_list>

class QComboBox;

// Finds the main window among the application's windows, so that dialogs
// can cover exactly the main window.
class GuiUtilities
{
public:
    GuiUtilities() = delete;

    // The geometry of the main window (or of a test fixture's window), else
    // the given rectangle.
    static QRect mainWindowRect(const QRect &fallback);
    // The main window's top-left corner on the screen, else 0, 0.
    static QPoint mainWindowGlobalPosition();

    // A combo box of a fixed width whose longest item does not fit beside its
    // arrow in its font takes the first of the smaller font sizes given that
    // holds every item (the last one when none does), instead of cutting the
    // choice; one whose items fit keeps its font. Called again whenever the
    // items change.
    static void fitComboBoxItems(QComboBox *box, std::initializer_list<int> smallerFontSizes);
    // Whether every item of the combo box fits beside its arrow.
    static bool comboBoxItemsFit(const QComboBox *box);
    // The largest pixel size of the font, from largest down to smallest, at
    // which every text is no wider than width; smallest where none fits.
    static int fittingPixelSize(QFont font, const QStringList &texts, qreal width, int largest, int smallest);
};
