#!/usr/bin/env python3
"""make.py [--preview KEY]: writes the story portraits' faces and clips into assets/story/portraits/.

The busts are drawn by hand (assets/story/portraits/KEY.svg, element "bust" and sometimes "front"). This script
draws each character's face parts from its entry in cast.py (KEY-face.svg) and writes the clips that build the
53 faces and 15 mouths from them (KEY.clip), then the portrait character clip with one frame per character code and
the preview clip (portraits.clip). --preview names the character that portrait_preview shows (default vuve).
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import affine  # noqa: E402
import faceparts as fp  # noqa: E402
from cast import CAST  # noqa: E402
from faces import BLINKS, FACES, NAMES  # noqa: E402
import mouths  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "story", "portraits")
CELL_W, CELL_H, COLS = 200, 170, 8
UNDER = ("pale", "gloom", "shade", "blush", "bags")


def f(v):
    return fp.f(v)


class FaceSheet:
    """Collects one character's face pictures as top-level groups of its face SVG, laid out on a grid."""

    def __init__(self, c):
        self.c = c
        self.head = affine.svg(c["head"])
        m = affine.matrix(c["head"])
        ex = (c["eyes"]["near"][0] + c["eyes"]["far"][0]) / 2
        ey = c["eyes"]["near"][1]
        self.hx, self.hy = affine.apply(m, ex, ey + 10)
        self.groups = []  # (element id, svg text)
        self.index = {}

    def add(self, eid, body, extra=""):
        if eid in self.index:
            return self.index[eid]
        n = len(self.groups)
        ox = (n % COLS) * CELL_W + CELL_W / 2 - self.hx
        oy = (n // COLS) * CELL_H + CELL_H / 2 - self.hy
        tf = f"translate({f(ox)} {f(oy)}) {self.head}{extra}"
        self.groups.append((eid, f'<g id="{eid}" transform="{tf}">{body}</g>', (ox, oy)))
        self.index[eid] = (ox, oy)
        return ox, oy

    def svg(self):
        rows = (len(self.groups) + COLS - 1) // COLS
        w, h = COLS * CELL_W, rows * CELL_H
        return w, h


def eye_defs(c, kinds):
    st = c["style"]
    out = []
    for k in sorted(kinds):
        for side, tag in ((1, "n"), (-1, "f")):
            out.append(f'<g id="e{tag}-{k}" stroke="none">{fp.eye(k, side, st, f"c{tag}-{k}")}</g>')
    return "".join(out)


def build(c, index):
    key = c["key"]
    st = c["style"]
    sheet = FaceSheet(c)
    E = c["eyes"]
    es, fs = E.get("scale", 1.0), E.get("fs", 0.8)
    (nx, ny), (fx, fy) = E["near"], E["far"]
    B = c["brows"]
    (bnx, bny), (bfx, bfy) = B["near"], B["far"]
    bs = B.get("scale", 1.0)
    browids = {}
    kinds = set()
    for near, far, _, _, _ in FACES.values():
        kinds.update((near, far))
    kinds.update(("blinkhalf", "flat"))

    faro = f' opacity="{st["faropacity"]}"' if "faropacity" in st else ""

    def eyes_pic(near, far):
        eid = f"eyes-{near}-{far}"
        body = (f'<use href="#en-{near}" transform="translate({f(nx)} {f(ny)}) scale({f(es)})"/>'
                f'<use href="#ef-{far}" transform="translate({f(fx)} {f(fy)}) scale({f(es * fs)} {f(es)})"{faro}/>')
        sheet.add(eid, body)
        return eid

    def brows_pic(bn, bf):
        eid = browids.setdefault((bn, bf), f"brows-{len(browids) + 1}")
        lift = B.get("lift", 1.0)
        body = (f'<use href="#brow" transform="translate({f(bnx)} {f(bny - bn[1] * lift)}) scale({f(bs)}) rotate({f(bn[0])})"/>'
                f'<use href="#brow" transform="translate({f(bfx)} {f(bfy - bf[1] * lift)}) scale({f(-bs * fs)} {f(bs)}) rotate({f(bf[0])})"/>')
        sheet.add(eid, body)
        return eid

    marks = mark_bodies(c)
    for name, body in marks.items():
        sheet.add(f"mark-{name}", body)

    frames = {}
    blinkclips = {}
    for n in range(1, 54):
        near, far, bn, bf, mk = FACES[n]
        ov = c.get("faces", {}).get(n)
        if ov:
            near, far, bn, bf, mk = ov
        eid = eyes_pic(near, far)
        if c.get("nobrows"):
            bid = None
        else:
            bid = brows_pic(bn, bf)
        blink = None
        if near in BLINKS and far in BLINKS and not c.get("noblink"):
            blink = f"pt_{key}_blink_{near}_{far}"
            blinkclips[blink] = eid
        frames[n] = (eid, bid, blink, mk)
    eyes_pic("blinkhalf", "blinkhalf")
    eyes_pic("flat", "flat")

    mset = mouths.shapes(c)
    M = c["mouth"]
    mx, my = M["at"]
    mextra = f" translate({f(mx)} {f(my)}) rotate({f(M.get('rot', 0))}) scale({f(M.get('scale', 1.0))})"
    for i, body in enumerate(mset, start=1):
        if body:
            sheet.add(f"mouth-{i}", body, mextra)

    # the face SVG
    w, h = sheet.svg()
    defs = [eye_defs(c, kinds), f'<path id="brow" d="{fp.brow_path(st)}" fill="{st["browcolor"]}" '
            f'stroke="{st.get("browline", st["browcolor"])}" stroke-width=".8" stroke-linejoin="round"/>',
            marks_defs(c)]
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">',
           f"<title>{c['name']}'s face parts for the story portrait</title>",
           "<!-- Written by tools/portraits/make.py from tools/portraits/cast.py; edit those and run it again. Every group",
           "     is drawn in the portrait's own space (its origin is the bust's bottom middle), moved into a cell of the grid. -->",
           "<defs>" + "".join(defs) + "</defs>",
           f'<path d="M0 0H{w}V{h}H0Z" fill="{st.get("sheetbg", "#cdbfd6")}"/>']
    for _, g, _ in sheet.groups:
        svg.append(g)
    svg.append("</svg>\n")
    with open(os.path.join(OUT, f"{key}-face.svg"), "w") as fh:
        fh.write("\n".join(svg))

    # the clip file
    P = f"pt.{key}"
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- {c['name']}'s story portrait: bust, face parts, the 53 faces and 15 mouths. Written by",
             "     tools/portraits/make.py from tools/portraits/cast.py; edit those and run it again. -->",
             "<library>"]
    for b in c["bust"]:
        lines.append(f'<picture name="{P}.{b[0]}" file="{b[1]}" element="{b[2]}" origin="{f(b[3][0])} {f(b[3][1])}"/>')
    for eid, _, (ox, oy) in sheet.groups:
        lines.append(f'<picture name="{P}.{eid}" file="{key}-face.svg" element="{eid}" origin="{f(ox)} {f(oy)}"/>')
    for b in c["bust"]:
        if len(b) > 5:
            lines.append(motion_clip(f"pt_{key}_{b[0]}", f"{P}.{b[0]}", b[5]))
    lines.append("")
    lines.append(f"<!-- Open eyes blink now and then; each pair of eyes keeps its own beat -->")
    base = c.get("blink", 96)
    for i, (name, eid) in enumerate(sorted(blinkclips.items())):
        L = base + (i * 7 + index * 5) % 37
        lines.append(f'<clip name="{name}" frames="{L}">'
                     f'<place name="look" picture="{P}.{eid}" frames="1-{L - 4}"/>'
                     f'<place name="look" picture="{P}.eyes-blinkhalf-blinkhalf" frames="{L - 3}"/>'
                     f'<place name="look" picture="{P}.eyes-flat-flat" frames="{L - 2}-{L - 1}"/>'
                     f'<place name="look" picture="{P}.eyes-blinkhalf-blinkhalf" frames="{L}"/></clip>')
    lines.append("")
    lines.append("<!-- The mouths of docs/scenes.md: 1 closed ... 14 shout, 15 none -->")
    lines.append(f'<clip name="pt_{key}_mouth" frames="15" autoplay="no">')
    lines.append("  " + stops(15))
    for i, body in enumerate(mset, start=1):
        if body:
            lines.append(f'  <place name="shape" picture="{P}.mouth-{i}" frames="{i}"/>')
    lines.append("</clip>")
    lines.append("")
    lines.append("<!-- The faces of docs/scenes.md, one a frame: eyes, brows, the marks laid over them, and the mouth -->")
    lines.append(f'<clip name="pt_{key}_face" frames="53" autoplay="no">')
    lines.append("  " + stops(53))
    for n in range(1, 54):
        eid, bid, blink, mk = frames[n]
        under = [m for m in mk if m in UNDER and m in marks]
        over = [m for m in mk if m not in UNDER and m in marks]
        parts = [f'<place name="{m}" picture="{P}.mark-{m}"/>' for m in under]
        if blink:
            parts.append(f'<place name="eyes" clip="{blink}"/>')
        else:
            parts.append(f'<place name="eyes" picture="{P}.{eid}"/>')
        if bid:
            parts.append(f'<place name="brows" picture="{P}.{bid}"/>')
        parts += [f'<place name="{m}" picture="{P}.mark-{m}"/>' for m in over]
        lines.append(f'  <frame n="{n}">{"".join(parts)}</frame>  <!-- {NAMES[n - 1]} -->')
    lines.append(f'  <place name="mouth" clip="pt_{key}_mouth"/>')
    lines.append("</clip>")
    lines.append("</library>\n")
    with open(os.path.join(OUT, f"{key}.clip"), "w") as fh:
        fh.write("\n".join(lines))


