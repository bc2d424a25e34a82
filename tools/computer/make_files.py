#!/usr/bin/env python3
"""Writes assets/computer/files.clip: the file explorer page, its 148 file icons and its 28 file pictures.

The icons are six kinds of file (page, picture, program, archive, sound, text) in a run of inks; the pictures are
the dream's own figures pinned up like photographs. Run from the repository root."""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INKS = ["#8fdbd9", "#ffc46b", "#c9608a", "#a995d8", "#e9e4f5", "#6fb08f", "#e8a06b", "#7c9be0"]


def icon_frame(f):
    kind, ink = (f - 1) % 6, INKS[((f - 1) // 6) % len(INKS)]
    out = ['<shape fill="#e6e2f5"><poly points="-13,-17 7,-17 14,-10 14,17 -13,17"/></shape>',
           '<shape fill="#b9b2d8"><poly points="7,-17 7,-10 14,-10"/></shape>']
    if kind == 0:  # page
        out.append(f'<shape fill="{ink}"><rect x="-9" y="-8" w="18" h="2.5"/><rect x="-9" y="-2" w="18" h="2.5"/>'
                   f'<rect x="-9" y="4" w="12" h="2.5"/></shape>')
    elif kind == 1:  # picture
        out.append(f'<shape fill="{ink}"><poly points="-9,10 -3,0 2,6 5,2 10,10"/><ellipse cx="4" cy="-7" rx="3" ry="3"/></shape>')
    elif kind == 2:  # program
        out.append(f'<shape fill="#35346b"><rect x="-10" y="-9" w="21" h="16"/></shape>'
                   f'<shape fill="{ink}"><poly points="-7,-5 -2,-1 -7,3"/><rect x="0" y="2" w="7" h="2"/></shape>')
    elif kind == 3:  # archive
        out.append(f'<shape fill="{ink}"><rect x="-1" y="-17" w="3" h="22"/></shape>'
                   f'<shape fill="#35346b"><rect x="-4" y="5" w="9" h="8"/></shape>')
    elif kind == 4:  # sound
        out.append(f'<shape fill="{ink}"><ellipse cx="-4" cy="8" rx="4" ry="3"/><rect x="-1" y="-9" w="2" h="17"/>'
                   f'<poly points="1,-9 9,-6 9,-3 1,-6"/></shape>')
    else:  # text
        out.append(f'<shape fill="{ink}"><rect x="-9" y="-10" w="6" h="6"/><rect x="-1" y="-9" w="10" h="2"/>'
                   f'<rect x="-9" y="0" w="18" h="2"/><rect x="-9" y="6" w="18" h="2"/></shape>')
    return out


MONSTERS = ["bird", "puppet", "crasher", "sludge", "cryken", "hand", "seeker", "spibee", "nightmare", "moon",
            "smiler", "anomaly", "vizo_copy", "null", "shade", "zado_boss"]
BUSTS = ["yume", "shiro", "vuve", "rava", "lemo", "juli", "zado", "vizo", "fizz", "tovi", "karvel", "pellow"]
TINTS = ["#1d1b3e", "#2b2960", "#3a1f3e", "#15303a"]


def hitbox_height(name):
    text = (ROOT / "assets/stage/monsters" / f"{name}.clip").read_text()
    m = re.search(r'name="hitbox"><rect x="[-\d.]+" y="([-\d.]+)" w="[\d.]+" h="([\d.]+)"', text)
    return float(m.group(2)) if m else 150.0


def picture_frames():
    frames = []
    for i, name in enumerate(MONSTERS):
        s = min(1.2, 120.0 / hitbox_height(name))
        frames.append(f'<shape fill="{TINTS[i % 4]}"><rect x="0" y="0" w="196" h="148"/></shape>'
                      f'<place clip="monster_{name}" x="98" y="140" scale="{s:.2f}"/>')
    for i, name in enumerate(BUSTS):
        frames.append(f'<shape fill="{TINTS[(i + 1) % 4]}"><rect x="0" y="0" w="196" h="148"/></shape>'
                      f'<place picture="pt.{name}.bust" x="98" y="158" scale="0.55"/>'
                      f'<place clip="pt_{name}_face" x="98" y="158" scale="0.55"/>')
    return frames


def main():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             '<!-- Written by tools/computer/make_files.py; edit that and run it again. The file explorer: folders',
             '     down the left, 21 file slots, the load meter along the bottom, and the file view. -->', '<library>']
    lines.append('  <clip name="file_icon" frames="148" autoplay="no">')
    for f in range(1, 149):
        lines.append(f'    <do frame="{f}" action="stop"/><frame n="{f}">' + "".join(icon_frame(f)) + '</frame>')
    lines.append('  </clip>')
    pics = picture_frames()
    assert len(pics) == 28
    lines.append('  <!-- The scan line over a pinned picture, which runs afresh each time a file opens. -->')
    lines.append('  <clip name="file_scan" frames="60">')
    lines.append('    <place clip="file_scanline" input="no"><key frame="1" y="0"/><key frame="60" y="142"/></place>')
    lines.append('  </clip>')
    lines.append('  <clip name="file_picture" frames="29" autoplay="no">')
    for f in range(1, 30):
        lines.append(f'    <do frame="{f}" action="stop"/>')
    lines.append('    <shape fill="#14101f"><rect x="-4" y="-4" w="204" h="156"/></shape>')
    for f, body in enumerate(pics, start=2):
        lines.append(f'    <frame n="{f}">{body}</frame>')
    lines.append('    <place name="char" clip="file_scan"/>')
    lines.append('    <shape fill="#e9e4f5" alpha="0.08" input="no"><rect x="0" y="0" w="196" h="148"/></shape>')
    lines.append('  </clip>')
    lines.append((ROOT / "tools/computer/files_tail.xml").read_text().rstrip())
    lines.append('</library>')
    (ROOT / "assets/computer/files.clip").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
