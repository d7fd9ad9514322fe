// pavrik_gallery: renders every page of the screenshot gallery to PNG files.
//
//   pavrik_gallery [--out DIR] [--page NAME]... [--size WxH]... [--language CODE]... [--list]
//                  [--lint [--allow FILE] [--words FILE] [--record FILE] [--timings]]
//                  [--shard K/N] [--display-pages] [--display-texts]
//   pavrik_gallery --stale --allow FILE RECORD...
//
// Without choices it renders every page at 1920x1080 and 1024x768, in German
// and English, into DIR (default "gallery"); --language takes any of the
// program's languages by its code (cs, da, de, en, es, fi, fr, it, nb, nl,
// pl, ru, sk, sv, tr). A screen page is written as
// <name>_<W>x<H>_<language>.png, any other page as <name>.png. It runs on the
// offscreen platform unless another one is asked for, and keeps its settings
// in a temporary home, so the user's own configuration is never touched.
//
// --lint checks every screen page it renders (see lint/pagelint.h) and
// prints one line per finding that the allow-list FILE does not let pass; it
// writes pictures only when --out is given. It fails on such a finding, on an
// unreadable allow-list line and, when it rendered everything a line names,
// on a line that let nothing pass. --words FILE lists the names, units and
// codes that read the same in every language (see lint/vocabulary.h).
// --record FILE notes what the run rendered and which lines it used; --stale
// reads such records of runs split by size and language and tells the lines
// none of them used.
// --timings prints how long each page took, to find the slow ones. --shard
// K/N takes only every N-th screen page, starting with the K-th, so that
// runs in parallel share the pages.
//
// A page that draws with OpenGL (the 3D tiles) needs a display: on the
// offscreen platform it is listed as skipped; --display-pages takes only such
// pages, for a run on a display (QT_QPA_PLATFORM=xcb under Xvfb). With
// --lint, --display-texts checks them on the offscreen platform as well, for
// what their language changes only (see PageLint::textKinds): their texts
// and widgets are laid out there as on the panel, while what they paint
// through OpenGL is not, so their colours are for a run on a display to
// judge. It pictures none of them.

#include "gallery.h"
#include "lint/allowlist.h"
#include "lint/lintreport.h"
#include "lint/pagelint.h"
#include "lint/translationspy.h"
#include "lint/vocabulary.h"

#include "core/apptimer.h"
#include "core/pavriksettings.h"
#include "core/translationloader.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