MOTIONS = {
    # a light that breathes: a slow swell and fade
    "breathe": (72, [(1, "alpha=\"1\" ease=\"inout\""), (36, "alpha=\"0.7\" ease=\"inout\""),
                     (72, "alpha=\"1\"")]),
    # static that tears now and then: held, then a jump and a dimming for a few frames
    "flicker": (52, [(1, "x=\"0\" alpha=\"1\" ease=\"step\""), (14, "x=\"3\" alpha=\"0.35\" ease=\"step\""),
                     (17, "x=\"0\" alpha=\"1\" ease=\"step\""), (33, "x=\"-2\" alpha=\"0.6\" ease=\"step\""),
                     (35, "x=\"1\" alpha=\"0.2\" ease=\"step\""), (37, "x=\"0\" alpha=\"1\" ease=\"step\"")]),
}


def motion_clip(name, picture, motion):
    length, keys = MOTIONS[motion]
    k = "".join(f'<key frame="{fr}" {a}/>' for fr, a in keys)
    return f'<clip name="{name}" frames="{length}"><place name="part" picture="{picture}">{k}</place></clip>'


def bust_part(c, b):
    """The place line of one bust piece: its picture, or the clip that moves it."""
    if len(b) > 5:
        return f'<place name="{b[0]}" clip="pt_{c["key"]}_{b[0]}"/>'
    return f'<place name="{b[0]}" picture="pt.{c["key"]}.{b[0]}"/>'


