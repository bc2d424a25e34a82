"""Plane transforms written as lists of steps, turned both into SVG transform text and into numbers."""

import math


def matrix(steps):
    """steps: ("t", x, y), ("s", sx[, sy]), ("r", degrees). Applied left to right as SVG applies a transform list."""
    a, b, c, d, e, f = 1.0, 0.0, 0.0, 1.0, 0.0, 0.0
    for st in steps:
        if st[0] == "t":
            m = (1, 0, 0, 1, st[1], st[2])
        elif st[0] == "s":
            sy = st[2] if len(st) > 2 else st[1]
            m = (st[1], 0, 0, sy, 0, 0)
        else:
            r = math.radians(st[1])
            m = (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)
        # current * m
        a, b, c, d, e, f = (a * m[0] + c * m[1], b * m[0] + d * m[1], a * m[2] + c * m[3], b * m[2] + d * m[3],
                            a * m[4] + c * m[5] + e, b * m[4] + d * m[5] + f)
    return a, b, c, d, e, f


def apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


def svg(steps):
    out = []
    for st in steps:
        if st[0] == "t":
            out.append(f"translate({st[1]:g} {st[2]:g})")
        elif st[0] == "s":
            out.append(f"scale({st[1]:g})" if len(st) == 2 else f"scale({st[1]:g} {st[2]:g})")
        else:
            out.append(f"rotate({st[1]:g})")
    return " ".join(out)
