#pragma once

#include <QFont>

namespace testsupport {

// The panel's sans-serif set as the application's font for as long as the
// object lives, so that a test measures captions in the font the panel and
// the gallery show them in, whatever this machine's default is; the font of
// before comes back with its end.
class PanelFont
{
public:
    PanelFont();
    ~PanelFont();
    PanelFont(const PanelFont &) = delete;
    PanelFont &operator=(const PanelFont &) = delete;

private:
    QFont _before;
};

} // namespace testsupport