def marks_defs(c):
    """Gradients the marks use, in head space."""
    M = c["mouth"]["at"]
    ey = c["eyes"]["near"][1]
    by = c["brows"]["near"][1]
    return (f'<linearGradient id="g-pale" gradientUnits="userSpaceOnUse" x1="0" y1="{f(by - 6)}" x2="0" y2="{f(M[1] + 2)}">'
            f'<stop stop-color="#35346b" stop-opacity="0"/><stop offset=".35" stop-color="#35346b" stop-opacity=".42"/>'
            f'<stop offset="1" stop-color="#35346b" stop-opacity="0"/></linearGradient>'
            f'<linearGradient id="g-shade" gradientUnits="userSpaceOnUse" x1="0" y1="{f(by - 14)}" x2="0" y2="{f(M[1] + 4)}">'
            f'<stop stop-color="#14101f" stop-opacity=".55"/><stop offset=".3" stop-color="#14101f" stop-opacity=".86"/>'
            f'<stop offset=".62" stop-color="#1b1536" stop-opacity=".8"/><stop offset="1" stop-color="#1b1536" stop-opacity="0"/>'
            f'</linearGradient>'
            f'<clipPath id="k-face"><path d="{c["face"]}"/></clipPath>')


def mark_bodies(c):
    st = c["style"]
    E = c["eyes"]
    es, fs = E.get("scale", 1.0), E.get("fs", 0.8)
    (nx, ny), (fx, fy) = E["near"], E["far"]
    (cnx, cny), (cfx, cfy) = c["cheeks"]
    tx, ty = c["temple"]
    blush = st.get("blush", "#e07a8c")
    tear = "#8fdbd9"
    out = {}
    out["blush"] = (f'<g stroke="none"><ellipse cx="{f(cnx)}" cy="{f(cny)}" rx="{f(6 * es)}" ry="{f(2.8 * es)}" fill="{blush}" opacity=".5"/>'
                    f'<ellipse cx="{f(cfx)}" cy="{f(cfy)}" rx="{f(5 * es * fs)}" ry="{f(2.6 * es)}" fill="{blush}" opacity=".5"/></g>'
                    f'<path d="M{f(cnx - 3.6 * es)} {f(cny + 1)}l{f(2 * es)} {f(-2.6 * es)}M{f(cnx - 0.6 * es)} {f(cny + 1)}l{f(2 * es)} {f(-2.6 * es)}'
                    f'M{f(cnx + 2.4 * es)} {f(cny + 1)}l{f(2 * es)} {f(-2.6 * es)}M{f(cfx - 1.6 * es)} {f(cfy + 1)}l{f(1.6 * es)} {f(-2.4 * es)}'
                    f'M{f(cfx + 1 * es)} {f(cfy + 1)}l{f(1.6 * es)} {f(-2.4 * es)}" fill="none" stroke="{st.get("blushline", "#c4536b")}" '
                    f'stroke-width="{f(0.9 * es)}" stroke-linecap="round"/>')
    def stream(x, y, dx, s):
        return (f'M{f(x - 1.6 * s)} {f(y)}C{f(x - 2.6 * s + dx)} {f(y + 6 * s)} {f(x - 2.4 * s + dx)} {f(y + 12 * s)} {f(x - 1.2 * s + dx)} {f(y + 17 * s)}'
                f'C{f(x - 0.4 * s + dx)} {f(y + 19.4 * s)} {f(x + 1.8 * s + dx)} {f(y + 19 * s)} {f(x + 1.4 * s + dx)} {f(y + 16 * s)}'
                f'C{f(x + 1.2 * s + dx)} {f(y + 11 * s)} {f(x + 2 * s)} {f(y + 5 * s)} {f(x + 1.6 * s)} {f(y)}Z')
    out["tears"] = (f'<path d="{stream(nx - 3 * es, ny + 6.4 * es, -0.6, es)}{stream(fx + 2 * es * fs, fy + 6.4 * es, 0.6, es * 0.85)}" '
                    f'fill="{tear}" opacity=".72" stroke="none"/>'
                    f'<path d="{stream(nx - 3 * es, ny + 6.4 * es, -0.6, es * 0.5)}" fill="#e8fbfa" opacity=".7" stroke="none"/>')
    def drop(x, y, s):
        return (f'M{f(x)} {f(y)}C{f(x - 2.4 * s)} {f(y + 3.4 * s)} {f(x - 1.6 * s)} {f(y + 5.4 * s)} {f(x)} {f(y + 5.4 * s)}'
                f'C{f(x + 1.6 * s)} {f(y + 5.4 * s)} {f(x + 2.4 * s)} {f(y + 3.4 * s)} {f(x)} {f(y)}Z')
    out["drops"] = (f'<path d="{drop(nx - 9.6 * es, ny + 1 * es, es)}{drop(fx + 9.2 * es * fs, fy + 1 * es, es * 0.85)}" '
                    f'fill="{tear}" stroke="#3f8b9b" stroke-width=".6"/>')
    out["sweat"] = (f'<path d="{drop(tx, ty - 6 * es, es * 1.5)}" fill="{tear}" stroke="{fp.INK}" stroke-width="{f(1.1 * es)}"/>'
                    f'<path d="M{f(tx + 0.6 * es)} {f(ty - 1.6 * es)}q{f(1.2 * es)} {f(1.4 * es)} {f(0.4 * es)} {f(2.6 * es)}" fill="none" '
                    f'stroke="#fffaf0" stroke-width="{f(0.9 * es)}" stroke-linecap="round"/>')
    out["bags"] = (f'<path d="M{f(nx - 6 * es)} {f(ny + 9.6 * es)}Q{f(nx)} {f(ny + 13 * es)} {f(nx + 6 * es)} {f(ny + 9.6 * es)}Q{f(nx)} {f(ny + 11.4 * es)} {f(nx - 6 * es)} {f(ny + 9.6 * es)}Z'
                   f'M{f(fx - 5 * es * fs)} {f(fy + 9.6 * es)}Q{f(fx)} {f(fy + 12.6 * es)} {f(fx + 5 * es * fs)} {f(fy + 9.6 * es)}Q{f(fx)} {f(fy + 11.2 * es)} {f(fx - 5 * es * fs)} {f(fy + 9.6 * es)}Z" '
                   f'fill="{st.get("bags", "#8f6f9a")}" opacity=".75" stroke="none"/>')
    out["pale"] = f'<path d="{c["face"]}" fill="url(#g-pale)" stroke="none"/>'
    by = c["brows"]["near"][1]
    lines = "".join(f"M{f(x)} {f(by - 2)}v{f(10 * es + (i * 7) % 5)}" for i, x in
                    enumerate([nx - 8 * es + i * 4 * es for i in range(int((fx - nx + 16 * es) / (4 * es)) + 1)]))
    out["gloom"] = (f'<g clip-path="url(#k-face)"><path d="{c["face"]}" fill="url(#g-pale)" stroke="none"/>'
                    f'<path d="{lines}" fill="none" stroke="#35346b" stroke-width="{f(0.9 * es)}" opacity=".6"/></g>')
    out["shade"] = f'<path d="{c["face"]}" fill="url(#g-shade)" stroke="none"/>'
    for k in c.get("nomarks", ()):
        out.pop(k, None)
    return out


