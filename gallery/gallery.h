#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <QSharedPointer>

#include <functional>
#include <memory>
#include <vector>

class DataProviders;
class Material;
class ParameterMode;
class PavrikMainWindow;
class QDialog;
class QPixmap;
class QWidget;
class ScreenContext;

// The screenshot gallery: every screen and dialog of the program rendered
// with realistic data, at each panel size and in each language, so that a
// person can look at all of them at once.
//
// An area adds its pages in a file pages_<area>.cpp of its own:
//
//     const gallery::Registration registration([] {
//         gallery::addPage({QStringLiteral("home"), &buildHomeScreen});
//     });
class Material;

namespace gallery {

// What a page is rendered for.
struct Context
{
    QSize screen;     // the full-screen size of the panel
    QString language; // the code of one of the program's languages: "de", "en", "fi", ...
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
    // A page that draws with OpenGL (the 3D tiles, the 2D views) is
    // rendered only on a platform with a display; runs on the offscreen
    // platform list it as skipped.
    bool display = false;
};

void addPage(Page page);
// A page that shows a 2D view or a 3D tile: pictured on a display only.
void addDisplayPage(Page page);

// The context the gallery's screens and side menus are built with: the
// gallery's settings, no stores, a machine simulator and a job node of its
// own. Made on first use, gone with the application object.
ScreenContext &screenContext();
// The same settings and nodes over the stores of a page of its own.
std::unique_ptr<ScreenContext> screenContext(const DataProviders &providers);

// The codes of the program's languages, each of which the gallery renders:
// cs, da, de, en, es, fi, fr, it, nb, nl, pl, ru, sk, sv, tr.
const QStringList &languages();

// Sample data of a page (what an operator might have typed, a folder or a
// material of their own) in the page's language. The program's catalogues
// hold only the program's texts, so the gallery brings its own, in its list
// gallery/samples.txt keyed by the English (see lint/sampletable.h). A text
// the program shows itself is taken from its catalogue instead.
QString sample(const Context &context, const char *english);
// What is wrong with the sample data: the list's unreadable lines, each
// sample it lacks a language of, and each sample a page asked for that it
// does not hold (the page then shows the English).
QStringList sampleFaults();

// The page in a frame that answers the notices it shows when it is shown
// (OK to "No tools selected!" in the gallery's own settings) while it stands,
// so that no modal loop waits for a tap.
std::unique_ptr<QWidget> withNoticesAnswered(std::unique_ptr<QWidget> page);

// A valid sheet of galvanised steel, 1.5 mm, for screens that ask for a
// material when they are shown without one.
QSharedPointer<Material> sampleMaterial(const Context &context);

// A dialog as it stands over the screen: the screen dimmed, the dialog
// centred at the size it takes on its own. `afterShow` runs once the dialog
// is shown, before it is pictured.
std::unique_ptr<QWidget> picture(QDialog &dialog, const std::function<void()> &afterShow = {});
const std::vector<Page> &pages();

// The Parameter screen on one of its pages (a `ParameterMode::Page`), with
// that page's button checked in the side menu as after the operator's tap;
// the button of the upgrade kits may be disabled on the gallery's machine.
void showParameterPage(ParameterMode &screen, int page);

// The main window of a configured KOR machine with the built-in KOR tools
// chosen, its parameter store holding these values (number, value) over its
// defaults.
std::unique_ptr<PavrikMainWindow> korMainWindow(const std::vector<std::pair<double, double>> &parameters);

// While the gallery checks its pages, a window it shows for a moment only
// (a pictured dialog) is handed to the inspector while shown and laid out.
// An empty inspector ends that.
// Lets a shown page come to rest before it is pictured or checked: the
// events its showing posted, and the layout a tiled view makes after its
// last resize; an endless animation (a blinking indicator) stands still at
// its start.
void settle(QWidget &window);

void setInspector(std::function<void(QWidget &window)> inspector);

// Whether a 2D view is shown in the window. On the panel it paints through
// an OpenGL viewport, which only a display shows: its page is a display
// page.
bool holds2DView(const QWidget &window);
// Whether a 2D view on an OpenGL viewport is shown in the window.
bool holdsOpenGLView(const QWidget &window);

// The shown window as pictured: its grab, or what the display shows of it
// when it holds a 2D view on OpenGL, with what each 3D window in it drew
// (read back from the GPU) in the place of that window, which a grab shows
// black.
QPixmap grab(QWidget &window);

// Runs a page list's registration when the program starts.
class Registration
{
public:
    explicit Registration(void (*addPages)());
};

// The message a step of the program shows, pictured as `picture` does: the
// step runs with its messages and questions recorded instead of asked, and
// the first of them stands in the program's own words and captions. Null
// when the step asked nothing.
std::unique_ptr<QWidget> pictureMessage(const std::function<void()> &step);

} // namespace gallery
