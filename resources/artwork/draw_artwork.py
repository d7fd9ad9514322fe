#!/usr/bin/env python3
"""Draws the program's artwork as SVG: the splash picture, the white maker's
logo (large for the headers and the Home screen, small for the compact
header) and the flags of the fifteen user-interface languages (first-run
configuration and the Language tab of the Program settings).

Every flag fills the same 128 x 80 picture whatever the country's own
proportions: stripes keep their shares of the flag, crosses keep their bars
as wide as the real flag has them across the height, and round emblems stay
round.

The mark is the family's bent-sheet line: a sheet folded into a hat profile
under the clamping beam, drawn with the icon set's round caps and joins. The
program shows PNGs; pavrik_artwork renders these drawings into
resources/artwork/png (see gallery/artwork.cpp):

  python3 resources/artwork/draw_artwork.py
  QT_QPA_PLATFORM=offscreen build/release/bin/pavrik_artwork resources/artwork resources/artwork/png
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
BLUE = '#004477'
BLUE_7 = '#009ee3'
WHITE = '#ffffff'
FONT = "font-family=\"DejaVu Sans, Arial, sans-serif\" font-weight=\"bold\""


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (width, height, width, height, body))


def mark(x, y, size, colour, accent):
    """The bent-sheet mark in a square of the given size at (x, y): a hat
    profile under the clamping beam."""
    s = size / 48.0
    def p(px, py):
        return '%.1f,%.1f' % (x + px * s, y + py * s)
    sheet = ' '.join(p(*pt) for pt in [(4, 38), (13, 38), (17, 20), (31, 20), (35, 38), (44, 38)])
    beam = ' '.join(p(*pt) for pt in [(15, 10), (33, 10)])
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f" '
            'stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<polyline points="%s" fill="none" stroke="%s" stroke-width="%.1f" '
            'stroke-linecap="round"/>'
            % (sheet, colour, 4.0 * s, beam, accent, 4.0 * s))


def logo_large():
    # 4 : 1 like the header's logo cell (372 x 90), drawn at twice that.
    w, h = 744, 180
    body = mark(10, 18, 144, WHITE, BLUE_7)
    body += ('\n<text x="176" y="121" %s font-size="86" letter-spacing="4" fill="%s">TORVANEK</text>'
             % (FONT, WHITE))
    return svg(w, h, body)


def logo_small():
    return svg(180, 180, mark(10, 10, 160, WHITE, BLUE_7))


def splash():
    w, h = 786, 206
    body = '<rect width="%d" height="%d" fill="%s"/>\n' % (w, h, BLUE)
    body += '<rect x="0" y="196" width="%d" height="10" fill="%s"/>\n' % (w, BLUE_7)
    body += mark(36, 30, 136, WHITE, BLUE_7)
    body += ('\n<text x="196" y="112" %s font-size="72" letter-spacing="5" fill="%s">TORVANEK</text>'
             % (FONT, WHITE))
    body += ('\n<text x="200" y="160" font-family="DejaVu Sans, Arial, sans-serif" font-size="34" '
             'letter-spacing="3" fill="%s">Pavrik</text>' % BLUE_7)
    return svg(w, h, body)


FLAG_W, FLAG_H = 128, 80


def bands(colours, shares=None, vertical=False):
    """Stripes across the flag (top to bottom, or hoist to fly when
    vertical) in the given shares. Each overlaps the next by half a pixel so
    that no background seam shows between two antialiased edges."""
    shares = shares or [1] * len(colours)
    extent = FLAG_W if vertical else FLAG_H
    unit = float(extent) / sum(shares)
    body, start = '', 0.0
    for colour, share in zip(colours, shares):
        size = share * unit + 0.5
        if vertical:
            body += ('<rect x="%.3f" y="0" width="%.3f" height="%d" fill="%s"/>\n'
                     % (start, size, FLAG_H, colour))
        else:
            body += ('<rect x="0" y="%.3f" width="%d" height="%.3f" fill="%s"/>\n'
                     % (start, FLAG_W, size, colour))
        start += share * unit
    return body


def nordic_cross(field, crosses, length, height, centre):
    """A Scandinavian cross in the flag's own units (length and height, the
    vertical bar's centre measured from the hoist). The centre keeps its
    share of the length; the bars, given outermost first as (colour, width),
    keep their width against the height in both directions."""
    unit = float(FLAG_H) / height
    x, y = FLAG_W * float(centre) / length, FLAG_H / 2.0
    body = '<rect width="%d" height="%d" fill="%s"/>\n' % (FLAG_W, FLAG_H, field)
    for colour, width in crosses:
        body += ('<rect x="%.3f" y="0" width="%.3f" height="%d" fill="%s"/>\n'
                 '<rect x="0" y="%.3f" width="%d" height="%.3f" fill="%s"/>\n'
                 % (x - width * unit / 2, width * unit, FLAG_H, colour,
                    y - width * unit / 2, FLAG_W, width * unit, colour))
    return body


def points(pts):
    return ' '.join('%.2f,%.2f' % pt for pt in pts)


def star(cx, cy, radius, angle):
    """A five-pointed star; angle (degrees) is the direction of one point."""
    pts = []
    for i in range(10):
        r = radius if i % 2 == 0 else radius * 0.381966
        a = math.radians(angle + 36 * i)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return '<polygon points="%s" fill="#ffffff"/>\n' % points(pts)


class Shield:
    """A heraldic shield: a flat top, straight sides down to `straight`
    (a share of the height) and a base that is round or comes to a point.
    The drawings stay within SVG Tiny (no clip paths), so the charges are
    cut to the shield's outline here."""

    def __init__(self, cx, top, width, height, straight, pointed):
        self.cx, self.top, self.half, self.height = cx, top, width / 2.0, height
        self.straight, self.pointed = straight * height, pointed

    def bottom(self, x):
        """The outline's lowest y at x (centre-relative)."""
        s = min(1.0, abs(x) / self.half)
        if self.pointed:
            t = math.acos(s) * 2 / math.pi
        else:
            t = math.sqrt(1.0 - s * s)
        return self.top + self.straight + t * (self.height - self.straight)

    def region(self, x0, x1, upper, lower=None, fill='#ffffff', steps=48):
        """The part of the shield between x0 and x1 (centre-relative) below
        the curve upper(x) and above lower(x) or the outline."""
        pts_top, pts_bottom = [], []
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i / float(steps)
            y0 = upper(x)
            y1 = self.bottom(x) if lower is None else min(lower(x), self.bottom(x))
            if y1 > y0:
                pts_top.append((self.cx + x, y0))
                pts_bottom.append((self.cx + x, y1))
        if not pts_top:
            return ''
        return '<polygon points="%s" fill="%s"/>\n' % (points(pts_top + pts_bottom[::-1]), fill)

    def outline(self, fill, stroke=None, stroke_width=0.0):
        body = self.region(-self.half, self.half, lambda x: self.top, fill=fill, steps=64)
        if stroke:
            body = body.replace('/>', ' stroke="%s" stroke-width="%.2f" stroke-linejoin="round"/>'
                                % (stroke, stroke_width))
        return body


