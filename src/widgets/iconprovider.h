#pragma once

#include "widgets/icon.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QSize>
#include <QString>

// Builds icons from the icon drawings, one colour per mode and state, so that
// an icon changes its look with its widget: for example white, green when
// checked and BLUE_3 when disabled.
//
// An icon is described by up to two drawings and eight colour slots (normal,
// disabled, active and selected, each on and off; the on slots take the first
// drawing, the off slots the second). An invalid colour leaves its slot empty,
// and QIcon derives the missing looks itself. Built icons are shared by all
// providers until any provider is destroyed; the pixmaps behind them stay in
// PavrikPixmapCache, so rebuilding an icon renders nothing again.
class IconProvider
{
public:
    IconProvider();
    // Empties the icon cache shared by all providers.
    virtual ~IconProvider();

    // The colour for the normal, off look.
    QIcon icon(Icon::Name name, const QColor &color, QSize size);
    // Active and on, disabled and on.
    QIcon icon(Icon::Name name, const QColor &active, const QColor &disabled, QSize size);
    // Normal on, normal off, disabled on, disabled off.
    QIcon icon(Icon::Name name, const QColor &normalOn, const QColor &normalOff, const QColor &disabledOn,
               const QColor &disabledOff, QSize size);
    // All eight slots: normal, disabled, active, selected, each on then off.
    QIcon icon(Icon::Name name, const QColor &normalOn, const QColor &normalOff, const QColor &disabledOn,
               const QColor &disabledOff, const QColor &activeOn, const QColor &activeOff,
               const QColor &selectedOn, const QColor &selectedOff, QSize size);
    // One drawing for the on state, another for the off state; normal look.
    QIcon icon(Icon::Name on, Icon::Name off, const QColor &normalOn, const QColor &normalOff, QSize size);
    // Two drawings; normal on, normal off, disabled on, disabled off.
    QIcon icon(Icon::Name on, Icon::Name off, const QColor &normalOn, const QColor &normalOff,
               const QColor &disabledOn, const QColor &disabledOff, QSize size);

    // The checked look in `checked`, the unchecked one in `unchecked`.
    QIcon checkableIcon(Icon::Name name, const QColor &checked, const QColor &unchecked, QSize size);
    // The colour for the disabled, off look only.
    QIcon disabledIcon(Icon::Name name, const QColor &color, QSize size);

private:
    static constexpr int SLOTS = 8;
    QIcon build(Icon::Name on, Icon::Name off, const QColor (&colors)[SLOTS], QSize size);

    static QHash<QString, QIcon> _storage;
};
