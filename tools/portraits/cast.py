"""The portrait cast: for each character code, where its face sits on its bust and what its face parts look like.

head: the steps from the portrait's space (origin at the bust's bottom middle) into the head's space, the same
steps the bust SVG takes. eyes/brows/mouth/cheeks/temple: places in head space. face: the skin of the face in
head space (the shade and pale marks fill it). style: colours and cuts of the parts (faceparts.py reads them).
bust: the bust pictures (name, file, element, origin, "back" under the face or "front" over it).
emote: the height of the emote bubble, at x -72.
"""

INK = "#14101f"

VUVE = dict(
    key="vuve", code=1, name="Vuve", emote=-235.35,
    bust=[("glow", "vuve.svg", "glow", (200, 400), "back", "breathe"), ("bust", "vuve.svg", "bust", (200, 400), "back")],
    head=[("s", 1.7), ("t", 0, -84), ("r", 4)],
    eyes=dict(near=(-6, -28), far=(25, -28), fs=0.8),
    brows=dict(near=(-6, -43), far=(26, -43), fs=0.8),
    mouth=dict(at=(11, -10)),
    cheeks=((-8.5, -15), (27, -16)), temple=(35, -50),
    face="M-33-56C-35-28-28-10-10-4Q4 1 14-1C28-6 38-16 38-27Q37-34 39-58C22-82-20-82-33-56Z",
    style=dict(iris_base="#4d3785", iris_dark="#2a1d4a", iris_glow="#ffab45", browcolor="#2a1d4a"),
)


def mirror(d):
    """The same path turned over left to right (every x negated); only absolute M, L, C, Q, T, H, Z."""
    import re
    out, cmd, vals = [], None, []
    for tok in re.findall(r"[A-Za-z]|-?\d*\.?\d+", d):
        if tok.isalpha():
            cmd = tok
            out.append(tok)
            vals = []
            continue
        v = float(tok)
        vals.append(v)
        if cmd == "H" or (cmd != "V" and len(vals) % 2 == 1):
            v = -v
        out.append(f"{v:g}")
    return re.sub(r" (?=-)|(?<=[A-Za-z]) ", "", " ".join(out))


VIZO = dict(
    key="vizo", code=3, name="Vizo", emote=-142.15,
    bust=[("bust", "vizo.svg", "bust", (200, 400), "back")],
    head=[("s", 1.46)],
    eyes=dict(near=(-14, -78), far=(21, -82), fs=0.92, scale=1.16),
    brows=dict(near=(-13, -92), far=(21, -97), fs=0.92, lift=1.2),
    mouth=dict(at=(0, -61), scale=1.0),
    cheeks=((-26, -64), (32, -66)), temple=(34, -100),
    face=mirror("M-36-80C-34-112 30-114 36-82Q39-74 47-72L40-68 44-62C24-48-26-46-45-61L-40-66-47-71Q-38-73-36-80Z"),
    mouths="vizo",
    style=dict(bead=True, beadcolor=INK, beadglow="#8fdbd9", beadring="#8fdbd9", redpupil=True, nolash=True,
               nearcap=-4.5, browcolor=INK, browthick=1.3, browlen=8, browarch=3.2, mouthline=1.7,
               sheetbg="#8f88b8"),
    blink=110,
)

NULL = dict(VUVE, key="null", code=4, name="NULL", emote=-252.1,
            bust=[("bust", "null.svg", "bust", (200, 400), "back"),
                  ("static", "null.svg", "static", (200, 400), "back", "flicker")],
            head=[("s", 1.7), ("t", 0, -94), ("r", 4)],
            mouths="pixel",
            style=dict(ring=True, ringcolor="#8fdbd9", ringfill="#0b0914", glint="#8fdbd9", shadowsclera="#07060d", pixel=1.3, faropacity=0.45, nolash=True,
                       lashcolor="#8fdbd9", browcolor="#3a4f7a", browthick=1.6, mouthglow="#8fdbd9", blush="#6b5596",
                       blushline="#6b5596", sheetbg="#2a2346"),
            blink=130)