def flag_germany():
    return svg(FLAG_W, FLAG_H, bands(['#000000', '#dd0000', '#ffce00']))


def flag_uk_usa():
    """The Union Flag with the Stars and Stripes over its upper left half,
    split along the diagonal. The drawings stay within SVG Tiny (no clip
    paths), so the stripes are cut to the triangle here."""
    w, h = 128, 80
    body = ('<rect width="%d" height="%d" fill="#012169"/>\n'
            '<path d="M0,0 L%d,%d M%d,0 L0,%d" stroke="#ffffff" stroke-width="16"/>\n'
            '<path d="M0,0 L%d,%d M%d,0 L0,%d" stroke="#c8102e" stroke-width="6"/>\n'
            '<path d="M%d,0 V%d M0,%d H%d" stroke="#ffffff" stroke-width="24"/>\n'
            '<path d="M%d,0 V%d M0,%d H%d" stroke="#c8102e" stroke-width="14"/>\n'
            % (w, h, w, h, w, h, w, h, w, h, w / 2, h, h / 2, w, w / 2, h, h / 2, w))

    def edge(y):
        return w * (1.0 - y / h)

    stripe = h / 13.0
    for i in range(13):
        y0, y1 = i * stripe, (i + 1) * stripe
        body += '<polygon points="0,%.3f %.3f,%.3f %.3f,%.3f 0,%.3f" fill="%s"/>\n' % (
            y0, edge(y0), y0, edge(y1), y1, y1, '#b22234' if i % 2 == 0 else '#ffffff')
    canton_w, canton_h = w * 0.4, stripe * 7
    body += '<rect x="0" y="0" width="%.2f" height="%.2f" fill="#3c3b6e"/>\n' % (canton_w, canton_h)
    for row in range(5):
        for col in range(6):
            body += '<circle cx="%.2f" cy="%.2f" r="1.6" fill="#ffffff"/>\n' % (
                canton_w * (col + 0.5) / 6, canton_h * (row + 0.5) / 5)
    body += '<line x1="%d" y1="0" x2="0" y2="%d" stroke="#ffffff" stroke-width="2"/>' % (w, h)
    return svg(w, h, body)



