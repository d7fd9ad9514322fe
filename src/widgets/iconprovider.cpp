#include "widgets/iconprovider.h"

#include "widgets/colorsvg.h"

namespace {

struct Slot
{
    QIcon::Mode mode;
    QIcon::State state;
};

// Slot order: normal, disabled, active, selected; on before off.
constexpr Slot c_slots[] = {
    {QIcon::Normal, QIcon::On},   {QIcon::Normal, QIcon::Off},   {QIcon::Disabled, QIcon::On},
    {QIcon::Disabled, QIcon::Off}, {QIcon::Active, QIcon::On},   {QIcon::Active, QIcon::Off},
    {QIcon::Selected, QIcon::On}, {QIcon::Selected, QIcon::Off},
};

} // namespace

QHash<QString, QIcon> IconProvider::_storage;

IconProvider::IconProvider() = default;

IconProvider::~IconProvider()
{
    _storage.clear();
}

QIcon IconProvider::icon(Icon::Name name, const QColor &color, QSize size)
{
    const QColor colors[SLOTS] = {QColor(), color};
    return build(name, name, colors, size);
}

QIcon IconProvider::icon(Icon::Name name, const QColor &active, const QColor &disabled, QSize size)
{
    const QColor colors[SLOTS] = {QColor(), QColor(), disabled, QColor(), active};
    return build(name, name, colors, size);
}

QIcon IconProvider::icon(Icon::Name name, const QColor &normalOn, const QColor &normalOff,
                         const QColor &disabledOn, const QColor &disabledOff, QSize size)
{
    const QColor colors[SLOTS] = {normalOn, normalOff, disabledOn, disabledOff};
    return build(name, name, colors, size);
}

QIcon IconProvider::icon(Icon::Name name, const QColor &normalOn, const QColor &normalOff,
                         const QColor &disabledOn, const QColor &disabledOff, const QColor &activeOn,
                         const QColor &activeOff, const QColor &selectedOn, const QColor &selectedOff, QSize size)
{
    const QColor colors[SLOTS] = {normalOn, normalOff, disabledOn, disabledOff,
                                  activeOn, activeOff, selectedOn, selectedOff};
    return build(name, name, colors, size);
}

QIcon IconProvider::icon(Icon::Name on, Icon::Name off, const QColor &normalOn, const QColor &normalOff,
                         QSize size)
{
    const QColor colors[SLOTS] = {normalOn, normalOff};
    return build(on, off, colors, size);
}

QIcon IconProvider::icon(Icon::Name on, Icon::Name off, const QColor &normalOn, const QColor &normalOff,
                         const QColor &disabledOn, const QColor &disabledOff, QSize size)
{
    const QColor colors[SLOTS] = {normalOn, normalOff, disabledOn, disabledOff};
    return build(on, off, colors, size);
}

QIcon IconProvider::checkableIcon(Icon::Name name, const QColor &checked, const QColor &unchecked, QSize size)
{
    const QColor colors[SLOTS] = {checked, unchecked};
    return build(name, name, colors, size);
}

QIcon IconProvider::disabledIcon(Icon::Name name, const QColor &color, QSize size)
{
    const QColor colors[SLOTS] = {QColor(), QColor(), QColor(), color};
    return build(name, name, colors, size);
}

QIcon IconProvider::build(Icon::Name on, Icon::Name off, const QColor (&colors)[SLOTS], QSize size)
{
    const QString onPath = Icon::toString(on);
    const QString offPath = Icon::toString(off);

    // An empty slot must not read like black (an invalid colour's name is
    // #000000 too), or a black icon and one with that slot empty would share
    // an entry although they look different when disabled.
    QString key = onPath + offPath;
    for (const QColor &color : colors)
        key += color.isValid() ? color.name() : QStringLiteral("#-");
    key += QString::number(size.width()) + QString::number(size.height());

    const auto cached = _storage.constFind(key);
    if (cached != _storage.constEnd())
        return *cached;

    QIcon result;
    for (int i = 0; i < SLOTS; ++i) {
        if (!colors[i].isValid())
            continue;
        const Icon::Name drawing = c_slots[i].state == QIcon::On ? on : off;
        result.addPixmap(utils::ColorSvg(drawing, colors[i], size).asPixmap(), c_slots[i].mode, c_slots[i].state);
    }
    _storage.insert(key, result);
    return result;
}
