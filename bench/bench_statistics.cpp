// The statistics page with a long operator log, as GUI-thread CPU time:
//
// - show: the page shown on its counts, with the repaint;
// - info list: a tap on "Info" with 20,000 info lines logged since the
//   start, until the list is laid out and painted (goal: within 300 ms);
// - scroll: the shown list moved by a tenth of its length and repainted, as
//   a frame of a flick does.
//
// Offscreen, the page at the size it takes on the 1920 x 1080 panel;
// medians over the rounds.
//
//   bench_statistics [ROUNDS]

#include "core/logfilelogger.h"
#include "service/paramsstatistics.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QLoggingCategory>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int c_lines = 20000;

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication application(argc, argv);
    const int rounds = argc >= 2 ? std::max(1, QByteArray(argv[1]).toInt()) : 10;

    logging::LogfileLogger logger;
    for (int line = 0; line < c_lines; ++line)
        logging::LogfileLogger::log(
                QStringLiteral("Job %1 with 6 steps sent to the machine, profile 'Roof edge 0.8 mm'.").arg(line),
                logging::LogLevel::INFO, false);

    const testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    ParamsStatistics page(fixture.context());
    page.resize(1530, 880);
    auto *infos = page.findChild<QAbstractButton *>(QStringLiteral("buttonInfos"));
    auto *back = page.findChild<QAbstractButton *>(QStringLiteral("buttonBackFromInfos"));
    auto *list = page.findChild<QPlainTextEdit *>(QStringLiteral("TB_Infos"));

    std::vector<double> shows;
    std::vector<double> lists;
    std::vector<double> scrolls;
    for (int round = 0; round < rounds; ++round) {
        shows.push_back(timings::timed([&]() {
            page.show();
            page.repaint();
            QCoreApplication::processEvents();
        }));
        lists.push_back(timings::timed([&]() {
            infos->click();
            QCoreApplication::processEvents();
            page.repaint();
        }));
        QScrollBar *bar = list->verticalScrollBar();
        for (int step = 1; step <= 10; ++step) {
            scrolls.push_back(timings::timed([&]() {
                bar->setValue(bar->maximum() * step / 10);
                list->viewport()->repaint();
            }));
        }
        back->click();
        page.hide();
        QCoreApplication::processEvents();
    }
    std::printf("statistics page, %d info lines (%d characters listed)\n", c_lines, int(list->toPlainText().size()));
    std::printf("  show with counts: median %.1f ms\n", timings::median(shows));
    std::printf("  info list shown:  median %.1f ms (goal 300 ms)\n", timings::median(lists));
    std::printf("  list scrolled:    median %.2f ms per frame\n", timings::median(scrolls));
    return 0;
}
