"""Face parts for the story portraits: eyes, brows, marks and mouths as SVG text.

Every part is drawn in head space, the coordinates of a character's head as its bust SVG draws it. An eye is about
20 units wide and is drawn for the near eye (the one nearer the viewer; the character faces right, so its outer
corner is on the left). The far eye mirrors the lids but keeps the iris looking the same way.
"""


INK = "#14101f"


def f(v):
    """A number as short SVG text."""
    s = f"{v:.1f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


# Eye kinds. top: the upper lid's control height (more negative = more open); cy: the height of both corners;
# bot: the lower lid's control height; tilt: how far the upper lid drops at the inner corner (angry > 0, sad < 0);
# look: where the iris looks; iris, pupil: sizes; hl: highlights (0 none, 1 usual, 2 wet, 3 bright);
# dull: a greyed iris; tear: a wet lower rim. Closed kinds name a shape instead.
KINDS = {
    "open": dict(),
    "soft": dict(top=-9.6, cy=-2.2, look=(1.6, 0.8)),
    "wide": dict(top=-14.5, cy=-3.6, bot=10.6, iris=0.72, pupil=0.7),
    "pin": dict(top=-14.5, cy=-3.6, bot=10.6, iris=0.42, pupil=0.42, hl=0, dull=True),
    "small": dict(top=-12.8, cy=-3.2, bot=9.6, iris=0.7, pupil=0.55, look=(0.6, 0.4)),
    "half": dict(top=-3.4, cy=-1.2, look=(1.8, 1.0)),
    "narrow": dict(top=0.2, cy=0.0, bot=8.2, look=(1.2, 2.0)),
    "angry": dict(top=-9.0, cy=-2.2, tilt=5.2, look=(1.8, 0.6)),
    "furious": dict(top=-8.2, cy=-2.0, tilt=6.4, iris=0.7, pupil=0.5, hl=0, look=(1.6, 0.6)),
    "firm": dict(top=-10.2, cy=-2.6, tilt=2.4, look=(1.8, 0.3)),
    "sad": dict(top=-9.4, cy=-2.4, tilt=-3.4, look=(1.0, 1.4)),
    "sadhalf": dict(top=-5.0, cy=-1.6, tilt=-2.6, look=(1.0, 1.8)),
    "teary": dict(hl=2, tear=True, look=(1.4, 0.6)),
    "tearysad": dict(top=-9.4, cy=-2.4, tilt=-3.4, hl=2, tear=True, look=(1.0, 1.4)),
    "aside": dict(look=(-3.6, 0.4)),
    "away": dict(top=-6.4, cy=-1.8, look=(-3.8, 2.2)),
    "down": dict(top=-4.4, cy=-1.4, look=(1.2, 3.4)),
    "up": dict(top=-12.6, cy=-3.2, look=(2.4, -4.0)),
    "dart": dict(top=-11.6, cy=-3.0, iris=0.84, pupil=0.8, look=(-2.8, 0.0)),
    "hollow": dict(top=-10.0, pupil=0.45, hl=0, dull=True, look=(1.0, 0.8)),
    "blank": dict(top=-9.0, cy=-2.4, pupil=0.55, hl=0, look=(0.4, 0.6)),
    "cold": dict(top=-4.6, cy=-1.4, pupil=0.7, hl=0, look=(2.0, 0.8)),
    "sly": dict(top=-4.6, cy=-1.0, tilt=1.8, look=(2.6, 0.8)),
    "dazed": dict(top=-8.0, cy=-2.0, hl=0, dull=True, swirl=True, look=(0.6, 0.8)),
    "eerie": dict(top=-12.4, cy=-3.2, bot=9.0, iris=0.6, pupil=0.34, hl=0, look=(1.6, 0.2)),
    "sparkle": dict(hl=3, look=(1.6, 0.2)),
    "glint": dict(top=-9.0, cy=-2.4, hl=0, glint=True),
    "shut": dict(closed="shut"),
    "glad": dict(closed="glad"),
    "squeeze": dict(closed="squeeze"),
    "flat": dict(closed="flat"),
    "blinkhalf": dict(top=1.6, cy=0.6, bot=8.4, look=(1.2, 2.6)),
}

