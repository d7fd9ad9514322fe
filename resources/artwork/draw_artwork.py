#!/usr/bin/env python3
"""Draws the program's artwork as SVG: the splash picture, the white maker's
logo (large for the headers and the Home screen, small for the compact
header) and the two language flags of the first-run configuration.

The mark is the family's bent-sheet line: a sheet folded into a hat profile
under the clamping beam, drawn with the icon set's round caps and joins. The
program shows PNGs; pavrik_artwork renders these drawings into
resources/artwork/png (see gallery/artwork.cpp):

  python3 resources/artwork/draw_artwork.py
  QT_QPA_PLATFORM=offscreen build/release/bin/pavrik_artwork resources/artwork resources/artwork/png
"""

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


def flag_germany():
    w, h = 128, 80
    third = h / 3.0
    body = ''.join('<rect x="0" y="%.3f" width="%d" height="%.3f" fill="%s"/>\n'
                   % (i * third, w, third + 0.5, c)
                   for i, c in enumerate(['#000000', '#dd0000', '#ffce00']))
    return svg(w, h, body)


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


FILES = {
    'splash.svg': splash,
    'Torvanek_Logo2020_white.svg': logo_large,
    'Torvanek_Logo2020_white_small.svg': logo_small,
    'germany-flag-icon-128.svg': flag_germany,
    'uk-usa-flag-icon-128.svg': flag_uk_usa,
}

if __name__ == '__main__':
    for name, draw in FILES.items():
        with open(os.path.join(HERE, name), 'w') as out:
            out.write(draw())
