#include "gallery.h"

#include "testsupport/screenfixture.h"
#include "widgets/style.h"
#include "widgets/tiledview.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace gallery {

namespace {

constexpr int c_tiledLayoutWait = 250;

std::vector<Page> &registry()
{
    static std::vector<Page> all;
    return all;
}

std::unique_ptr<testsupport::ScreenFixture> &fixture()
{
    static std::unique_ptr<testsupport::ScreenFixture> made;
    return made;
}

std::function<void(QWidget &)> &inspector()
{
    static std::function<void(QWidget &)> current;
    return current;
}

class Backdrop : public QWidget
{
public:
    explicit Backdrop(const QPixmap &dialog)
        : _dialog(dialog)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Style::GREY_5);
        const QPoint topLeft((width() - _dialog.width()) / 2, (height() - _dialog.height()) / 2);
        painter.drawPixmap(topLeft, _dialog);
    }

private:
    QPixmap _dialog;
};

} // namespace

// Lays the dialog out at the size it asks for (the offscreen screen would
// cut a window to two thirds of its own size), then pictures it.
std::unique_ptr<QWidget> picture(QDialog &dialog, const std::function<void()> &afterShow)
{
    QSize size = dialog.sizeHint().expandedTo(dialog.minimumSize()).boundedTo(dialog.maximumSize());
    if (dialog.layout() && dialog.layout()->hasHeightForWidth())
        size.setHeight(qMax(size.height(), dialog.layout()->totalHeightForWidth(size.width())));
    dialog.resize(size);
    dialog.show();
    QApplication::processEvents();
    if (afterShow)
        afterShow();
    QApplication::processEvents();
    if (inspector())
        inspector()(dialog);
    const QPixmap pixmap = dialog.grab();
    dialog.hide();
    return std::make_unique<Backdrop>(pixmap);
}

void settle(QWidget &window)
{
    QApplication::processEvents();
    QApplication::processEvents();
    // A tiled view lays its tiles out 100 ms after its last resize; without
    // the wait the picture would depend on how fast the machine is.
    if (!window.findChild<TiledView *>())
        return;
    QEventLoop loop;
    QTimer::singleShot(c_tiledLayoutWait, &loop, &QEventLoop::quit);
    loop.exec();
    QApplication::processEvents();
}

ScreenContext &screenContext()
{
    if (!fixture()) {
        fixture() = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
        qAddPostRoutine([] { fixture().reset(); });
    }
    return fixture()->context();
}

void addPage(Page page)
{
    registry().push_back(std::move(page));
}

QString sample(const Context &context, const char *english, const char *german)
{
    return QString::fromUtf8(context.language == QLatin1String("de") ? german : english);
}

const std::vector<Page> &pages()
{
    return registry();
}

void setInspector(std::function<void(QWidget &window)> inspect)
{
    inspector() = std::move(inspect);
}

Registration::Registration(void (*addPages)())
{
    addPages();
}

} // namespace gallery