DEFAULT_KIND = dict(top=-12.0, cy=-3.0, bot=8.8, tilt=0.0, look=(1.6, 0.0), iris=1.0, pupil=1.0, hl=1, dull=False,
                    tear=False, swirl=False, glint=False, closed=None)


def kind(name):
    k = dict(DEFAULT_KIND)
    k.update(KINDS[name])
    return k


def eye_outline(k, side, w=9.4, cap=None):
    """The eye opening as (path, corner points). side 1 is the near eye, -1 the far eye (mirrored lids)."""
    top, cy, bot, tilt = k["top"], k["cy"], k["bot"], k["tilt"]
    if cap is not None and top < cap:
        cy += (cap - top) * 0.2
        top = cap
    s = side
    ox, oy = -w * s, cy
    ix, iy = w * s, cy + tilt * 0.35
    up1 = (-w * 0.72 * s, top)
    up2 = (w * 0.62 * s, top + tilt)
    lo1 = (w * 0.95 * s, bot * 0.62)
    lo2 = (w * 0.5 * s, bot)
    lo3 = (-w * 0.55 * s, bot)
    lo4 = (-w * 1.02 * s, bot * 0.55)
    d = (f"M{f(ox)} {f(oy)}C{f(up1[0])} {f(up1[1])} {f(up2[0])} {f(up2[1])} {f(ix)} {f(iy)}"
         f"C{f(lo1[0])} {f(lo1[1])} {f(lo2[0])} {f(lo2[1])} 0 {f(bot)}"
         f"C{f(lo3[0])} {f(lo3[1])} {f(lo4[0])} {f(lo4[1])} {f(ox)} {f(oy)}Z")
    return d, (ox, oy), (ix, iy), up1, up2


def lash_band(k, side, style, w=9.4, cap=None):
    """The upper lash: a filled band along the upper lid, heavier at the outer corner."""
    d, (ox, oy), (ix, iy), up1, up2 = eye_outline(k, side, w, cap)
    s = side
    t = style.get("lash", 2.6)
    flick = style.get("flick", 2.6)
    ex, ey = ox - flick * s, oy + 1.6 - style.get("lift", 0.0)
    out = (f"M{f(ex)} {f(ey)}C{f(up1[0] - 0.8 * s)} {f(up1[1] - t * 1.25)} {f(up2[0] + 0.4 * s)} {f(up2[1] - t * 0.95)}"
           f" {f(ix + 1.2 * s)} {f(iy - 0.6)}"
           f"C{f(up2[0])} {f(up2[1] + 0.2)} {f(up1[0])} {f(up1[1] + 0.3)} {f(ox + 0.2 * s)} {f(oy + 0.6)}Z")
    extra = ""
    if style.get("lashes"):
        # two spikes off the outer end, the way the girls' eyes are cut
        extra = (f"M{f(ox - 0.4 * s)} {f(oy - 1.6)}l{f(-3.4 * s)} -2.2 {f(1.6 * s)} 2.8Z"
                 f"M{f(ox + 1.6 * s)} {f(oy - 4.2)}l{f(-3.0 * s)} -3.0 {f(2.0 * s)} 3.4Z")
    return out + extra


def closed_eye(name, side, style):
    s = side
    lc = style.get("lashcolor", INK)
    if name == "shut":  # gently shut: a crescent that bows down
        d = f"M{f(-10.5 * s)} -0.5Q0 9.5 {f(10 * s)} -0.5Q0 5 {f(-10.5 * s)} -0.5Z"
        if style.get("lashes"):
            d += f"M{f(-8.5 * s)} 2.4l{f(-3 * s)} 2.4 {f(3.8 * s)} -1Z"
    elif name == "glad":  # smiling shut: a crescent that bows up
        d = f"M{f(-10.5 * s)} 2.5Q0-8.5 {f(10 * s)} 2.5Q0-3 {f(-10.5 * s)} 2.5Z"
    elif name == "squeeze":  # screwed shut, the point towards the nose
        d = f"M{f(-8.6 * s)}-5Q{f(-1 * s)}-2.6 {f(6 * s)} 0.4Q{f(-1 * s)} 3 {f(-8.6 * s)} 5.4Q{f(-3.4 * s)} 0.4 {f(-8.6 * s)}-5Z"
    else:  # flat: resting shut, a thin line with the lashes hanging from it
        d = (f"M{f(-11 * s)} 1.2Q0 5.6 {f(10 * s)} 0.6Q0 2.6 {f(-11 * s)} 1.2Z"
             f"M{f(-8.6 * s)} 2.6l{f(-1.8 * s)} 2.4M{f(-4.6 * s)} 3.6l{f(-1 * s)} 2.6")
        return f'<path d="{d}" fill="{lc}" stroke="{lc}" stroke-width="1" stroke-linecap="round"/>'
    return f'<path d="{d}" fill="{lc}" stroke="{lc}" stroke-width="0.9" stroke-linejoin="round"/>'


