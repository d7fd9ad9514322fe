#include "gallery.h"

#include "animation/graphicview.h"
#include "animation/graphicviewport.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "material/material.h"
#include "modes/parametermode.h"
#include "navigation/parametersidemenu.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "screens/screencontext.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/builtintools.h"
#include "testsupport/framecapture.h"
#include "testsupport/screenfixture.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/presstimer.h"
#include "widgets/style.h"
#include "view3d/view3d.h"
#include "widgets/tiledview.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QtTest>

#include <algorithm>

namespace gallery {

namespace {

constexpr int c_tiledLayoutWait = 250;
// Far beyond a tap's pressed look, which ends once the finger is up.
constexpr int c_pressedLookWait = 2000;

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

// The gallery's sample material in the languages beside German and English
// that it pictures, keyed by the English text: names a shop in Finland or
// Russia would give its profiles, folders and materials, and what an
// operator there would have typed.
struct SampleText
{
    const char *english;
    const char *finnish;
    const char *russian;
};

const SampleText c_samples[] = {
    // Folders, files and network drives.
    {"/media/usb0/Orders", "/media/usb0/Tilaukset", "/media/usb0/Заказы"},
    {"Archive", "Arkisto", "Архив"},
    {"archive", "arkisto", "архив"},
    {"Backups", "Varmuuskopiot", "Резервные копии"},
    {"bending", "taivutus", "гибка"},
    {"cad/profiles", "cad/profiilit", "cad/профили"},
    {"Customer Berger", "Asiakas Berger", "Заказчик Бергер"},
    {"December", "Joulukuu", "Декабрь"},
    {"Design", "Suunnittelu", "КБ"},
    {"Facade", "Julkisivu", "Фасад"},
    {"Facades", "Julkisivut", "Фасады"},
    {"Flashings", "Pellitykset", "Доборные элементы"},
    {"Gutters", "Kourut", "Желоба"},
    {"Panels", "Paneelit", "Панели"},
    {"PLANT", "TEHDAS", "ЗАВОД"},
    {"Profiles", "Profiilit", "Профили"},
    {"Ridges", "Harjat", "Коньки"},
    {"Roof", "Katto", "Кровля"},
    {"Roofing", "Kattotyöt", "Кровельные работы"},
    {"Service report.txt", "Huoltoraportti.txt", "Сервисный отчет.txt"},
    // Profiles and jobs.
    {"Angle 40x40 galvanised", "Kulmaprofiili 40x40 sinkitty", "Уголок 40x40 оцинкованный"},
    {"Box 500", "Kotelo 500", "Короб 500"},
    {"Drip edge", "Tippalista", "Капельник"},
    {"Eaves flashing", "Räystäspelti", "Карнизная планка"},
    {"Eaves flashing 1.xml", "Räystäspelti 1.xml", "Карнизная планка 1.xml"},
    {"Eaves flashing 2", "Räystäspelti 2", "Карнизная планка 2"},
    {"Eaves flashing 4", "Räystäspelti 4", "Карнизная планка 4"},
    {"Gutter bracket", "Kourukannake", "Кронштейн желоба"},
    {"Gutter bracket 3.xml", "Kourukannake 3.xml", "Кронштейн желоба 3.xml"},
    {"House Berger, north side", "Talo Berger, pohjoispuoli", "Дом Бергер, северная сторона"},
    {"House Berger, south side", "Talo Berger, eteläpuoli", "Дом Бергер, южная сторона"},
    {"Order 2026-118", "Tilaus 2026-118", "Заказ 2026-118"},
    {"Parapet cover", "Muurinpelti", "Парапетная крышка"},
    {"Parapet, double", "Kaksoismuurinpelti", "Парапет двойной"},
    {"Ridge cap", "Harjapelti", "Коньковая планка"},
    {"Ridge cap 2.xml", "Harjapelti 2.xml", "Коньковая планка 2.xml"},
    {"Valley gutter", "Jiirikouru", "Ендова"},
    {"Verge trim", "Päätypelti", "Фронтонная планка"},
    {"Wall coping", "Muurinpelti", "Парапетная крышка"},
    {"Wall coping 1", "Muurinpelti 1", "Парапетная крышка 1"},
    {"Wall coping 2.xml", "Muurinpelti 2.xml", "Парапетная крышка 2.xml"},
    {"Window sill", "Ikkunapelti", "Оконный отлив"},
    {"Window sill 1.xml", "Ikkunapelti 1.xml", "Оконный отлив 1.xml"},
    // Materials.
    {"Aluminium", "Alumiini", "Алюминий"},
    {"Copper", "Kupari", "Медь"},
    {"Galvanised steel", "Sinkitty teräs", "Сталь оцинк."},
    {"Prepatinated copper 0.7", "Esipatinoitu kupari 0,7", "Медь предпатинированная 0,7"},
    {"Roofing titanium zinc", "Kattotitaanisinkki", "Кровля титан-цинк"},
    {"Stainless steel", "RST-teräs", "Нерж. сталь"},
    {"Steel", "Teräs", "Сталь"},
    {"Zinc", "Sinkki", "Цинк"},
    // What an operator typed, and messages of the dialog pages.
    {"Discard", "Hylkää", "Не сохранять"},
    {"Exporting application data. Please wait ...", "Sovelluksen tietoja viedään. Odota ...",
     "Экспорт данных приложения. Подождите ..."},
    {"File 'Gutter 2.xml' is not a profile exchange file.", "Tiedosto 'Kouru 2.xml' ei ole profiilien siirtotiedosto.",
     "Файл 'Желоб 2.xml' не является файлом обмена профилями."},
    {"Machine installed in hall 3.\nBending beam tool 30° changed on 2024-05-02.",
     "Kone asennettu halliin 3.\nTaivutuspalkin työkalu 30° vaihdettu 2.5.2024.",
     "Станок установлен в цехе 3.\nИнструмент гибочной балки 30° заменен 02.05.2024."},
    {"The application data was exported to TORVANEK-EXPORT-TBS3200-4711-20240612-093015.zip.",
     "Sovelluksen tiedot vietiin tiedostoon TORVANEK-EXPORT-TBS3200-4711-20240612-093015.zip.",
     "Данные приложения экспортированы в TORVANEK-EXPORT-TBS3200-4711-20240612-093015.zip."},
    {"The controller could not be updated. Please contact the service.",
     "Ohjausta ei voitu päivittää. Ota yhteyttä huoltoon.",
     "Не удалось обновить систему управления. Обратитесь в сервисную службу."},
    {"The profile has been changed. Do you want to save it before opening another profile?",
     "Profiilia on muutettu. Haluatko tallentaa sen ennen toisen profiilin avaamista?",
     "Профиль был изменен. Сохранить его перед открытием другого профиля?"},
    // The touch widget page's own captions and samples.
    {"A profile name far too long for its label scrolls", "Aivan liian pitkä profiilin nimi vierii kentässään",
     "Слишком длинное имя профиля прокручивается в поле"},
    {"Apply", "Ota käyttöön", "Применить"},
    {"Back gauge type", "Takavasteen tyyppi", "Тип заднего упора"},
    {"Back gauge under the table", "Takavaste pöydän alla", "Задний упор под столом"},
    {"Centred", "Keskitetty", "По центру"},
    {"K factor", "K-kerroin", "K-фактор"},
    {"Labels", "Tekstit", "Надписи"},
    {"Linked", "Kytketty", "Связаны"},
    {"Off", "Pois", "Выкл."},
    {"On", "Päällä", "Вкл."},
    {"Open", "Avaa", "Открыть"},
    {"Pressed", "Painettu", "Нажата"},
    {"Profile", "Profiili", "Профиль"},
    {"Separate", "Erillään", "Раздельно"},
    {"Sheet", "Levy", "Лист"},
    {"Small controls and line edits", "Pienet säätimet ja syöttökentät", "Малые элементы и поля ввода"},
    {"Springback correction", "Takaisinjouston korjaus", "Коррекция пружинения"},
    {"Tap to choose the material", "Valitse materiaali napauttamalla", "Нажмите, чтобы выбрать материал"},
    {"Tiled view", "Ruutunäkymä", "Плиточный вид"},
    {"Touch buttons", "Kosketuspainikkeet", "Сенсорные кнопки"},
    {"Touch list", "Kosketusluettelo", "Сенсорный список"},
    {"Touch table", "Kosketustaulukko", "Сенсорная таблица"},
    {"Touch tree", "Kosketuspuu", "Сенсорное дерево"},
    {"Unit", "Yksikkö", "Единица"},
    {"Value fields", "Arvokentät", "Поля значений"},
    // The style-sheet sample pages' widgets.
    {"Back gauge", "Takavaste", "Задний упор"},
    {"Checked", "Valittu", "Отмечено"},
    {"Copper 0.8 mm", "Kupari 0.8 mm", "Медь 0.8 mm"},
    {"Custom", "Mukautettu", "Пользовательский"},
    {"Delete the profile?", "Poistetaanko profiili?", "Удалить профиль?"},
    {"Disabled", "Ei käytössä", "Недоступно"},
    {"Disabled, checked", "Ei käytössä, valittu", "Недоступно, отмечено"},
    {"Draw", "Piirrä", "Чертеж"},
    {"Gauge", "Vaste", "Упор"},
    {"Group box", "Ryhmäkehys", "Группа"},
    {"Gutter 120", "Kouru 120", "Желоб 120"},
    {"Hem", "Taite", "Фальц"},
    {"Imperial", "Tuumat", "Дюймовая"},
    {"Label", "Teksti", "Надпись"},
    {"Label on blue", "Teksti sinisellä", "Надпись на синем"},
    {"Metric", "Metrinen", "Метрическая"},
    {"New folder", "Uusi kansio", "Новая папка"},
    {"Orange label", "Oranssi teksti", "Оранжевая надпись"},
    {"Profile name", "Profiilin nimi", "Имя профиля"},
    {"Push", "Paina", "Нажать"},
    {"Red label", "Punainen teksti", "Красная надпись"},
    {"Released", "Vapautettu", "Отпущена"},
    {"Roof edges", "Räystäät", "Края кровли"},
    {"Steel 1.5 mm", "Teräs 1.5 mm", "Сталь 1.5 mm"},
    {"Taper", "Kartiomainen", "Конический"},
    {"Unchecked", "Ei valittu", "Не отмечено"},
};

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

class NoticesAnswered : public QWidget
{
public:
    explicit NoticesAnswered(std::unique_ptr<QWidget> page)
        : _page(page.release())
    {
        ConfirmationDialog::setAnswerProvider(
            [](const QString &, const QStringList &) { return ConfirmationDialog::FirstAccept; });
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(_page);
    }

