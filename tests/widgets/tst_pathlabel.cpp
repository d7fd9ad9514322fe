#include "widgets/pathlabel.h"

#include "testsupport/testenvironment.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

namespace {

const QString c_path = QStringLiteral("/media/usb0/TORVANEK-EXPORT-KOR-3100-1234-20261217093015/Profiles");
const QChar c_ellipsis(0x2026);

// The narrowest the label can be and still show the text whole.
int widthFor(PathLabel &label, const QString &text)
{
    label.ensurePolished();
    return label.width() - label.contentsRect().width() + label.fontMetrics().horizontalAdvance(text);
}

void askForTip(PathLabel &label)
{
    QHelpEvent help(QEvent::ToolTip, label.rect().center(), label.mapToGlobal(label.rect().center()));
    QApplication::sendEvent(&label, &help);
}

} // namespace

class tst_PathLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void longPathElidesInTheMiddle_data();
    void longPathElidesInTheMiddle();
    void longPathDoesNotWidenItsPlace();
    void wrappingShowsTheWholePath_data();
    void wrappingShowsTheWholePath();
};

void tst_PathLabel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PathLabel::cleanup()
{
    QToolTip::hideText();
}

void tst_PathLabel::longPathElidesInTheMiddle_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<int>("shortfall");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    QTest::addRow("fits") << c_path << 0 << c_path << c_path;
    QTest::addRow("1 px short") << c_path << 1 << QStringLiteral("/media/usb0/") << QStringLiteral("/Profiles");
    // An even cut would leave "files" of the name.
    QTest::addRow("room for the name and a little")
            << QStringLiteral("/me\u2026/Profiles") << 0 << QStringLiteral("/") << QStringLiteral("/Profiles");
    QTest::addRow("not even the name fits")
            << QStringLiteral("/me\u2026les") << 0 << QStringLiteral("/") << QStringLiteral("s");
}

// The root and, while it fits, the whole last name stay in view; what the
// label reports as its text, and what the pages store, stays the whole path.
void tst_PathLabel::longPathElidesInTheMiddle()
{
    QFETCH(QString, room);
    QFETCH(int, shortfall);
    QFETCH(QString, start);
    QFETCH(QString, end);
    PathLabel label;
    // The padding of the Export/Import page's path labels.
    label.setStyleSheet(QStringLiteral("QLabel { font-size: 21px; padding: 16px 16px 16px 76px; }"));
    label.setText(c_path);
    label.resize(widthFor(label, room) - shortfall, 60);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    QCOMPARE(label.text(), c_path);
    const QString shown = label.shownText();
    const bool elided = shown != c_path;
    QCOMPARE(shown.count(c_ellipsis), elided ? 1 : 0);
    QVERIFY2(shown.startsWith(start) && shown.endsWith(end), qPrintable(shown));
    QVERIFY(label.fontMetrics().horizontalAdvance(shown) <= label.contentsRect().width());

    askForTip(label);
    QCOMPARE(QToolTip::isVisible(), elided);
    if (elided)
        QCOMPARE(QToolTip::text(), c_path);
}

// The label shrinks to the room its layout has; a plain label would widen
// the row by the path and run out of the page.
void tst_PathLabel::longPathDoesNotWidenItsPlace()
{
    QWidget page;
    auto *row = new QHBoxLayout(&page);
    auto *label = new PathLabel(&page);
    row->addWidget(label);
    label->setText(c_path + c_path + c_path);
    page.setFixedWidth(300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QVERIFY(page.minimumSizeHint().width() <= 300);
    QVERIFY(label->geometry().right() < page.width());
    QVERIFY(label->shownText().endsWith(QStringLiteral("Profiles")));
}

void tst_PathLabel::wrappingShowsTheWholePath_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("endings");

    QTest::addRow("one line where it fits") << c_path << QStringList{c_path} << QString();
    QTest::addRow("a line ends after a folder")
        << QStringLiteral("/media/usb0/TORVANEK-EXPORT-KOR-3100-1234-20261217093015/")
        << QStringList{QStringLiteral("/media/usb0/TORVANEK-EXPORT-KOR-3100-1234-20261217093015/"),
                       QStringLiteral("Profiles")}
        << QStringLiteral("/");
    // How many lines depends on the font; where they end does not.
    QTest::addRow("a long name breaks after its dashes")
        << QStringLiteral("TORVANEK-EXPORT-KOR-") << QStringList() << QStringLiteral("/-");
    QTest::addRow("a run without breaks between its characters")
        << QStringLiteral("/media/usb0/") << QStringList() << QString();
}

// Nothing of the path is left out: it stands on as many lines as the width
// needs, each within the label, and the label asks its layout for them all.
void tst_PathLabel::wrappingShowsTheWholePath()
{
    QFETCH(QString, room);
    QFETCH(QStringList, lines);
    QFETCH(QString, endings);
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *label = new PathLabel(&page);
    column->addWidget(label);
    column->addStretch();
    label->setStyleSheet(QStringLiteral("QLabel { font-size: 21px; padding: 16px 16px 16px 76px; }"));
    label->setWrapping(true);
    label->setText(c_path);
    // A host lays its rows out by the height its layout asks for the width.
    const int width = widthFor(*label, room);
    page.setFixedSize(width, page.heightForWidth(width));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QCOMPARE(label->text(), c_path);
    const QStringList shown = label->shownText().split(QLatin1Char('\n'));
    if (!lines.isEmpty())
        QCOMPARE(shown, lines);
    QCOMPARE(shown.join(QString()), c_path);
    for (int index = 0; index < shown.size(); ++index) {
        const QString &line = shown.at(index);
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
        if (!endings.isEmpty() && index + 1 < shown.size())
            QVERIFY2(endings.contains(line.back()), qPrintable(line));
    }
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins insets = label->contentsMargins();
    const int needed = insets.top() + insets.bottom() + metrics.height() + (shown.size() - 1) * metrics.lineSpacing();
    QVERIFY(label->height() >= needed);

    askForTip(*label);
    QVERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(tst_PathLabel)
#include "tst_pathlabel.moc"