def quantise(d, step):
    """Turns a path of lines and cubics into a staircase on a grid: NULL's eyes and mouths are pixels."""
    toks = d.replace("M", " M ").replace("C", " C ").replace("Z", " Z ").replace("L", " L ").split()
    pts, cur, i = [], None, 0
    while i < len(toks):
        t = toks[i]
        if t == "M" or t == "L":
            cur = (float(toks[i + 1]), float(toks[i + 2]))
            pts.append(cur)
            i += 3
        elif t == "C":
            p1 = (float(toks[i + 1]), float(toks[i + 2]))
            p2 = (float(toks[i + 3]), float(toks[i + 4]))
            p3 = (float(toks[i + 5]), float(toks[i + 6]))
            for n in range(1, 9):
                u = n / 8
                a, b, c, e = (1 - u) ** 3, 3 * (1 - u) ** 2 * u, 3 * (1 - u) * u * u, u ** 3
                pts.append((a * cur[0] + b * p1[0] + c * p2[0] + e * p3[0], a * cur[1] + b * p1[1] + c * p2[1] + e * p3[1]))
            cur = p3
            i += 7
        else:
            i += 1
    snapped = []
    for x, y in pts:
        q = (round(x / step) * step, round(y / step) * step)
        if not snapped or q != snapped[-1]:
            snapped.append(q)
    out = [f"M{f(snapped[0][0])} {f(snapped[0][1])}"]
    for (x0, y0), (x1, y1) in zip(snapped, snapped[1:] + snapped[:1]):
        if x0 != x1 and y0 != y1:
            out.append(f"H{f(x1)}")
        out.append(f"L{f(x1)} {f(y1)}")
    return "".join(out) + "Z"


