#include "core/database.h"
#include "profile/profiledatabase.h"
#include "profile/profilefoldermodel.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QtTest>

using profile::ProfileDatabase;
using profile::ProfileFolderModel;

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
    QUuid folderNamed(const QString &name) const { return m_model->folderIdByName(name); }

    std::unique_ptr<testsupport::CaseDir> m_dir;
    QSharedPointer<ProfileDatabase> m_store;
    std::unique_ptr<ProfileFolderModel> m_model;
    int m_connection = 0;
};

void tst_ProfileFolderModel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ProfileFolderModel::init()
{
    m_dir = std::make_unique<testsupport::CaseDir>();
    const QString path = m_dir->filePath(QStringLiteral("ProfileDb"));
    QVERIFY(database::Database::installDbFileTo(QStringLiteral("ProfileDb"), path));
    m_store = QSharedPointer<ProfileDatabase>::create(QFileInfo(path), QStringLiteral("fm%1").arg(++m_connection));
    const QUuid a = QUuid::createUuid();
    m_store->setFolders({{a, QStringLiteral("A"), QUuid()},
                         {QUuid::createUuid(), QStringLiteral("A1"), a},
                         {QUuid::createUuid(), QStringLiteral("B"), QUuid()}});
    m_model = std::make_unique<ProfileFolderModel>();
    m_model->setDatabase(m_store);
}

void tst_ProfileFolderModel::cleanup()
{
    m_model.reset();
    m_store.reset();
    m_dir.reset();
}

QStringList tst_ProfileFolderModel::topLevelNames() const
{
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names << m_model->data(m_model->index(row, 0)).toString();
    return names;
}

void tst_ProfileFolderModel::topLevelRows()
{
    QCOMPARE(m_model->rowCount(), 6);
    QStringList names = topLevelNames();
    QCOMPARE(names.mid(0, 4), (QStringList{QStringLiteral("Standard"), QStringLiteral("Recycle bin"), QString(),
                                           QStringLiteral("My Profiles")}));
    names = names.mid(4);
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    const QModelIndex divider = m_model->index(profile::_dividerRow, 0);
    QVERIFY(divider.isValid());
    QCOMPARE(m_model->data(divider, Qt::UserRole + 3).toInt(), 1);
    QCOMPARE(m_model->flags(divider), Qt::ItemNeverHasChildren);
    QCOMPARE(m_model->rowCount(divider), 0);
    QCOMPARE(m_model->data(m_model->trashFolderIndex(), Qt::DecorationRole).toInt(), 163);
    QCOMPARE(m_model->data(m_model->standardFolderIndex(), Qt::DecorationRole).toInt(), 45);

    const QModelIndex a = m_model->index(folderNamed(QStringLiteral("A")));
    QCOMPARE(m_model->rowCount(a), 1);
    const QModelIndex a1 = m_model->index(0, 0, a);
    QCOMPARE(m_model->data(a1).toString(), QStringLiteral("A1"));
    QCOMPARE(m_model->parent(a1), a);
    QVERIFY(!m_model->parent(a).isValid());
    QVERIFY(!m_model->index(6, 0).isValid());
}

void tst_ProfileFolderModel::loadOrderAndDuplicateNames()
{
    // Children before their parent, and a second "A1" below A.
    const QUuid parent = QUuid::createUuid();
    const QUuid child = QUuid::createUuid();
    m_store->setFolders({{child, QStringLiteral("C1"), parent}, {parent, QStringLiteral("C"), QUuid()}});
    const QUuid a = folderNamed(QStringLiteral("A"));
    m_store->setFolder({QUuid::createUuid(), QStringLiteral("A1"), a});
    m_model->clear(true);
    QCOMPARE(m_model->parentFolderId(child), parent);
    QCOMPARE(m_model->rowCount(m_model->index(parent)), 1);
    const QModelIndex aIndex = m_model->index(a);
    QStringList names = {m_model->data(m_model->index(0, 0, aIndex)).toString(),
                         m_model->data(m_model->index(1, 0, aIndex)).toString()};
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("A1"), QStringLiteral("A1_2")}));
    int stored = 0;
    for (const auto &f : m_store->getFolders())
        stored += f.name == QLatin1String("A1") ? 1 : 0;
    QCOMPARE(stored, 2);
}

void tst_ProfileFolderModel::newFolderNames()
{
    const QUuid b = folderNamed(QStringLiteral("B"));
    QStringList names;
    for (int i = 0; i < 3; ++i)
        names << m_model->data(m_model->newFolder(QString(), b)).toString();
    QCOMPARE(names, (QStringList{QStringLiteral("New directory"), QStringLiteral("New directory_2"),
                                 QStringLiteral("New directory_2_2")}));
    const QModelIndex top = m_model->newFolder(QStringLiteral("T"), m_model->standardFolderId());
    QCOMPARE(top.row(), m_model->rowCount() - 1);
    QVERIFY(!top.parent().isValid());
    QVERIFY(!m_model->newFolder(QStringLiteral("x"), QUuid::createUuid()).isValid());
    // Written through to the store.
    m_model->clear(true);
    QCOMPARE(m_model->rowCount(m_model->index(b)), 3);
}