YUME = dict(
    key="yume", code=2, name="Yume", emote=-167.95,
    bust=[("glow", "yume.svg", "glow", (200, 400), "back", "breathe"), ("bust", "yume.svg", "bust", (200, 400), "back")],
    head=[("s", 1.6), ("t", 0, -62)],
    eyes=dict(near=(-6, -26), far=(25, -26), fs=0.8, scale=1.1),
    brows=dict(near=(-6, -42), far=(26, -42), fs=0.8),
    mouth=dict(at=(11, -9), scale=0.9),
    cheeks=((-9, -13), (27, -14)), temple=(35, -48),
    face="M-32-54C-35-28-27-9-9-3Q5 2 15-1C29-6 37-16 37-28Q37-36 38-56C22-82-20-82-32-54Z",
    style=dict(iris_base="#7cc7c8", iris_dark="#2d6b78", iris_glow="#e4faf6", browcolor="#9aa5cf", browthick=1.8,
               lashes=True, lashcolor="#2a2346", lowerlash=True),
    blink=104,
)

ZADO = dict(
    key="zado", code=5, name="Zado", emote=-209.75,
    bust=[("bust", "zado.svg", "bust", (200, 400), "back")],
    head=[("s", 1.7), ("t", 0, -68), ("t", 4, 0), ("r", 7)],
    eyes=dict(near=(-6, -28), far=(25, -28), fs=0.8, scale=0.95),
    brows=dict(near=(-6, -42), far=(26, -42), fs=0.8),
    mouth=dict(at=(11, -10), scale=0.95),
    cheeks=((-9, -15), (27, -16)), temple=(36, -50),
    face="M-33-56C-35-28-27-9-9-2Q4 2 14-1C28-6 37-16 38-28Q37-36 39-58C22-82-20-82-33-56Z",
    style=dict(iris_base="#8ca89a", iris_dark="#3b5650", iris_glow="#d6eadb", browcolor="#2e1a36", browthick=2.0,
               browarch=1.4, lashes=True, flick=3.4, lash=2.8, lowerlash=True),
    blink=92,
)

RAVA = dict(
    key="rava", code=7, name="Rava", emote=-148.8,
    bust=[("bust", "rava.svg", "bust", (200, 400), "back")],
    head=[("s", 1.6), ("t", 0, -46)],
    eyes=dict(near=(-6, -25), far=(25, -25), fs=0.8, scale=1.14),
    brows=dict(near=(-6, -41), far=(26, -41), fs=0.8),
    mouth=dict(at=(11, -9), scale=1.0),
    cheeks=((-9, -13), (27, -14)), temple=(35, -48),
    face="M-32-52C-35-27-26-8-8-2Q5 2 15-1C29-6 37-16 37-28Q37-36 38-54C22-80-20-80-32-52Z",
    style=dict(iris_base="#7fd3b4", iris_dark="#2c6b5a", iris_glow="#e6fcf1", browcolor="#5e3622", browthick=2.2,
               browarch=3.0, lashes=True, flick=2.2),
    blink=88,
)

LEMO = dict(
    key="lemo", code=6, name="Lemo", emote=-255.35,
    bust=[("bust", "lemo.svg", "bust", (200, 400), "back")],
    head=[("s", 1.75), ("t", 0, -91)],
    eyes=dict(near=(-5, -28), far=(26, -28), fs=0.8, scale=0.92),
    brows=dict(near=(-5, -42), far=(27, -42), fs=0.8),
    mouth=dict(at=(12, -10), scale=1.05),
    cheeks=((-9, -15), (28, -17)), temple=(37, -50),
    face="M-33-56C-36-30-30-8-8-1Q6 3 18-1C33-6 40-18 40-30Q39-38 40-58C22-84-20-84-33-56Z",
    style=dict(iris_base="#a0673e", iris_dark="#5a3420", iris_glow="#ffcf8a", browcolor="#c9a23e", browline="#9a7a2c",
               browthick=2.4, browarch=2.0, lash=2.2, flick=1.6),
    blink=100,
)

JULI = dict(
    key="juli", code=14, name="Juli", emote=-268.6,
    bust=[("bust", "juli.svg", "bust", (200, 400), "back")],
    head=[("s", 1.75), ("t", 0, -95)],
    eyes=dict(near=(-5, -30), far=(25, -30), fs=0.8, scale=0.88),
    brows=dict(near=(-5, -44), far=(26, -44), fs=0.8),
    mouth=dict(at=(12, -11), scale=0.95),
    cheeks=((-8, -17), (27, -18)), temple=(36, -52),
    face="M-32-58C-34-30-27-10-10-2Q4 3 15-1C29-7 37-18 37-30Q36-38 38-60C22-86-20-86-32-58Z",
    style=dict(iris_base="#8f7a45", iris_dark="#4d3d22", iris_glow="#e8c77a", browcolor="#5e5048", browthick=1.9,
               browarch=2.2, lashes=True, flick=3.2, lowerlash=True, iris=0.94),
    blink=98,
)

