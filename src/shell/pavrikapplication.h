#pragma once

#include <QApplication>

#include <memory>

namespace logging {
class LogfileLogger;
}

/**
 * The process's application object. Constructing it prepares what the rest
 * of the program takes for granted before the first window exists: touch as
 * mouse, the names the settings and standard folders derive from, the
 * resources and the translation, the display units, the font, the operator
 * log and the machine node's status polling. Destroying it stops the polling,
 * disconnects the machine and writes the log's last line.
 *
 * The launcher makes exactly one, first, and destroys it last.
 */
class PavrikApplication : public QApplication
{
    Q_OBJECT

public:
    PavrikApplication(int &argc, char **argv);
    ~PavrikApplication() override;

private:
    std::unique_ptr<logging::LogfileLogger> _logger;
};