    ~NoticesAnswered() override
    {
        // Gone before the answers: what it says on its way out is answered too.
        delete _page;
        ConfirmationDialog::setAnswerProvider({});
    }

private:
    QWidget *_page;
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
    // A button the page tapped while it was built shows its pressed look for
    // a moment: the picture is of the page after it, however fast the page
    // came up.
    (void)QTest::qWaitFor(
        [&window] {
            const QList<PressTimer *> timers = window.findChildren<PressTimer *>();
            return std::none_of(timers.cbegin(), timers.cend(),
                                [](const PressTimer *timer) { return timer->isActive(); });
        },
        c_pressedLookWait);
    // An endless animation (an indicator that blinks for the operator's
    // attention) is pictured as it starts, in its resting colour: the moment
    // of the picture would decide otherwise, and the display takes longer to
    // show a page than the offscreen platform does.
    for (QVariantAnimation *endless : window.findChildren<QVariantAnimation *>()) {
        if (endless->loopCount() < 0 && endless->state() == QAbstractAnimation::Running) {
            endless->setCurrentTime(0);
            endless->pause();
        }
    }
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

QPixmap grab(QWidget &window)
{
    // A 2D view on OpenGL hands its picture to the window's composition on
    // the display; only the display shows what came of it.
    QPixmap pixmap;
    if (holdsOpenGLView(window) && QTest::qWaitForWindowExposed(&window)) {
        QApplication::processEvents();
        pixmap = window.screen()->grabWindow(window.winId());
    } else {
        pixmap = window.grab();
    }
    QPainter painter(&pixmap);
    const QList<View3D *> views = window.findChildren<View3D *>();
    for (View3D *view : views) {
        Qt3DExtras::Qt3DWindow *drawn = view->view();
        if (!view->isVisible() || !drawn || !drawn->isExposed())
            continue;
        const QImage frame = testsupport::captureSettledFrame(drawn, view->itemRoot());
        if (frame.isNull()) {
            qWarning("%s drew no frame", qPrintable(view->objectName()));
            continue;
        }
        painter.drawImage(QRect(window.mapFromGlobal(drawn->mapToGlobal(QPoint(0, 0))), drawn->size()), frame);
    }
    return pixmap;
}

bool holds2DView(const QWidget &window)
{
    const QList<graphics::GraphicView *> views = window.findChildren<graphics::GraphicView *>();
    return std::any_of(views.cbegin(), views.cend(), [](const graphics::GraphicView *view) { return view->isVisible(); });
}

bool holdsOpenGLView(const QWidget &window)
{
    const QList<graphics::GraphicViewPort *> viewports = window.findChildren<graphics::GraphicViewPort *>();
    return std::any_of(viewports.cbegin(), viewports.cend(),
                       [](const graphics::GraphicViewPort *viewport) { return viewport->isVisible(); });
}

ScreenContext &screenContext()
{
    if (!fixture()) {
        fixture() = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None);
        qAddPostRoutine([] { fixture().reset(); });
    }
    return fixture()->context();
}

std::unique_ptr<ScreenContext> screenContext(const DataProviders &providers)
{
    ScreenContext &shared = screenContext();
    return std::make_unique<ScreenContext>(providers, shared.settings(), shared.machineNode(), shared.jobNode());
}

void addPage(Page page)
{
    registry().push_back(std::move(page));
}

void addDisplayPage(Page page)
{
    page.display = true;
    addPage(std::move(page));
}

QString sample(const Context &context, const char *english, const char *german)
{
    if (context.language == QLatin1String("de"))
        return QString::fromUtf8(german);
    const bool finnish = context.language == QLatin1String("fi");
    if (finnish || context.language == QLatin1String("ru")) {
        for (const SampleText &text : c_samples) {
            if (qstrcmp(text.english, english) == 0)
                return QString::fromUtf8(finnish ? text.finnish : text.russian);
        }
        // The page's lint names the English text that then stands.
        qWarning("The gallery has no sample \"%s\" in %s", english, qPrintable(context.language));
    }
    return QString::fromUtf8(english);
}

std::unique_ptr<QWidget> withNoticesAnswered(std::unique_ptr<QWidget> page)
{
    return std::make_unique<NoticesAnswered>(std::move(page));
}

QSharedPointer<Material> sampleMaterial(const Context &context)
{
    auto material = QSharedPointer<Material>::create();
    material->setId(QUuid(QStringLiteral("{3d7c2a10-5b8e-4f61-9a0c-2e4b6d8f1a35}")));
    material->setType(QUuid(QStringLiteral("{8f1e4c22-7a3b-4d95-b6e0-5c9a1d3f7e48}")),
                      sample(context, "Galvanised steel", "Stahl verzinkt"), 1.0);
    material->setName(Material::createName(material->type().name, 1.5));
    material->setThickness(1.5);
    material->setColor(Material::Zinc);
    return material;
}

const std::vector<Page> &pages()
{
    return registry();
}

void setInspector(std::function<void(QWidget &window)> inspect)
{
    inspector() = std::move(inspect);
}

void showParameterPage(ParameterMode &screen, int page)
{
    static const QMap<int, const char *> captions = {
        {ParameterMode::Program, "Program"},         {ParameterMode::General, "General"},
        {ParameterMode::Machine, "Machine"},         {ParameterMode::Tools, "Tools"},
        {ParameterMode::Export, "Export/Import"},    {ParameterMode::Diagnostics, "Diagnostics"},
        {ParameterMode::Statistics, "Statistics"},   {ParameterMode::Upgradekits, "Upgrade"}};
    screen.changeState(page);
    auto *menu = screen.findChild<navigation::ParameterSideMenu *>();
    if (!menu || !captions.contains(page))
        return;
    const QString caption = navigation::ParameterSideMenu::tr(captions.value(page));
    for (auto *button : menu->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == caption)
            button->setChecked(true);
    }
}

std::unique_ptr<PavrikMainWindow> korMainWindow(const std::vector<std::pair<double, double>> &parameters)
{
    {
        PavrikSettings settings;
        settings.setConfigDone(true);
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    auto window = std::make_unique<PavrikMainWindow>();
    if (const QSharedPointer<ParameterProvider> provider = window->dataProviders().parameterProvider()) {
        for (const auto &value : parameters) {
            QSharedPointer<ParameterDescriptor> descriptor = provider->parameter(value.first);
            descriptor->setNr(value.first);
            descriptor->setValue(value.second, std::min(descriptor->getValueMinAsPrimitiveType(), value.second),
                                 std::max(descriptor->getValueMaxAsPrimitiveType(), value.second));
            (void)provider->save(descriptor);
        }
    }
    return window;
}

Registration::Registration(void (*addPages)())
{
    addPages();
}

std::unique_ptr<QWidget> pictureMessage(const std::function<void()> &step)
{
    QString text;
    QStringList captions;
    ConfirmationDialog::setAnswerProvider([&text, &captions](const QString &asked, const QStringList &buttons) {
        if (captions.isEmpty()) {
            text = asked;
            captions = buttons;
        }
        return ConfirmationDialog::FirstAccept;
    });
    step();
    ConfirmationDialog::setAnswerProvider({});
    if (captions.size() < 3)
        return nullptr;
    ConfirmationDialog dialog(text, captions.at(0), captions.at(1), captions.at(2));
    return picture(dialog);
}

} // namespace gallery