def open_eye(k, side, style, cid):
    """An open eye: the white, the iris in three tones, the pupil, highlights and the lash, clipped to the lids."""
    cap = style.get("farcap" if side < 0 else "nearcap") if k["top"] > -13.5 else None
    d = eye_outline(k, side, cap=cap)[0]
    pix = style.get("pixel")
    if pix:
        d = quantise(d, pix)
    lx, ly = k["look"]
    lx += style.get("lookx", 0.0)
    ir = k["iris"] * style.get("iris", 1.0)
    pr = k["pupil"] * style.get("pupil", 1.0)
    sclera = style.get("sclera", "#fffaf0")
    parts = [f'<clipPath id="{cid}"><path d="{d}"/></clipPath>',
             f'<g clip-path="url(#{cid})"><path d="{d}" fill="{sclera}"/>']
    if k["glint"]:
        parts.append(f'<path d="{d}" fill="{style.get("shadowsclera", "#2a2346")}"/>')
        gx = 1.8 + lx
        parts.append(f'<path d="M{f(gx - 1.6)} -1.4Q{f(gx)} -3.6 {f(gx + 1.6)} -1.4Q{f(gx)} 1.4 {f(gx - 1.6)} -1.4Z" '
                     f'fill="{style.get("glint", "#ffd98a")}"/></g>')
        return "".join(parts)
    if style.get("ring"):
        # a ring of cold light where an eye would be, and a point of it for the pupil
        rc = style.get("ringcolor", "#8fdbd9")
        parts.append(f'<path d="{d}" fill="{style.get("ringfill", "#0b0914")}"/>')
        px, py = 1.6 + lx, ly
        r = 2.4 * pr + 0.6
        if pix:
            parts.append(f'<path d="M{f(px - r)} {f(py - r)}h{f(2 * r)}v{f(2 * r)}h{f(-2 * r)}Z" fill="{rc}"/>')
        else:
            parts.append(f'<circle cx="{f(px)}" cy="{f(py)}" r="{f(r)}" fill="{rc}"/>')
        if k["tear"]:
            parts.append(f'<path d="M-9 {f(k["bot"] - 3)}Q0 {f(k["bot"] + 1.6)} 9 {f(k["bot"] - 3)}V12H-9Z" fill="{rc}" opacity=".5"/>')
        parts.append(f'</g><path d="{d}" fill="none" stroke="{rc}" stroke-width="{f(style.get("ringwidth", 1.6))}" '
                     f'stroke-linejoin="miter"/>')
        return "".join(parts)
    if style.get("bead"):
        # a doll's or an animal's eye: one dark shape, the shine on it says where it looks
        bead = style.get("beadcolor", INK)
        parts.append(f'<path d="{d}" fill="{bead}"/>')
        if k["dull"]:
            parts.append(f'<ellipse cx="{f(1.6 + lx)}" cy="{f(ly)}" rx="{f(3.4 * pr + 0.8)}" ry="{f(4.2 * pr + 0.8)}" '
                         f'fill="none" stroke="{style.get("beadring", "#6b5596")}" stroke-width="1.2"/>')
        glow = style.get("beadglow")
        if glow and k["hl"] > 0:
            gx, gy = 1.4 + lx, 0.6 + ly
            parts.append(f'<path d="M{f(gx - 4.6 * pr)} {f(gy - 0.9)}H{f(gx + 4.2 * pr)}V{f(gy + 1.3)}H{f(gx - 4.6 * pr)}Z" fill="{glow}"/>')
        elif k["hl"] > 0 and not style.get("beadpupil"):
            parts.append(f'<circle cx="{f(3.6 + lx)}" cy="{f(-3.2 + ly)}" r="{f(2.2 * pr + 0.4)}" fill="#fffaf0"/>'
                         f'<circle cx="{f(-1.2 + lx)}" cy="{f(2.4 + ly)}" r="1" fill="#fffaf0"/>')
        if style.get("beadpupil"):
            parts.append(f'<ellipse cx="{f(1.6 + lx)}" cy="{f(0.4 + ly)}" rx="{f(3.6 * pr)}" ry="{f(4.6 * pr)}" fill="{INK}"/>')
            if k["hl"] > 0:
                parts.append(f'<circle cx="{f(3.4 + lx)}" cy="{f(-2 + ly)}" r="{f(1.6 * pr + 0.3)}" fill="#fffaf0"/>')
        if style.get("redpupil") and k["pupil"] < 0.6:
            parts.append(f'<circle cx="{f(1.4 + lx)}" cy="{f(ly)}" r="{f(2.6)}" fill="#e8364f"/>')
        parts.append("</g>")
        return "".join(parts)
    ic, idk, glow = style["iris_base"], style["iris_dark"], style["iris_glow"]
    if k["dull"]:
        ic, idk, glow = style.get("dull_base", "#8a87a8"), style.get("dull_dark", "#4b4868"), style.get("dull_glow", "#b3afc8")
    cx = 1.8 + lx
    rx, ry = 6.0 * ir, 8.4 * ir
    iris_d = (f"M{f(cx)} {f(ly - ry)}C{f(cx + rx * 1.1)} {f(ly - ry)} {f(cx + rx * 1.05)} {f(ly + ry)} {f(cx)} {f(ly + ry)}"
              f"C{f(cx - rx * 1.05)} {f(ly + ry)} {f(cx - rx * 1.1)} {f(ly - ry)} {f(cx)} {f(ly - ry)}Z")
    if pix:
        iris_d = quantise(iris_d, pix)
    parts.append(f'<path d="{iris_d}" fill="{ic}"/>')
    # the lash's shadow across the top of the iris
    parts.append(f'<path d="M{f(cx - rx * 1.1)} {f(ly - ry * 0.1)}Q{f(cx)} {f(ly - ry * 0.5)} {f(cx + rx * 1.1)} {f(ly - ry * 0.1)}'
                 f'V{f(ly - ry - 2)}H{f(cx - rx * 1.1)}Z" fill="{idk}"/>')
    # the warm light low in the iris
    parts.append(f'<path d="M{f(cx - rx * 0.8)} {f(ly + ry * 0.32)}Q{f(cx)} {f(ly + ry * 0.62)} {f(cx + rx * 0.85)} {f(ly + ry * 0.3)}'
                 f'Q{f(cx + rx * 0.6)} {f(ly + ry * 0.95)} {f(cx)} {f(ly + ry * 0.96)}Q{f(cx - rx * 0.65)} {f(ly + ry * 0.9)} '
                 f'{f(cx - rx * 0.8)} {f(ly + ry * 0.32)}Z" fill="{glow}"/>')
    if k["swirl"]:
        parts.append(f'<path d="M{f(cx)} {f(ly)}m-1 0a1.2 1.2 0 1 1 2.4 0a2.4 2.4 0 1 1-4.8 0a3.6 3.6 0 1 1 7.2 0" '
                     f'fill="none" stroke="{INK}" stroke-width="1" stroke-linecap="round"/>')
    else:
        pw, ph = 3.1 * pr, 4.6 * pr
        pupil = style.get("pupilshape", "oval")
        if pupil == "slit":
            pw *= 0.45
        pd = (f"M{f(cx)} {f(ly - 1 - ph)}C{f(cx + pw * 1.2)} {f(ly - 1 - ph)} {f(cx + pw * 1.2)} {f(ly - 1 + ph)} {f(cx)} {f(ly - 1 + ph)}"
              f"C{f(cx - pw * 1.2)} {f(ly - 1 + ph)} {f(cx - pw * 1.2)} {f(ly - 1 - ph)} {f(cx)} {f(ly - 1 - ph)}Z")
        if pix:
            pd = quantise(pd, pix)
        parts.append(f'<path d="{pd}" fill="{style.get("pupilcolor", INK)}"/>')
    hl = k["hl"]
    if hl >= 1:
        hx, hy = cx + 2.6 * ir, ly - 3.2 * ir
        if pix:
            parts.append(f'<path d="M{f(hx - 1.5)} {f(hy - 1.5)}h3v3h-3Z" fill="#fff"/>')
        else:
            parts.append(f'<path d="M{f(hx - 1.2)} {f(hy - 1.4)}l2.6 .5-.7 2.4-2.4-.9Z" fill="#fff"/>')
        parts.append(f'<circle cx="{f(cx - 2.4 * ir)}" cy="{f(ly + 3.6 * ir)}" r=".9" fill="#fff" opacity=".85"/>')
    if hl == 2:
        parts.append(f'<circle cx="{f(cx - 1.4)}" cy="{f(ly - 3.6)}" r="1.3" fill="#fff"/>')
    if hl == 3:
        sx, sy = cx + 2.2, ly - 3.0
        parts.append(f'<path d="M{f(sx)} {f(sy - 3.4)}Q{f(sx + 0.6)} {f(sy - 0.6)} {f(sx + 3.2)} {f(sy)}Q{f(sx + 0.6)} {f(sy + 0.6)} '
                     f'{f(sx)} {f(sy + 3.4)}Q{f(sx - 0.6)} {f(sy + 0.6)} {f(sx - 3.2)} {f(sy)}Q{f(sx - 0.6)} {f(sy - 0.6)} {f(sx)} {f(sy - 3.4)}Z" '
                     f'fill="#fff"/><circle cx="{f(cx - 2.6)}" cy="{f(ly + 3)}" r="1.2" fill="#fff"/>')
    if k["tear"]:
        parts.append(f'<path d="M-9 {f(k["bot"] - 3.2)}Q0 {f(k["bot"] + 1.6)} 9 {f(k["bot"] - 3.2)}V12H-9Z" fill="#8fdbd9" opacity=".8"/>')
    parts.append("</g>")
    if not style.get("nolash"):
        lash = lash_band(k, side, style, cap=cap)
        parts.append(f'<path d="{lash}" fill="{style.get("lashcolor", INK)}"/>')
    if style.get("lowerlash"):
        parts.append(f'<path d="M{f(-6.4 * side)} {f(k["bot"] - 0.2)}Q0 {f(k["bot"] + 1.4)} {f(5 * side)} {f(k["bot"] - 0.6)}" '
                     f'fill="none" stroke="{style.get("lashcolor", INK)}" stroke-width=".9" opacity=".55"/>')
    return "".join(parts)


