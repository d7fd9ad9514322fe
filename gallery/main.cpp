// pavrik_gallery: renders every page of the screenshot gallery to PNG files.
//
//   pavrik_gallery [--out DIR] [--page NAME]... [--size WxH]... [--language CODE]... [--list]
//
// Without choices it renders every page at 1920x1080 and 1024x768, in German
// and English, into DIR (default "gallery"): a screen page as
// <name>_<W>x<H>_<language>.png, any other page as <name>.png. It runs on the
// offscreen platform unless another one is asked for, and keeps its settings
// in a temporary home, so the user's own configuration is never touched.

#include "gallery.h"

#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "widgets/style.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

struct Options
{
    QString out = QStringLiteral("gallery");
    QStringList pages;
    QList<QSize> sizes;
    QStringList languages;
    bool list = false;
};

bool parseSize(const QString &text, QSize *size)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool wide = false;
    bool high = false;
    if (parts.size() == 2)
        *size = QSize(parts.at(0).toInt(&wide), parts.at(1).toInt(&high));
    return wide && high && !size->isEmpty();
}

bool parseOptions(const QStringList &arguments, Options *options)
{
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--list")) {
            options->list = true;
        } else if (argument == QLatin1String("--out") && hasValue) {
            options->out = arguments.at(++i);
        } else if (argument == QLatin1String("--page") && hasValue) {
            options->pages << arguments.at(++i);
        } else if (argument == QLatin1String("--language") && hasValue) {
            options->languages << arguments.at(++i);
        } else if (argument == QLatin1String("--size") && hasValue) {
            QSize size;
            if (!parseSize(arguments.at(++i), &size))
                return false;
            options->sizes << size;
        } else {
            return false;
        }
    }
    if (options->sizes.isEmpty())
        options->sizes = QList<QSize>{QSize(1920, 1080), QSize(1024, 768)};
    if (options->languages.isEmpty())
        options->languages = QStringList{QStringLiteral("de"), QStringLiteral("en")};
    return true;
}

// Shows the widget offscreen, lets it settle and saves what it painted.
bool render(QWidget &widget, const QString &fileName)
{
    widget.show();
    QApplication::processEvents();
    QApplication::processEvents();
    const bool saved = widget.grab().save(fileName);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(QDir::toNativeSeparators(fileName)));
    return saved;
}

// The settings a screen reads at construction follow the context: the panel
// size (which picks the small-screen variants) and the language.
void applyContext(const gallery::Context &context)
{
    {
        PavrikSettings settings;
        settings.setFullScreenSize(context.screen);
        settings.setLocale(QLocale(context.language));
        settings.sync();
    }
    language::changeTranslation();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CACHE_HOME", QByteArray());
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Torvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavrik"));
    QApplication::setFont(QFont(QStringLiteral("Arial")));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));

    Options options;
    if (!parseOptions(QCoreApplication::arguments(), &options)) {
        std::fprintf(stderr, "usage: pavrik_gallery [--out DIR] [--page NAME]... [--size WxH]... "
                             "[--language CODE]... [--list]\n");
        return 2;
    }
    if (options.list) {
        for (const gallery::Page &page : gallery::pages())
            std::printf("%s\n", qPrintable(page.name));
        return 0;
    }
    if (!QDir().mkpath(options.out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(options.out));
        return 1;
    }

    bool ok = true;
    const QDir out(options.out);
    for (const gallery::Page &page : gallery::pages()) {
        if (!options.pages.isEmpty() && !options.pages.contains(page.name))
            continue;
        if (!page.screen) {
            const gallery::Context context{options.sizes.first(), options.languages.first()};
            applyContext(context);
            std::unique_ptr<QWidget> widget = page.build(context);
            widget->adjustSize();
            ok = render(*widget, out.filePath(page.name + QLatin1String(".png"))) && ok;
            continue;
        }
        for (const QSize &size : qAsConst(options.sizes)) {
            for (const QString &language : qAsConst(options.languages)) {
                const gallery::Context context{size, language};
                applyContext(context);
                // Every screen lives in the main window and inherits its look.
                QWidget window;
                window.setStyleSheet(Style::CSS_APPLICATION);
                auto *layout = new QVBoxLayout(&window);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(page.build(context).release());
                window.setFixedSize(size);
                const QString fileName = QStringLiteral("%1_%2x%3_%4.png")
                                             .arg(page.name)
                                             .arg(size.width())
                                             .arg(size.height())
                                             .arg(language);
                ok = render(window, out.filePath(fileName)) && ok;
            }
        }
    }
    return ok ? 0 : 1;
}
