/*
 * Checks ProfileFolderModel, the tree model over a ProfileDatabase, with QtTest. Before each case,
 * and before each data row, init() installs a fresh database file, seeds it with A, its child A1,
 * and B, and attaches a new model; cleanup() takes all of it down again. Cases change folders
 * through the model or directly in the store, then compare rows, names, flags, messages and
 * signals. Where a change must also hold in the store, clear(true) makes the model load again
 * before the next comparison.
 */
#include "core/database.h"
#include "profile/profiledatabase.h"
#include "profile/profilefoldermodel.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

using profile::ProfileDatabase;
using profile::ProfileFolderModel;

// QtTest runs the private slots as cases, apart from the fixture slots and the _data slot, which
// supplies rows to renameAndMove(). The two helpers sit under plain private so that they are not
// run as cases.
class tst_ProfileFolderModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void topLevelRows();
    void loadOrderAndDuplicateNames();
    void newFolderNames();
    void renameAndMove_data();
    void renameAndMove();
    void deleteThroughRecycleBin();
    void dragFlags();

private:
    QStringList topLevelNames() const;
    // Folder ids are random in each case, so they have to be found by name. The lookup also
    // reaches nested folders: A1 is found although it sits below A.
    QUuid folderNamed(const QString &name) const { return _model->folderIdByName(name); }

    // Declared in order of dependency: the database file lies in the directory and the model works
    // on the store. Implicit destruction runs in reverse and so matches cleanup().
    std::unique_ptr<testsupport::CaseDir> _dir;
    QSharedPointer<ProfileDatabase> _store;
    std::unique_ptr<ProfileFolderModel> _model;
    // QtTest uses one object for the whole run, so this count carries over from case to case and
    // gives the names fm1, fm2 and so on.
    int _connection = 0;
};

void tst_ProfileFolderModel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProfileFolderModel::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    const QString path = _dir->filePath(QStringLiteral("ProfileDb"));
    QVERIFY(database::Database::installDbFileTo(QStringLiteral("ProfileDb"), path));
    _store = QSharedPointer<ProfileDatabase>::create(QFileInfo(path), QStringLiteral("fm%1").arg(++_connection));
    // Created ahead of the list because A1 has to refer to it as its parent. A null parent id puts
    // a folder at the top level.
    const QUuid a = QUuid::createUuid();
    _store->setFolders({{a, QStringLiteral("A"), QUuid()},
                         {QUuid::createUuid(), QStringLiteral("A1"), a},
                         {QUuid::createUuid(), QStringLiteral("B"), QUuid()}});
    _model = std::make_unique<ProfileFolderModel>();
    _model->setDatabase(_store);
}

void tst_ProfileFolderModel::cleanup()
{
    // Released in reverse order of creation, so the model goes before its store and the store
    // before the directory holding its file.
    _model.reset();
    _store.reset();
    _dir.reset();
}

QStringList tst_ProfileFolderModel::topLevelNames() const
{
    QStringList names;
    for (int row = 0; row < _model->rowCount(); ++row)
        names << _model->data(_model->index(row, 0)).toString();
    return names;
}

void tst_ProfileFolderModel::topLevelRows()
{
    // Four fixed rows plus A and B; A1 is not counted because it is a child of A.
    QCOMPARE(_model->rowCount(), 6);
    QStringList names = topLevelNames();
    QCOMPARE(names.mid(0, 4), (QStringList{QStringLiteral("Standard"), QStringLiteral("Recycle bin"), QString(),
                                           QStringLiteral("My Profiles")}));
    // The order of the seeded folders is not part of the check, so they are sorted before
    // comparing. Only the four fixed rows have a set position.
    names = names.mid(4);
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    const QModelIndex divider = _model->index(profile::_dividerRow, 0);
    QVERIFY(divider.isValid());
    QCOMPARE(_model->data(divider, Qt::UserRole + 3).toInt(), 1);
    // An exact comparison: the divider carries no other flag, so it can be neither selected nor
    // dragged nor dropped on.
    QCOMPARE(_model->flags(divider), Qt::ItemNeverHasChildren);
    QCOMPARE(_model->rowCount(divider), 0);
    QCOMPARE(_model->data(_model->trashFolderIndex(), Qt::DecorationRole).toInt(), 163);
    QCOMPARE(_model->data(_model->standardFolderIndex(), Qt::DecorationRole).toInt(), 45);

    const QModelIndex a = _model->index(folderNamed(QStringLiteral("A")));
    QCOMPARE(_model->rowCount(a), 1);
    const QModelIndex a1 = _model->index(0, 0, a);
    QCOMPARE(_model->data(a1).toString(), QStringLiteral("A1"));
    QCOMPARE(_model->parent(a1), a);
    QVERIFY(!_model->parent(a).isValid());
    // Six rows give valid indexes 0 to 5, so row 6 is the first one out of range.
    QVERIFY(!_model->index(6, 0).isValid());
}