GOLD = '#f1bf00'
GOLD_DARK = '#c8960c'
GOLD_LINE = '#7a5600'
SPAIN_RED = '#aa151b'


def small_crown(cx, base, width):
    """A closed crown seen from the front: band, red cap, arches and orb."""
    half, top = width / 2.0, base - width * 0.55
    return ('<path d="M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f Z" fill="%s"/>\n'
            '<path d="M%.2f,%.2f Q%.2f,%.2f %.2f,%.2f Q%.2f,%.2f %.2f,%.2f M%.2f,%.2f V%.2f" '
            'fill="none" stroke="%s" stroke-width="%.2f"/>\n'
            '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s" stroke="%s" stroke-width="0.3"/>\n'
            '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" stroke="%s" stroke-width="0.3"/>\n'
            % (cx - half * 0.85, base, cx - half * 0.85, top, cx, top, cx + half * 0.85, top,
               cx + half * 0.85, base, SPAIN_RED,
               cx - half, base, cx - half, top, cx, top, cx + half, top, cx + half, base,
               cx, base, top, GOLD_DARK, width * 0.09,
               cx - half, base, width, width * 0.18, GOLD_DARK, GOLD_LINE,
               cx, top - width * 0.08, width * 0.09, GOLD_DARK, GOLD_LINE))


def pillar(cx, top, bottom, ribbon_slant):
    """One of the Pillars of Hercules: silver shaft on a golden base,
    golden capital and crown, and the red ribbon wound round it."""
    shaft, body = 2.6, ''
    crown_base = top + 3.2
    body += small_crown(cx, crown_base, 4.6)
    body += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s" stroke="%s" stroke-width="0.3"/>\n'
             % (cx - 2.2, crown_base, 4.4, 1.4, GOLD_DARK, GOLD_LINE))
    body += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="#e6e6e6" stroke="#7f7f7f" stroke-width="0.3"/>\n'
             % (cx - shaft / 2, crown_base + 1.4, shaft, bottom - crown_base - 4.2))
    body += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s" stroke="%s" stroke-width="0.3"/>\n'
             % (cx - 2.2, bottom - 2.8, 4.4, 1.2, GOLD_DARK, GOLD_LINE))
    body += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="%s" stroke="%s" stroke-width="0.3"/>\n'
             % (cx - 2.8, bottom - 1.6, 5.6, 1.6, GOLD_DARK, GOLD_LINE))
    mid = (top + bottom) / 2.0 + 1.0
    body += ('<polygon points="%s" fill="%s"/>\n'
             % (points([(cx - 3.4, mid - ribbon_slant), (cx + 3.4, mid + ribbon_slant - 1.6),
                        (cx + 3.4, mid + ribbon_slant + 0.6), (cx - 3.4, mid - ribbon_slant + 2.2)]),
                SPAIN_RED))
    return body


