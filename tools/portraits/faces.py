"""The 53 faces of docs/scenes.md, each as the parts it is built from.

A face is (near eye, far eye, near brow, far brow, marks). A brow is (turn, lift): a positive turn lowers its inner
end (anger), a negative one raises it (worry); a positive lift raises the whole brow. Marks are laid over the eyes:
blush, tears, drops (a tear in each corner), sweat, gloom (lines of dread), pale, shade (the face in shadow), bags.
"""

FACES = {
    1: ("open", "open", (0, 0), (0, 0), ()),                       # neutral
    2: ("soft", "soft", (-5, 1), (-5, 1), ()),                     # smile
    3: ("glad", "glad", (-8, 2), (-8, 2), ()),                     # laugh
    4: ("shut", "shut", (-6, 0.5), (-6, 0.5), ()),                 # gentle, eyes closed
    5: ("wide", "wide", (-8, 4), (-8, 4), ()),                     # surprised
    6: ("pin", "pin", (-16, 4.5), (-16, 4.5), ("sweat",)),         # shocked
    7: ("sad", "sad", (-22, 1), (-22, 1), ()),                     # sad
    8: ("squeeze", "squeeze", (-26, 0), (-26, 0), ("tears",)),     # crying
    9: ("angry", "angry", (22, -1.5), (22, -1.5), ()),             # angry
    10: ("furious", "furious", (30, -2.5), (30, -2.5), ("gloom",)),  # furious
    11: ("open", "open", (-18, 1), (-18, 1), ()),                  # worried
    12: ("small", "small", (-20, 2.5), (-20, 2.5), ("sweat",)),    # scared
    13: ("pin", "pin", (-26, 3.5), (-26, 3.5), ("gloom", "sweat", "pale")),  # terrified
    14: ("soft", "soft", (-12, 1), (-12, 1), ("blush",)),          # blushing
    15: ("half", "half", (12, -1), (12, -1), ()),                  # annoyed
    16: ("up", "up", (10, 0), (-10, 2.5), ()),                     # thinking
    17: ("firm", "firm", (16, -1), (16, -1), ()),                  # determined
    18: ("sly", "sly", (6, 0), (-12, 2.5), ()),                    # smug
    19: ("open", "half", (-16, 2.5), (12, -0.5), ()),              # confused
    20: ("narrow", "narrow", (-6, -1), (-6, -1), ("bags",)),       # sleepy
    21: ("squeeze", "squeeze", (-24, -1), (-24, -1), ("sweat",)),  # in pain
    22: ("shut", "shut", (-16, 1.5), (-16, 1.5), ()),              # relieved
    23: ("half", "half", (-10, 0), (-10, 0), ("blush",)),          # pouting
    24: ("blank", "blank", (0, -0.5), (0, -0.5), ()),              # blank stare
    25: ("flat", "flat", (0, 0), (0, 0), ()),                      # calm, eyes closed
    26: ("open", "glad", (-5, 1.5), (6, 0), ()),                   # wink
    27: ("teary", "teary", (-16, 1), (-16, 1), ("drops",)),        # smiling through tears
    28: ("half", "narrow", (14, -1), (-6, 1.5), ()),               # suspicious
    29: ("dart", "dart", (-16, 1.5), (-16, 1.5), ("sweat",)),      # nervous
    30: ("wide", "wide", (-12, 5), (-12, 5), ()),                  # startled
    31: ("half", "half", (18, -1), (-4, 0), ("pale",)),            # disgusted
    32: ("glad", "glad", (-16, 1), (-16, 1), ("sweat", "blush")),  # sheepish
    33: ("cold", "cold", (4, -0.5), (4, -0.5), ()),                # cold
    34: ("hollow", "hollow", (-4, -1), (-4, -1), ("bags", "pale")),  # hollow eyes
    35: ("down", "down", (-8, 0), (-8, 0), ()),                    # looking down
    36: ("up", "up", (-6, 2.5), (-6, 2.5), ()),                    # looking up
    37: ("aside", "aside", (0, 0), (0, 0), ()),                    # looking aside
    38: ("away", "away", (-10, 0), (-10, 0), ()),                  # looking away
    39: ("squeeze", "squeeze", (20, -1), (20, -1), ()),            # shouting
    40: ("squeeze", "squeeze", (-28, 0), (-28, 0), ("tears", "blush")),  # sobbing
    41: ("dazed", "dazed", (-6, 0), (-6, 0), ("blush",)),          # dazed
    42: ("firm", "firm", (8, 0), (8, 0), ()),                      # serious
    43: ("sly", "glad", (8, 0), (-14, 2.5), ()),                   # mischievous
    44: ("aside", "aside", (-12, 1), (-12, 1), ("sweat",)),        # awkward smile
    45: ("pin", "pin", (-28, 4.5), (-28, 4.5), ("gloom", "pale")),  # horrified
    46: ("sadhalf", "sadhalf", (-18, 0.5), (-18, 0.5), ()),        # sad smile
    47: ("narrow", "narrow", (-12, -1), (-12, -1), ("bags", "sweat")),  # exhausted
    48: ("firm", "firm", (6, 0), (6, 0), ("drops",)),              # resolved, in tears
    49: ("sparkle", "sparkle", (-6, 2), (-6, 2), ()),              # cheerful
    50: ("half", "narrow", (-10, 2), (10, -1), ()),                # mocking
    51: ("squeeze", "half", (-20, 0), (-10, 0.5), ()),             # wincing
    52: ("eerie", "eerie", (-2, 1), (-2, 1), ("pale",)),           # eerie smile
    53: ("glint", "glint", (0, 0), (0, 0), ("shade",)),            # in shadow
}

NAMES = ["neutral", "smile", "laugh", "gentle", "surprised", "shocked", "sad", "crying", "angry", "furious",
         "worried", "scared", "terrified", "blushing", "annoyed", "thinking", "determined", "smug", "confused",
         "sleepy", "in pain", "relieved", "pouting", "blank stare", "calm", "wink", "smiling through tears",
         "suspicious", "nervous", "startled", "disgusted", "sheepish", "cold", "hollow eyes", "looking down",
         "looking up", "looking aside", "looking away", "shouting", "sobbing", "dazed", "serious", "mischievous",
         "awkward smile", "horrified", "sad smile", "exhausted", "resolved, in tears", "cheerful", "mocking",
         "wincing", "eerie smile", "in shadow"]

# Eyes that stay open long enough to blink.
BLINKS = {"open", "soft", "wide", "small", "half", "angry", "firm", "sad", "sadhalf", "teary", "aside", "away", "down",
          "up", "dart", "hollow", "blank", "cold", "sly", "sparkle", "furious"}