SHIRO = dict(
    key="shiro", code=8, name="Shiro", emote=-271.95,
    bust=[("bust", "shiro.svg", "bust", (200, 400), "back"), ("front", "shiro.svg", "front", (200, 400), "front")],
    head=[("s", 1.75), ("t", 0, -95), ("t", 6, 0), ("r", 6)],
    eyes=dict(near=(-7, -29), far=(24, -29), fs=0.8, scale=0.8),
    brows=dict(near=(-7, -43), far=(24, -43), fs=0.8, scale=1.1),
    mouth=dict(at=(11, -11), scale=0.95),
    cheeks=((-9, -16), (26, -17)), temple=(34, -52),
    face="M-31-58C-33-32-26-10-8-2Q5 3 15-1C28-8 35-18 35-32Q34-40 36-60C20-84-18-84-31-58Z",
    style=dict(nearcap=-9.5, farcap=-9.5, iris_base="#8d93a8", iris_dark="#4a4f66", iris_glow="#dbe3ee", browcolor="#a3a6bc", browline="#7d8098",
               browthick=2.6, browarch=1.6, lash=2.2, flick=1.4, bags="#9a8aa6"),
    blink=120,
)

FATHER = dict(
    key="father", code=17, name="Zado's father", emote=-293.15,
    bust=[("bust", "father.svg", "bust", (200, 420), "back")],
    head=[("s", 1.8), ("t", 0, -100)],
    eyes=dict(near=(-5, -31), far=(26, -31), fs=0.8, scale=0.78),
    brows=dict(near=(-5, -44), far=(27, -44), fs=0.8, scale=1.15),
    mouth=dict(at=(12, -12), scale=1.0),
    cheeks=((-9, -18), (28, -19)), temple=(37, -54),
    face="M-32-58C-35-30-28-8-8 0Q6 4 18-1C32-8 38-20 38-32Q37-40 38-60C22-86-20-86-32-58Z",
    style=dict(nearcap=-9.5, farcap=-9.5, iris_base="#6b4a3a", iris_dark="#3a2620", iris_glow="#c99a6a", browcolor="#26182a", browthick=3.0,
               browarch=1.2, lash=2.4, flick=1.2),
    blink=126,
)

YOUNGVUVE = dict(
    key="youngvuve", code=12, name="Young Vuve", emote=-176.6,
    bust=[("bust", "youngvuve.svg", "bust", (200, 400), "back")],
    head=[("s", 1.6), ("t", 0, -61)],
    eyes=dict(near=(-6, -25), far=(25, -25), fs=0.8, scale=1.16),
    brows=dict(near=(-6, -41), far=(26, -41), fs=0.8),
    mouth=dict(at=(11, -9), scale=0.9),
    cheeks=((-9, -13), (27, -14)), temple=(35, -48),
    face="M-32-52C-35-27-26-8-8-2Q5 2 15-1C29-6 37-16 37-28Q37-36 38-54C22-80-20-80-32-52Z",
    style=dict(VUVE["style"]),
    blink=84,
)

YOUNGLEMO = dict(
    key="younglemo", code=13, name="Young Lemo", emote=-205.65,
    bust=[("bust", "younglemo.svg", "bust", (200, 400), "back")],
    head=[("s", 1.6), ("t", 0, -79)],
    eyes=dict(near=(-5, -26), far=(26, -26), fs=0.8, scale=1.05),
    brows=dict(near=(-5, -41), far=(27, -41), fs=0.8),
    mouth=dict(at=(12, -9), scale=1.0),
    cheeks=((-10, -14), (28, -15)), temple=(37, -48),
    face="M-34-54C-38-28-30-6-8 0Q6 4 18 0C34-6 41-18 41-30Q40-38 40-56C22-82-22-82-34-54Z",
    style=dict(LEMO["style"]),
    blink=90,
)

