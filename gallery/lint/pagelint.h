#pragma once

#include "lint/finding.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace gallery {

class TranslationSpy;

// Checks pages as the gallery shows them, on the live widgets:
// - cut: a text whose glyphs reach beyond the box it is shown in (a label,
//   button, tab or item view cell);
// - elided: a text shown shortened with an ellipsis its widget's own text
//   does not have;
// - target: a button, key, check box, tab, entry field or list row under 40
//   px on the small panel;
// - contrast: a text or icon whose colour against its own rendered
//   background stays under 4.5:1 (3:1 for large text, icons and disabled
//   text), as relative luminance gives it;
// - oversize: a dialog or popup larger than the panel;
// - untranslated: a text of the catalogue shown in its source form on a page
//   in another language (needs the TranslationSpy).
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

    using Builder = std::function<std::unique_ptr<QWidget>()>;
    using Settle = std::function<void(QWidget &window)>;

    // The page in a window of the panel's size, with the style sheet the
    // main window gives every screen.
    static std::unique_ptr<QWidget> frame(std::unique_ptr<QWidget> page, const QSize &screen, const QString &styleSheet);

    // What follows belongs to this page, rendered for this panel and language.
    void begin(const QString &page, const QSize &screen, const QString &language);

    // How a shown window comes to rest before it is checked; by default the
    // events its showing posted are handled.
    void setSettle(Settle settle);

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