def stops(n):
    """A stop on every frame: code and previews send these clips to a frame and it must stay there."""
    return "".join(f'<do frame="{i}" action="stop"/>' for i in range(1, n + 1))


def has_emote():
    pat = re.compile(r'<clip\s+name="portrait_emote"')
    for d, _, files in os.walk(os.path.join(ROOT, "assets")):
        for n in files:
            if n.endswith(".clip"):
                with open(os.path.join(d, n), encoding="utf-8") as fh:
                    if pat.search(fh.read()):
                        return True
    return False


def portraits(preview):
    emote = has_emote()
    byc = {c["code"]: c for c in CAST}
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- The story portraits: one frame per character code of docs/scenes.md. Each frame holds the bust, the",
             "     face `char` (53 faces, its child `mouth` 15 mouths) and the emote bubble `emotex` at the back of the",
             "     head. Busts stand on their bottom middle and face right. Written by tools/portraits/make.py. -->",
             "<library>",
             '<clip name="cutsceneportraits_1145" frames="24" autoplay="no">', "  " + stops(24)]
    for code in range(1, 25):
        c = byc.get(code)
        if not c:
            continue
        P = f"pt.{c['key']}"
        parts = [bust_part(c, b) for b in c["bust"] if b[4] == "back"]
        parts.append(f'<place name="char" clip="pt_{c["key"]}_face"/>')
        parts += [bust_part(c, b) for b in c["bust"] if b[4] == "front"]
        if emote:
            parts.append(f'<place name="emotex" clip="portrait_emote" x="-72" y="{c["emote"]:g}" visible="no"/>')
        lines.append(f'  <frame n="{code}">{"".join(parts)}</frame>  <!-- {c["name"]} -->')
    lines.append("</clip>")
    lines.append("")
    c = next((c for c in CAST if c["key"] == preview), CAST[0])
    P = f"pt.{c['key']}"
    lines.append(f"<!-- For looking at faces: {c['name']} with each of the 53 faces, eight to a page (a frame), named -->")
    lines.append('<clip name="portrait_preview" frames="7" autoplay="no">')
    lines.append("  " + stops(7))
    lines.append('  <shape fill="#1d1834"><rect x="0" y="0" w="960" h="540"/></shape>')
    for n in range(1, 54):
        page, slot = (n - 1) // 8 + 1, (n - 1) % 8
        x, y = 120 + 240 * (slot % 4), 268 + 270 * (slot // 4)
        at = f'x="{x}" y="{y}" scale="0.8" frames="{page}"'
        for b in c["bust"]:
            if b[4] == "back":
                lines.append(f'  <place picture="{P}.{b[0]}" {at}/>')
        lines.append(f'  <place name="char{n}" clip="pt_{c["key"]}_face" frame="{n}" {at}/>')
        for b in c["bust"]:
            if b[4] == "front":
                lines.append(f'  <place picture="{P}.{b[0]}" {at}/>')
        lines.append(f'  <text x="{x - 110}" y="{y - 262}" width="220" height="24" font="M PLUS 1" size="15" color="#ffd98a" '
                     f'align="center" text="{n} {NAMES[n - 1]}" frames="{page}"/>')
    lines.append("</clip>")
    lines.append("")
    lines += stage_clip(byc, emote)
    lines.append("</library>\n")
    with open(os.path.join(OUT, "portraits.clip"), "w") as fh:
        fh.write("\n".join(lines))
    return emote


# Who stands where in portrait_stage: (slot 1, slot 2, slot 3) by character code, 0 for an empty slot.
STAGE = [(1, 2, 3), (5, 0, 6), (14, 7, 4), (8, 9, 10), (11, 12, 13), (15, 17, 16), (18, 19, 20), (21, 22, 23),
         (24, 0, 1)]


def stage_clip(byc, emote):
    """portrait_stage: the portraits as the dialogue window stands them, over a plain room, with the chat box and
    an emote at each one's height; one frame per line of STAGE."""
    out = ["<!-- For holding the portraits against the look: three to a frame where the window's slots stand them -->",
           f'<clip name="portrait_stage" frames="{len(STAGE)}" autoplay="no">', "  " + stops(len(STAGE)),
           '  <shape fill="#262757"><rect x="0" y="0" w="960" h="400"/></shape>',
           '  <shape fill="#2a2654"><rect x="0" y="312" w="960" h="88"/></shape>',
           '  <shape fill="#191733"><rect x="0" y="400" w="960" h="140"/></shape>']
    slots = [(230, 430, 1), (475, 390, 1), (730, 430, -1)]
    for n, trio in enumerate(STAGE, start=1):
        for code, (x, y, sx) in zip(trio, slots):
            if not code or code not in byc:
                continue
            out.append(f'  <place clip="cutsceneportraits_1145" frame="{code}" x="{x}" y="{y}" scaleX="{sx}" frames="{n}"/>')
            if emote:
                out.append(f'  <place clip="portrait_emote" frame="{1 + code % 19}" x="{x - 72 * sx}" '
                           f'y="{y + byc[code]["emote"]:g}" scaleX="{-sx}" frames="{n}"/>')
    out.append('  <place clip="chatpopup_1173" frame="17" x="480" y="455"/>')
    out.append("</clip>")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--preview", default="vuve")
    ap.add_argument("--only", help="write only this character's face files")
    a = ap.parse_args()
    os.makedirs(OUT, exist_ok=True)
    for i, c in enumerate(CAST):
        if a.only and c["key"] != a.only:
            continue
        build(c, i)
    emote = portraits(a.preview)
    print(f"{len(CAST)} characters written; emote bubble {'placed' if emote else 'not found, left out'}")


if __name__ == "__main__":
    main()