def eye(name, side, style, cid):
    k = kind(name)
    if k["closed"]:
        return closed_eye(k["closed"], side, style)
    return open_eye(k, side, style, cid)


def brow_path(style):
    """One brow, its inner end at +x; a positive turn lowers the inner end (anger), a negative one raises it."""
    L = style.get("browlen", 8.5)
    t = style.get("browthick", 2.2)
    arch = style.get("browarch", 2.6)
    return (f"M{f(-L)} {f(1)}Q{f(-L * 0.2)} {f(-arch - t * 0.5)} {f(L)} {f(-0.8)}"
            f"L{f(L - 0.4)} {f(-0.8 + t * 0.75)}Q{f(-L * 0.2)} {f(-arch + t * 0.55)} {f(-L + 0.6)} {f(1 + t * 0.35)}Z")


def mouth_shapes(style):
    """The fifteen mouths of docs/scenes.md, in order, for a human face. Each is SVG drawn about the mouth's middle."""
    inside = style.get("mouthcolor", "#5a3560")
    tongue = style.get("tongue", "#c9607a")
    teeth = "#fffaf0"
    lw = style.get("mouthline", 1.5)
    ink = style.get("lipcolor", INK)
    line = f'fill="none" stroke="{ink}" stroke-width="{f(lw)}" stroke-linecap="round"'
    fill = f'fill="{inside}" stroke="{ink}" stroke-width="{f(lw * 0.8)}" stroke-linejoin="round"'
    return [
        f'<path d="M-3.4 0.2Q0-0.9 3.8 0" {line}/>',                                              # 1 closed
        f'<path d="M-3.6 0.6Q-2.8-1.6 0.6-1.6Q3.4-1.6 3.6 0.8Q0 0 -3.6 0.6Z" {fill}/>',             # 2 slightly open
        f'<path d="M-5 1.6Q-4-3.2 1-3.2Q5-3.2 5 1.6Q4.4 4 0 4.2Q-4.2 4-5 1.6Z" {fill}/>'
        f'<path d="M-2.4 3.2Q0 1.6 2.6 3.2Q0 4.6-2.4 3.2Z" fill="{tongue}"/>',                       # 3 open
        f'<path d="M-6.4-3Q0-2.2 6.4-3Q5.6 6.4 0 6.6T-6.4-3Z" {fill}/>'
        f'<path d="M-3.4 4.4Q0 1.8 3.6 4.4Q0 6.6-3.4 4.4Z" fill="{tongue}"/>',                       # 4 wide open
        f'<path d="M-5.2-1.2Q0 3.6 5.2-1.4" {line}/>',                                            # 5 closed smile
        f'<path d="M-5.6-2Q0-1 5.6-2.2Q4.6 4 0 4.2T-5.6-2Z" {fill}/>'
        f'<path d="M-2.6 2.6Q0 1 2.8 2.6Q0 4-2.6 2.6Z" fill="{tongue}"/>',                           # 6 open smile
        f'<path d="M-4.8 1.8Q0-2.6 4.8 1.6" {line}/>',                                            # 7 frown
        f'<path d="M-2 -1.4Q1.6-1.8 1.2 0Q2.2 1.6-1.6 1.8" {line}/>',                              # 8 pout
        f'<path d="M-2.6 0C-2.6-3.2 2.8-3.4 3-0.2C3.2 3.2-2.4 3.6-2.6 0Z" {fill}/>',                # 9 round o
        f'<path d="M-6-2.2Q0-3.4 6-2.2L5.4 2.6Q0 3.8-5.4 2.6Z" fill="{teeth}" stroke="{ink}" stroke-width="{f(lw * 0.8)}" '
        f'stroke-linejoin="round"/><path d="M-5.6 0.3Q0-0.5 5.6 0.3M-2-2.8v5.8M2-2.8v5.8" fill="none" stroke="{ink}" '
        f'stroke-width=".7"/>',                                                                   # 10 clenched teeth
        f'<path d="M-6 1Q-4-3-2 0Q0-3 2 0Q4-3 6 1Q3 4.6 0 3.8Q-3 4.6-6 1Z" {fill}/>',               # 11 wavering
        f'<path d="M-6.6-2.4Q0-0.6 6.6-2.8Q5 4.6 0 4.8Q-5 4.6-6.6-2.4Z" {fill}/>'
        f'<path d="M-5.8-1.8Q0-0.2 5.8-2.2L5 0.6Q0 2-5.2 0.8Z" fill="{teeth}"/>',                   # 12 grin
        f'<path d="M-5.4-1.8Q0-0.8 5.4-2Q4.4 3.4 0 3.6T-5.4-1.8Z" {fill}/>'
        f'<path d="M-0.4 1.8Q-0.6 6.6 2.4 6.6Q5 6.4 4 1.6Z" fill="{tongue}" stroke="{ink}" stroke-width="{f(lw * 0.7)}"/>',  # 13 tongue out
        f'<path d="M-7-4Q0-5.4 7-4.4Q7.4 4 3 7.6Q0 9-3 7.6Q-7.4 4-7-4Z" {fill}/>'
        f'<path d="M-6.2-3.4Q0-4.4 6.2-3.6L5.8-1.8Q0-2.6-5.8-1.6Z" fill="{teeth}"/>'
        f'<path d="M-3.6 6Q0 2.6 3.6 6Q0 8.2-3.6 6Z" fill="{tongue}"/>',                             # 14 shout
        "",                                                                                        # 15 none
    ]