def spain_arms(cx, top, height):
    """The national arms reduced to plain shapes: the crowned shield of
    Castile, Leon, Aragon and Navarre with Granada in base and the Bourbon
    escutcheon, between the two crowned pillars."""
    crown_h = height * 0.24
    shield_w, shield_h = height * 0.5, height * 0.64
    shield = Shield(cx, top + crown_h, shield_w, shield_h, 0.6, False)
    half, mid = shield_w / 2.0, shield.top + shield_h * 0.45
    body = pillar(cx - shield_w * 0.82, top + height * 0.06, top + height, 1.0)
    body += pillar(cx + shield_w * 0.82, top + height * 0.06, top + height, -1.0)
    body += small_crown(cx, shield.top - 0.2, shield_w * 0.78)
    body += shield.outline(GOLD, GOLD_LINE, 0.6)

    def box(x0, y0, x1, y1, pts):
        return [(shield.cx + x0 + (x1 - x0) * u, y0 + (y1 - y0) * v) for u, v in pts]

    # Castile: a golden castle on red.
    body += shield.region(-half, 0, lambda x: shield.top, lambda x: mid, fill='#c8102e')
    castle = [(0.15, 0.9), (0.85, 0.9), (0.85, 0.42), (0.70, 0.42), (0.70, 0.52), (0.62, 0.52),
              (0.62, 0.16), (0.38, 0.16), (0.38, 0.52), (0.30, 0.52), (0.30, 0.42), (0.15, 0.42)]
    body += ('<polygon points="%s" fill="%s"/>\n'
             % (points(box(-half, shield.top, 0, mid, castle)), GOLD))
    # Leon: a purple lion rampant on silver.
    body += shield.region(0, half, lambda x: shield.top, lambda x: mid, fill='#f4f4f4')
    lion = [(0.32, 0.12), (0.48, 0.16), (0.52, 0.32), (0.68, 0.46), (0.80, 0.28), (0.88, 0.32),
            (0.76, 0.58), (0.74, 0.76), (0.84, 0.92), (0.66, 0.92), (0.58, 0.80), (0.50, 0.92),
            (0.36, 0.92), (0.46, 0.68), (0.40, 0.54), (0.20, 0.56), (0.18, 0.46), (0.34, 0.42),
            (0.14, 0.34), (0.16, 0.26), (0.30, 0.30), (0.22, 0.22), (0.26, 0.14)]
    body += ('<polygon points="%s" fill="#7b2f8e"/>\n'
             % points(box(0, shield.top, half, mid, lion)))
    # Granada in base, cut in below the lower quarters.
    apex = mid + shield_h * 0.22

    def granada(x):
        return apex + shield_h * 0.5 * math.sqrt(abs(x) / half)
    # Aragon: four red pallets on gold.
    pale = half / 9.0
    for i in range(1, 9, 2):
        body += shield.region(-half + i * pale, -half + (i + 1) * pale, lambda x: mid, granada,
                              fill=SPAIN_RED, steps=6)
    # Navarre: golden chains on red.
    body += shield.region(0, half, lambda x: mid, granada, fill='#c8102e')
    ncx, ncy, r = shield.cx + half / 2.0, mid + shield_h * 0.17, half * 0.3
    body += ('<path d="M%.2f,%.2f H%.2f M%.2f,%.2f V%.2f M%.2f,%.2f L%.2f,%.2f M%.2f,%.2f L%.2f,%.2f" '
             'stroke="%s" stroke-width="0.6"/>\n'
             '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="none" stroke="%s" stroke-width="0.6"/>\n'
             '<circle cx="%.2f" cy="%.2f" r="0.7" fill="#1b7a3a"/>\n'
             % (ncx - r, ncy, ncx + r, ncx, ncy - r, ncy + r, ncx - r, ncy - r, ncx + r, ncy + r,
                ncx + r, ncy - r, ncx - r, ncy + r, GOLD, ncx - r, ncy - r, 2 * r, 2 * r, GOLD,
                ncx, ncy))
    body += shield.region(-half, half, granada, fill='#f4f4f4')
    body += ('<circle cx="%.2f" cy="%.2f" r="0.9" fill="#1b7a3a"/>\n'
             '<circle cx="%.2f" cy="%.2f" r="0.45" fill="#c8102e"/>\n'
             % (cx, shield.top + shield_h * 0.9, cx, shield.top + shield_h * 0.9))
    # Bourbon-Anjou in the centre: blue with a red border.
    body += ('<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="#1e3c9a" stroke="#c8102e" '
             'stroke-width="0.6"/>\n' % (cx, mid, half * 0.3, half * 0.38))
    return body


def flag_spain():
    body = bands([SPAIN_RED, GOLD, SPAIN_RED], [1, 2, 1])
    # The arms sit in the yellow band, their axis a third of the length from
    # the hoist (half the height of the 3 : 2 original).
    return svg(FLAG_W, FLAG_H, body + spain_arms(FLAG_W / 3.0, FLAG_H * 0.3, FLAG_H * 0.4))


def flag_france():
    return svg(FLAG_W, FLAG_H, bands(['#0055a4', '#ffffff', '#ef4135'], vertical=True))


def flag_italy():
    return svg(FLAG_W, FLAG_H, bands(['#009246', '#ffffff', '#ce2b37'], vertical=True))


def flag_denmark():
    return svg(FLAG_W, FLAG_H, nordic_cross('#c8102e', [('#ffffff', 4)], 37, 28, 14))


def flag_finland():
    return svg(FLAG_W, FLAG_H, nordic_cross('#ffffff', [('#002f6c', 3)], 18, 11, 6.5))


def flag_netherlands():
    return svg(FLAG_W, FLAG_H, bands(['#ae1c28', '#ffffff', '#21468b']))


def flag_norway():
    return svg(FLAG_W, FLAG_H, nordic_cross('#ba0c2f', [('#ffffff', 4), ('#00205b', 2)], 22, 16, 8))