STUDENT = dict(
    key="student", code=15, name="Student", emote=-262.5,
    bust=[("bust", "student.svg", "bust", (200, 400), "back")],
    head=[("s", 1.75), ("t", 0, -91)],
    eyes=dict(near=(-6, -30), far=(24, -30), fs=0.8, scale=0.84),
    brows=dict(near=(-6, -43), far=(25, -43), fs=0.8),
    mouth=dict(at=(11, -11), scale=1.0),
    cheeks=((-9, -17), (26, -18)), temple=(35, -52),
    face="M-31-58C-33-31-27-10-9-2Q5 3 15-1C28-7 36-18 36-31Q35-39 37-60C21-85-19-85-31-58Z",
    style=dict(iris_base="#6f6a80", iris_dark="#34304a", iris_glow="#b9b2cf", browcolor="#14101f", browthick=1.7,
               browarch=1.0, browlen=9, lash=2.6, flick=3.8),
    blink=94,
)

STUDENT2 = dict(
    key="student2", code=16, name="Student 2", emote=-195.2,
    bust=[("bust", "student2.svg", "bust", (200, 400), "back")],
    head=[("s", 1.6), ("t", 0, -67)],
    eyes=dict(near=(-6, -27), far=(25, -27), fs=0.8, scale=0.98),
    brows=dict(near=(-6, -42), far=(26, -42), fs=0.8),
    mouth=dict(at=(11, -10), scale=0.95),
    cheeks=((-9, -14), (27, -15)), temple=(35, -49),
    face="M-32-54C-35-28-26-8-8-2Q5 2 15-1C29-6 37-16 37-28Q37-36 38-56C22-82-20-82-32-54Z",
    style=dict(iris_base="#6e5a86", iris_dark="#34284a", iris_glow="#c7b6dc", browcolor="#3a2b4a", browthick=1.8,
               lashes=True, flick=3.0),
    blink=86,
)


def critter(key, code, name, emote, scale, near, far, mouth, face, style, fs=0.9, es=0.55, mscale=0.7, bust=None,
            mouths="critter", blink=100, faces=None, brow=8.0, bscale=0.6):
    """A small figure drawn whole: its head space is the bust's own, scaled."""
    (nx, ny), (fx, fy) = near, far
    st = dict(dict(bead=True, beadcolor=INK, nolash=True, browcolor=INK, browthick=1.8, mouthline=1.6), **style)
    c = dict(key=key, code=code, name=name, emote=emote,
             bust=bust or [("bust", f"{key}.svg", "bust", (200, 400), "back")],
             head=[("s", scale)],
             eyes=dict(near=near, far=far, fs=fs, scale=es),
             brows=dict(near=(nx, ny - brow * es * 1.4), far=(fx, fy - brow * es * 1.4), fs=fs, scale=bscale, lift=0.7),
             mouth=dict(at=mouth, scale=mscale),
             cheeks=((nx - 6 * es, ny + 8 * es * 1.4), (fx + 6 * es, fy + 8 * es * 1.4)),
             temple=(fx + 14 * es, fy - 16 * es),
             face=face, mouths=mouths, style=st, blink=blink)
    if faces:
        c["faces"] = faces
    return c


GLAD = {1: ("glad", "glad", (0, 0), (0, 0), ()), 2: ("glad", "glad", (-6, 1), (-6, 1), ())}

FIZZ = critter("fizz", 9, "the God of Fizz (???)", -217.9, 2.6, (-8, -44), (9, -44), (1, -34),
               "M-22 0Q-38-30-18-56L18-56Q38-30 24 0Z", dict(browcolor="#2a5f73", browthick=2.2), es=0.56, mscale=0.8,
               mouths="human", faces=GLAD, blink=140,
               bust=[("halo", "fizz.svg", "halo", (200, 400), "back", "breathe"), ("bust", "fizz.svg", "bust", (200, 400), "back")])

TOVI = critter("tovi", 10, "Tovi", -268.65, 1.7, (-5, -38), (6, -38), (1, -28),
               "M-10-16Q-18-34-8-50Q-2-60 0-68Q4-58 10-50Q20-34 12-16Q2-8-10-16Z",
               dict(beadcolor="#5a2440", browcolor="#5a2440", mouthcolor="#8a2f4a", lipcolor="#5a2440", tongue="#ff9a45",
                    blush="#c9608a", blushline="#a04066"), es=0.42, mscale=0.55, mouths="human", blink=130)
TOVI["head"] = [("s", 1.7), ("t", 0, -112)]
TOVI["bust"] = [("glow", "tovi.svg", "glow", (200, 420), "back", "breathe"), ("bust", "tovi.svg", "bust", (200, 420), "back")]

