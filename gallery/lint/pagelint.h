#pragma once

#include "lint/finding.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPixmap;
class QWidget;

namespace gallery {

class TranslationSpy;
class Vocabulary;

// Checks pages as the gallery shows them, on the live widgets:
// - cut: a text whose glyphs reach beyond the box it is shown in (a label,
//   button, tab, combo box, header or item view cell; in a list or tree of
//   one column also the view's own edge, where scrolling sideways would be
//   needed to read a name);
// - elided: a text shown shortened with an ellipsis its widget's own text
//   does not have;
// - room: such a text where the widget has room for it whole, in its own
//   box or beside it where nothing else stands (a widget of a fixed width
//   has only its own box);
// - overlap: a text printed over an icon, its own widget's or a neighbour's
//   (a caption over its button's arrow, a combo box's arrow over its text);
// - header: a table whose model names its columns, shown without its header
//   row (a column narrower than its header text is elided or cut there);
// - target: a button, key, check box, tab, entry field or list row under 40
//   px on the small panel;
// - contrast: a text or icon whose colour against its own rendered
//   background stays under 4.5:1 (3:1 for large text, icons and disabled
//   text), as relative luminance gives it;
// - oversize: a dialog or popup larger than the panel;
// - outside: a widget reaching past the panel or past an ancestor that cuts
//   it off (not where it scrolls);
// - hidden: a scrolled area that holds more than it shows, with no scroll
//   bar and nothing cut at its edge to say so;
// - edge: a text cut through in mid-line at the bottom of a scrolled area
//   that shows no scroll bar, so that it reads as the page's last line;
// - empty: a list or table without rows and without a word that it has none;
// - sparse: a page whose content covers little of the panel (where asked
//   for, see setJudgesFill);
// - untranslated: a text of the catalogue shown in its source form on a page
//   in another language (needs the TranslationSpy);
// - language: a shown text with words of another language than the page's,
//   from wherever it came (tables, messages, databases), or a word written
//   without its umlauts (needs the Vocabulary).
class PageLint
{
public:
    // The panel the touch targets are judged on.
    static constexpr QSize SMALL_PANEL{1024, 768};
    static constexpr int SMALLEST_TARGET = 40;
    // The language the program's texts are written in.
    static constexpr char SOURCE_LANGUAGE[] = "en";

    explicit PageLint(const TranslationSpy *spy = nullptr);
    ~PageLint();

    // The words of each language, for the language check; none: no check.
    void setVocabulary(const Vocabulary *vocabulary);

    using Builder = std::function<std::unique_ptr<QWidget>()>;
    using Settle = std::function<void(QWidget &window)>;
    using Grab = std::function<QPixmap(QWidget &window)>;

    // The page in a window of the panel's size, with the style sheet the
    // main window gives every screen.
    static std::unique_ptr<QWidget> frame(std::unique_ptr<QWidget> page, const QSize &screen, const QString &styleSheet);

    // What follows belongs to this page, rendered for this panel and language.
    void begin(const QString &page, const QSize &screen, const QString &language);

    // How a shown window comes to rest before it is checked; by default the
    // events its showing posted are handled.
    void setSettle(Settle settle);

    // Whether a page is judged by how much of the panel it fills (the
    // sparse kind): pages pictured as the program shows them are; a fixture
    // of one widget on a whole panel is not. Off by default.
    void setJudgesFill(bool judges);

    // How a shown window is pictured, as a person sees it (what a 3D window
    // in it drew included); by default the window's own grab.
    void setGrab(Grab grab);

    // The kinds looked for (see above); none named: every kind. A page
    // pictured where its colours are not the panel's (a display page on the
    // offscreen platform) is checked only for what its texts do.
    void setKinds(const QStringList &kinds);
    // The kinds a page's language changes: its texts' room, their place
    // among the widgets and icons, their language and translation.
    static QStringList textKinds();

    // Builds the page, shows it framed and checks it, with any popup it left
    // open. A page that cannot be built gives one finding. Returns the shown
    // window, or nothing.
    std::unique_ptr<QWidget> check(const Builder &build, const QString &styleSheet);

    // Checks a window that is shown and laid out: the page's own, or a
    // dialog or popup over it. Widget paths start at `root`, a widget of the
    // window (by default the window itself); a window that is its own root
    // is a dialog or popup and must fit the panel.
    void inspect(QWidget &window, QWidget *root = nullptr);

    // The page could not be rendered: one finding saying why.
    void unrenderable(const QString &why);

    // The findings since begin(), each once.
    QList<Finding> findings() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
};

} // namespace gallery
