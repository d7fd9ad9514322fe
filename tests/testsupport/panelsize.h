#pragma once

#include <QByteArray>
#include <QSize>
#include <QVector>

namespace testsupport {

// The configured full-screen size for as long as the object lives; the
// earlier one comes back with its end.
class PanelSize
{
public:
    explicit PanelSize(const QSize &size);
    ~PanelSize();
    PanelSize(const PanelSize &) = delete;
    PanelSize &operator=(const PanelSize &) = delete;

    // The two panels every screen is finished for, the small one first,
    // each with its "1024x768" for the name of a data row.
    struct Panel
    {
        QSize size;
        QByteArray name;
    };
    static QVector<Panel> both();

private:
    QSize _before;
};

} // namespace testsupport