void tst_ProfileFolderModel::loadOrderAndDuplicateNames()
{
    // Children before their parent, and a second "A1" below A.
    const QUuid parent = QUuid::createUuid();
    const QUuid child = QUuid::createUuid();
    _store->setFolders({{child, QStringLiteral("C1"), parent}, {parent, QStringLiteral("C"), QUuid()}});
    // A is still there after the second setFolders() call, so that call adds to the stored folders
    // instead of replacing them.
    const QUuid a = folderNamed(QStringLiteral("A"));
    _store->setFolder({QUuid::createUuid(), QStringLiteral("A1"), a});
    // The folders above went straight into the store, so the model has to reload to see them.
    _model->clear(true);
    QCOMPARE(_model->parentFolderId(child), parent);
    QCOMPARE(_model->rowCount(_model->index(parent)), 1);
    const QModelIndex aIndex = _model->index(a);
    QStringList names = {_model->data(_model->index(0, 0, aIndex)).toString(),
                         _model->data(_model->index(1, 0, aIndex)).toString()};
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("A1"), QStringLiteral("A1_2")}));
    // The suffix exists only in the model: both stored folders keep the name A1, so loading must
    // not write the changed name back.
    int stored = 0;
    for (const auto &f : _store->getFolders())
        stored += f.name == QLatin1String("A1") ? 1 : 0;
    QCOMPARE(stored, 2);
}

void tst_ProfileFolderModel::newFolderNames()
{
    const QUuid b = folderNamed(QStringLiteral("B"));
    // An empty name selects the default one. A clash appends _2 to the name just tried instead of
    // counting up, so the third folder becomes New directory_2_2 and not New directory_3.
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << _model->data(_model->newFolder(QString(), b)).toString();
    QCOMPARE(names, (QStringList{QStringLiteral("New directory"), QStringLiteral("New directory_2"),
                                 QStringLiteral("New directory_2_2")}));
    // Giving the standard folder as parent creates the folder at the top level, as the last row.
    // An unknown parent id yields an invalid index.
    const QModelIndex top = _model->newFolder(QStringLiteral("T"), _model->standardFolderId());
    QCOMPARE(top.row(), _model->rowCount() - 1);
    QVERIFY(!top.parent().isValid());
    QVERIFY(!_model->newFolder(QStringLiteral("x"), QUuid::createUuid()).isValid());
    // Written through to the store.
    _model->clear(true);
    QCOMPARE(_model->rowCount(_model->index(b)), 3);
}

void tst_ProfileFolderModel::renameAndMove_data()
{
    // An empty message means the operation must succeed. An empty name skips the checks made after
    // the operation. Texts starting with # stand for ids that idOf() supplies without a name
    // lookup.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");

    QTest::addRow("rename to sibling") << "rename" << "B" << "A" << "" << "A_2";
    // Sibling names are compared case-sensitively, so a does not clash with A and gets no suffix.
    QTest::addRow("rename other case") << "rename" << "B" << "a" << "" << "a";
    QTest::addRow("rename to empty") << "rename" << "B" << "" << "The directory cannot be renamed." << "B";
    QTest::addRow("rename recycle bin") << "rename" << "#trash" << "x" << "The directory cannot be renamed." << "";
    QTest::addRow("move into itself") << "move" << "A" << "A" << "The directory cannot be moved into itself." << "A";
    QTest::addRow("move below itself") << "move" << "A" << "A1" << "The directory cannot be moved into itself."
                                       << "A";
    // The empty argument goes through the name lookup like any other text, and the resulting
    // target must be refused with the same message as a move into itself.
    QTest::addRow("move to its parent") << "move" << "A" << "" << "The directory cannot be moved into itself."
                                        << "A";
    QTest::addRow("move recycle bin") << "move" << "#trash" << "A" << "The recycle bin cannot be moved." << "";
    QTest::addRow("move into Standard") << "move" << "A" << "#standard" << "The default directory cannot be changed."
                                        << "A";
    QTest::addRow("move unknown target") << "move" << "A" << "#unknown" << "The directory is invalid." << "A";
    QTest::addRow("move into sibling") << "move" << "B" << "A" << "" << "B";
}

