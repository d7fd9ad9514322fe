#!/usr/bin/env python3
"""Builds the built-in MaterialDb and ToolDb files from their text sources.

MaterialDb: every statement of materialdb.sql, then the schema cookie.
ToolDb:     the two tool tables, then one TOOLS row per line of tools.csv with
            its contour drawn from the shape named in the line (see SHAPES).

Each contour is a closed outline, counter-clockwise with y up, in millimetres.
A corner is plain (one line point), chamfered (two line points) or filleted
(one arc whose end point is its start point turned about the centre by the
sweep). Chamfers are applied to a shape's chamfer candidates in order, so the
column "chamfers" says how much detail a record gets.

The schema cookie is set last: every DDL statement moves it.
"""

import argparse
import csv
import math
import os
import sqlite3
import sys

MATERIAL_SCHEMA_VERSION = 11

TOOLS_DDL = (
    "CREATE TABLE TOOLS (tooluniqueid VARCHAR(255) NOT NULL, toolid VARCHAR(255), "
    "type VARCHAR(255), system VARCHAR(255), model VARCHAR(255), adjustment VARCHAR(255), "
    "kinematics VARCHAR(255), width DOUBLE, height DOUBLE, angle DOUBLE, radius DOUBLE, "
    "xoffset DOUBLE, yoffset DOUBLE, pointcount INTEGER, PRIMARY KEY (tooluniqueid))"
)
POINTS_DDL = (
    "CREATE TABLE TOOLSPOINTCOLLECTIONS (tooluniqueid VARCHAR(255) NOT NULL, "
    "pointnumber INTEGER NOT NULL, arcposition INTEGER, arcangle DOUBLE, xvalue DOUBLE, "
    "yvalue DOUBLE, zvalue DOUBLE, PRIMARY KEY (tooluniqueid, pointnumber, arcposition), "
    "FOREIGN KEY (tooluniqueid) REFERENCES TOOLS (tooluniqueid) "
    "ON UPDATE CASCADE ON DELETE CASCADE)"
)


# --- contour drawing -------------------------------------------------------

def _unit(dx, dy):
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def outline(corners, chamfers, chamfer_size=2.0):
    """corners: list of (x, y, fillet_radius, chamfer_candidate_rank or None).

    Returns contour elements: ('P', x, y) or ('A', sx, sy, cx, cy, ex, ey, sweep).
    """
    elements = []
    n = len(corners)
    for i, (x, y, fillet, rank) in enumerate(corners):
        px, py = corners[i - 1][0], corners[i - 1][1]
        nx, ny = corners[(i + 1) % n][0], corners[(i + 1) % n][1]
        if fillet > 0:
            d1 = _unit(x - px, y - py)
            d2 = _unit(nx - x, ny - y)
            turn = math.atan2(d1[0] * d2[1] - d1[1] * d2[0], d1[0] * d2[0] + d1[1] * d2[1])
            tangent = fillet * math.tan(abs(turn) / 2.0)
            sx, sy = x - d1[0] * tangent, y - d1[1] * tangent
            if turn > 0:
                cx, cy = sx - d1[1] * fillet, sy + d1[0] * fillet
            else:
                cx, cy = sx + d1[1] * fillet, sy - d1[0] * fillet
            c, s = math.cos(turn), math.sin(turn)
            ex = cx + (sx - cx) * c - (sy - cy) * s
            ey = cy + (sx - cx) * s + (sy - cy) * c
            elements.append(('A', sx, sy, cx, cy, ex, ey, turn))
        elif rank is not None and rank < chamfers:
            a = _unit(px - x, py - y)
            b = _unit(nx - x, ny - y)
            elements.append(('P', x + a[0] * chamfer_size, y + a[1] * chamfer_size))
            elements.append(('P', x + b[0] * chamfer_size, y + b[1] * chamfer_size))
        else:
            elements.append(('P', x, y))
    return elements


def upper_beam(rec, p):
    """Clamping beam above its tool seat; the tool tongue fits the groove."""
    h, w = p.get('h', 300.0), p.get('w', 75.0)
    g = p.get('groove', 10.0)
    return [(-22, 0, 0, 0), (-7, 0, 0, None), (-7, g, 0, None), (7, g, 0, None),
            (7, 0, 0, None), (22, 0, 0, 1), (22, 15, 0, 2), (40, 15, 0, 3),
            (w, 90, 0, 4), (w, h - 60, 15, None), (w - 20, h, 0, 5), (-w + 20, h, 0, 6),
            (-w, h - 60, 15, None), (-w, 120, 0, 7), (-40, 15, 0, None), (-22, 15, 0, None)]


def bending_beam(rec, p):
    """Bending beam below its tool seat, swivelling about the bending line x = 0."""
    d = p.get('d', 200.0)
    return [(-70, -d, 0, 0), (15, -d, 0, 1), (15, -40, 20, None), (5, -10, 0, 2),
            (0, 0, 0, None), (-12, 0, 0, None), (-12, -8, 0, None), (-40, -8, 0, None),
            (-40, 0, 0, None), (-55, 0, 0, 3), (-70, -25, 0, None), (-70, -110, 0, None),
            (-82, -120, 0, 4), (-82, -150, 0, 5), (-70, -160, 0, None)]