namespace {

const QList<QSize> ALL_SIZES{QSize(1920, 1080), QSize(1024, 768)};
const QStringList ALL_LANGUAGES{QStringLiteral("de"), QStringLiteral("en")};
// The sizes and languages the gallery is linted at: German and English at
// both sizes, every language on the small panel, where a text runs out of
// room first. An allow-list line may name any of them, and is judged unused
// only once runs of every one it names are read.
QList<QPair<QString, QString>> linted()
{
    QList<QPair<QString, QString>> pairs{{QStringLiteral("1920x1080"), QStringLiteral("de")},
                                         {QStringLiteral("1920x1080"), QStringLiteral("en")}};
    for (const QString &language : gallery::languages())
        pairs.append({QStringLiteral("1024x768"), language});
    return pairs;
}

struct Options
{
    QString out = QStringLiteral("gallery");
    bool outGiven = false;
    QStringList pages;
    QList<QSize> sizes;
    QStringList languages;
    bool list = false;
    bool lint = false;
    bool stale = false;
    bool timings = false;
    bool display = false;
    bool displayTexts = false;
    int shard = 0;
    int shards = 1;
    QString allow;
    QString words;
    QString record;
    QStringList records;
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
            options->outGiven = true;
        } else if (argument == QLatin1String("--lint")) {
            options->lint = true;
        } else if (argument == QLatin1String("--stale")) {
            options->stale = true;
        } else if (argument == QLatin1String("--timings")) {
            options->timings = true;
        } else if (argument == QLatin1String("--display-pages")) {
            options->display = true;
        } else if (argument == QLatin1String("--display-texts")) {
            options->displayTexts = true;
        } else if (argument == QLatin1String("--shard") && hasValue) {
            const QStringList parts = arguments.at(++i).split(QLatin1Char('/'));
            bool indexOk = false;
            bool countOk = false;
            if (parts.size() == 2) {
                options->shard = parts.at(0).toInt(&indexOk) - 1;
                options->shards = parts.at(1).toInt(&countOk);
            }
            if (!indexOk || !countOk || options->shards < 1 || options->shard < 0 || options->shard >= options->shards)
                return false;
        } else if (argument == QLatin1String("--allow") && hasValue) {
            options->allow = arguments.at(++i);
        } else if (argument == QLatin1String("--words") && hasValue) {
            options->words = arguments.at(++i);
        } else if (argument == QLatin1String("--record") && hasValue) {
            options->record = arguments.at(++i);
        } else if (options->stale && !argument.startsWith(QLatin1String("--"))) {
            options->records << argument;
        } else if (argument == QLatin1String("--page") && hasValue) {
            options->pages << arguments.at(++i);
        } else if (argument == QLatin1String("--language") && hasValue) {
            // A code the program has no catalogue for would show the pages
            // in English under another name.
            if (!gallery::languages().contains(arguments.at(i + 1)))
                return false;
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
        options->sizes = ALL_SIZES;
    if (options->languages.isEmpty())
        options->languages = ALL_LANGUAGES;
    return !options->stale || !options->allow.isEmpty();
}

QString sizeName(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Shows the widget, lets it settle and saves what it painted.
bool render(QWidget &widget, const QString &fileName)
{
    widget.show();
    gallery::settle(widget);
    const bool saved = gallery::grab(widget).save(fileName);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(QDir::toNativeSeparators(fileName)));
    return saved;
}

// A page with a 2D view that is no display page would be pictured as the
// panel never shows it.
bool onItsPlatform(const gallery::Page &page, const QWidget &window)
{
    if (page.display || !gallery::holds2DView(window))
        return true;
    std::printf("FAILED %s: shows a 2D view, which paints through OpenGL on the panel: a display page\n",
                qPrintable(page.name));
    return false;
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

QString catalogueFile(const QString &language)
{
    return QStringLiteral(PAVRIK_TRANSLATIONS_DIR "/pavrik_%1.ts").arg(language);
}

QStringList sizeNames(const QList<QSize> &sizes)
{
    QStringList names;
    for (const QSize &size : sizes)
        names << sizeName(size);
    return names;
}

QStringList screenPages()
{
    QStringList names;
    for (const gallery::Page &page : gallery::pages()) {
        if (page.screen)
            names << page.name;
    }
    return names;
}

// The allow-list lines that none of the recorded runs used.
int checkStale(const Options &options)
{
    gallery::AllowList allowList;
    (void)allowList.load(options.allow);
    gallery::LintReport report(allowList);
    bool ok = allowList.errors().isEmpty();
    for (const QString &error : allowList.errors())
        std::printf("%s\n", qPrintable(error));
    for (const QString &record : options.records) {
        if (!report.readRecord(record)) {
            std::printf("%s: no record of that run\n", qPrintable(record));
            ok = false;
        }
    }
    const QStringList stale = report.staleLines(screenPages(), linted());
    for (const QString &line : stale)
        std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
    return ok && stale.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Torvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavrik"));
    QApplication::setFont(QFont(QStringLiteral("Arial")));
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // Texts too long for their labels rest elided instead of scrolling once
    // the run is ten seconds old: every page is pictured and checked alike.
    AppTimer::instance()->blockSignals(true);

    Options options;
    if (!parseOptions(QCoreApplication::arguments(), &options)) {
        std::fprintf(stderr, "usage: pavrik_gallery [--out DIR] [--page NAME]... [--size WxH]... "
                             "[--language CODE]... [--list] [--lint [--allow FILE] [--words FILE]\n"
                             "                      [--record FILE] [--timings]] [--shard K/N] [--display-pages] [--display-texts]\n"
                             "       pavrik_gallery --stale --allow FILE RECORD...\n");
        return 2;
    }
    if (options.list) {
        for (const gallery::Page &page : gallery::pages())
            std::printf("%s\n", qPrintable(page.name));
        return 0;
    }
    if (options.stale)
        return checkStale(options);

    gallery::TranslationSpy spy(&language::translator());
    gallery::PageLint lint(&spy);
    gallery::Vocabulary vocabulary;
    if (options.lint) {
        if (!vocabulary.loadCatalogues(QStringLiteral(PAVRIK_TRANSLATIONS_DIR)))
            std::printf("no catalogues to tell the languages' words by\n");
        if (!vocabulary.loadSameAsSource(QStringLiteral(PAVRIK_TRANSLATIONS_DIR "/same-as-source.tsv")))
            std::printf("no list of the words the languages share with English\n");
        QStringList shown = ALL_LANGUAGES;
        for (const QString &language : qAsConst(options.languages)) {
            if (!shown.contains(language))
                shown << language;
        }
        vocabulary.setShownLanguages(shown);
        if (!options.words.isEmpty())
            (void)vocabulary.loadAllowed(options.words);
        for (const QString &error : vocabulary.errors())
            std::printf("%s\n", qPrintable(error));
        lint.setVocabulary(&vocabulary);
    }
    gallery::AllowList allowList;
    if (options.lint && !options.allow.isEmpty())
        (void)allowList.load(options.allow);
    gallery::LintReport report(allowList);
    for (const QString &error : allowList.errors())
        std::printf("%s\n", qPrintable(error));
    lint.setSettle(gallery::settle);
    lint.setGrab(gallery::grab);
    lint.setJudgesFill(true);
    if (options.lint)
        gallery::setInspector([&lint](QWidget &window) { lint.inspect(window); });
    const bool pictures = !options.lint || options.outGiven;

    bool ok = true;
    int screenPageIndex = -1;
    const bool offscreen = QApplication::platformName() == QLatin1String("offscreen");
    const QDir out(options.out);
    if (pictures && !QDir().mkpath(options.out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(options.out));
        return 1;
    }
    // The screen pages this run takes; any other page is rendered once.
    QList<const gallery::Page *> chosen;
    for (const gallery::Page &page : gallery::pages()) {
        if (!options.pages.isEmpty() && !options.pages.contains(page.name))
            continue;
        if (options.display && !page.display)
            continue;
        if (page.display && offscreen && !(options.lint && options.displayTexts)) {
            std::printf("skipped %s: draws with OpenGL, needs a display\n", qPrintable(page.name));
            continue;
        }
        if (!page.screen) {
            if (!pictures)
                continue;
            const gallery::Context context{options.sizes.first(), options.languages.first()};
            applyContext(context);
            std::unique_ptr<QWidget> widget = page.build(context);
            widget->adjustSize();
            ok = render(*widget, out.filePath(page.name + QLatin1String(".png"))) && ok;
            continue;
        }
        if (++screenPageIndex % options.shards == options.shard)
            chosen << &page;
    }
    // Language by language, so that the catalogue the translations are
    // checked against is read once for each.
    for (const QString &language : qAsConst(options.languages)) {
        if (options.lint && !spy.loadCatalogue(catalogueFile(language)))
            std::printf("%s: no catalogue to check translations against\n", qPrintable(language));
        for (const QSize &size : qAsConst(options.sizes)) {
            for (const gallery::Page *page : qAsConst(chosen)) {
                const gallery::Context context{size, language};
                applyContext(context);
                const QString fileName = QStringLiteral("%1_%2_%3.png").arg(page->name, sizeName(size), language);
                if (!options.lint) {
                    const std::unique_ptr<QWidget> window = gallery::PageLint::frame(page->build(context), size,
                                                                                     Style::CSS_APPLICATION);
                    ok = render(*window, out.filePath(fileName)) && onItsPlatform(*page, *window) && ok;
                    continue;
                }
                // Asked before the program's translator, which the context
                // has just installed anew, the spy sees every request.
                QCoreApplication::removeTranslator(&spy);
                QCoreApplication::installTranslator(&spy);
                spy.forgetRequests();
                // Off the display, what a display page paints through OpenGL
                // is not as the panel shows it: only its texts are judged.
                lint.setKinds(page->display && offscreen ? gallery::PageLint::textKinds() : QStringList());
                lint.begin(page->name, size, language);
                QElapsedTimer clock;
                clock.start();
                {
                    const std::unique_ptr<QWidget> window =
                        lint.check([page, &context] { return page->build(context); }, Style::CSS_APPLICATION);
                    if (window && pictures && !(page->display && offscreen))
                        ok = render(*window, out.filePath(fileName)) && ok;
                    if (window)
                        ok = onItsPlatform(*page, *window) && ok;
                }
                if (options.timings)
                    std::fprintf(stderr, "timing %s %s %s %lld ms\n", qPrintable(page->name),
                                 qPrintable(sizeName(size)), qPrintable(language), clock.elapsed());
                report.add(page->name, sizeName(size), language, lint.findings());
            }
        }
    }
    // A sample the gallery lacks in a page's language shows the English
    // there: a fault of the gallery's own, whether it pictures or checks.
    const QStringList sampleFaults = gallery::sampleFaults();
    for (const QString &fault : sampleFaults)
        std::printf("%s\n", qPrintable(fault));
    ok = sampleFaults.isEmpty() && ok;
    if (!options.lint)
        return ok ? 0 : 1;

    gallery::setInspector({});
    for (const QString &failure : report.failures())
        std::printf("%s\n", qPrintable(failure));
    const QStringList stale = report.staleLines(screenPages(), linted());
    for (const QString &line : stale)
        std::printf("%s\n", qPrintable(line));
    std::printf("lint: %d findings, %d allowed\n", int(report.failures().size()) + report.allowedCount(),
                report.allowedCount());
    std::fflush(stdout);
    if (!options.record.isEmpty() && !report.writeRecord(options.record)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(options.record));
        ok = false;
    }
    return ok && report.failures().isEmpty() && stale.isEmpty() && allowList.errors().isEmpty()
                   && vocabulary.errors().isEmpty()
               ? 0
               : 1;
}