def pixel_mouths(style):
    """NULL's mouths: the same fifteen, cut on a grid of screen pixels."""
    out = []
    step = style.get("pixel", 1.5)
    glow = style.get("mouthglow", "#8fdbd9")
    for m in mouth_shapes(style):
        if not m:
            out.append("")
            continue
        # keep the first path's outline and fill it as a lit block
        d = m.split('d="')[1].split('"')[0]
        if "Q" in d or "T" in d or "C" in d:
            d = curve_to_cubic(d)
        q = quantise(d, step)
        filled = 'fill="none"' not in m.split("/>")[0]
        if filled:
            out.append(f'<path d="{q}" fill="{INK}" stroke="{glow}" stroke-width="1"/>')
        else:
            out.append(f'<path d="{q}" fill="{glow}" stroke="{glow}" stroke-width="1.2"/>')
    return out


def curve_to_cubic(d):
    """Rewrites a path of M, Q, T, C, L, H, V and Z (absolute, as written above) into M, L and C only."""
    import re
    toks = re.findall(r"[MQTCLHVZmlqtchvz]|-?\d*\.?\d+", d)
    out, i, cur, start, lastq, cmd = [], 0, (0.0, 0.0), (0.0, 0.0), None, None
    def num():
        nonlocal i
        v = float(toks[i]); i += 1
        return v
    while i < len(toks):
        if toks[i].isalpha():
            cmd = toks[i]; i += 1
            if cmd in "Zz":
                out.append("Z"); cur = start; lastq = None
                continue
        if cmd == "M":
            cur = (num(), num()); start = cur; out.append(f"M{f(cur[0])} {f(cur[1])}"); lastq = None; cmd = "L"
        elif cmd == "L":
            cur = (num(), num()); out.append(f"L{f(cur[0])} {f(cur[1])}"); lastq = None
        elif cmd == "l":
            cur = (cur[0] + num(), cur[1] + num()); out.append(f"L{f(cur[0])} {f(cur[1])}"); lastq = None
        elif cmd == "H":
            cur = (num(), cur[1]); out.append(f"L{f(cur[0])} {f(cur[1])}")
        elif cmd == "V":
            cur = (cur[0], num()); out.append(f"L{f(cur[0])} {f(cur[1])}")
        elif cmd == "v":
            cur = (cur[0], cur[1] + num()); out.append(f"L{f(cur[0])} {f(cur[1])}")
        elif cmd in "QT":
            if cmd == "Q":
                q = (num(), num())
            else:
                q = (2 * cur[0] - lastq[0], 2 * cur[1] - lastq[1]) if lastq else cur
            e = (num(), num())
            c1 = (cur[0] + 2 / 3 * (q[0] - cur[0]), cur[1] + 2 / 3 * (q[1] - cur[1]))
            c2 = (e[0] + 2 / 3 * (q[0] - e[0]), e[1] + 2 / 3 * (q[1] - e[1]))
            out.append(f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(e[0])} {f(e[1])}")
            cur, lastq = e, q
        elif cmd == "C":
            a, b, c, dd, e, g = num(), num(), num(), num(), num(), num()
            out.append(f"C{f(a)} {f(b)} {f(c)} {f(dd)} {f(e)} {f(g)}")
            cur = (e, g); lastq = None
        else:
            i += 1
    return "".join(out)
