"""The fifteen mouths for each kind of face: people, Vizo's toothy grin, NULL's pixels, the small animals'."""

import faceparts as fp

INK = fp.INK


def vizo(st):
    """Vizo's mouth is one black cut with two buck teeth in it and a fang at the side; it never quite shuts."""
    lw = st.get("mouthline", 1.5)
    ink = f'stroke="{INK}" stroke-width="{fp.f(lw)}" stroke-linejoin="round" stroke-linecap="round"'
    teeth = "#fffaf0"
    tongue = "#e8364f" if st.get("redtongue") else "#c9607a"

    def cut(d, extra=""):
        return f'<path d="{d}" fill="{INK}" {ink}/>{extra}'

    def buck(y, h=6.5):
        return (f'<path d="M-6 {fp.f(y)}l4.6-1.2v{fp.f(h)}h-4.2zM-0.8 {fp.f(y - 1.2)}l4.6 1.2-.4 {fp.f(h - 1)}H-0.8z" '
                f'fill="{teeth}" stroke="{INK}" stroke-width=".7"/>')

    def fang(x, y):
        return f'<path d="M{fp.f(x)} {fp.f(y)}l2.6 3.6 1.8-4.4z" fill="{teeth}" stroke="none"/>'

    return [
        f'<path d="M-14-1Q-7 1.6-2-1Q6 1.6 13-2" fill="none" {ink}/>' + buck(-0.4, 5.4),           # 1 closed
        cut("M-16-2Q-8 1-3-2Q6 1 15-3C10 4.6-10 4.6-16-2Z", buck(-1.4, 5.6) + fang(8, -1.4)),    # 2 slightly open
        cut("M-24-4Q-12 1-3-4Q10 2 23-8C14 8-14 8-24-4Z", buck(-2.4, 7.4) + fang(12, -3.4)),     # 3 open
        cut("M-22-5Q-10-1-2-5Q10-0.4 21-8C16 14-16 16-22-5Z",
            buck(-3.4, 7.4) + fang(11, -4.4) + f'<path d="M-7 8Q0 3 7 8Q0 12-7 8Z" fill="{tongue}"/>'),  # 4 wide open
        f'<path d="M-16-4Q-8 3-2 0Q6 3 15-6" fill="none" {ink}/>' + buck(0.6, 5.4),                # 5 closed smile
        cut("M-24-6Q-12 0-3-5Q10 0 23-10C16 10-16 10-24-6Z",
            buck(-3.2, 7.4) + fang(12, -5) + f'<path d="M-6 5.4Q0 1.6 6 5.4Q0 8-6 5.4Z" fill="{tongue}"/>'),  # 6 open smile
        f'<path d="M-15 3Q-6-3 0 0.4Q6-3 14 2" fill="none" {ink}/>' + buck(0.4, 5),                # 7 frown
        f'<path d="M-4-2Q2-3.4 1.6 0Q3.4 2.6-3 2.6" fill="none" {ink}/>' + buck(2.8, 4.4),         # 8 pout
        cut("M-6 0C-6-6 6-6 6 0C6 7-6 7-6 0Z", buck(-3.4, 4.6)),                                  # 9 round o
        (f'<path d="M-18-3Q0-6 18-4L17 4Q0 7-17 4Z" fill="{teeth}" {ink}/>'
         f'<path d="M-17 0.6Q0-1.6 17 0.4M-10-4.4v8.6M-4-5v9.6M2-5v9.6M8-4.6v9M13-4v8" fill="none" stroke="{INK}" stroke-width=".8"/>'),  # 10 clenched teeth
        cut("M-18-1Q-14-5-9-1Q-5-5 0-1Q5-5 9-1Q14-5 18-1Q10 6 0 5Q-10 6-18-1Z", buck(-2.4, 5.4)),  # 11 wavering
        cut("M-28-6Q-14 1-6-5Q8 2 28-10C20 12-20 12-28-6Z",
            f'<path d="M-24-4.6l3 5 2.6-4.2 3 5 2.6-4.4 3 4.6 2.4-4 2.8 4.4 2.4-4.4 2.8 4.6 2.6-4.8 2.8 4.4 2.8-5" '
            f'fill="{teeth}" stroke="none"/>' + buck(-3.4, 6.8)),                                  # 12 grin
        cut("M-22-5Q-11 0-3-4Q9 0 21-8C14 7-14 7-22-5Z",
            buck(-2.6, 6.2) + f'<path d="M2 2Q1 12 7 12Q12 11 10 1Z" fill="{tongue}" stroke="{INK}" stroke-width="1"/>'),  # 13 tongue out
        cut("M-20-9Q-8-10 0-8Q10-10 20-11C22 8 12 20 0 20C-12 20-22 8-20-9Z",
            buck(-8, 7.4) + fang(11, -9.6) + fang(-15, -8.6) + f'<path d="M-8 15Q0 8 8 15Q0 19-8 15Z" fill="{tongue}"/>'),  # 14 shout
        "",                                                                                        # 15 none
    ]


def critter(st):
    """A small animal's mouth: a soft "w" under the nose when shut, a little round cut when open."""
    m = fp.mouth_shapes(st)
    lw = st.get("mouthline", 1.5)
    ink = f'fill="none" stroke="{INK}" stroke-width="{fp.f(lw)}" stroke-linecap="round" stroke-linejoin="round"'
    m[0] = f'<path d="M-4.4-0.6Q-2.2 2.4 0 0Q2.2 2.4 4.4-0.6" {ink}/>'
    m[4] = f'<path d="M-5.4-1.4Q-2.6 3.4 0 0.2Q2.6 3.4 5.4-1.4" {ink}/>'
    return m


def shapes(c):
    st = c["style"]
    kind = c.get("mouths", "human")
    if kind == "vizo":
        return vizo(st)
    if kind == "pixel":
        return fp.pixel_mouths(st)
    if kind == "critter":
        return critter(st)
    return fp.mouth_shapes(st)
