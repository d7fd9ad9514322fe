#pragma once

#include <QList>
#include <QVector>

#include <functional>

class QBoxLayout;
class QWidget;
namespace navigation {
class ParameterSideMenu;
}

/**
 * The pages of the Parameter screen, as the navigation table holds the
 * screens: a row per page with its state number, the side-menu button that
 * asks for it, how the page is made and what shows or enables that button,
 * in the order the pages stand in the screen's page area. A page is made
 * when it is first asked for and takes its place there hidden; showing one
 * hides every other. A new page is a class and one more row.
 */
class ParameterPageTable
{
public:
    // What, beside the side menu's own rules, decides a page's button.
    enum class ButtonRule {
        None,
        // Enabled while the machine is online or in error.
        MachineReachable,
        // Shown while the row's parameter is not zero.
        ParameterSet,
    };

    struct Row
    {
        int state = -1;
        // The side menu's request for the page.
        void (navigation::ParameterSideMenu::*request)() = nullptr;
        // Makes the page, with its connections; the table places it.
        std::function<QWidget *()> create;
        ButtonRule buttonRule = ButtonRule::None;
        // For ParameterSet: the machine parameter that shows the button.
        int parameter = 0;
        // How the rule reaches the button: enables or shows it.
        void (navigation::ParameterSideMenu::*applyRule)(bool) = nullptr;
    };

    ParameterPageTable();
    ~ParameterPageTable();

    void addRow(Row row);
    const QVector<Row> &rows() const { return _rows; }
    // The row of the state; none for a state without a page.
    const Row *row(int state) const;

    // Where the pages are placed as they are made; before any is made.
    void setPageArea(QBoxLayout *area) { _area = area; }
    // The page of the state, made and placed if it was not yet; none for a
    // state without a row.
    QWidget *page(int state);
    // The pages made so far, in row order.
    QList<QWidget *> pages() const;
    // Shows the page of the state and hides every other; false, and nothing
    // hidden, for a state without a page.
    bool show(int state);

private:
    QVector<Row> _rows;
    // Per row, the page once made.
    QVector<QWidget *> _pages;
    QBoxLayout *_area = nullptr;
};