void tst_ProfileFolderModel::renameAndMove()
{
    QFETCH(QString, operation);
    QFETCH(QString, folder);
    QFETCH(QString, argument);
    QFETCH(QString, message);
    QFETCH(QString, name);
    auto idOf = [this](const QString &text) {
        if (text == QLatin1String("#trash"))
            return _model->trashFolderId();
        if (text == QLatin1String("#standard"))
            return _model->standardFolderId();
        if (text == QLatin1String("#unknown"))
            return QUuid::createUuid();
        return folderNamed(text);
    };
    const QUuid id = idOf(folder);
    // Only the chosen branch is evaluated, so for a rename the argument stays plain text and is
    // not resolved to an id.
    const QString result = operation == QLatin1String("rename") ? _model->renameFolder(id, argument)
                                                                 : _model->moveFolder(id, idOf(argument));
    QCOMPARE(result, message);
    if (!name.isEmpty()) {
        QCOMPARE(_model->data(_model->index(id)).toString(), name);
        _model->clear(true); // the store holds the same
        QCOMPARE(_model->isValidFolder(id), true);
    }
}

void tst_ProfileFolderModel::deleteThroughRecycleBin()
{
    const QUuid a = folderNamed(QStringLiteral("A"));
    const QUuid a1 = folderNamed(QStringLiteral("A1"));
    const QUuid b = folderNamed(QStringLiteral("B"));
    QSignalSpy deleted(_model.get(), &ProfileFolderModel::folderDeleted);
    // The first deletion only moves the folder to the recycle bin along with its children, so
    // folderDeleted is not emitted yet.
    _model->deleteFolder(a);
    QVERIFY(_model->isFolderInTrash(a));
    QVERIFY(_model->isFolderInTrash(a1));
    QCOMPARE(_model->parentFolderIndex(a), _model->trashFolderIndex());
    QCOMPARE(deleted.count(), 0);
    _model->deleteFolder(b);
    // Deleting the recycle bin itself empties it and keeps the folder. The signals must arrive as
    // B, A1, A: a child is reported before its parent.
    _model->deleteFolder(_model->trashFolderId());
    QCOMPARE(deleted.count(), 3);
    QCOMPARE(deleted.at(0).at(0).toUuid(), b);
    QCOMPARE(deleted.at(1).at(0).toUuid(), a1);
    QCOMPARE(deleted.at(2).at(0).toUuid(), a);
    QCOMPARE(_store->getFolders().size(), 4);
    QCOMPARE(_model->rowCount(_model->trashFolderIndex()), 0);
    // The fixed folders stay.
    _model->deleteFolder(_model->standardFolderId());
    QVERIFY(_model->isValidFolder(_model->standardFolderId()));
}

void tst_ProfileFolderModel::dragFlags()
{
    const QUuid a = folderNamed(QStringLiteral("A"));
    const QModelIndex aIndex = _model->index(a);
    // Setting this role marks A as the folder being dragged. While it is set, neither A nor
    // anything below it accepts a drop, which keeps a folder from landing inside itself.
    QVERIFY(_model->setData(aIndex, true, Qt::UserRole + 2));
    QVERIFY(_model->data(aIndex, Qt::UserRole + 2).toBool());
    QVERIFY(!(_model->flags(aIndex) & Qt::ItemIsDropEnabled));
    QVERIFY(!(_model->flags(_model->index(0, 0, aIndex)) & Qt::ItemIsDropEnabled));
    QVERIFY(_model->flags(_model->trashFolderIndex()) & Qt::ItemIsDropEnabled);
    QVERIFY(!(_model->flags(_model->trashFolderIndex()) & Qt::ItemIsDragEnabled));
    QVERIFY(!(_model->flags(_model->standardFolderIndex()) & Qt::ItemIsDropEnabled));
    // The invalid index stands for the root, so a folder can be dropped at the top level.
    QVERIFY(_model->flags(QModelIndex()) & Qt::ItemIsDropEnabled);
    // An invalid index with an empty value ends the drag, and A accepts drops again.
    QVERIFY(_model->setData(QModelIndex(), QVariant(), Qt::UserRole + 2));
    QVERIFY(_model->flags(aIndex) & Qt::ItemIsDropEnabled);
    // Editing through setData() is refused; names change through renameFolder(), which reports
    // errors as text.
    QVERIFY(!_model->setData(aIndex, QStringLiteral("x"), Qt::EditRole));
}

// The model needs no widgets, so a main without a GUI application is enough. The moc include below
// is required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_ProfileFolderModel)
#include "tst_profilefoldermodel.moc"