def flag_sweden():
    return svg(FLAG_W, FLAG_H, nordic_cross('#006aa7', [('#fecc02', 2)], 16, 10, 6))


def flag_poland():
    return svg(FLAG_W, FLAG_H, bands(['#ffffff', '#dc143c']))


def flag_russia():
    return svg(FLAG_W, FLAG_H, bands(['#ffffff', '#0039a6', '#d52b1e']))


def flag_turkey():
    """Crescent and star by the flag law's construction, in units of the
    flag's height; the group keeps its place along the length."""
    g = float(FLAG_H)
    cx, cy = FLAG_W / 3.0, g / 2
    body = '<rect width="%d" height="%d" fill="#e30a17"/>\n' % (FLAG_W, FLAG_H)
    body += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#ffffff"/>\n' % (cx, cy, g / 4)
    body += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#e30a17"/>\n' % (cx + g / 16, cy, g / 5)
    # The star's circle begins a third of the height beyond the inner
    # circle's hoist-side edge and points one tip at the crescent.
    star_cx = cx + g / 16 - g / 5 + g / 3 + g / 8
    return svg(FLAG_W, FLAG_H, body + star(star_cx, cy, g / 8, 180))


def flag_slovakia():
    """The tricolour with the arms: a silver double cross on the middle of
    three blue hills in a red shield with a white border."""
    body = bands(['#ffffff', '#0b4ea2', '#ee1c25'])
    outer = Shield(FLAG_W * 0.29, FLAG_H * 0.22, FLAG_H * 0.44, FLAG_H * 0.56, 0.5, True)
    border = 1.8
    inner = Shield(outer.cx, outer.top + border, outer.half * 2 - 2 * border,
                   outer.height - 2.2 * border, 0.5, True)
    body += outer.outline('#ffffff')
    body += inner.outline('#ee1c25')
    w, h, top = inner.half * 2, inner.height, inner.top
    # The middle hill stands higher; the outer two run into the shield's edge.
    hills = [(0.0, top + h * 0.66, w * 0.2), (-w * 0.3, top + h * 0.76, w * 0.2),
             (w * 0.3, top + h * 0.76, w * 0.2)]

    def hill_tops(x):
        y = top + h
        for hx, hy, r in hills:
            if abs(x - hx) < r:
                y = min(y, hy + r - math.sqrt(r * r - (x - hx) ** 2))
        return y
    body += inner.region(-inner.half, inner.half, hill_tops, fill='#0b4ea2', steps=96)
    bar = w * 0.11
    foot = hills[0][1] + 0.5
    body += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="#ffffff"/>\n'
             % (inner.cx - bar / 2, top + h * 0.1, bar, foot - top - h * 0.1))
    for y, span in ((0.24, 0.46), (0.44, 0.66)):
        body += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" fill="#ffffff"/>\n'
                 % (inner.cx - w * span / 2, top + h * y, w * span, bar))
    return svg(FLAG_W, FLAG_H, body)


def flag_czech_republic():
    body = bands(['#ffffff', '#d7141a'])
    body += ('<polygon points="0,0 %.2f,%.2f 0,%d" fill="#11457e"/>\n'
             % (FLAG_W / 2.0, FLAG_H / 2.0, FLAG_H))
    return svg(FLAG_W, FLAG_H, body)


FILES = {
    'splash.svg': splash,
    'Torvanek_Logo2020_white.svg': logo_large,
    'Torvanek_Logo2020_white_small.svg': logo_small,
    'germany-flag-icon-128.svg': flag_germany,
    'uk-usa-flag-icon-128.svg': flag_uk_usa,
    'spain-flag-icon-128.svg': flag_spain,
    'france-flag-icon-128.svg': flag_france,
    'italy-flag-icon-128.svg': flag_italy,
    'denmark-flag-icon-128.svg': flag_denmark,
    'finland-flag-icon-128.svg': flag_finland,
    'netherlands-flag-icon-128.svg': flag_netherlands,
    'norway-flag-icon-128.svg': flag_norway,
    'sweden-flag-icon-128.svg': flag_sweden,
    'poland-flag-icon-128.svg': flag_poland,
    'russia-flag-icon-128.svg': flag_russia,
    'turkey-flag-icon-128.svg': flag_turkey,
    'slovakia-flag-icon-128.svg': flag_slovakia,
    'czech-republic-flag-icon-128.svg': flag_czech_republic,
}

if __name__ == '__main__':
    for name, draw in FILES.items():
        with open(os.path.join(HERE, name), 'w') as out:
            out.write(draw())