KARVEL = dict(
    key="karvel", code=11, name="Karvel", emote=-265.3,
    bust=[("bust", "karvel.svg", "bust", (200, 420), "back")],
    head=[("s", 1.8), ("t", 0, -87)],
    eyes=dict(near=(-5, -32), far=(26, -32), fs=0.8, scale=0.82),
    brows=dict(near=(-5, -45), far=(27, -45), fs=0.8, scale=1.2),
    mouth=dict(at=(12, -4), scale=1.0),
    cheeks=((-9, -20), (28, -21)), temple=(37, -56),
    face="M-33-58C-36-30-30-8-8 0Q6 4 18-1C32-8 38-20 38-32Q37-40 38-60C22-86-20-86-33-58Z",
    style=dict(iris_base="#4a78b0", iris_dark="#24406a", iris_glow="#9fc4e8", sclera="#f3e6cc", browcolor="#6a4222",
               browthick=3.2, browarch=1.6, lash=2.0, flick=1.0, lashcolor="#3a2418", mouthcolor="#3a2418"),
    blink=150,
)

TOBRIN = critter("tobrin", 18, "Tobrin", -220, 2.2, (-12, -62), (12, -62), (0, -43),
                 "M-34-58L-30-100-12-80H12L30-100 34-58 24-40H-24Z", dict(nearcap=-5, farcap=-5, browthick=2.4), es=0.62,
                 mscale=0.8)
SNOWMALO = critter("snowmalo", 19, "Snowmalo", -125, 2.0, (-8, -56), (10, -56), (2, -42),
                   "M-24-40Q-30-60-22-70L-24-88-10-76Q0-80 10-76L24-88 22-70Q30-60 24-40Q12-32 0-32Q-12-32-24-40Z",
                   dict(browcolor="#c97a32"), es=0.56, mscale=0.6)
DUBBY = critter("dubby", 20, "Dubby", -125, 2.0, (-9, -32), (10, -32), (1, -21),
                "M-26-32C-26-50-14-62 0-62C14-62 26-50 26-32C26-14 14 0 0 0C-14 0-26-14-26-32Z",
                dict(browcolor="#35346b"), es=0.64, fs=0.92)
BEARY = critter("beary", 21, "Beary", -180, 2.2, (-10, -55), (10, -55), (0, -44),
                "M-26-66Q-34-52-28-40Q-14-30 0-30Q14-30 28-40Q34-52 26-66Q0-82-26-66Z", dict(browcolor="#8f95c8"),
                es=0.5, mscale=0.6, faces={1: ("flat", "flat", (0, 0), (0, 0), ())}, blink=160)
WHALEY = critter("whaley", 22, "Whaley", -180, 2.0, (22, -40), (37, -42), (42, -28),
                 "M-40-54Q-48-20-22-8Q6 2 30-6Q50-14 52-36Q52-58 30-66Q6-74-18-68Q-34-64-40-54Z",
                 dict(beadcolor="#8fdbd9", beadpupil=True, browcolor="#43306f"), es=0.48, fs=0.82, mscale=0.6)
PELLOW = critter("pellow", 23, "Pellow", -115, 2.0, (-10, -34), (11, -34), (1, -21),
                 "M-30-8Q-36-30-30-52Q0-62 32-52Q38-30 32-8Q0 2-30-8Z",
                 dict(beadcolor="#35346b", nearcap=-5, farcap=-5, browcolor="#8f95c8"), es=0.5, fs=0.95, mscale=0.6,
                 blink=170)
DRAVIK = critter("dravik", 24, "Dravik", -165, 2.0, (-4, -66), (14, -67), (28, -52),
                 "M-22-60Q-24-80-6-84Q14-86 22-74Q36-74 40-64Q42-54 32-50Q20-44 2-44Q-18-44-22-60Z",
                 dict(bead=False, nolash=False, iris_base="#ffc46b", iris_dark="#a4741f", iris_glow="#fff0c0",
                      pupilshape="slit", browcolor="#43306f", lash=2.0, flick=1.4), es=0.45, mscale=0.7, mouths="human",
                 bust=[("bust", "dravik.svg", "bust", (200, 400), "back"), ("front", "dravik.svg", "front", (200, 400), "front")])

CAST = [VUVE, YUME, VIZO, NULL, ZADO, LEMO, RAVA, SHIRO, FIZZ, TOVI, KARVEL, YOUNGVUVE, YOUNGLEMO, JULI, STUDENT,
        STUDENT2, FATHER, TOBRIN, SNOWMALO, DUBBY, BEARY, WHALEY, PELLOW, DRAVIK]