void tst_ProfileFolderModel::renameAndMove_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");

    QTest::addRow("rename to sibling") << "rename" << "B" << "A" << "" << "A_2";
    QTest::addRow("rename other case") << "rename" << "B" << "a" << "" << "a";
    QTest::addRow("rename to empty") << "rename" << "B" << "" << "The directory cannot be renamed." << "B";
    QTest::addRow("rename recycle bin") << "rename" << "#trash" << "x" << "The directory cannot be renamed." << "";
    QTest::addRow("move into itself") << "move" << "A" << "A" << "The directory cannot be moved into itself." << "A";
    QTest::addRow("move below itself") << "move" << "A" << "A1" << "The directory cannot be moved into itself."
                                       << "A";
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
            return m_model->trashFolderId();
        if (text == QLatin1String("#standard"))
            return m_model->standardFolderId();
        if (text == QLatin1String("#unknown"))
            return QUuid::createUuid();
        return folderNamed(text);
    };
    const QUuid id = idOf(folder);
    const QString result = operation == QLatin1String("rename") ? m_model->renameFolder(id, argument)
                                                                 : m_model->moveFolder(id, idOf(argument));
    QCOMPARE(result, message);
    if (!name.isEmpty()) {
        QCOMPARE(m_model->data(m_model->index(id)).toString(), name);
        m_model->clear(true); // the store holds the same
        QCOMPARE(m_model->isValidFolder(id), true);
    }
}

void tst_ProfileFolderModel::deleteThroughRecycleBin()
{
    const QUuid a = folderNamed(QStringLiteral("A"));
    const QUuid a1 = folderNamed(QStringLiteral("A1"));
    const QUuid b = folderNamed(QStringLiteral("B"));
    QSignalSpy deleted(m_model.get(), &ProfileFolderModel::folderDeleted);
    m_model->deleteFolder(a);
    QVERIFY(m_model->isFolderInTrash(a));
    QVERIFY(m_model->isFolderInTrash(a1));
    QCOMPARE(m_model->parentFolderIndex(a), m_model->trashFolderIndex());
    QCOMPARE(deleted.count(), 0);
    m_model->deleteFolder(b);
    m_model->deleteFolder(m_model->trashFolderId());
    QCOMPARE(deleted.count(), 3);
    QCOMPARE(deleted.at(0).at(0).toUuid(), b);
    QCOMPARE(deleted.at(1).at(0).toUuid(), a1);
    QCOMPARE(deleted.at(2).at(0).toUuid(), a);
    QCOMPARE(m_store->getFolders().size(), 4);
    QCOMPARE(m_model->rowCount(m_model->trashFolderIndex()), 0);
    // The fixed folders stay.
    m_model->deleteFolder(m_model->standardFolderId());
    QVERIFY(m_model->isValidFolder(m_model->standardFolderId()));
}

void tst_ProfileFolderModel::dragFlags()
{
    const QUuid a = folderNamed(QStringLiteral("A"));
    const QModelIndex aIndex = m_model->index(a);
    QVERIFY(m_model->setData(aIndex, true, Qt::UserRole + 2));
    QVERIFY(m_model->data(aIndex, Qt::UserRole + 2).toBool());
    QVERIFY(!(m_model->flags(aIndex) & Qt::ItemIsDropEnabled));
    QVERIFY(!(m_model->flags(m_model->index(0, 0, aIndex)) & Qt::ItemIsDropEnabled));
    QVERIFY(m_model->flags(m_model->trashFolderIndex()) & Qt::ItemIsDropEnabled);
    QVERIFY(!(m_model->flags(m_model->trashFolderIndex()) & Qt::ItemIsDragEnabled));
    QVERIFY(!(m_model->flags(m_model->standardFolderIndex()) & Qt::ItemIsDropEnabled));
    QVERIFY(m_model->flags(QModelIndex()) & Qt::ItemIsDropEnabled);
    QVERIFY(m_model->setData(QModelIndex(), QVariant(), Qt::UserRole + 2));
    QVERIFY(m_model->flags(aIndex) & Qt::ItemIsDropEnabled);
    QVERIFY(!m_model->setData(aIndex, QStringLiteral("x"), Qt::EditRole));
}

QTEST_GUILESS_MAIN(tst_ProfileFolderModel)
#include "tst_profilefoldermodel.moc"
