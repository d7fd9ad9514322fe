#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QWidget;

// The screenshot gallery: every screen and dialog of the program rendered
// with realistic data, at each panel size and in each language, so that a
// person can look at all of them at once.
//
// An area adds its pages in a file pages_<area>.cpp of its own:
//
//     const gallery::Registration registration([] {
//         gallery::addPage({QStringLiteral("home"), &buildHomeScreen});
//     });
namespace gallery {

// What a page is rendered for.
struct Context
{
    QSize screen;     // the full-screen size of the panel
    QString language; // "de" or "en"
};

struct Page
{
    QString name;
    // Builds the page's widget for the context; the gallery sizes, shows and
    // grabs it. Settings and translation already follow the context.
    std::function<std::unique_ptr<QWidget>(const Context &)> build;
    // A page that is no screen (the icon contact sheet) is rendered once, at
    // its own size, outside the main window's look.
    bool screen = true;
};

void addPage(Page page);

// A dialog as it stands over the screen: the screen dimmed, the dialog
// centred at the size it takes on its own. `afterShow` runs once the dialog
// is shown, before it is pictured.
std::unique_ptr<QWidget> picture(QDialog &dialog, const std::function<void()> &afterShow = {});
const std::vector<Page> &pages();

// While the gallery checks its pages, a window it shows for a moment only
// (a pictured dialog) is handed to the inspector while shown and laid out.
// An empty inspector ends that.
void setInspector(std::function<void(QWidget &window)> inspector);

// Runs a page list's registration when the program starts.
class Registration
{
public:
    explicit Registration(void (*addPages)());
};

} // namespace gallery
