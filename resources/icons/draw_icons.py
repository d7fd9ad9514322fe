#!/usr/bin/env python3
"""Draws the icon set: one single-colour SVG per icon name.

The program recolours every drawing at run time (only the alpha channel
counts), so the colour written here matters only where a style sheet shows a
drawing as it is: the combo-box arrow in the combo boxes' text colour (BLUE)
and the check-box minus in the check boxes' text colour (BLUE_5). All drawings share
one grid and one stroke weight so that the set reads as one family on the
touch panel:

- a 48 x 48 canvas, the drawing inside 4..44;
- strokes of 3.5 units with round caps and joins (2.5 for secondary detail);
- a modifier ("new", "delete", "edit", ...) sits as a badge in the lower right
  quarter, and the main shape leaves that quarter open;
- machine parts are seen from the side, back to the left, operator to the
  right: the part an icon is about is filled, the others are thin outlines;
- an "off" variant is its "on" drawing crossed by a slash.

Run it from anywhere; it rewrites the SVG files beside it and the resource
list icons.qrc (which also lists the PNG check marks that the style sheets
name; they are made from these drawings by the program pavrik_checkmarks).
Names listed in MISSING have no drawing on purpose.
"""

import math
import os

COLOR = '#004477'
S = 3.5   # main stroke
T = 2.5   # secondary stroke

MISSING = {'NewProfile', 'RoundDown', 'RoundUp'}

ICONS = {}


def icon(name):
    def register(fn):
        ICONS[name] = fn
        return fn
    return register


def fmt(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def pts(points):
    return ' '.join('%s,%s' % (fmt(x), fmt(y)) for x, y in points)


# --- primitives -------------------------------------------------------------

def stroke_attrs(w):
    return 'fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (COLOR, fmt(w))


def line(*points, w=S, closed=False):
    tag = 'polygon' if closed else 'polyline'
    return '<%s points="%s" %s/>' % (tag, pts(points), stroke_attrs(w))


def fill(*points):
    return '<polygon points="%s" fill="%s"/>' % (pts(points), COLOR)


def path(d, w=S):
    return '<path d="%s" %s/>' % (d, stroke_attrs(w))


def fillpath(d):
    return '<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, COLOR)


def circle(cx, cy, r, w=S):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), stroke_attrs(w))


def dot(cx, cy, r):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(cx), fmt(cy), fmt(r), COLOR)


def rect(x, y, w, h, rx=0, sw=S):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), stroke_attrs(sw))


def box(x, y, w, h, rx=0):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), COLOR)


def group(transform, *items):
    return '<g transform="%s">%s</g>' % (transform, ''.join(flatten(items)))


def dashed(*points, w=T, dash='3 3'):
    return '<polyline points="%s" %s stroke-dasharray="%s"/>' % (pts(points), stroke_attrs(w), dash)


def group_colored(color, items):
    """The items in another colour than the set's own."""
    return ''.join(flatten(items)).replace(COLOR, color)


def flatten(items):
    for item in items:
        if isinstance(item, (list, tuple)):
            yield from flatten(item)
        elif item:
            yield item


# --- composed shapes ----------------------------------------------------------

