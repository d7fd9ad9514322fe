// Prints the GUI-thread time of the profile explorer over 2,000 stored
// profiles: a search through every folder (goal under 20 ms), a refill of
// the tile grid with one folder of 2,000 profiles (goal under 300 ms) and
// updateButtons with a selection (goal under 1 ms).

#include "timings.h"

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "explorer/exploreritemgrid.h"
#include "explorer/pavrikexplorer.h"
#include "material/materialdatabase.h"
#include "profile/dataproviders.h"
#include "profile/profiledatabase.h"
#include "profile/profiledescriptor.h"
#include "profile/profilefoldermodel.h"
#include "profile/profileprovider.h"
#include "widgets/pavriktreeview.h"

#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTextStream>

// Fills a store with copies of the standard profiles, opens an explorer on it and times three
// calls in a fixed order: refresh, updateButtons, searchProfiles. The button runs need the tiles
// of the last refill, which are selected first, and the search runs start by clearing the folder
// selection. Objects waiting for deletion are removed between the refills and between the
// searches, outside the timed calls.
int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);

    constexpr int count = 2000;
    {
        // Lives only in this block, so it is closed before the explorer's own database object is
        // made.
        profile::ProfileDatabase store;
        const auto templates = store.getProfiles();
        for (int i = 0; i < count; ++i) {
            // Goes round the stored templates: with 3 of them, copy 4 is made from template 1. The
            // list must not be empty, as its size is the divisor.
            profile::ProfileDescriptor p = templates.at(i % templates.size());
            // Copies of one template would otherwise all carry the template's id.
            p.setId(QUuid::createUuid());
            p.setName(QStringLiteral("Profile %1").arg(i));
            // One folder takes every copy, so a refill of it has all of them to show.
            p.setFolderId(profile::ProfileDatabase::_myProfilesFolderId);
            p.setReadOnly(false);
            if (!store.setProfile(p)) {
                out << "storing profile " << i << " failed\n";
                return 1;
            }
        }
    }

    const DataProviders providers(new MaterialDatabase, new profile::ProfileDatabase, nullptr, nullptr, nullptr);
    // Written before the explorer is constructed, and names the folder that was just filled.
    PavrikSettings().setLastProfileFolder(profile::ProfileDatabase::_myProfilesFolderId);
    // The Graphic screen's control type: the explorer lists every kind of
    // profile, drawn ones included.
    PavrikSettings().setControlType(0);
    SettingsService settings;
    PavrikExplorer explorer(Globals::OPEN_PROFILE, providers, settings, false);
    explorer.resize(1920, 1000);
    explorer.show();
    QApplication::processEvents();
    // Looked up by type alone, while the tree is looked up by its object name; renaming that
    // object would make the second lookup return null.
    auto *grid = explorer.findChild<ExplorerItemGrid *>();
    auto *tree = explorer.findChild<PavrikTreeView *>(QStringLiteral("folderTreeView"));

    constexpr int runs = 9;
    QVector<double> refill;
    QVector<double> search;
    QVector<double> buttons;
    int shown = 0;
    int found = 0;
    for (int run = 0; run < runs; ++run) {
        refill.append(timings::timed([&] { explorer.refresh(); }));
        shown = grid->itemCount();
        // Objects released with deleteLater() wait for this event, and main never enters the event
        // loop. Without the call, old objects could pile up from run to run.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The selection must exist before the button runs, and its size is read now because the
    // searches later replace what the grid shows.
    grid->selectAll();
    const int selected = explorer.selectedProfiles().size();
    for (int run = 0; run < runs; ++run)
        buttons.append(timings::timed([&] { explorer.updateButtons(); }));
    // Every folder, a text that matches a tenth of the profiles.
    tree->selectionModel()->clearSelection();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *searchField = explorer.findChild<QLineEdit *>();
    for (int run = 0; run < runs; ++run) {
        // With signals blocked the new text cannot set off a search by itself, so the search
        // happens in the timed call alone.
        searchField->blockSignals(true);
        // The text differs in each run, from "profile 10" to "profile 18", so no search repeats
        // the one before.
        searchField->setText(QStringLiteral("profile 1%1").arg(run));
        searchField->blockSignals(false);
        search.append(timings::timed([&] { explorer.searchProfiles(); }));
        // Overwritten in each run; the printed count belongs to the last text.
        found = grid->itemCount();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const auto r = timings::figuresOf(refill);
    const auto s = timings::figuresOf(search);
    const auto b = timings::figuresOf(buttons);
    out << "profile explorer, " << count << " profiles (thread CPU time, " << runs << " runs)\n";
    out << "  refill of one folder (" << shown << " tiles): median " << r.median << " ms, best " << r.best
        << " ms (goal < 300 ms)\n";
    out << "  search over every folder (" << found << " found): median " << s.median << " ms, best " << s.best
        << " ms (goal < 20 ms)\n";
    out << "  updateButtons with " << selected << " selected: median " << b.median
        << " ms, best " << b.best << " ms (goal < 1 ms)\n";
    return 0;
}