def lower_beam(rec, p):
    """Lower beam below the sheet, behind the bending line."""
    d = p.get('d', 250.0)
    return [(-5, -d, 0, 0), (120, -d, 0, 1), (120, -30, 10, None), (90, 0, 0, 2),
            (45, 0, 0, None), (45, -10, 0, None), (20, -10, 0, None), (20, 0, 0, None),
            (5, 0, 0, None), (-5, -10, 0, None), (-5, -100, 0, None), (-15, -110, 0, 3),
            (-15, -150, 0, 4), (-5, -160, 0, None)]


def upper_beam_tool(rec, p):
    """Clamping tool: nose at the origin, front face at the tool angle, tongue on top."""
    h, a, r = rec['height'], rec['angle'], rec['radius']
    xo, yo = rec['xoffset'], rec['yoffset']
    assert abs(yo - h) < 1e-9, rec['uniqueid']
    hn = min(0.5 * h, 30.0)
    xn = hn * math.tan(math.radians(180.0 - a))
    b = xo + 25.0
    corners = [(0, 0, r, None), (b, 0, 0, 0), (b, h, 0, 1), (xo + 7, h, 0, None),
               (xo + 7, h + 10, 0, None), (xo - 7, h + 10, 0, None), (xo - 7, h, 0, None),
               (xn, h, 0, None)]
    if xn > 1e-9:
        corners.append((xn, hn, 0, None))
    return corners


def bending_beam_tool(rec, p):
    """Bending tool of its width on the bending beam, 1 mm below the sheet."""
    w, yo = rec['width'], rec['yoffset']
    return [(-w, -1, 0, 2), (-w, yo, 0, 0), (0, yo, 0, 1), (0, -1, 0, 3)]


def lower_beam_tool(rec, p):
    """Lower tool on the lower beam, its tongue in the beam's groove."""
    yo = rec['yoffset']
    w = p.get('w', 50.0)
    return [(0, yo, 0, 0), (20, yo, 0, None), (20, yo - 10, 0, None), (45, yo - 10, 0, None),
            (45, yo, 0, None), (w, yo, 0, 1), (w, 0, 0, None), (3, 0, 0, None), (0, -3, 0, None)]


SHAPES = {
    'upperbeam': upper_beam,
    'bendingbeam': bending_beam,
    'lowerbeam': lower_beam,
    'upperbeamtool': upper_beam_tool,
    'bendingbeamtool': bending_beam_tool,
    'lowerbeamtool': lower_beam_tool,
}

NUMBER_FIELDS = ('width', 'height', 'angle', 'radius', 'xoffset', 'yoffset')
TEXT_FIELDS = ('uniqueid', 'toolid', 'type', 'system', 'model', 'adjustment', 'kinematics')


def parse_params(text):
    params = {}
    for item in text.split():
        key, value = item.split('=')
        params[key] = float(value)
    return params


def build_tools(csv_path, out_path):
    with open(csv_path, newline='', encoding='utf-8') as f:
        rows = list(csv.DictReader(f))
    con = sqlite3.connect(out_path)
    con.execute("PRAGMA foreign_keys = ON")
    con.execute(TOOLS_DDL)
    con.execute(POINTS_DDL)
    point_rows = arcs = 0
    for row in rows:
        rec = {k: row[k] for k in TEXT_FIELDS}
        rec.update({k: float(row[k]) for k in NUMBER_FIELDS})
        params = parse_params(row['params'])
        shape = SHAPES[row['shape']]
        elements = outline(shape(rec, params), int(row['chamfers']))
        con.execute("INSERT INTO TOOLS VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                    [rec[k] for k in TEXT_FIELDS] + [rec[k] for k in NUMBER_FIELDS]
                    + [len(elements)])
        for key, e in enumerate(elements):
            if e[0] == 'P':
                con.execute("INSERT INTO TOOLSPOINTCOLLECTIONS VALUES (?,?,?,?,?,?,?)",
                            (rec['uniqueid'], key, -1, 0.0, e[1], e[2], 0.0))
                point_rows += 1
            else:
                _, sx, sy, cx, cy, ex, ey, sweep = e
                for pos, (x, y) in enumerate(((sx, sy), (cx, cy), (ex, ey))):
                    con.execute("INSERT INTO TOOLSPOINTCOLLECTIONS VALUES (?,?,?,?,?,?,?)",
                                (rec['uniqueid'], key, pos, sweep, x, y, 0.0))
                arcs += 1
    con.commit()
    con.close()
    print("ToolDb: %d records, %d line points, %d arcs, %d contour rows"
          % (len(rows), point_rows, arcs, point_rows + 3 * arcs))


def build_materials(sql_path, out_path):
    with open(sql_path, encoding='utf-8') as f:
        script = f.read()
    con = sqlite3.connect(out_path)
    con.executescript(script)
    con.commit()
    con.execute("PRAGMA schema_version = %d" % MATERIAL_SCHEMA_VERSION)
    con.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--material-sql', required=True)
    parser.add_argument('--tools-csv', required=True)
    parser.add_argument('--out-dir', required=True)
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    for name, build, source in (('MaterialDb', build_materials, args.material_sql),
                                ('ToolDb', build_tools, args.tools_csv)):
        target = os.path.join(args.out_dir, name)
        partial = target + '.partial'
        if os.path.exists(partial):
            os.remove(partial)
        build(source, partial)
        os.replace(partial, target)
    return 0


if __name__ == '__main__':
    sys.exit(main())