def head(x, y, angle, size=7.0):
    """A filled arrow head with its tip at (x, y), pointing along angle (deg)."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    bx, by = x - dx * size, y - dy * size
    px, py = -dy * size * 0.62, dx * size * 0.62
    return fill((x + dx * 0.8, y + dy * 0.8), (bx + px, by + py), (bx - px, by - py))


def arrow(x1, y1, x2, y2, w=S, size=7.0):
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    a = math.radians(angle)
    sx, sy = x2 - math.cos(a) * size * 0.7, y2 - math.sin(a) * size * 0.7
    return [line((x1, y1), (sx, sy), w=w), head(x2, y2, angle, size)]


def arrow2(x1, y1, x2, y2, w=S, size=7.0):
    """Double-headed arrow."""
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    a = math.radians(angle)
    c, s = math.cos(a) * size * 0.7, math.sin(a) * size * 0.7
    return [line((x1 + c, y1 + s), (x2 - c, y2 - s), w=w), head(x2, y2, angle, size),
            head(x1, y1, angle + 180, size)]


def arc_arrow(cx, cy, r, start, end, w=S, size=7.0, both=False):
    """Arc from start to end angle (deg, clockwise on screen) with a head at the end."""
    def at(deg):
        a = math.radians(deg)
        return cx + r * math.cos(a), cy + r * math.sin(a)
    sweep = 1 if end > start else 0
    trim = math.degrees(size * 0.6 / r) * (1 if end > start else -1)
    x0, y0 = at(start + (trim if both else 0))
    x1, y1 = at(end - trim)
    large = 1 if abs(end - start) - abs(trim) > 180 else 0
    d = 'M%s %s A%s %s 0 %d %d %s %s' % (fmt(x0), fmt(y0), fmt(r), fmt(r), large, sweep, fmt(x1), fmt(y1))
    ex, ey = at(end)
    tangent = end + (90 if end > start else -90)
    items = [path(d, w), head(ex, ey, tangent - math.degrees(size * 0.3 / r) * (1 if end > start else -1), size)]
    if both:
        sx, sy = at(start)
        back = start - (90 if end > start else -90)
        items.append(head(sx, sy, back + math.degrees(size * 0.3 / r) * (1 if end > start else -1), size))
    return items


def chevron(cx, cy, size, direction, w=S):
    """An open arrow head; direction in degrees (0 = right, 90 = down)."""
    a = math.radians(direction)
    dx, dy = math.cos(a), math.sin(a)
    px, py = -dy, dx
    tip = (cx + dx * size / 2, cy + dy * size / 2)
    b = (cx - dx * size / 2, cy - dy * size / 2)
    return line((b[0] + px * size, b[1] + py * size), tip, (b[0] - px * size, b[1] - py * size), w=w)


def slash():
    return line((7, 7), (41, 41), w=S)


# Glyphs on a 6 x 10 cell (x 0..6, y 0..10), drawn as strokes.
GLYPHS = {
    '0': ['M3 0 C-1 0 -1 10 3 10 C7 10 7 0 3 0 Z'],
    '1': ['M1 2 L3.5 0 V10'],
    '9': ['M6 3.2 C6 -1 0 -1 0 3.2 C0 7 6 7 6 3.2 V6.5 C6 10.8 1.5 10.8 0.5 9'],
    '2': ['M0 2.5 C0 -0.8 6 -0.8 6 2.5 C6 5 0 7 0 10 H6'],
    '3': ['M0 1 C1 -0.5 6 -0.5 6 2.5 C6 4.5 4 5 2.5 5 C4.5 5 6.2 5.8 6.2 7.5 C6.2 10.6 1 10.6 0 9'],
    'A': ['M0 10 L3 0 L6 10', 'M1 6.5 H5'],
    'B': ['M0 0 V10 H3.5 C6.8 10 6.8 5 3.5 5 H0', 'M0 0 H3 C6 0 6 5 3 5'],
    'C': ['M6 1.5 C4.5 -0.5 0 -0.5 0 5 C0 10.5 4.5 10.5 6 8.5'],
    'M': ['M0 10 V0 L3 6 L6 0 V10'],
    'a': ['M5.5 4 V10', 'M5.5 7 C5.5 3 0 3 0 7 C0 11 5.5 11 5.5 7'],
    '#': ['M2 0 L1 10', 'M5 0 L4 10', 'M0 3.5 H6.5', 'M-0.5 6.5 H6'],
    '+': ['M3 2 V8', 'M0 5 H6'],
    '?': ['M0 2.5 C0 -0.8 6 -0.8 6 2.5 C6 5 3 5 3 7.2', 'M3 10 V10'],
}


def text(chars, x, y, height, w=S, gap=3.0):
    """Stroked glyphs; (x, y) is the top left; each glyph is 0.6 x height wide."""
    k = height / 10.0
    items = []
    for ch in chars:
        for d in GLYPHS[ch]:
            items.append('<path d="%s" transform="translate(%s %s) scale(%s)" %s/>' % (
                d, fmt(x), fmt(y), fmt(k), stroke_attrs(w / k)))
        x += 6 * k + gap
    return items


def text_width(chars, height, gap=3.0):
    return len(chars) * 6 * height / 10.0 + (len(chars) - 1) * gap


def centered_text(chars, cx, cy, height, w=S, gap=3.0):
    return text(chars, cx - text_width(chars, height, gap) / 2, cy - height / 2, height, w, gap)


# Badges in the lower right quarter, centred at (36, 36).
def badge_plus():
    return [line((36, 28), (36, 44)), line((28, 36), (44, 36))]


def badge_cross():
    return [line((30, 30), (42, 42)), line((42, 30), (30, 42))]


def badge_tick():
    return line((28.5, 36.5), (33.5, 41.5), (43.5, 30))


def badge_minus():
    return line((28, 36), (44, 36))


def badge_pencil(x=25, y=45, length=20):
    # a pencil pointing down-left with its tip at (x, y)
    return group('translate(%s %s) rotate(-45)' % (fmt(x), fmt(y)),
                 fill((0, 0), (6, -3.4), (6, 3.4)),
                 path('M7.5 -3.4 H%s V3.4 H7.5' % fmt(length), T + 0.5),
                 line((length - 4, -3.4), (length - 4, 3.4), w=T))


def badge_magnifier(cx=33, cy=33, r=7):
    return [circle(cx, cy, r), line((cx + r * 0.72, cy + r * 0.72), (44, 44), w=S + 1)]


# Document page; `cut` leaves the lower right quarter open for a badge.
def page(x=9, y=4, w=27, h=40, fold=9, cut=False):
    r, b = x + w, y + h
    fold_path = 'M%s %s V%s H%s' % (fmt(r - fold), fmt(y), fmt(y + fold), fmt(r))
    if cut:
        outline = 'M23 %s H%s V%s H%s L%s %s V24' % (fmt(b), fmt(x), fmt(y), fmt(r - fold), fmt(r), fmt(y + fold))
    else:
        outline = 'M%s %s H%s L%s %s V%s H%s Z' % (fmt(x), fmt(y), fmt(r - fold), fmt(r), fmt(y + fold),
                                                  fmt(b), fmt(x))
    return [path(outline), path(fold_path, T)]


def pages(cut=False):
    """Two stacked pages: the whole set of files."""
    back = path('M15 4 H30 L38 12 V24' if cut else 'M15 4 H30 L38 12 V34', T)
    return [back, path('M15 4 V8', T)] + page(x=9, y=9, w=25, h=35, fold=8, cut=cut)


def folder(cut=False, x=4, y=8, w=40, h=32):
    r, b = x + w, y + h
    if cut:
        return path('M23 %s H%s V%s H%s L%s %s H%s V24' % (fmt(b), fmt(x), fmt(y), fmt(x + 13), fmt(x + 17),
                                                         fmt(y + 4), fmt(r), ))
    return path('M%s %s V%s H%s L%s %s H%s V%s Z' % (fmt(x), fmt(b), fmt(y), fmt(x + 13), fmt(x + 17),
                                                    fmt(y + 4), fmt(r), fmt(b)))


# Table rows: three bars, the middle one the row an action is about; the
# lower right quarter is left for a badge.
def rows():
    return [rect(4, 6, 40, 8, 1.5, T), box(4, 19, 20, 9, 1.5), path('M4 33 V41 H22', T)]


# --- machine, seen from the side ---------------------------------------------

SHEET_Y = 24.0
HINGE = (31.0, 25.5)   # the bending line, about which the bending beam swivels
OUTLINE = 2.0          # parts an icon is not about

UPPER = [(8, 4), (30, 4), (30.5, 21.5), (22, 12), (8, 12)]
LOWER = [(8, 27), (30, 27), (30, 30), (25, 44), (8, 44)]
BENDING = [(32, 27), (44, 27), (44, 36), (32, 36)]


def part(points, filled, dy=0.0, rotate=None):
    moved = [(x, y + dy) for x, y in points]
    item = fill(*moved) if filled else line(*moved, w=OUTLINE, closed=True)
    if rotate:
        return group('rotate(%s %s %s)' % (fmt(rotate), fmt(HINGE[0]), fmt(HINGE[1])), item)
    return item


def machine(upper=False, lower=False, bending=False, upper_dy=0.0, bending_angle=0.0, show_upper=True):
    items = []
    if show_upper:
        items.append(part(UPPER, upper, upper_dy))
    items.append(part(LOWER, lower))
    items.append(part(BENDING, bending, rotate=-bending_angle if bending_angle else None))
    items.append(line((3, SHEET_Y), (31, SHEET_Y), w=T))
    return items


# --- the icons ----------------------------------------------------------------

# Navigation and arrows.
for name, direction in (('NavigateUp', 270), ('NavigateDown', 90), ('NavigateLeft', 180), ('NavigateRight', 0)):
    ICONS[name] = (lambda d: lambda: chevron(24, 24, 16, d, w=S + 0.5))(direction)

for name, direction in (('NavigateUpFast', 270), ('NavigateDownFast', 90), ('NavigateLeftFast', 180),
                        ('NavigateRightFast', 0)):
    def fast(d=direction):
        a = math.radians(d)
        ox, oy = math.cos(a) * 6, math.sin(a) * 6
        return [chevron(24 - ox, 24 - oy, 14, d, w=S + 0.5), chevron(24 + ox, 24 + oy, 14, d, w=S + 0.5)]
    ICONS[name] = fast


@icon('NavigateTop')
def _():
    return [line((8, 9), (40, 9), w=S + 0.5), chevron(24, 26, 16, 270, w=S + 0.5)]


@icon('NavigateBottom')
def _():
    return [line((8, 39), (40, 39), w=S + 0.5), chevron(24, 22, 16, 90, w=S + 0.5)]


@icon('CursorLeft')
def _():
    return [line((36, 8), (36, 40)), chevron(20, 24, 12, 180)]


@icon('CursorRight')
def _():
    return [line((12, 8), (12, 40)), chevron(28, 24, 12, 0)]


@icon('CursorDoubleLeft')
def _():
    return [line((40, 8), (40, 40)), chevron(14, 24, 11, 180), chevron(26, 24, 11, 180)]


@icon('CursorDoubleRight')
def _():
    return [line((8, 8), (8, 40)), chevron(22, 24, 11, 0), chevron(34, 24, 11, 0)]


@icon('DrowDownArrow')
def _():
    # shown as it is by the combo boxes' style sheet, so it fills its canvas
    return fill((6, 15), (42, 15), (24, 35))


@icon('RotateLeft')
def _():
    return arc_arrow(24, 25, 15, 400, 120, size=9)


@icon('RotateRight')
def _():
    return arc_arrow(24, 25, 15, 140, 420, size=9)


@icon('CommandUndo')
def _():
    return [path('M14 18 H30 C38 18 42 23 42 29 C42 35 38 40 30 40 H18'), head(6, 18, 180, 10)]


@icon('UndoLarge')
def _():
    # the undo arrow at its boldest, for the reset buttons of value fields
    return [path('M15 14 H30 C39 14 44 20 44 27 C44 34 39 40 30 40 H16', S + 1.5), head(3, 14, 180, 13)]


@icon('MoveView')
def _():
    return [arrow2(24, 4, 24, 44), arrow2(4, 24, 44, 24)]


@icon('MoveProfile')
def _():
    return [line((6, 20), (6, 8), (22, 8), (22, 20), w=S),
            arrow2(31, 16, 31, 44, size=6.5), arrow2(18, 32, 44, 32, size=6.5)]


@icon('ZoomIn')
def _():
    return badge_magnifier(20, 20, 14) + [line((13, 20), (27, 20)), line((20, 13), (20, 27))]


@icon('ZoomOut')
def _():
    return badge_magnifier(20, 20, 14) + [line((13, 20), (27, 20))]


@icon('ZoomFit')
def _():
    c = [((5, 14), (5, 5), (14, 5)), ((34, 5), (43, 5), (43, 14)), ((43, 34), (43, 43), (34, 43)),
         ((14, 43), (5, 43), (5, 34))]
    return [line(*p) for p in c] + [rect(14, 16, 20, 16, 1.5, T)]


@icon('fullscreen_enter')
def _():
    c = [((5, 15), (5, 5), (15, 5)), ((33, 5), (43, 5), (43, 15)), ((43, 33), (43, 43), (33, 43)),
         ((15, 43), (5, 43), (5, 33))]
    return [line(*p) for p in c] + [line((5, 5), (16, 16)), line((43, 5), (32, 16)), line((43, 43), (32, 32)),
                                    line((5, 43), (16, 32))]


@icon('fullscreen_exit')
def _():
    c = [((6, 17), (17, 17), (17, 6)), ((31, 6), (31, 17), (42, 17)), ((42, 31), (31, 31), (31, 42)),
         ((17, 42), (17, 31), (6, 31))]
    return [line(*p) for p in c] + [line((5, 5), (16, 16)), line((43, 5), (32, 16)), line((43, 43), (32, 32)),
                                    line((5, 43), (16, 32))]


WRENCH = ('M30 5 C24 5 21 11 23 16 L6 33 C4 35 4 38 6 40 C8 42 11 42 13 40 L30 23 C35 25 41 22 41 16 '
          'L35 20 L29 17 L29 11 L35 7 C34 6 32 5 30 5 Z')


# Plain signs.
@icon('Plus')
def _():
    return [line((24, 7), (24, 41), w=S + 1), line((7, 24), (41, 24), w=S + 1)]


@icon('Minus')
def _():
    return line((7, 24), (41, 24), w=S + 1)


@icon('Minus_selected')
def _():
    # shown as it is as the unchecked mark of the entry forms' check boxes,
    # in their text colour (BLUE_5) like the check mark beside it
    return group_colored('#668fb5', [circle(24, 24, 17), line((15, 24), (33, 24), w=S + 0.5)])


@icon('OK')
def _():
    return line((6, 25), (18, 37), (42, 11), w=S + 1)


@icon('Cancel')
def _():
    return [line((9, 9), (39, 39), w=S + 1), line((39, 9), (9, 39), w=S + 1)]


@icon('Info')
def _():
    return [circle(24, 24, 19), dot(24, 14, 2.6), line((24, 21), (24, 35), w=S + 0.5)]


@icon('Safety')
def _():
    return [path('M24 5 L44 41 H4 Z'), line((24, 17), (24, 29), w=S + 0.5), dot(24, 35, 2.4)]


@icon('Filter')
def _():
    return path('M5 7 H43 L28 25 V41 L20 36 V25 Z')


@icon('Trash')
def _():
    return [line((6, 11), (42, 11)), path('M18 11 V6 H30 V11'), path('M10 11 L12.5 43 H35.5 L38 11'),
            line((19, 18), (19, 36), w=T), line((29, 18), (29, 36), w=T)]


# Files and folders.
@icon('File')
def _():
    return page(x=10, w=28) + [line((16, 22), (32, 22), w=T), line((16, 29), (32, 29), w=T),
                               line((16, 36), (32, 36), w=T)]


@icon('FileNew')
def _():
    return page(cut=True) + badge_plus()


@icon('FileDelete')
def _():
    return page(cut=True) + badge_cross()


@icon('FileSelect')
def _():
    return page(cut=True) + [badge_tick()]


@icon('FileEdit')
def _():
    return page(cut=True) + [badge_pencil(25, 45, 23)]


@icon('FileSearch')
def _():
    return page(cut=True) + badge_magnifier(34, 34, 6.5)


@icon('FileCopy')
def _():
    return [path('M16 9 V4 H30 L38 12 V34 H32', T)] + page(x=8, y=12, w=24, h=32, fold=8)


@icon('FileExport')
def _():
    return page(cut=True) + arrow(26, 36, 45, 36)


@icon('FileImport')
def _():
    return page(x=17, cut=False, w=26) + arrow(3, 30, 24, 30)


@icon('FileMove')
def _():
    return [path('M5 20 V4 H14 L19 9 V12', T), path('M5 26 V28 H9', T)] + \
        page(x=18, y=12, w=25, h=32, fold=8) + arrow(9, 20, 22, 20, w=T, size=6)


@icon('FileNetwork')
def _():
    return page(cut=True) + [dot(36, 28, 3.2), dot(29, 42, 3.2), dot(43, 42, 3.2),
                             line((36, 28), (29, 42), (43, 42), (36, 28), w=T)]


@icon('FileSaveAs')
def _():
    return page(cut=True) + [path('M27 28 H41 L44 31 V44 H27 Z', T), box(31, 28, 7, 5), box(30, 38, 11, 3)]


@icon('FileSelectAll')
def _():
    return pages(cut=True) + [badge_tick()]


@icon('FileDeselectAll')
def _():
    return pages(cut=True) + [badge_minus()]


@icon('DeleteAll')
def _():
    return pages(cut=True) + badge_cross()


@icon('FileRename')
def _():
    return [rect(4, 14, 40, 20, 2, S), line((11, 24), (23, 24), w=T), line((30, 9), (30, 39), w=T),
            line((26, 9), (34, 9), w=T), line((26, 39), (34, 39), w=T)]


@icon('Folder')
def _():
    return folder()


@icon('FolderNew')
def _():
    return [folder(cut=True)] + badge_plus()


@icon('Explorer')
def _():
    return [path('M4 40 V8 H17 L21 12 H40 V18', S), path('M4 40 L11 20 H46 L39 40 Z', S)]


@icon('Networkdrive')
def _():
    return [rect(6, 6, 36, 20, 3), dot(34, 16, 2.6), line((12, 16), (24, 16), w=T),
            line((24, 26), (24, 35)), line((8, 40), (40, 40)), box(19, 34, 10, 10, 1.5)]


@icon('Save')
def _():
    return [path('M6 6 H35 L42 13 V42 H6 Z'), path('M14 6 V17 H32 V6', T), box(26, 8.5, 4, 6.5),
            rect(13, 26, 22, 16, 1, T)]


@icon('SaveAs')
def _():
    return [path('M23 42 H6 V6 H35 L42 13 V24'), path('M14 6 V17 H32 V6', T), box(26, 8.5, 4, 6.5),
            path('M13 42 V26 H26', T), badge_pencil(25, 45, 23)]


@icon('Data')
def _():
    return [path('M8 11 V37 C8 44 40 44 40 37 V11'), '<ellipse cx="24" cy="11" rx="16" ry="5.5" %s/>' % stroke_attrs(S),
            path('M8 20 C8 27 40 27 40 20', T), path('M8 29 C8 36 40 36 40 29', T)]


@icon('AssetImport')
def _():
    cube = [path('M20 4 L34 11 V27 L20 34 L6 27 V11 Z', S), path('M6 11 L20 18 L34 11', T),
            line((20, 18), (20, 34), w=T)]
    return cube + arrow(38, 22, 38, 45, size=8)


@icon('ImportExportUser')
def _():
    return [circle(15, 13, 6.5), path('M4 41 V36 C4 27 26 27 26 36 V41')] + \
        arrow(33, 42, 33, 8, size=7) + arrow(42, 8, 42, 42, size=7)


@icon('Update')
def _():
    return arc_arrow(24, 24, 16, 200, 340, size=9) + arc_arrow(24, 24, 16, 20, 160, size=9)


@icon('Web')
def _():
    return [circle(24, 24, 19), '<ellipse cx="24" cy="24" rx="8" ry="19" %s/>' % stroke_attrs(T),
            line((5, 24), (43, 24), w=T), path('M8 14 H40', T), path('M8 34 H40', T)]


@icon('Wifi')
def _():
    return [path('M5 18 C15 8 33 8 43 18'), path('M11 25 C18 18 30 18 37 25'), path('M17 32 C21 28 27 28 31 32'),
            dot(24, 39, 3.5)]


@icon('Hardware')
def _():
    items = [rect(11, 11, 26, 26, 2), box(18, 18, 12, 12, 1)]
    for k in (17, 24, 31):
        items += [line((k, 4), (k, 10), w=T), line((k, 38), (k, 44), w=T), line((4, k), (10, k), w=T),
                  line((38, k), (44, k), w=T)]
    return items


@icon('ControlModules')
def _():
    items = []
    for x in (5, 19, 33):
        items += [rect(x, 6, 10, 36, 1.5, T), dot(x + 5, 12, 2), line((x + 3, 20), (x + 7, 20), w=T),
                  line((x + 3, 25), (x + 7, 25), w=T), line((x + 3, 30), (x + 7, 30), w=T)]
    return items


@icon('CircuitDiagram')
def _():
    # battery, resistor and lamp in one loop
    return [line((4, 10), (4, 40), (44, 40), (44, 10), (34, 10), w=T), line((14, 10), (4, 10), w=T),
            line((14, 5), (14, 15), w=S), line((19, 7.5), (19, 12.5), w=S), line((19, 10), (22, 10), w=T),
            line((22, 10), (24, 5.5), (27, 14.5), (30, 5.5), (33, 14.5), (34, 10), w=T),
            circle(24, 40, 6, T), line((20, 36), (28, 44), w=T), line((28, 36), (20, 44), w=T),
            dot(4, 24, 2.6), dot(44, 24, 2.6)]


@icon('Diagnose')
def _():
    return [rect(4, 7, 40, 28, 2), line((17, 41), (31, 41)), line((24, 35), (24, 41), w=T),
            line((9, 22), (16, 22), (20, 13), (26, 30), (30, 20), (39, 20), w=T + 0.5)]


@icon('Operation')
def _():
    return [rect(4, 10, 40, 28, 3), circle(15, 24, 6), dot(15, 24, 2.5), rect(27, 15, 11, 6, 1.5, T),
            rect(27, 27, 11, 6, 1.5, T)]


@icon('General')
def _():
    return [line((6, 12), (42, 12), w=T), line((6, 24), (42, 24), w=T), line((6, 36), (42, 36), w=T),
            box(14, 7, 6, 10, 1.5), box(29, 19, 6, 10, 1.5), box(19, 31, 6, 10, 1.5)]


def gear(cx, cy, r_out, r_in, teeth, hole):
    d = ''
    for i in range(teeth * 2):
        a0 = 2 * math.pi * i / (teeth * 2)
        a1 = 2 * math.pi * (i + 1) / (teeth * 2)
        r = r_out if i % 2 == 0 else r_in
        for a in (a0 + 0.08, a1 - 0.08):
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            d += ('M' if not d else 'L') + '%s %s ' % (fmt(x), fmt(y))
    d += 'Z '
    # the hole, as a second sub-path cut out by even-odd filling
    d += 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % (
        fmt(cx + hole), fmt(cy), fmt(hole), fmt(hole), fmt(cx - hole), fmt(cy), fmt(hole), fmt(hole),
        fmt(cx + hole), fmt(cy))
    return fillpath(d)


@icon('Settings')
def _():
    return gear(24, 24, 20, 15, 8, 7)


@icon('ViewSettings')
def _():
    return [path('M4 20 C12 6 34 6 42 20', S), path('M4 20 C10 30 18 33 23 33', S), circle(23, 19, 5.5),
            gear(36, 36, 11, 8, 7, 3.5)]


@icon('Table')
def _():
    return [rect(5, 7, 38, 34, 2), box(5, 7, 38, 9, 2), line((5, 25), (43, 25), w=T), line((5, 33), (43, 33), w=T),
            line((18, 16), (18, 41), w=T), line((30, 16), (30, 41), w=T)]


@icon('gridlines')
def _():
    items = []
    for k in (6, 18, 30, 42):
        items += [line((k, 5), (k, 43), w=T), line((5, k), (43, k), w=T)]
    return items


@icon('Light')
def _():
    return [path('M17 34 C17 27 10 24 10 16 C10 8 17 4 24 4 C31 4 38 8 38 16 C38 24 31 27 31 34 Z'),
            line((18, 39), (30, 39)), line((20, 44), (28, 44))]


def chain_link(cx, cy, angle):
    return group('rotate(%s %s %s)' % (fmt(angle), fmt(cx), fmt(cy)), rect(cx - 11, cy - 5.5, 22, 11, 5.5, S))


@icon('Linked')
def _():
    return [chain_link(16, 32, -45), chain_link(32, 16, -45), line((19, 29), (29, 19), w=S)]


@icon('LinkedOff')
def _():
    return [chain_link(13, 35, -45), chain_link(35, 13, -45), line((20, 8), (21, 14), w=T), line((8, 20), (14, 21), w=T),
            line((28, 40), (27, 34), w=T), line((40, 28), (34, 27), w=T)]


@icon('Pin')
def _():
    return [path('M18 5 H30 L28 9 V19 L35 26 H13 L20 19 V9 Z'), line((24, 26), (24, 44))]


@icon('Clock')
def _():
    return [circle(24, 24, 19), line((24, 12), (24, 24), (32, 29))]


@icon('Language')
def _():
    return [path('M5 5 H29 V23 H16 L10 29 V23 H5 Z', S), path('M33 17 H43 V35 H38 V41 L32 35 H19 V27', S)] + \
        centered_text('A', 17, 14, 11, w=T) + centered_text('a', 31, 30, 9, w=T)


@icon('Keyboard')
def _():
    items = [rect(3, 10, 42, 28, 3)]
    for y in (16, 23):
        for x in (8, 15, 22, 29, 36):
            items.append(box(x, y, 4, 4, 1))
    items.append(line((15, 31.5), (33, 31.5), w=S))
    return items


@icon('Manual')
def _():
    return [path('M24 10 C18 6 10 6 4 8 V40 C10 38 18 38 24 42 C30 38 38 38 44 40 V8 C38 6 30 6 24 10 Z'),
            line((24, 10), (24, 42), w=T)]


@icon('ManualMachine')
def _():
    return [path('M24 10 C18 6 10 6 4 8 V40 C10 38 18 38 24 42 C30 38 38 38 44 40 V28'), line((24, 10), (24, 42), w=T),
            path('M24 10 C28 7 32 6 36 6', S), gear(38, 15, 9, 6.5, 6, 2.8)]


@icon('KeyBackspace')
def _():
    return [path('M15 9 H43 V39 H15 L3 24 Z'), line((22, 17), (36, 31)), line((36, 17), (22, 31))]


@icon('KeyEnter1')
def _():
    return [path('M40 7 V26 H12'), head(4, 26, 180, 12)]


def shift_arrow(filled, bar):
    shape = [(24, 5), (43, 25), (33, 25), (33, 36 if bar else 42), (15, 36 if bar else 42), (15, 25), (5, 25)]
    items = [fill(*shape) if filled else line(*shape, closed=True)]
    if bar:
        items.append(box(15, 39, 18, 4.5) if filled else rect(15, 40, 18, 3, 0, S))
    return items


@icon('KeyboardShiftState0')
def _():
    return shift_arrow(False, False)


@icon('KeyboardShiftState1')
def _():
    return shift_arrow(True, False)


@icon('KeyboardShiftState2')
def _():
    return shift_arrow(True, True)


@icon('KeyboardStateLetter')
def _():
    return centered_text('ABC', 24, 24, 16, w=S, gap=3.5)


@icon('KeyboardStateNumber')
def _():
    return centered_text('123', 24, 24, 16, w=S, gap=4)


@icon('KeyboardStateAdditional')
def _():
    return centered_text('#+?', 24, 24, 16, w=S, gap=4)


@icon('Footswitch')
def _():
    return [path('M4 42 H44'), path('M7 42 L10 34 H38 L41 42', S), fill((12, 31), (38, 17), (40, 22), (16, 31)),
            line((12, 13), (20, 17), w=T), line((10, 20), (16, 22), w=T)]


def footswitch_numbered(digit):
    return [path('M4 42 H44'), path('M7 42 L10 34 H38 L41 42', S), fill((12, 31), (38, 17), (40, 22), (16, 31))] + \
        centered_text(digit, 15, 13, 15, w=S)


ICONS['Footswitch1'] = lambda: footswitch_numbered('1')
ICONS['Footswitch2'] = lambda: footswitch_numbered('2')
ICONS['Footswitch3'] = lambda: footswitch_numbered('3')


@icon('Endswitch')
def _():
    # a limit switch: housing, lever and roller
    return [rect(16, 22, 26, 20, 2), line((22, 22), (12, 9), w=S), circle(10, 7, 4, T), dot(29, 32, 3),
            line((4, 44), (4, 16), w=T)]


@icon('Repetitions')
def _():
    return [path('M8 28 V16 H34'), head(42, 16, 0, 10), path('M40 20 V32 H14'), head(6, 32, 180, 10)]


@icon('RemoteControl')
def _():
    return [rect(4, 7, 30, 22, 2), line((12, 36), (26, 36)), line((19, 29), (19, 36), w=T),
            fill((26, 21), (26, 42), (31, 37), (35, 45), (38.5, 43.5), (34.5, 35.5), (41, 35))]


@icon('ShutDown')
def _():
    return [path('M14 12 C5 19 6 40 24 41 C42 40 43 19 34 12', S + 0.5), line((24, 5), (24, 23), w=S + 0.5)]


@icon('ToolsAdjustment')
def _():
    return [path(WRENCH, S)] + arrow2(28, 44, 44, 28, w=T, size=6)


@icon('MaterialChoose')
def _():
    def plate(y):
        return path('M4 %s L18 %s H44 L30 %s Z' % (fmt(y + 8), fmt(y), fmt(y + 8)), S)
    return [plate(6), path('M4 23 V27 H30 L44 19 V15', T), path('M4 33 V37 H30 L44 29 V25', T)]


@icon('MaterialFavorite')
def _():
    star = []
    for i in range(10):
        r = 20 if i % 2 == 0 else 8.5
        a = math.radians(-90 + 36 * i)
        star.append((24 + r * math.cos(a), 25.5 + r * math.sin(a)))
    return fill(*star)


@icon('MaterialSpringback')
def _():
    # the leg springs back from where it was bent to
    return [line((4, 40), (22, 40), (38, 12), w=S + 0.5), dashed((22, 40), (19, 6), w=T)] + \
        arc_arrow(22, 40, 25, 266, 298, w=T, size=7)


# Profile shapes, seen from above.
@icon('nontapered_nonpluggable')
def _():
    return [rect(4, 14, 40, 20, 1, S)]


@icon('tapered_nonpluggable')
def _():
    return [line((4, 10), (44, 17), (44, 31), (4, 38), closed=True)]


@icon('nontapered')
def _():
    return [path('M26 14 H4 V34 H26', S), rect(20, 18, 24, 12, 1, S)]


@icon('tapered')
def _():
    return [path('M26 12.5 L4 9 V39 L26 35.5', S), line((20, 17), (44, 20), (44, 28), (20, 31), closed=True)]


@icon('nontapered_pluggable')
def _():
    return [rect(4, 14, 17, 20, 1, S), rect(27, 14, 17, 20, 1, S)]


@icon('continuous')
def _():
    return [path('M12 14 H36', S), path('M12 34 H36', S),
            path('M12 14 C8 18 16 20 12 24 C8 28 16 30 12 34', T), path('M36 14 C32 18 40 20 36 24 C32 28 40 30 36 34', T),
            head(4, 24, 180, 7), head(44, 24, 0, 7)]


@icon('PlugFlow')
def _():
    return [rect(4, 14, 15, 20, 1, S), rect(29, 14, 15, 20, 1, S)] + arrow(14, 24, 34, 24, w=T, size=7)


@icon('PlugSide')
def _():
    return [path('M44 14 H16 V34 H44', S), box(4, 10, 8, 28, 1.5)]


@icon('PrecutAlignment')
def _():
    # the precut (below) centred under the sheet
    return [rect(4, 8, 40, 12, 1, S), rect(13, 28, 22, 12, 1, S), dashed((24, 3), (24, 45), w=T)]


@icon('ShowBackside')
def _():
    # a sheet with its corner turned over: the back shows
    return [path('M4 8 H44 V26 L26 44 H4 Z', S), fill((44, 26), (26, 26), (26, 44))]


@icon('ShowBackside_Off')
def _():
    return [path('M4 8 H44 V26 L26 44 H4 Z', S), line((44, 26), (26, 26), (26, 44), w=T), slash()]


@icon('ShowOtherPiece')
def _():
    return [rect(4, 14, 18, 20, 1, S), box(26, 14, 18, 20, 1)]


@icon('ShowOtherPiece_Off')
def _():
    return [rect(4, 14, 18, 20, 1, S), dashed((26, 14), (44, 14), (44, 34), (26, 34), (26, 14), w=T), slash()]


@icon('SnapToLineEnd')
def _():
    return [line((4, 40), (26, 18), w=S), circle(28, 16, 4, T),
            path('M30 4 V14 C30 20 42 20 42 14 V4', S + 1)]


@icon('DontSnapToLineEnd')
def _():
    return [line((4, 40), (26, 18), w=S), circle(28, 16, 4, T),
            path('M30 4 V14 C30 20 42 20 42 14 V4', S + 1), slash()]


@icon('EditBothSides')
def _():
    return arrow2(10, 6, 10, 42, w=S) + arrow2(38, 6, 38, 42, w=S) + [line((10, 24), (38, 24), w=T)]


@icon('EditSidesSeparately')
def _():
    return arrow2(10, 4, 10, 30, w=S) + arrow2(38, 18, 38, 44, w=S) + [dashed((16, 24), (32, 24), w=T)]


# Machine parts.
@icon('MachineUpperBeam')
def _():
    return machine(upper=True)


@icon('MachineUpperBeamUp')
def _():
    return machine(upper=True, upper_dy=-1) + arrow(40, 22, 40, 3)


@icon('MachineUpperBeamDown')
def _():
    return machine(upper=True, upper_dy=-1) + arrow(40, 3, 40, 22)


@icon('MachineLowerBeam')
def _():
    return machine(lower=True)


@icon('MachineBendingBeam')
def _():
    return machine(bending=True)


@icon('MachineBendingBeamUp')
def _():
    return machine(bending=True, show_upper=False) + arc_arrow(31, 25.5, 15, 355, 290, w=T, size=7)


@icon('MachineBendingBeamDown')
def _():
    return machine(bending=True, bending_angle=50, show_upper=False) + \
        arc_arrow(31, 25.5, 15.5, 300, 350, w=T, size=7)


@icon('MachineBendingBeamAdjustment')
def _():
    return machine(bending=True, show_upper=False) + arrow2(38, 5, 38, 22, w=T, size=6)


@icon('MachineBend')
def _():
    return [part(UPPER, False), part(LOWER, False), part(BENDING, True, rotate=-45),
            line((3, SHEET_Y), (31, SHEET_Y), (41, 14), w=S)]


@icon('MachineHemClosing')
def _():
    # the folded sheet pressed flat between the beams
    return [fill((6, 3), (42, 3), (42, 13), (6, 13)), path('M6 19 H36 C43 19 43 28 36 28 H12', S),
            line((6, 34), (42, 34), (42, 45), w=OUTLINE), line((6, 34), (6, 45), w=OUTLINE)]


def back_gauge(steps=False, under=False):
    """Table, sheet and the stop finger behind them."""
    table_y = 30
    items = [line((4, table_y), (44, table_y), w=OUTLINE), line((4, table_y), (4, 45), w=OUTLINE)]
    if under:
        items += [line((4, table_y - 4), (44, table_y - 4), w=S), box(9, table_y + 3, 6, 12, 1)]
        items += arrow2(19, 39, 43, 39, w=T, size=6)
        return items
    items.append(line((15, table_y - 3.5), (44, table_y - 3.5), w=S))
    if steps:
        items.append(fill((6, 8), (10, 8), (10, 17), (13, 17), (13, 26), (6, 26)))
    else:
        items.append(box(8, 8, 5, 18, 1))
    items += arrow2(18, 13, 40, 13, w=T, size=6)
    return items


@icon('MachineBackGauge')
def _():
    return back_gauge()


@icon('MachineBackGaugeMulti')
def _():
    return back_gauge(steps=True)


@icon('MachineBackGaugeUnderTable')
def _():
    return back_gauge(under=True)


# Commands of the bending steps.
@icon('CommandTurn')
def _():
    # upside down: the part and its mirror image across the long axis
    return [path('M4 15 H24 L31 8', S), path('M4 33 H24 L31 40', S), dashed((4, 24), (28, 24), w=T)] + \
        arc_arrow(33, 24, 9, 290, 430, w=T, size=7)


@icon('CommandRotate')
def _():
    # end to end: the part and its mirror image across the upright axis
    return [path('M4 40 H14 L20 32', S), path('M44 40 H34 L28 32', S), dashed((24, 26), (24, 44), w=T)] + \
        arc_arrow(24, 28, 14, 200, 340, w=T, size=7)


@icon('CommandFlip')
def _():
    return [path('M6 16 H22 L28 9', S), path('M42 32 H26 L20 39', S)] + arc_arrow(24, 24, 16, 190, 330, w=T, size=6) + \
        arc_arrow(24, 24, 16, 10, 150, w=T, size=6)


@icon('CommandRotateRight1')
def _():
    return arc_arrow(24, 26, 15, 180, 360, size=9) + [line((9, 40), (39, 40), w=S)]


@icon('CommandMirrorHorizontal')
def _():
    return [dashed((24, 4), (24, 44), w=T), fill((19, 12), (19, 36), (4, 36)), line((29, 12), (29, 36), (44, 36), closed=True)]


@icon('CommandMirrorVertical')
def _():
    return [dashed((4, 24), (44, 24), w=T), fill((12, 19), (36, 19), (36, 4)), line((12, 29), (36, 29), (36, 44), closed=True)]


@icon('CommandStart')
def _():
    return fill((12, 6), (40, 24), (12, 42))


@icon('CommandStop')
def _():
    return box(9, 9, 30, 30, 2)


@icon('CommandPause')
def _():
    return [box(10, 8, 10, 32, 1.5), box(28, 8, 10, 32, 1.5)]


@icon('CommandSwitchStart')
def _():
    return arrow(6, 15, 40, 15) + arrow(42, 33, 8, 33) + [line((6, 9), (6, 21), w=S), line((42, 27), (42, 39), w=S)]


@icon('CommandPowerMode')
def _():
    return machine(bending=True, show_upper=False) + [fill((30, 2), (19, 14), (25, 14), (20, 23), (33, 10), (27, 10),
                                                           (32, 2))]


@icon('CommandRespan')
def _():
    return machine(upper=True, upper_dy=-2) + arrow2(40, 3, 40, 22, w=S, size=7)


@icon('CommandRespanHem')
def _():
    return [part(UPPER, True, dy=-3), part(LOWER, False), part(BENDING, False),
            path('M3 24 H30 C35 24 35 19 30 19 H20', T)] + arrow2(40, 3, 40, 22, w=S, size=7)


def small_stamp():
    return [path('M21 4 H31 V12 C31 15 35 15 36 17 V23 H16 V17 C17 15 21 15 21 12 Z', S), line((14, 28), (38, 28), w=T)]


def stamp():
    return [path('M17 4 H31 V14 C31 18 36 18 38 20 V27 H10 V20 C12 18 17 18 17 14 Z', S), line((8, 33), (40, 33), w=S)]


@icon('CommandStamp')
def _():
    return stamp() + [line((14, 40), (34, 40), w=T)]


@icon('CommandStampAuto')
def _():
    return small_stamp() + centered_text('A', 26, 38, 11, w=T)


@icon('CommandStampManual')
def _():
    return small_stamp() + centered_text('M', 26, 38, 11, w=T)


@icon('CommandTeachIn')
def _():
    return [fill((24, 8), (46, 17), (24, 26), (2, 17)), path('M12 21 V31 C12 36 36 36 36 31 V21', S),
            line((42, 19), (42, 32), w=T), dot(42, 33, 2.2)]


@icon('CommandCoatingTop')
def _():
    return [rect(5, 24, 38, 12, 1, T), box(5, 17, 38, 5, 1)] + [line((12, 6), (12, 11), w=T), line((24, 4), (24, 11), w=T),
                                                              line((36, 6), (36, 11), w=T)]


@icon('CommandCoatingBottom')
def _():
    return [rect(5, 12, 38, 12, 1, T), box(5, 26, 38, 5, 1)] + [line((12, 37), (12, 42), w=T), line((24, 37), (24, 44), w=T),
                                                              line((36, 37), (36, 42), w=T)]


def butt(left):
    sheet = rect(14, 14, 30, 20, 1, T) if left else rect(4, 14, 30, 20, 1, T)
    stop = box(4, 8, 6, 32, 1.5) if left else box(38, 8, 6, 32, 1.5)
    push = arrow(34, 24, 17, 24, size=7) if left else arrow(14, 24, 31, 24, size=7)
    return [sheet, stop] + push


ICONS['CommandButtLeft'] = lambda: butt(True)
ICONS['CommandButtRight'] = lambda: butt(False)


@icon('SideStopLeftSmall')
def _():
    return [box(8, 10, 7, 28, 1.5), rect(19, 17, 23, 14, 1, S)]


@icon('SideStopRightSmall')
def _():
    return [box(33, 10, 7, 28, 1.5), rect(6, 17, 23, 14, 1, S)]


@icon('SideStopAttention')
def _():
    return [box(4, 8, 6, 32, 1.5), path('M29 6 L46 38 H12 Z', S), line((29, 18), (29, 28), w=S), dot(29, 33.5, 2.3)]


@icon('ToggleUpside')
def _():
    return [path('M16 18 H44', S), path('M16 30 H44', S)] + arrow(8, 20, 8, 4, w=T, size=6) + arrow(8, 28, 8, 44, w=T, size=6)


# Table rows.
@icon('RowInsert')
def _():
    return rows() + badge_plus()


@icon('RowDelete')
def _():
    return rows() + badge_cross()


@icon('RowCopy')
def _():
    return rows() + [rect(27, 30, 11, 13, 1.5, T), path('M31 30 V26 H43 V39 H38', T)]


@icon('RowPaste')
def _():
    return rows() + [rect(27, 29, 16, 16, 2, T), box(31, 27, 8, 4, 1)]


# Screens.
@icon('ModeHome')
def _():
    return [path('M4 24 L24 6 L44 24'), path('M10 19 V42 H38 V19'), rect(20, 29, 8, 13, 0.5, T)]


@icon('ModeDrawing')
def _():
    return [line((4, 42), (4, 24), (16, 24), (22, 14), w=T), dot(4, 24, 3), dot(16, 24, 3), badge_pencil(23, 28, 28)]


@icon('ModeDimensioning')
def _():
    return [line((6, 42), (6, 30), (42, 30), (42, 42), w=S), line((6, 8), (6, 22), w=T), line((42, 8), (42, 22), w=T)] + \
        arrow2(6, 15, 42, 15, w=T, size=7)


@icon('ModeGraphic')
def _():
    return [rect(4, 6, 40, 36, 2, T), line((10, 36), (10, 20), (26, 20), (34, 12), w=S), dot(10, 20, 3), dot(26, 20, 3)]


@icon('ModeSequencing')
def _():
    return centered_text('1', 9, 11, 10, w=T) + centered_text('2', 9, 24, 10, w=T) + centered_text('3', 9, 37, 10, w=T) + \
        [line((18, 11), (42, 11)), line((18, 24), (42, 24)), line((18, 37), (42, 37))]


@icon('ModeEasy')
def _():
    # one bend, entered by its numbers
    return [line((5, 5), (5, 26), (26, 26), (42, 10), w=S + 1), path('M19 26 C19 22 21 20 24 19', T)] + \
        centered_text('90', 30, 39, 11, w=T, gap=2.5)


@icon('ModeShear')
def _():
    return [circle(12, 36, 6), circle(36, 36, 6), line((16, 31), (34, 6), w=S), line((32, 31), (14, 6), w=S)]


@icon('ModeStartTouch')
def _():
    return [circle(20, 13, 8, T), path('M17 44 L10 33 C9 30 12 28 14 30 L17 33 V13 C17 10 21 10 21 13 V24 '
                                       'C21 22 25 22 25 24 C25 22 29 22 29 25 C29 23 33 23 33 26 V34 C33 39 31 41 30 44',
                                       T + 0.5)]


def hand():
    return path('M14 44 C10 40 6 33 5 28 C4 25 8 23 10 26 L13 31 V10 C13 7 17 7 17 10 V23 V7 C17 4 21 4 21 7 V23 '
                'V8 C21 5 25 5 25 8 V23 V11 C25 8 29 8 29 11 V29 C29 37 27 41 26 44', T + 0.5)


@icon('ModeManual')
def _():
    return [group('translate(6 0)', hand())]


@icon('ModeReference')
def _():
    return [circle(24, 24, 13), line((24, 4), (24, 15)), line((24, 33), (24, 44)), line((4, 24), (15, 24)),
            line((33, 24), (44, 24)), dot(24, 24, 3.5)]


@icon('ModeParameter')
def _():
    return [line((4, 10), (22, 10), w=T), line((4, 20), (16, 20), w=T), line((4, 30), (14, 30), w=T),
            line((4, 40), (18, 40), w=T), gear(32, 28, 14, 10.5, 8, 4.5)]


@icon('ModeService')
def _():
    return [path(WRENCH, S), line((26, 28), (41, 43), w=S + 2), line((8, 8), (22, 22), w=T)]


# Compose the SVG texts.
def svg(items):
    body = '\n  '.join(flatten(items))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
            '  %s\n</svg>\n' % body)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name in sorted(ICONS):
        if name in MISSING:
            continue
        items = ICONS[name]()
        if not isinstance(items, (list, tuple)):
            items = [items]
        with open(os.path.join(here, name + '.svg'), 'w') as f:
            f.write(svg(items))
    print('%d drawings' % len([n for n in ICONS if n not in MISSING]))
    write_qrc(here)


def write_qrc(here):
    """Lists every drawing and picture of the folder under its resource path."""
    files = sorted((f for f in os.listdir(here) if f.endswith(('.svg', '.png'))), key=str.lower)
    with open(os.path.join(here, 'icons.qrc'), 'w') as f:
        f.write('<RCC>\n  <qresource prefix="/Icons">\n')
        for name in files:
            f.write('    <file alias="resources/icons/%s">%s</file>\n' % (name, name))
        f.write('  </qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
