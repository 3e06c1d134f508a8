#!/usr/bin/env python3
"""Writes the naughty game's art: game.json (the screen "Art_Game", its cook,
rascals, smoke, dish, mischief bars and boost bars) and the two kitchen
backdrops game_angel.svg and game_demon.svg.

Run it again after changing a colour, a pose or a timing:
    python3 assets/game/generate.py

The cook and the rascals are cut-out figures: a few drawings (legs, body,
head, arms holding their props) placed and turned by keyframes, one stretch of
frames per animation, so that the hundreds of frames stay a short file.
"""
import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

DRAWINGS = {}
SYMBOLS = {}


def drawing(name, svg):
    """Shares a drawing under a name (once) and returns the name."""
    if isinstance(svg, str):
        svg = [svg]
    if name in DRAWINGS:
        assert DRAWINGS[name] == svg, name
    DRAWINGS[name] = svg
    return name


def _book_helpers():
    """The star and text helpers the cook book's generator already draws with."""
    spec = importlib.util.spec_from_file_location("book_generate", os.path.join(HERE, "..", "book", "generate.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.star, module.text


_star, text = _book_helpers()


def star(cx, cy, r, fill, stroke="none", width=0):
    return _star(cx, cy, r, fill, stroke, width)


def key(frame, tween=True, **pose):
    k = {"frame": frame}
    k.update({p: round(v, 2) for p, v in pose.items()})
    if tween:
        k["tween"] = True
    return k


def sample(keys, frame, prop, default=0.0):
    """The value of a property on a frame, from keys that all give it."""
    keys = sorted(keys, key=lambda k: k["frame"])
    prev = None
    for k in keys:
        if k["frame"] > frame:
            if prev is None:
                return k.get(prop, default)
            if prev.get("tween"):
                t = (frame - prev["frame"]) / (k["frame"] - prev["frame"])
                return prev.get(prop, default) + t * (k.get(prop, default) - prev.get(prop, default))
            return prev.get(prop, default)
        prev = k
    return prev.get(prop, default) if prev else default


def wobble(s, e, period, **ranges):
    """Keys swinging each named property between two values, every half period,
    from frame s to frame e (a loop that ends where it began when the stretch
    is a whole number of periods)."""
    keys = []
    f, i = s, 0
    while f < e:
        keys.append(key(f, **{p: v[i % 2] for p, v in ranges.items()}))
        f += period // 2
        i += 1
    keys.append(key(e, tween=False, **{p: v[i % 2] for p, v in ranges.items()}))
    return keys


def child(frames, what, **kw):
    c = {}
    if "name" in kw:
        c["name"] = kw.pop("name")
    c.update(what)
    if isinstance(frames, tuple) and frames[0] == frames[1]:
        frames = frames[0]
    c["frames"] = frames if isinstance(frames, (int, str)) else f"{frames[0]}-{frames[1]}"
    for p in ("x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha"):
        if p in kw:
            c[p] = round(kw.pop(p), 2)
    if "keys" in kw:
        c["keys"] = kw.pop("keys")
    assert not kw, kw
    return c


def D(name):
    return {"drawing": name}


def S(name):
    return {"symbol": name}


# =============================================================================
# The cook, seen from behind at his stove. Origin at his feet; drawn upwards.
# =============================================================================
SKIN, SKIN_LINE = "#ffd9b8", "#c98b62"
HAIR = "#7a4a2a"
COAT, COAT_LINE = "#ffffff", "#8f98ad"
INK = "#4a3426"
SHOULDER_L, SHOULDER_R = (-46, -166), (46, -166)
HEAD = (0, -204)

HAT = ("<path d='M-34,-30 C-62,-38 -58,-86 -26,-80 C-22,-104 22,-104 26,-80 C58,-86 62,-38 34,-30 Z' "
       f"fill='#ffffff' stroke='{COAT_LINE}' stroke-width='3' stroke-linejoin='round'/>"
       f"<path d='M-14,-40 Q-16,-62 -8,-80 M12,-40 Q16,-62 8,-80' stroke='#dfe3ec' stroke-width='3' fill='none'/>"
       f"<rect x='-36' y='-40' width='72' height='16' rx='5' fill='#ffffff' stroke='{COAT_LINE}' stroke-width='3'/>")

drawing("cook_legs", [
    "<path d='M-32,-64 L-30,-10 L-6,-10 L-4,-64 Z M4,-64 L6,-10 L30,-10 L32,-64 Z' fill='#4b587c' stroke='#2f3852' stroke-width='3' stroke-linejoin='round'/>",
    "<ellipse cx='-19' cy='-7' rx='17' ry='8' fill='#2e2e38'/><ellipse cx='19' cy='-7' rx='17' ry='8' fill='#2e2e38'/>"])

COAT_SHAPE = "M-54,-154 Q-56,-178 -30,-180 L30,-180 Q56,-178 54,-154 L50,-60 Q0,-50 -50,-60 Z"
drawing("cook_body_back", [
    f"<path d='{COAT_SHAPE}' fill='{COAT}' stroke='{COAT_LINE}' stroke-width='3' stroke-linejoin='round'/>",
    "<path d='M0,-176 V-58' stroke='#e1e5ee' stroke-width='3'/>",
    "<path d='M-24,-178 Q0,-168 24,-178' stroke='#e5484d' stroke-width='7' fill='none' stroke-linecap='round'/>",
    # the apron's strings, tied in a bow at the back
    "<path d='M-51,-92 H51' stroke='#f2a541' stroke-width='6'/>",
    "<path d='M0,-92 q-20,-16 -24,-2 q4,12 24,2 q20,-16 24,-2 q-4,12 -24,2 M0,-92 l-12,26 M0,-92 l12,26' "
    "fill='#f7c35a' stroke='#c97d16' stroke-width='2.5' stroke-linejoin='round'/>"])

drawing("cook_body_front", [
    f"<path d='{COAT_SHAPE}' fill='{COAT}' stroke='{COAT_LINE}' stroke-width='3' stroke-linejoin='round'/>",
    "<path d='M-36,-120 H36 L40,-56 Q0,-48 -40,-56 Z' fill='#fff3dc' stroke='#f2a541' stroke-width='3'/>",
    "<path d='M-26,-180 L0,-150 L26,-180 Z' fill='#e5484d' stroke='#a82a2f' stroke-width='2.5' stroke-linejoin='round'/>",
    "<path d='M-6,-154 l6,14 l6,-14 Z' fill='#e5484d'/>",
    "".join(f"<circle cx='{x}' cy='{y}' r='3.5' fill='#c9cfdc'/>" for x in (-16, 16) for y in (-142, -130))])

drawing("cook_head_back", [
    f"<rect x='-12' y='18' width='24' height='18' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2'/>",
    f"<ellipse cx='-33' cy='4' rx='8' ry='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>",
    f"<ellipse cx='33' cy='4' rx='8' ry='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>",
    f"<circle r='33' fill='{HAIR}' stroke='#4e2d16' stroke-width='3'/>",
    "<path d='M-20,-10 q6,10 0,22 M0,-14 q6,12 0,26 M20,-10 q-6,10 0,22' stroke='#5e3519' stroke-width='3' fill='none'/>",
    f"<path d='M-18,26 Q0,34 18,26' stroke='{SKIN}' stroke-width='6' fill='none'/>",
    HAT])

# Looking back over his left shoulder, towards the rascal: one eye and his nose.
drawing("cook_head_side", [
    f"<rect x='-8' y='18' width='24' height='18' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2'/>",
    f"<circle r='33' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='3'/>",
    f"<path d='M-6,-33 A33,33 0 0,1 30,14 Q20,30 4,32 Q12,10 4,-6 Q-2,-20 -6,-33 Z' fill='{HAIR}' stroke='#4e2d16' stroke-width='2.5'/>",
    f"<ellipse cx='10' cy='6' rx='7' ry='10' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>",
    f"<circle cx='-34' cy='4' r='10' fill='#ffc49c' stroke='{SKIN_LINE}' stroke-width='2.5'/>",
    "<ellipse cx='-16' cy='-7' rx='8' ry='10' fill='#ffffff' stroke='#6b4a33' stroke-width='2'/>",
    "<circle cx='-20' cy='-6' r='4.5' fill='#2b1d14'/>",
    f"<path d='M-26,-22 q8,-6 16,0' stroke='{INK}' stroke-width='3.5' fill='none' stroke-linecap='round'/>",
    f"<path d='M-40,14 q10,10 24,2 q6,8 14,-2' fill='{INK}' stroke='{INK}' stroke-width='2' stroke-linejoin='round'/>",
    HAT])


def head_front(mood):
    o = [f"<rect x='-12' y='18' width='24' height='18' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2'/>",
         f"<ellipse cx='-33' cy='4' rx='8' ry='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>",
         f"<ellipse cx='33' cy='4' rx='8' ry='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>",
         f"<circle r='33' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='3'/>",
         f"<path d='M-33,-4 Q-34,-30 -14,-30 Q-24,-20 -26,-6 Z M33,-4 Q34,-30 14,-30 Q24,-20 26,-6 Z' fill='{HAIR}'/>",
         "<ellipse cx='-13' cy='-6' rx='9' ry='11' fill='#ffffff' stroke='#6b4a33' stroke-width='2'/>",
         "<ellipse cx='13' cy='-6' rx='9' ry='11' fill='#ffffff' stroke='#6b4a33' stroke-width='2'/>"]
    if mood == "alert":
        o.append(f"<path d='M-22,-24 q9,-7 18,-2 M4,-26 q9,-5 18,2' stroke='{INK}' stroke-width='4' fill='none' stroke-linecap='round'/>")
        o.append(f"<ellipse cx='0' cy='24' rx='5' ry='6' fill='#8a2b2b'/>")
    elif mood == "angry":
        o.append(f"<path d='M-24,-24 L-4,-16 M24,-24 L4,-16' stroke='{INK}' stroke-width='5' stroke-linecap='round'/>")
        o.append("<path d='M-12,20 Q0,16 12,20 Q10,34 0,34 Q-10,34 -12,20 Z' fill='#8a2b2b' stroke='#5a1a1a' stroke-width='2'/>")
        o.append("<ellipse cx='-22' cy='12' rx='6' ry='3.5' fill='#ff8a8a' fill-opacity='0.7'/><ellipse cx='22' cy='12' rx='6' ry='3.5' fill='#ff8a8a' fill-opacity='0.7'/>")
    else:  # sad
        o.append(f"<path d='M-22,-18 L-6,-24 M22,-18 L6,-24' stroke='{INK}' stroke-width='4' stroke-linecap='round'/>")
        o.append("<path d='M-10,30 Q0,22 10,30' stroke='#8a2b2b' stroke-width='3.5' fill='none' stroke-linecap='round'/>")
        o.append("<path d='M30,-22 q6,10 2,16 q-8,-2 -2,-16 Z' fill='#7fc8ff' stroke='#3d8fd1' stroke-width='1.5'/>")
    # nose and moustache
    o.append(f"<circle cx='0' cy='6' r='8' fill='#ffc49c' stroke='{SKIN_LINE}' stroke-width='2.5'/>")
    o.append(f"<path d='M0,14 q-10,-4 -20,4 q-8,4 -10,-4 q2,10 12,8 q10,-2 18,-8 q8,6 18,8 q10,2 12,-8 q-2,8 -10,4 q-10,-8 -20,-4 Z' fill='{INK}'/>")
    o.append(HAT)
    return o


for mood in ("alert", "angry", "sad"):
    drawing(f"cook_head_{mood}", head_front(mood))
drawing("cook_pupils", "<circle cx='-13' cy='-5' r='4.5' fill='#2b1d14'/><circle cx='13' cy='-5' r='4.5' fill='#2b1d14'/>")

# --- Arms: drawn hanging down from the shoulder (origin), a prop in the hand.
# The keyframes turn them about the shoulder.
PROPS = {
    "none": "",
    "spoon": "<path d='M0,0 L0,50' stroke='#b07a45' stroke-width='6' stroke-linecap='round'/>"
             "<ellipse cx='0' cy='56' rx='8' ry='11' fill='#c48a52' stroke='#8a5a2a' stroke-width='2'/>",
    "phone": "<rect x='-10' y='-22' width='20' height='38' rx='5' fill='#e5484d' stroke='#8a1c20' stroke-width='2.5'/>"
             "<rect x='-6' y='-16' width='12' height='20' rx='2' fill='#ffe3e3'/>",
    "mug": "<path d='M-14,-14 H14 L12,16 Q0,20 -12,16 Z' fill='#5aa9e6' stroke='#2b6a99' stroke-width='2.5' stroke-linejoin='round'/>"
           "<path d='M14,-8 q12,2 10,12 q-2,8 -12,6' stroke='#2b6a99' stroke-width='4' fill='none'/>"
           "<path d='M-8,-4 h16' stroke='#ffffff' stroke-width='3' stroke-linecap='round'/>",
    "magazine": "",
    "jug": "<path d='M-14,-20 L14,-20 L18,20 Q0,26 -18,20 Z' fill='#fffaf0' stroke='#8f98ad' stroke-width='2.5' stroke-linejoin='round'/>"
           "<path d='M-14,-20 L-24,-26 L-12,-12 Z' fill='#fffaf0' stroke='#8f98ad' stroke-width='2'/>"
           + "<path d='M-12,-20 q6,-8 12,-2 q6,-8 12,2' fill='#fffdf7' stroke='#e6dcc8' stroke-width='2'/>",
    "shaker": "<rect x='-14' y='-28' width='28' height='44' rx='6' fill='#ffffff' stroke='#8f98ad' stroke-width='2.5'/>"
              "<rect x='-14' y='-34' width='28' height='10' rx='3' fill='#c9cfdc' stroke='#8f98ad' stroke-width='2'/>"
              + "<circle cx='-5' cy='-29' r='1.6' fill='#8f98ad'/><circle cx='0' cy='-29' r='1.6' fill='#8f98ad'/><circle cx='5' cy='-29' r='1.6' fill='#8f98ad'/>"
              + "<path d='M-8,-6 h16 M-8,2 h16' stroke='#dfe3ec' stroke-width='3'/>",
    "finger": "<rect x='-3.5' y='-2' width='7' height='20' rx='3.5' fill='#ffd9b8' stroke='#c98b62' stroke-width='2'/>",
}


def arm(length, prop="none", prop_turn=0):
    """A sleeve `length` long with a hand at its end holding a prop turned by
    `prop_turn` degrees (so the prop stands upright on screen when the arm is
    turned by -prop_turn)."""
    name = f"cook_arm_{length}_{prop}_{prop_turn}"
    p = PROPS[prop]
    svg = [f"<path d='M-13,-4 Q0,-12 13,-4 L10,{length - 8} L-10,{length - 8} Z' fill='{COAT}' stroke='{COAT_LINE}' stroke-width='3' stroke-linejoin='round'/>",
           f"<rect x='-11' y='{length - 14}' width='22' height='9' rx='3' fill='#eef1f6' stroke='{COAT_LINE}' stroke-width='2'/>"]
    if p:
        hold = f"<g transform='translate(0,{length + 4}) rotate({prop_turn})'>{p}</g>"
        if prop in ("spoon",):
            svg.append(hold)
            svg.append(f"<circle cx='0' cy='{length + 2}' r='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>")
        else:
            svg.append(f"<circle cx='0' cy='{length + 2}' r='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>")
            svg.append(hold)
    else:
        svg.append(f"<circle cx='0' cy='{length + 2}' r='11' fill='{SKIN}' stroke='{SKIN_LINE}' stroke-width='2.5'/>")
    return drawing(name, svg)


def aim(shoulder, target):
    """The turn (degrees, clockwise) and length that put the hand on `target`."""
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    return math.degrees(math.atan2(-dx, dy)), int(round(math.hypot(dx, dy)))


def tag(y, words, fill, edge, width=None):
    """A little word pill under a sign: what to do now."""
    w = width or 12 * len(words) + 20
    return (f"<rect x='{-w / 2}' y='{y - 12}' width='{w}' height='24' rx='12' fill='{fill}' stroke='{edge}' stroke-width='2.5'/>"
            + text(0, y + 6, words, 15, "#ffffff"))


# The cook's sign, above his right shoulder: what a player must know at a glance.
SIGN = (78, -262)
drawing("sign_watch", [  # a red eye: he is watching, do not press
    "<circle r='26' fill='#ffffff' stroke='#d62828' stroke-width='5'/>",
    "<path d='M-17,0 Q0,-14 17,0 Q0,14 -17,0 Z' fill='#ffffff' stroke='#2b1d14' stroke-width='3'/>",
    "<circle r='6.5' fill='#2b1d14'/><circle cx='2' cy='-2' r='2' fill='#ffffff'/>",
    tag(42, "WAIT!", "#d62828", "#8a1010")])
drawing("sign_turn", [  # a yellow warning: he turns round, let go
    "<path d='M0,-32 L30,22 Q32,28 26,28 L-26,28 Q-32,28 -30,22 Z' fill='#ffd23f' stroke='#c1121f' stroke-width='5' stroke-linejoin='round'/>",
    "<rect x='-5' y='-14' width='10' height='26' rx='4' fill='#c1121f'/><circle cy='20' r='5' fill='#c1121f'/>",
    tag(46, "LET GO!", "#f77f00", "#a34a00")])
drawing("sign_caught", [
    "<path d='M-46,-24 Q-46,-40 -30,-40 H30 Q46,-40 46,-24 V4 Q46,20 30,20 H-4 L-20,36 L-16,20 H-30 Q-46,20 -46,4 Z' fill='#ffffff' stroke='#d62828' stroke-width='4'/>",
    text(0, -3, "HEY!", 24, "#d62828")])
drawing("sign_ohno", [
    "<path d='M-52,-24 Q-52,-40 -36,-40 H36 Q52,-40 52,-24 V4 Q52,20 36,20 H-4 L-20,36 L-16,20 H-36 Q-52,20 -52,4 Z' fill='#ffffff' stroke='#5a6b8a' stroke-width='4'/>",
    text(0, -3, "Oh no!", 20, "#3a4a6a")])


def bubble(name, words):
    """A speech bubble, green-edged: he is busy and does not look."""
    w = max(70, 8.6 * len(words) + 18)
    return drawing(name, [
        f"<path d='M{-w / 2},-22 Q{-w / 2},-38 {-w / 2 + 16},-38 H{w / 2 - 16} Q{w / 2},-38 {w / 2},-22 V2 Q{w / 2},18 {w / 2 - 16},18 "
        f"H-10 L-28,34 L-22,18 H{-w / 2 + 16} Q{-w / 2},18 {-w / 2},2 Z' fill='#ffffff' stroke='#3fa34d' stroke-width='4' stroke-linejoin='round'/>",
        text(0, -4, words, 14, "#2c5a2c"),
        f"<g transform='translate({w / 2 - 30},40)'>" + tag(0, "GO!", "#3fa34d", "#23692c", 52) + "</g>"])


drawing("cook_notes", [
    "<path d='M0,0 v-22 l14,-4 v20' stroke='#6a3fa0' stroke-width='3' fill='none'/>"
    "<ellipse cx='-4' cy='0' rx='6' ry='4.5' fill='#6a3fa0'/><ellipse cx='10' cy='-6' rx='6' ry='4.5' fill='#6a3fa0'/>",
    "<path d='M-26,-18 v-18' stroke='#d1497b' stroke-width='3'/><ellipse cx='-30' cy='-18' rx='6' ry='4.5' fill='#d1497b'/>"
    "<path d='M-26,-36 q8,4 6,12' stroke='#d1497b' stroke-width='3' fill='none'/>"])
drawing("cook_speed", ["<path d='M-34,-14 Q0,-34 34,-14' stroke='#ff9f1c' stroke-width='5' fill='none' stroke-linecap='round'/>",
                        "<path d='M-44,0 Q0,-26 44,0' stroke='#ffbf5a' stroke-width='4' fill='none' stroke-linecap='round'/>",
                        "<path d='M30,-30 l8,-10 M-30,-30 l-8,-10 M0,-36 v-12' stroke='#ff9f1c' stroke-width='4' stroke-linecap='round'/>"])
drawing("sign_surprise", [
    "<circle r='28' fill='#ffd23f' stroke='#c1121f' stroke-width='5'/>",
    text(0, 12, "!?", 32, "#c1121f"),
    tag(44, "WAIT!", "#d62828", "#8a1010")])
drawing("cook_cream_pour", "<path d='M0,0 Q-3,16 0,34' stroke='#fffaf0' stroke-width='7' fill='none' stroke-linecap='round'/>"
                           "<path d='M0,0 Q-3,16 0,34' stroke='#e6dcc8' stroke-width='2' fill='none'/>")
drawing("cook_sugar_fall", "".join(f"<circle cx='{x}' cy='{y}' r='2.4' fill='#ffffff' stroke='#b8b8c8' stroke-width='0.8'/>"
                                   for x, y in [(-6, 0), (4, 8), (-2, 16), (6, 22), (-5, 28), (2, 34)]))
drawing("cook_magazine", [
    "<path d='M-70,-34 L0,-28 L70,-34 L66,30 L0,36 L-66,30 Z' fill='#ffb347' stroke='#a35d12' stroke-width='3' stroke-linejoin='round'/>",
    "<path d='M0,-28 V36' stroke='#a35d12' stroke-width='3'/>",
    "<rect x='-60' y='-20' width='50' height='30' rx='4' fill='#ff6f9f'/><rect x='10' y='-20' width='50' height='12' rx='3' fill='#7ed6ff'/>",
    "<path d='M14,0 H56 M14,10 H50 M-56,18 H-14' stroke='#ffffff' stroke-width='4' stroke-linecap='round'/>"])
drawing("cook_page", "<path d='M0,-28 L62,-34 L58,30 L0,36 Z' fill='#fff3dc' stroke='#a35d12' stroke-width='3' stroke-linejoin='round'/>"
                     "<path d='M10,-14 H50 M10,-2 H46 M10,10 H50' stroke='#e0b070' stroke-width='3'/>")
drawing("cook_steam", "<path d='M0,0 q-8,-10 0,-20 q8,-10 0,-20' stroke='#ffffff' stroke-width='5' fill='none' stroke-linecap='round' stroke-opacity='0.85'/>")
drawing("cook_pot", [
    "<path d='M-40,-30 h-12 M40,-30 h12' stroke='#4f5b6b' stroke-width='6' stroke-linecap='round'/>",
    "<ellipse cx='0' cy='-40' rx='42' ry='8' fill='#c9d2de' stroke='#4f5b6b' stroke-width='3'/>",
    "<ellipse cx='0' cy='-40' rx='34' ry='5' fill='#f2c46b'/>"])
# the pot's front, drawn over the spoon so that the spoon dips into the soup
drawing("cook_pot_front", [
    "<path d='M-41,-39 Q0,-30 41,-39 L36,-2 Q0,6 -36,-2 Z' fill='#9aa7b8' stroke='#4f5b6b' stroke-width='3' stroke-linejoin='round'/>",
    "<path d='M-26,-28 v20' stroke='#ffffff' stroke-width='5' stroke-opacity='0.5' stroke-linecap='round'/>"])

SYMBOLS["Game_PotSteam"] = {"frames": 40, "children": [
    child((1, 40), D("cook_steam"), x=dx, y=0, keys=[key(1 + ph, y=0, alpha=0), key(11 + ph, y=-14, alpha=1),
                                                        key(min(40, 30 + ph), tween=False, y=-34, alpha=0)])
    for dx, ph in ((-16, 0), (4, 10), (20, 6))]}

# Thought pictures: 1 phone, 2 magazines, 3 coffee.
SYMBOLS["Game_ThinkPicture"] = {"frames": 3, "actions": {"all": "stop"}, "children": [
    child(1, {"svg": "<g transform='scale(1.3)'>" + PROPS["phone"] + "</g>"}),
    child(2, {"svg": "<g transform='scale(0.55)'><path d='M-70,-34 L0,-28 L70,-34 L66,30 L0,36 L-66,30 Z' fill='#ffb347' stroke='#a35d12' stroke-width='5'/>"
                     "<path d='M0,-28 V36' stroke='#a35d12' stroke-width='4'/><rect x='-58' y='-18' width='46' height='30' rx='4' fill='#ff6f9f'/>"
                     "<rect x='10' y='-18' width='48' height='14' rx='3' fill='#7ed6ff'/></g>"}),
    child(3, {"svg": "<g transform='scale(1.3)'>" + PROPS["mug"] + "</g>"
                     "<path d='M-6,-24 q-5,-6 0,-12 M6,-24 q-5,-6 0,-12' stroke='#b8b8c8' stroke-width='3' fill='none'/>"}),
]}
drawing("cook_think_bubble", [
    "<circle cx='44' cy='58' r='6' fill='#ffffff' stroke='#8f98ad' stroke-width='3'/>",
    "<circle cx='30' cy='42' r='9' fill='#ffffff' stroke='#8f98ad' stroke-width='3'/>",
    "<path d='M-40,10 Q-58,-4 -40,-22 Q-44,-44 -18,-42 Q-4,-58 14,-44 Q40,-52 40,-26 Q58,-10 38,8 Q36,28 12,22 Q-4,34 -18,22 Q-40,30 -40,10 Z' "
    "fill='#ffffff' stroke='#8f98ad' stroke-width='3.5' stroke-linejoin='round'/>"])


class Timeline:
    """Stretches of a character clip: each from its label to its " end" label,
    with a stop on the end frame."""

    def __init__(self, first_frame_children):
        self.children = list(first_frame_children)
        self.labels = {}
        self.actions = {"1": "stop"}
        self.frame = 2

    def stretch(self, label, length, build):
        s, e = self.frame, self.frame + length - 1
        self.labels[label] = s
        self.labels[label + " end"] = e
        self.actions[str(e)] = "stop"
        self.children += build(s, e)
        self.frame = e + 1

    def symbol(self):
        return {"frames": self.frame - 1, "labels": self.labels, "actions": self.actions, "children": self.children}


def cook_back(s, e, head="back", left=None, right=None, bob=0, lean=0, extra_front=(), extra_back=()):
    """The cook facing his stove. left/right: (drawing, keys) for the arms."""
    c = list(extra_back)
    c.append(child((s, e), D("cook_legs")))
    if right:
        c.append(child((s, e), D(right[0]), x=SHOULDER_R[0], y=SHOULDER_R[1], keys=right[1]))
    body_keys = wobble(s, e, 20, y=(0, -bob)) if bob else None
    c.append(child((s, e), D("cook_body_back"), **({"keys": body_keys} if body_keys else {})))
    if left:
        c.append(child((s, e), D(left[0]), x=SHOULDER_L[0], y=SHOULDER_L[1], keys=left[1]))
    hk = wobble(s, e, 20, rotation=(0, lean)) if lean else None
    c.append(child((s, e), D(f"cook_head_{head}"), x=HEAD[0], y=HEAD[1], **({"keys": hk} if hk else {})))
    c += list(extra_front)
    return c


def held(drawing_name, rotation):
    return drawing_name, [key(1, tween=False, rotation=rotation)]


def stir(s, e, period=12, swing=14, base=None):
    rot, length = aim(SHOULDER_L, (-104, -186))
    base = rot if base is None else base
    return arm(length, "spoon", -int(rot)), wobble(s, e, period, rotation=(base - swing / 2, base + swing / 2))


def right_rest():
    rot, length = aim(SHOULDER_R, (62, -104))
    return arm(length), [key(1, tween=False, rotation=rot)]


def sign(s, e, name, pulse=True):
    keys = wobble(s, e, 16, scale=(1, 1.12)) if pulse else []
    return child((s, e), D(name), x=SIGN[0], y=SIGN[1], **({"keys": keys} if keys else {}))


def cooking(kind, whistle):
    def build(s, e):
        extra = [sign(s, e, "sign_watch")]
        left = stir(s, e)
        right = right_rest()
        if kind == "cream":
            rot, length = aim(SHOULDER_L, (-98, -204))
            left = (arm(length, "jug", int(-rot) - 35),
                    [key(s, rotation=rot - 10), key(s + 10, rotation=rot + 6), key(e - 8, rotation=rot + 10),
                     key(e, tween=False, rotation=rot - 10)])
            extra.append(child((s + 10, e - 8), D("cook_cream_pour"), x=-118, y=-202))
        elif kind == "sugar":
            rot, length = aim(SHOULDER_L, (-100, -206))
            left = (arm(length, "shaker", int(-rot) + 180), wobble(s, e, 8, rotation=(rot - 7, rot + 7)))
            extra.append(child((s + 4, e), D("cook_sugar_fall"), x=-104, y=-200,
                               keys=wobble(s + 4, e, 8, y=(-200, -192))))
        if whistle:
            extra.append(child((s, e), D("cook_notes"), x=-50, y=-240,
                               keys=[key(s, y=-230, alpha=0), key(s + 10, y=-244, alpha=1), key(e, tween=False, y=-262, alpha=0.2)]))
        return cook_back(s, e, head="side", left=left, right=right, bob=3, extra_front=extra)
    return build


def thinking(s, e):
    bubble_at = (-118, -292)
    return cook_back(s, e, head="side", left=stir(s, e, period=20, swing=6), right=right_rest(), lean=-6,
                     extra_front=[sign(s, e, "sign_watch"),
                                  child((s, e), D("cook_think_bubble"), x=bubble_at[0], y=bubble_at[1],
                                        keys=[key(s, scale=0.3, alpha=0), key(s + 8, tween=False, scale=1, alpha=1)]),
                                  child((s, e), S("Game_ThinkPicture"), name="thinkMc", x=bubble_at[0], y=bubble_at[1] - 10,
                                        keys=[key(s, scale=0.3, alpha=0), key(s + 8, tween=False, scale=1, alpha=1)])])


PHONE_WORDS = ["Bla bla bla...", "Ha ha ha!", "Really? Wow!", "Uh-huh... yes!", "No way!", "Hello, Mum!"]
MAGAZINE_WORDS = ["Ooh, a new cake!", "Hmm... nice!", "Ha! So funny!", "What a hat!", "So pretty..."]
COFFEE_WORDS = ["Slurp...", "Aaah, lovely!", "Mmm, coffee!", "Sip... sip..."]
BUBBLE_AT = (75, -300)


def phone_arm():
    rot, length = aim(SHOULDER_R, (40, -212))
    return arm(length, "phone", -int(rot) + 180)


def phoning(i):
    def build(s, e):
        rot, _ = aim(SHOULDER_R, (40, -212))
        free = aim(SHOULDER_L, (-62, -108))
        words = bubble(f"cook_say_phone_{i}", PHONE_WORDS[i - 1])
        return cook_back(s, e, head="back", lean=5 if i % 2 else -5,
                         right=(phone_arm(), [key(1, tween=False, rotation=rot)]),
                         left=(arm(free[1]), wobble(s, e, 20 if i % 2 else 14, rotation=(free[0] - 4, free[0] + 10))),
                         extra_front=[child((s, e), D(words), x=BUBBLE_AT[0], y=BUBBLE_AT[1],
                                            keys=wobble(s, e, 20, y=(BUBBLE_AT[1], BUBBLE_AT[1] - 5)))])
    return build


def magazine_pose(s, e, head="back", page_from=None, extra=()):
    l_rot, l_len = aim(SHOULDER_L, (-64, -218))
    r_rot, r_len = aim(SHOULDER_R, (64, -218))
    mag = [child((s, e), D("cook_magazine"), x=0, y=-226)]
    if page_from is not None:
        mag.append(child((page_from, min(e, page_from + 12)), D("cook_page"), x=0, y=-226,
                         keys=[key(page_from, scaleX=1), key(min(e, page_from + 12), tween=False, scaleX=-1)]))
    return cook_back(s, e, head=head, extra_back=mag,
                     left=(arm(l_len), [key(1, tween=False, rotation=l_rot)]),
                     right=(arm(r_len), [key(1, tween=False, rotation=r_rot)]),
                     extra_front=list(extra))


def reading(i):
    def build(s, e):
        words = bubble(f"cook_say_magazine_{i}", MAGAZINE_WORDS[i - 1])
        return magazine_pose(s, e, page_from=s + 6 + 4 * i, extra=[
            child((s, e), D(words), x=BUBBLE_AT[0], y=BUBBLE_AT[1], keys=wobble(s, e, 20, y=(BUBBLE_AT[1], BUBBLE_AT[1] - 5)))])
    return build


def coffee_arm():
    rot, length = aim(SHOULDER_R, (58, -204))
    return rot, arm(length, "mug", -int(rot) - 25)


def drinking(i):
    def build(s, e):
        rot, name = coffee_arm()
        words = bubble(f"cook_say_coffee_{i}", COFFEE_WORDS[i - 1])
        sips = [key(s, rotation=rot + 20)]
        f = s + 6
        while f + 12 <= e:
            sips += [key(f, rotation=rot), key(f + 8, rotation=rot), key(f + 12, rotation=rot + 16)]
            f += 14 + 2 * i
        sips.append(key(e, tween=False, rotation=rot + 20))
        return cook_back(s, e, head="back", lean=4, right=(name, sips), left=right_rest_left(),
                         extra_front=[child((s, e), D(words), x=BUBBLE_AT[0], y=BUBBLE_AT[1],
                                            keys=wobble(s, e, 20, y=(BUBBLE_AT[1], BUBBLE_AT[1] - 5))),
                                      child((s, e), D("cook_steam"), x=64, y=-232, keys=wobble(s, e, 20, alpha=(0.2, 1)))])
    return build


def right_rest_left():
    rot, length = aim(SHOULDER_L, (-60, -100))
    return arm(length), [key(1, tween=False, rotation=rot)]


def turn_round(s, e, prop, turn_at, face_at, watch_at):
    """Turns from his back to his front between turn_at and face_at; the yellow
    warning shows from the start, the red eye from watch_at."""
    c = [child((s, e), D("cook_legs"))]
    # his back, narrowing, then his front, widening
    c.append(child((s, turn_at + 3), D("cook_body_back"), keys=[key(turn_at, scaleX=1), key(turn_at + 3, tween=False, scaleX=0.6)]))
    c.append(child((turn_at + 4, e), D("cook_body_front"), keys=[key(turn_at + 4, scaleX=0.6), key(face_at, tween=False, scaleX=1)]))
    # the arms: at his sides while he turns; the prop in his right hand in front
    rot_l, len_l = aim(SHOULDER_L, (-64, -100))
    rot_r, len_r = aim(SHOULDER_R, (64, -100))
    c.append(child((s, e), D(arm(len_l)), x=SHOULDER_L[0], y=SHOULDER_L[1], keys=[key(1, tween=False, rotation=rot_l)]))
    prop_name = {"phone": "phone", "magazine": "none", "coffee": "mug"}[prop]
    hand_r = (58, -126)
    rot_h, len_h = aim(SHOULDER_R, hand_r)
    c.append(child((s, e), D(arm(len_h, prop_name, int(-rot_h))), x=SHOULDER_R[0], y=SHOULDER_R[1],
                   keys=[key(1, tween=False, rotation=rot_h)]))
    if prop == "magazine":
        c.append(child((s, e), D("cook_magazine"), x=70, y=-118, scale=0.55, rotation=-70))
    # the head: back, over the shoulder, then his face, eyes darting
    c.append(child((s, turn_at - 1), D("cook_head_back"), x=HEAD[0], y=HEAD[1]))
    c.append(child((turn_at, face_at - 1), D("cook_head_side"), x=HEAD[0], y=HEAD[1]))
    c.append(child((face_at, e), D("cook_head_alert"), x=HEAD[0], y=HEAD[1]))
    c.append(child((face_at, e), D("cook_pupils"), x=HEAD[0], y=HEAD[1],
                   keys=[key(face_at, x=-5), key(face_at + 10, x=-5), key(face_at + 16, x=5), key(face_at + 26, x=5),
                         key(face_at + 32, x=-5), key(e, tween=False, x=-5)]))
    c.append(sign(s, watch_at - 1, "sign_turn"))
    c.append(sign(watch_at, e, "sign_watch"))
    return c


def turn_back(prop):
    return lambda s, e: turn_round(s, e, prop, turn_at=s + 6, face_at=s + 16, watch_at=s + 22)


def half_back(prop):
    def build(s, e):
        # a glance over his shoulder: the head turns, the body twists a little
        head_turn = s + 8
        extra_back = []
        if prop == "magazine":
            return magazine_pose(s, e, head="side", extra=[sign(s, s + 21, "sign_turn"), sign(s + 22, e, "sign_watch")])
        if prop == "phone":
            rot, _ = aim(SHOULDER_R, (40, -212))
            right = (phone_arm(), [key(1, tween=False, rotation=rot)])
        else:
            rot, name = coffee_arm()
            right = (name, [key(1, tween=False, rotation=rot + 30)])
        c = cook_back(s, e, head="back", right=right, left=right_rest_left(), extra_back=extra_back,
                      extra_front=[sign(s, s + 21, "sign_turn"), sign(s + 22, e, "sign_watch")])
        # swap the head for the glance from head_turn on
        for ch in c:
            if ch.get("drawing") == "cook_head_back":
                ch["frames"] = f"{s}-{head_turn - 1}"
        c.insert(-2, child((head_turn, e), D("cook_head_side"), x=HEAD[0], y=HEAD[1],
                           keys=[key(head_turn, rotation=6), key(head_turn + 6, tween=False, rotation=-4)]))
        return c
    return build


def surprise(s, e):
    # a jump of surprise, then stirring like mad
    c = cook_back(s, e, head="side", left=stir(s, e, period=6, swing=10), right=right_rest(),
                  extra_front=[child((s, e), D("sign_surprise"), x=SIGN[0], y=SIGN[1],
                                     keys=[key(s, scale=0.5), key(s + 5, scale=1.3), key(e, tween=False, scale=1)])])
    for ch in c:
        if ch.get("drawing") in ("cook_legs", "cook_body_back", "cook_head_side") or str(ch.get("drawing", "")).startswith("cook_arm"):
            base = ch.get("y", 0)
            ch["keys"] = [dict(k) for k in ch.get("keys", [])]
            ch["keys"] = sorted(ch["keys"] + [key(s, y=base), key(s + 4, y=base - 16), key(s + 8, tween=False, y=base)],
                                key=lambda k: k["frame"])
    return c


def fast_cue(s, e):
    return cook_back(s, e, head="side", left=stir(s, e, period=4, swing=26), right=right_rest(), bob=4,
                     extra_front=[sign(s, e, "sign_watch"),
                                  child((s, e), D("cook_speed"), x=-104, y=-214, keys=wobble(s, e, 4, alpha=(1, 0.4)))])


def caught(s, e):
    c = [child((s, e), D("cook_legs"))]
    c.append(child((s, s + 3), D("cook_body_back"), keys=[key(s, scaleX=1), key(s + 3, tween=False, scaleX=0.6)]))
    c.append(child((s + 4, e), D("cook_body_front"), keys=[key(s + 4, scaleX=0.6), key(s + 8, tween=False, scaleX=1)]))
    rot_r, len_r = aim(SHOULDER_R, (64, -100))
    c.append(child((s, e), D(arm(len_r)), x=SHOULDER_R[0], y=SHOULDER_R[1], keys=[key(1, tween=False, rotation=rot_r)]))
    c.append(child((s, s + 3), D("cook_head_back"), x=HEAD[0], y=HEAD[1]))
    c.append(child((s + 4, e), D("cook_head_angry"), x=HEAD[0], y=HEAD[1]))
    c.append(child((s + 4, e), D("cook_pupils"), x=HEAD[0] - 6, y=HEAD[1]))
    # the left arm shoots out towards the rascal, finger pointing and wagging
    rot, length = aim(SHOULDER_L, (-150, -190))
    c.append(child((s + 6, e), D(arm(length, "finger", 180)), x=SHOULDER_L[0], y=SHOULDER_L[1],
                   keys=[key(s + 6, rotation=20), key(s + 12, rotation=rot)] + wobble(s + 12, e - 3, 8, rotation=(rot, rot - 10))
                   + [key(e, tween=False, rotation=rot)]))
    c.append(child((s + 6, e), D("sign_caught"), x=SIGN[0] + 14, y=SIGN[1] - 20,
                   keys=[key(s + 6, scale=0.3), key(s + 12, scale=1.2), key(s + 16, tween=False, scale=1)]))
    return c


def game_finish(s, e):
    c = [child((s, e), D("cook_legs"))]
    c.append(child((s, s + 5), D("cook_body_back"), keys=[key(s, scaleX=1), key(s + 5, tween=False, scaleX=0.6)]))
    c.append(child((s + 6, e), D("cook_body_front"), keys=[key(s + 6, scaleX=0.6, y=0), key(s + 12, scaleX=1, y=0),
                                                             key(s + 26, scaleY=1), key(s + 34, tween=False, scaleY=0.92, y=-5)]))
    # arms drooping, then hands on his cheeks
    for sh, target in ((SHOULDER_L, (-50, -96)), (SHOULDER_R, (50, -96))):
        rot, length = aim(sh, target)
        c.append(child((s, e), D(arm(length)), x=sh[0], y=sh[1], keys=[key(1, tween=False, rotation=rot)]))
    c.append(child((s, s + 5), D("cook_head_back"), x=HEAD[0], y=HEAD[1]))
    c.append(child((s + 6, e), D("cook_head_sad"), x=HEAD[0], y=HEAD[1],
                   keys=[key(s + 6, y=HEAD[1]), key(s + 26, y=HEAD[1]), key(s + 34, tween=False, y=HEAD[1] + 16, rotation=-8)]))
    c.append(child((s + 6, e), D("cook_pupils"), x=HEAD[0] - 4, y=HEAD[1] + 3,
                   keys=[key(s + 6, y=HEAD[1] + 3), key(s + 26, y=HEAD[1] + 3), key(s + 34, tween=False, y=HEAD[1] + 19, rotation=-8)]))
    c.append(child((s + 14, e), D("sign_ohno"), x=SIGN[0] + 20, y=SIGN[1] - 20,
                   keys=[key(s + 14, scale=0.3), key(s + 20, tween=False, scale=1)]))
    return c


def cook_symbol():
    pot_x, pot_y = -104, -128
    rest = cook_back(1, 1, head="back", left=stir(1, 1), right=right_rest())
    t = Timeline([])
    t.stretch("cue", 40, cooking(None, False))
    t.stretch("cue whistle", 40, cooking(None, True))
    t.stretch("add cream", 40, cooking("cream", False))
    t.stretch("add cream whistle", 40, cooking("cream", True))
    t.stretch("add sugar", 40, cooking("sugar", False))
    t.stretch("think", 30, thinking)
    for i in range(1, 7):
        t.stretch(f"makePhone_{i}", 40, phoning(i))
    for i in range(1, 6):
        t.stretch(f"lookMagazines_{i}", 40, reading(i))
    for i in range(1, 5):
        t.stretch(f"drinkCoffee_{i}", 40, drinking(i))
    t.stretch("makePhoneBack", 60, turn_back("phone"))
    t.stretch("lookMagazinesBack", 60, turn_back("magazine"))
    t.stretch("drinkCoffeeBack", 60, turn_back("coffee"))
    t.stretch("makePhoneBackHalf", 45, half_back("phone"))
    t.stretch("lookMagazinesBackHalf", 45, half_back("magazine"))
    t.stretch("drinkCoffeeBackHalf", 45, half_back("coffee"))
    t.stretch("surprise", 20, surprise)
    t.stretch("fast cue", 15, fast_cue)
    t.stretch("cought", 45, caught)
    t.stretch("gamefinish", 45, game_finish)
    sym = t.symbol()
    total = sym["frames"]
    # the pot on the stove, steaming, under everything else on every frame
    pot = [child((1, total), D("cook_pot"), x=pot_x, y=pot_y),
           child((1, total), S("Game_PotSteam"), x=pot_x, y=pot_y - 46)]
    sym["children"] = pot + rest + sym["children"] + [child((1, total), D("cook_pot_front"), x=pot_x, y=pot_y)]
    return sym


# =============================================================================
# The rascal behind the table: origin at its middle at the table's height.
# =============================================================================
RASCAL = {
    "angel": {"skin": "#ffe6d2", "line": "#c99a7a", "hair": "#ffd166", "hairLine": "#d9a441",
              "robe": "#ffffff", "robeLine": "#e3a8c0", "trim": "#ff8fb8"},
    "demon": {"skin": "#ffd0b5", "line": "#b9785a", "hair": "#5a2a7a", "hairLine": "#2e1240",
              "robe": "#7b2cbf", "robeLine": "#3a1060", "trim": "#e5383b"},
}
R_HEAD = (0, -92)
R_SHOULDER_L, R_SHOULDER_R = (-24, -56), (24, -56)
RASCAL_AT = (160, 314)   # on the stage: behind the table, left of the dish
DISH_AT = (240, 292)
DISH = (DISH_AT[0] - RASCAL_AT[0], DISH_AT[1] - RASCAL_AT[1])  # the dish in the rascal's coordinates


def rascal_drawings(side):
    p = RASCAL[side]
    n = f"rascal_{side}"
    back = []
    if side == "angel":
        wing = "M0,0 C-26,-30 -62,-22 -58,4 C-50,0 -48,8 -54,16 C-42,14 -40,22 -44,28 C-30,24 -14,14 0,8 Z"
        back.append(f"<path d='{wing}' transform='translate(-20,-58)' fill='#ffffff' stroke='#b8c6de' stroke-width='3' stroke-linejoin='round'/>")
        back.append(f"<path d='{wing}' transform='translate(20,-58) scale(-1,1)' fill='#ffffff' stroke='#b8c6de' stroke-width='3' stroke-linejoin='round'/>")
    else:
        wing = "M0,0 L-44,-26 L-40,-8 L-56,-6 L-46,6 L-58,14 L-36,16 L0,10 Z"
        back.append(f"<path d='{wing}' transform='translate(-20,-58)' fill='#3a1249' stroke='#1b0d22' stroke-width='3' stroke-linejoin='round'/>")
        back.append(f"<path d='{wing}' transform='translate(20,-58) scale(-1,1)' fill='#3a1249' stroke='#1b0d22' stroke-width='3' stroke-linejoin='round'/>")
        back.append("<path d='M26,-6 Q60,0 58,-34 Q56,-48 66,-54' stroke='#e5383b' stroke-width='5' fill='none' stroke-linecap='round'/>"
                    "<path d='M60,-64 L76,-54 L62,-44 Z' fill='#e5383b' stroke='#8a0f14' stroke-width='2'/>")
    drawing(n + "_back", back)
    body = [f"<path d='M-30,-62 Q0,-74 30,-62 L36,4 L-36,4 Z' fill='{p['robe']}' stroke='{p['robeLine']}' stroke-width='3' stroke-linejoin='round'/>",
            f"<path d='M-30,-62 Q0,-52 30,-62' stroke='{p['trim']}' stroke-width='6' fill='none' stroke-linecap='round'/>"]
    if side == "angel":
        body.append(star(0, -30, 9, "#ffd23f", "#d9a441", 1.5))
    else:
        body.append("<path d='M-8,-38 l8,14 l8,-14 l-8,4 Z' fill='#e5383b'/>")
    drawing(n + "_body", body)

    def head(face):
        o = [f"<circle r='30' fill='{p['skin']}' stroke='{p['line']}' stroke-width='3'/>"]
        if side == "angel":
            o.append(f"<path d='M-31,-4 Q-36,-36 -6,-36 Q-2,-44 8,-38 Q36,-38 31,-4 Q24,-22 10,-24 Q0,-16 -10,-24 Q-24,-22 -31,-4 Z' fill='{p['hair']}' stroke='{p['hairLine']}' stroke-width='2.5'/>")
            o.append("<ellipse cx='0' cy='-44' rx='22' ry='6' fill='none' stroke='#ffc93c' stroke-width='5'/>")
        else:
            o.append(f"<path d='M-31,-4 Q-34,-34 0,-34 Q34,-34 31,-4 L22,-20 L12,-14 L0,-24 L-12,-14 L-22,-20 Z' fill='{p['hair']}' stroke='{p['hairLine']}' stroke-width='2.5'/>")
            o.append("<path d='M-20,-26 Q-30,-46 -20,-58 Q-16,-42 -8,-32 Z M20,-26 Q30,-46 20,-58 Q16,-42 8,-32 Z' fill='#e5383b' stroke='#8a0f14' stroke-width='2.5' stroke-linejoin='round'/>")
        o.append("<ellipse cx='-18' cy='10' rx='6' ry='3.5' fill='#ff8fa3' fill-opacity='0.7'/><ellipse cx='18' cy='10' rx='6' ry='3.5' fill='#ff8fa3' fill-opacity='0.7'/>")
        if face == "sneaky":  # eyes to the side, a cheeky grin
            o.append("<ellipse cx='-11' cy='-4' rx='6' ry='7' fill='#ffffff' stroke='#5a4a5a' stroke-width='1.5'/><ellipse cx='11' cy='-4' rx='6' ry='7' fill='#ffffff' stroke='#5a4a5a' stroke-width='1.5'/>")
            o.append("<circle cx='-8' cy='-3' r='3.5' fill='#2b1d14'/><circle cx='14' cy='-3' r='3.5' fill='#2b1d14'/>")
            o.append("<path d='M-10,12 Q2,22 12,10' stroke='#6b2a2a' stroke-width='3' fill='#ffffff' stroke-linecap='round'/>")
        elif face == "shocked":
            o.append("<circle cx='-11' cy='-4' r='8' fill='#ffffff' stroke='#5a4a5a' stroke-width='1.5'/><circle cx='11' cy='-4' r='8' fill='#ffffff' stroke='#5a4a5a' stroke-width='1.5'/>")
            o.append("<circle cx='-11' cy='-4' r='3' fill='#2b1d14'/><circle cx='11' cy='-4' r='3' fill='#2b1d14'/>")
            o.append("<ellipse cx='0' cy='15' rx='6' ry='8' fill='#6b2a2a'/>")
        elif face == "sad":
            o.append("<path d='M-17,-10 l10,4 M17,-10 l-10,4' stroke='#2b1d14' stroke-width='3' stroke-linecap='round'/>")
            o.append("<circle cx='-11' cy='0' r='3.5' fill='#2b1d14'/><circle cx='11' cy='0' r='3.5' fill='#2b1d14'/>")
            o.append("<path d='M-9,17 Q0,10 9,17' stroke='#6b2a2a' stroke-width='3' fill='none' stroke-linecap='round'/>")
            o.append("<path d='M16,4 q4,8 0,12 q-4,-4 0,-12 Z' fill='#5bb5ff'/>")
        else:  # happy
            o.append("<path d='M-16,-4 q5,-7 10,0 M6,-4 q5,-7 10,0' stroke='#2b1d14' stroke-width='3.5' fill='none' stroke-linecap='round'/>")
            o.append("<path d='M-13,8 Q0,26 13,8 Z' fill='#6b2a2a' stroke='#6b2a2a' stroke-width='2' stroke-linejoin='round'/>")
            o.append("<path d='M-7,15 Q0,20 7,15' stroke='#ff8fa3' stroke-width='3' fill='none'/>")
        return o

    for face in ("sneaky", "shocked", "sad", "happy"):
        drawing(f"{n}_head_{face}", head(face))

    def r_arm(length):
        o = [f"<path d='M-7,0 L7,0 L6,{length - 4} L-6,{length - 4} Z' fill='{p['robe']}' stroke='{p['robeLine']}' stroke-width='2.5' stroke-linejoin='round'/>",
             f"<circle cx='0' cy='{length}' r='8' fill='{p['skin']}' stroke='{p['line']}' stroke-width='2'/>"]
        return o

    drawing(f"{n}_arm_none", r_arm(34))
    drawing(f"{n}_arm_long", r_arm(48))


drawing("rascal_mess", [
    "<path d='M-40,-6 q2,-16 16,-12 q6,-14 20,-6 q14,-10 20,4 q16,-2 14,12 q10,10 -6,14 q-8,10 -22,2 q-12,10 -24,0 q-18,4 -18,-14 Z' "
    "fill='#ffffff' fill-opacity='0.95' stroke='#d9b8c8' stroke-width='2.5'/>",
    "<path d='M-18,-18 q-4,-16 8,-18 q10,2 6,18 Z M20,-14 q0,-14 10,-12 q6,6 -2,14 Z' fill='#ffffff' stroke='#d9b8c8' stroke-width='2'/>",
    "<ellipse cx='-4' cy='6' rx='14' ry='5' fill='#f5f0e6' stroke='#c9c2b0' stroke-width='1.5'/>",
    "".join(f"<rect x='{x - 3}' y='{y - 1.2}' width='6' height='2.4' rx='1.2' fill='{c}' transform='rotate({r} {x} {y})'/>"
            for x, y, r, c in [(-30, -4, 20, '#ff4d6d'), (-12, -12, -40, '#7fd3ff'), (8, -6, 60, '#ffe066'), (26, 0, -20, '#9be58f'),
                               (-20, 8, 80, '#b565e8'), (14, 8, 10, '#ff4d6d'), (34, -10, 45, '#7fd3ff'), (-38, 4, -60, '#ffe066')]),
    "<circle cx='0' cy='-22' r='6' fill='#e5383b' stroke='#8a0f14' stroke-width='1.5'/>",
    "<path d='M0,-28 q6,-8 12,-8' stroke='#3d7a1f' stroke-width='2' fill='none'/>"])


# What the rascal holds over the dish, hanging from its hand (the origin).
drawing("rascal_prop_cream", [
    "<path d='M-11,-2 H11 L10,34 Q0,38 -10,34 Z' fill='#ffffff' stroke='#e39ab8' stroke-width='2.5' stroke-linejoin='round'/>",
    "<path d='M-5,35 L0,48 L5,35 Z' fill='#ff8fb8' stroke='#c2185b' stroke-width='1.5'/>",
    "<path d='M-6,14 q6,-8 12,0 q-6,6 -12,0 Z' fill='#ffd6e8'/>"])
drawing("rascal_prop_sugar", [
    "<rect x='-12' y='0' width='24' height='32' rx='6' fill='#ffffff' stroke='#8f98ad' stroke-width='2.5'/>",
    "<rect x='-12' y='30' width='24' height='9' rx='3' fill='#c9cfdc' stroke='#8f98ad' stroke-width='2'/>",
    "<circle cx='-5' cy='40' r='1.5' fill='#8f98ad'/><circle cx='0' cy='41' r='1.5' fill='#8f98ad'/><circle cx='5' cy='40' r='1.5' fill='#8f98ad'/>",
    "<path d='M-7,10 h14 M-7,18 h14' stroke='#dfe3ec' stroke-width='3'/>"])


def rascal_symbol(side):
    rascal_drawings(side)
    n = f"rascal_{side}"

    def figure(s, e, face, body_keys=None, l_arm=None, r_arm=None, reach=None):
        """The rascal on frames s..e. body_keys move it (x, y); l_arm/r_arm turn its
        arms (rotation keys); reach: rotation keys of a long arm held out in front,
        over the dish, in place of the right arm."""
        bk = body_keys or [key(s, tween=False, x=0, y=0)]
        c = [child((s, e), D(n + "_back"), keys=bk),
             child((s, e), D(n + "_body"), keys=bk)]
        front = []
        arms = [(R_SHOULDER_L, l_arm, f"{n}_arm_none", -20, c)]
        if reach:
            arms.append((R_SHOULDER_R, reach, f"{n}_arm_long", -130, front))
        else:
            arms.append((R_SHOULDER_R, r_arm, f"{n}_arm_none", 20, c))
        for sh, arm_keys, name, rest, into in arms:
            # the arms ride along with the body: keys on every frame either moves
            ak = arm_keys or [key(s, tween=False, rotation=-rest)]
            frames = sorted({k["frame"] for k in bk} | {k["frame"] for k in ak})
            ks = [key(f, tween=f != frames[-1], x=sh[0] + sample(bk, f, "x"), y=sh[1] + sample(bk, f, "y"),
                      rotation=sample(ak, f, "rotation")) for f in frames]
            into.append(child((s, e), D(name), x=sh[0], y=sh[1], keys=ks))
        hk = [dict(k) for k in bk]
        for k in hk:
            k["x"] = R_HEAD[0] + k.get("x", 0)
            k["y"] = R_HEAD[1] + k.get("y", 0)
        c.append(child((s, e), D(f"{n}_head_{face}"), x=R_HEAD[0], y=R_HEAD[1], keys=hk))
        return c + front

    first = figure(1, 1, "sneaky")
    t = Timeline(first)

    def normal(s, e):  # tiptoeing from side to side, peeking at the cook
        bk = [key(s, x=0, y=0), key(s + 7, x=-10, y=-6), key(s + 15, x=0, y=0), key(s + 22, x=10, y=-6), key(e, tween=False, x=0, y=0)]
        return figure(s, e, "sneaky", body_keys=bk)

    def mischief(prop):
        def build(s, e):
            # leaning towards the dish, the long arm out over it, squeezing or shaking
            bk = [key(s, x=0, y=0), key(s + 6, x=10, y=-6), key(e - 4, x=10, y=-6), key(e, tween=False, x=0, y=0)]
            base = -133
            swing = (base - 6, base + 6) if prop == "cream" else (base - 12, base + 12)
            rk = [key(s, rotation=-40), key(s + 6, rotation=swing[0])]
            rk += wobble(s + 6, e - 4, 6 if prop == "cream" else 4, rotation=swing)
            rk.append(key(e, tween=False, rotation=-40))
            c = figure(s, e, "sneaky", body_keys=bk, reach=rk)
            # the bottle or shaker hangs from the hand, following it
            frames = sorted({k["frame"] for k in bk} | {k["frame"] for k in rk})
            pk = []
            for f in frames:
                t = math.radians(sample(rk, f, "rotation"))
                pk.append(key(f, tween=f != frames[-1],
                              x=R_SHOULDER_R[0] + sample(bk, f, "x") - 48 * math.sin(t),
                              y=R_SHOULDER_R[1] + sample(bk, f, "y") + 48 * math.cos(t),
                              rotation=(sample(rk, f, "rotation") - base) * 0.8))
            c.append(child((s, e), D(f"rascal_prop_{prop}"), keys=pk))
            if prop == "cream":
                c.append(child((s + 8, e), {"svg": "<path d='M-16,0 q4,-12 16,-8 q14,-8 16,6 q4,9 -8,12 q-18,4 -24,-10 Z' fill='#fffaf5' stroke='#d6628f' stroke-width='2.5'/>"
                                                  "<circle cx='-2' cy='-10' r='4' fill='#ff8fb8'/>"},
                               x=DISH[0] - 4, y=DISH[1] - 16, keys=[key(s + 8, scale=0.6), key(e - 4, tween=False, scale=1.4)]))
            else:
                c.append(child((s + 8, e), D("cook_sugar_fall"), x=DISH[0] + 2, y=DISH[1] - 60,
                               keys=wobble(s + 8, e, 6, y=(DISH[1] - 62, DISH[1] - 50))))
            return c
        return build

    def catched(s, e):
        bk = [key(s, x=0, y=0), key(s + 4, x=0, y=-10), key(s + 9, tween=False, x=0, y=0)]
        c = figure(s, s + 11, "shocked", body_keys=bk,
                   l_arm=[key(s, rotation=150)], r_arm=[key(s, rotation=-150)])
        c += figure(s + 12, e, "sad", l_arm=[key(1, tween=False, rotation=10)], r_arm=[key(1, tween=False, rotation=-10)])
        cage = ["<rect x='-62' y='-150' width='124' height='14' rx='5' fill='#6a6a78' stroke='#3b3b46' stroke-width='3'/>",
                "<path d='M0,-150 V-170' stroke='#3b3b46' stroke-width='4'/><circle cx='0' cy='-174' r='6' fill='none' stroke='#3b3b46' stroke-width='3'/>"]
        cage += [f"<rect x='{x - 3.5}' y='-138' width='7' height='150' fill='#6a6a78' stroke='#3b3b46' stroke-width='1.5'/>"
                 for x in range(-56, 60, 16)]
        c.append(child((s + 4, e), {"svg": cage}, keys=[key(s + 4, y=-300), key(s + 14, y=0), key(s + 18, y=-14),
                                                         key(s + 22, tween=False, y=0)]))
        c.append(child((s + 22, e), D("rascal_caught_tag"), x=0, y=-198,
                       keys=[key(s + 22, scale=0.4), key(s + 28, tween=False, scale=1)]))
        return c

    def win(s, e):
        bk = [key(s, x=0, y=0), key(s + 6, y=-10), key(s + 12, y=0), key(s + 18, y=-10), key(s + 24, y=0),
              key(s + 30, x=-8, y=-10), key(s + 36, x=8, y=-10), key(s + 42, tween=False, x=0, y=0)]
        up = [key(s, rotation=110), key(s + 6, rotation=135), key(s + 12, rotation=110), key(s + 18, rotation=135),
              key(s + 24, tween=False, rotation=125)]
        c = figure(s, e, "happy", body_keys=bk, l_arm=up, r_arm=[dict(k, rotation=-k["rotation"]) for k in up])
        # the dish, spoiled: cream splats, sugar heaps and sprinkles all over it
        c.append(child((s, e), D("rascal_mess"), x=DISH[0], y=DISH[1] - 8,
                       keys=[key(s, scale=0.6, alpha=0.4), key(s + 8, tween=False, scale=1, alpha=1)]))
        for i, (x, y) in enumerate([(-60, -130), (60, -140), (-74, -60), (74, -70), (0, -170)]):
            c.append(child((s + 4 + 3 * i, e), {"svg": star(0, 0, 10, "#ffd23f", "#d9a441", 2)}, x=x, y=y,
                           keys=[key(s + 4 + 3 * i, scale=0.2, rotation=0), key(e, tween=False, scale=1.1, rotation=90)]))
        return c

    t.stretch("normal", 30, normal)
    t.stretch("add cream", 24, mischief("cream"))
    t.stretch("add sugar", 24, mischief("sugar"))
    t.stretch("catched", 45, catched)
    t.stretch("win", 45, win)
    return t.symbol()


drawing("rascal_caught_tag", [
    "<rect x='-58' y='-16' width='116' height='30' rx='15' fill='#ffffff' stroke='#d62828' stroke-width='4'/>",
    text(0, 6, "CAUGHT!", 17, "#d62828")])

# =============================================================================
# Smoke puffs over the dish while the mischief is under way (a loop).
# =============================================================================
drawing("smoke_puff", "<path d='M-18,4 Q-22,-10 -8,-12 Q-4,-24 8,-18 Q22,-20 20,-4 Q28,6 14,12 Q0,18 -10,12 Q-24,14 -18,4 Z' "
                      "fill='#d9c8f0' fill-opacity='0.85' stroke='#9b7fc8' stroke-width='2'/>")
drawing("smoke_spark", star(0, 0, 7, "#ffd23f", "#d9a441", 1.5))
SYMBOLS["Game_Smoke"] = {"frames": 36, "children": [
    child((1, 36), D("smoke_puff"), x=x0, y=0,
          keys=[key(1 + ph, x=x0 * 0.5, y=4, scale=0.4, alpha=0), key(7 + ph, alpha=0.85),
                key(min(36, 30 + ph), tween=False, x=x0 * 1.8, y=-36, scale=0.95, alpha=0)])
    for x0, ph in ((-44, 0), (44, 6), (-40, 14), (40, 3))] + [
    child((1, 36), D("smoke_spark"), x=x0, y=-30,
          keys=[key(1 + ph, x=x0 * 0.5, y=-6, rotation=0, alpha=0), key(10 + ph, alpha=1),
                key(min(36, 26 + ph), tween=False, x=x0 * 1.4, y=-50, rotation=120, alpha=0)])
    for x0, ph in ((-56, 4), (58, 10), (-30, 18), (34, 22))]}

# =============================================================================
# The dish on the table, by food number.
# =============================================================================
def food_svg(food):
    o = ["<ellipse cx='0' cy='26' rx='52' ry='12' fill='#e9dccb'/>",
         "<ellipse cx='0' cy='24' rx='50' ry='11' fill='#ffffff' stroke='#cdbfae' stroke-width='2.5'/>"]
    if food == 1:
        o.append("<ellipse cx='0' cy='8' rx='38' ry='22' fill='#e3a45f' stroke='#8a5426' stroke-width='3'/>")
        o.append("<path d='M-34,4 Q-32,-14 0,-15 Q32,-14 34,4 Q24,14 14,8 Q4,16 -6,9 Q-18,16 -34,4 Z' fill='#ff8fb8'/>")
        o.append("<ellipse cx='0' cy='3' rx='11' ry='5' fill='#8a5426'/>")
        for i, (x, y) in enumerate([(-20, -4), (-8, -10), (12, -9), (22, -2), (-14, 6), (18, 6)]):
            o.append(f"<rect x='{x - 3}' y='{y - 1.3}' width='6' height='2.6' rx='1.3' fill='{['#ffffff', '#7fd3ff', '#ffe066'][i % 3]}' transform='rotate({30 * i} {x} {y})'/>")
    elif food == 2:
        o.append("<path d='M-22,-2 L22,-2 L17,24 L-17,24 Z' fill='#ffd6e8' stroke='#8a5426' stroke-width='2.5'/>")
        o.append("".join(f"<path d='M{x * 1.2:.1f},-1 L{x:.1f},23' stroke='#f48fb1' stroke-width='3'/>" for x in (-10, -3, 4, 11)))
        o.append("<path d='M-26,0 Q-30,-16 -14,-18 Q-12,-34 2,-32 Q18,-34 16,-18 Q30,-16 26,0 Z' fill='#fff7fb' stroke='#c99aae' stroke-width='2.5'/>")
        o.append("<circle cx='2' cy='-36' r='6' fill='#ff4d6d' stroke='#7a0010' stroke-width='1.5'/>")
    elif food == 3:
        o.append("<path d='M-28,22 L-20,-12 Q0,-20 20,-12 L28,22 Q0,28 -28,22 Z' fill='#ffd27f' stroke='#8a5426' stroke-width='2.5'/>")
        o.append("<path d='M-20,-12 Q0,-20 20,-12 L22,-4 Q14,6 8,-2 Q0,8 -6,-2 Q-14,6 -22,-4 Z' fill='#a0521d'/>")
        o.append("<circle cx='0' cy='-20' r='5' fill='#ff4d6d'/>")
    elif food == 4:
        for dx, dy in ((-16, 8), (16, 8), (0, -4)):
            o.append(f"<circle cx='{dx}' cy='{dy}' r='19' fill='#e0a86a' stroke='#8a5426' stroke-width='2.5'/>")
            o.append("".join(f"<circle cx='{dx + x}' cy='{dy + y}' r='3' fill='#5a3415'/>" for x, y in ((-7, -4), (6, -7), (4, 6), (-5, 8))))
    elif food == 5:
        for dx, dy, shell in ((-20, 6, "#ffb3c6"), (20, 6, "#b9f3d0"), (0, -8, "#fff0a8")):
            o.append(f"<path d='M{dx - 20},{dy} q0,-14 20,-14 q20,0 20,14 Z' fill='{shell}' stroke='#8a5a6a' stroke-width='2'/>")
            o.append(f"<rect x='{dx - 20}' y='{dy}' width='40' height='5' fill='#ffffff' stroke='#8a5a6a' stroke-width='1.5'/>")
            o.append(f"<path d='M{dx - 20},{dy + 5} q0,10 20,10 q20,0 20,-10 Z' fill='{shell}' stroke='#8a5a6a' stroke-width='2'/>")
    else:
        o.append("<path d='M-26,-30 L26,-30 L0,-2 Z' fill='#e8f6ff' stroke='#5a6a7a' stroke-width='2.5'/>")
        o.append("<path d='M-20,-25 L20,-25 L0,-4 Z' fill='#ff8fab'/>")
        o.append("<rect x='-2' y='-3' width='4' height='22' fill='#c8dde8' stroke='#5a6a7a' stroke-width='1'/>")
        o.append("<ellipse cx='0' cy='20' rx='15' ry='4' fill='#c8dde8' stroke='#5a6a7a' stroke-width='1.5'/>")
        o.append("<circle cx='18' cy='-34' r='6' fill='#ff4d6d' stroke='#5a0010' stroke-width='1.5'/>")
    return o


SYMBOLS["Game_Food"] = {"frames": 6, "actions": {"all": "stop"},
                        "children": [child(f, {"svg": food_svg(f)}) for f in range(1, 7)]}

# =============================================================================
# The mischief bars ("LV1" .. "LV3 super", six frames a stretch) and the boost
# bars. Bar coordinates: the panel is 478 x 74 from the bar's origin.
# =============================================================================
BAR_W, BAR_H = 478, 74
TRACK = (86, 12, 380, 50)  # x, y, width, height
FILL_FRAMES = {1: 451, 2: 601, 3: 751}
BAR_STYLE = {
    "Angel": {"panel": "#fff7fb", "edge": "#e3b04b", "track": "#ffe3ef", "trackEdge": "#d6628f",
              "fill": ("#ffb3d1", "#ff6f9f"), "super": ("#ffe066", "#ff9f1c"), "caption": "#8a1c4a", "captionEdge": "#b0306a",
              "clock": "#ffffff", "clockEdge": "#e3b04b"},
    "Devil": {"panel": "#2b1236", "edge": "#c1121f", "track": "#4a1a5e", "trackEdge": "#ff4d6d",
              "fill": ("#b565e8", "#7b2cbf"), "super": ("#ff7b39", "#e5383b"), "caption": "#ffffff", "captionEdge": "#1b0d22",
              "clock": "#fff3e0", "clockEdge": "#c1121f"},
}


def fill_symbol(style, level, boosted):
    st = BAR_STYLE[style]
    n = FILL_FRAMES[level]
    x, y, w, h = TRACK
    a, b = st["super"] if boosted else st["fill"]
    gid = f"fill{style}{level}{'s' if boosted else ''}"
    art = [f"<defs><linearGradient id='{gid}' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='{a}'/>"
           f"<stop offset='1' stop-color='{b}'/></linearGradient></defs>",
           f"<rect x='0' y='0' width='{w - 10}' height='{h - 10}' rx='{(h - 10) / 2}' fill='url(#{gid})'/>",
           f"<rect x='8' y='5' width='{w - 26}' height='9' rx='4.5' fill='#ffffff' fill-opacity='0.45'/>"]
    return {"frames": n, "actions": {"all": "stop"}, "children": [
        child((2, n), {"svg": art}, x=x + 5, y=y + 5,
              keys=[key(2, scaleX=1 / (n - 1)), key(n, tween=False, scaleX=1)])]}


drawing("bar_hand", [  # a hand pressing down
    "<path d='M-8,-22 Q-8,-30 0,-30 Q8,-30 8,-22 V-4 Q14,-8 18,-2 Q24,-2 24,6 Q30,8 28,16 L24,30 Q20,38 8,38 H-6 Q-16,38 -20,28 L-26,10 Q-28,2 -20,2 L-8,8 Z' "
    "fill='#ffffff' stroke='#4a3426' stroke-width='3' stroke-linejoin='round'/>"])


def bar_symbol(style):
    st = BAR_STYLE[style]
    x, y, w, h = TRACK
    labels, actions, layers = {}, {}, {"panel": [], "fill": [], "caption": [], "clock": [], "hit": []}
    shake = [(0, 0, 0), (-3, -2, -1), (3, 1, 1), (-2, 2, -0.5), (2, -1, 0.5), (-1, 0, 0)]
    stretches = []
    for boosted in (False, True):
        for level in (1, 2, 3):
            stretches.append((f"LV{level}" + (" super" if boosted else ""), level, boosted))
    clock_keys = []
    for i, (label, level, boosted) in enumerate(stretches):
        s = 1 + 6 * i
        e = s + 5
        labels[label] = s
        actions[str(e)] = {"playFrom": label}
        keys = [key(s + j, tween=False, x=dx, y=dy, rotation=r) for j, (dx, dy, r) in enumerate(shake)]
        clock_keys += [key(s + j, tween=False, x=40 + dx, y=37 + dy, rotation=r) for j, (dx, dy, r) in enumerate(shake)]
        panel = [f"<rect x='0' y='0' width='{BAR_W}' height='{BAR_H}' rx='22' fill='{st['panel']}' stroke='{st['edge']}' stroke-width='4'/>",
                 f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='{h / 2}' fill='{st['track']}' stroke='{st['trackEdge']}' stroke-width='3'/>"]
        if boosted:
            panel.insert(0, f"<rect x='-6' y='-6' width='{BAR_W + 12}' height='{BAR_H + 12}' rx='28' fill='#fff3a0' fill-opacity='0.6'/>")
        layers["panel"].append(child((s, e), {"svg": panel}, keys=keys))
        layers["fill"].append(child((s, e), S(f"Game_{style}Fill_{level}" + ("_super" if boosted else "")), name="prossBar", keys=keys))
        words = "SUPER SPEED!" if boosted else "HOLD HERE!"
        cap = [text(x + w / 2 + 18, y + 33, words, 22, "#ffffff",
                    extra=f"stroke='{st['captionEdge']}' stroke-width='5' stroke-linejoin='round' paint-order='stroke'"),
               f"<g transform='translate({x + 36},{y + 16}) scale(0.62) rotate(-12)'>" + DRAWINGS["bar_hand"][0] + "</g>"]
        cap += ["".join(star(x + w - 22 - 14 * k, y + 12, 6, "#ffd23f", "#b8860b", 1.2) for k in range(level))]
        if boosted:
            cap += [star(x + 20 + 60 * k, y + (8 if k % 2 else 42), 7, "#ffffff", "#ffb300", 1.5) for k in range(6)]
        layers["caption"].append(child((s, e), {"svg": cap}, keys=keys))
    layers["clock"].append(child((1, 36), S("Game_Clock"), name="timeMc", x=40, y=37, keys=clock_keys))
    layers["hit"].append(child((1, 36), S("Game_BarHit"), name="hitMc"))
    return {"frames": 36, "labels": labels, "actions": actions,
            "layers": [{"name": k, "children": v} for k, v in layers.items()]}


# The press area over the whole bar: invisible, but it catches the pointer.
SYMBOLS["Game_BarHit"] = {"frames": 1, "actions": {"all": "stop"}, "children": [
    child(1, {"svg": f"<rect x='-4' y='-4' width='{BAR_W + 8}' height='{BAR_H + 8}' rx='24' fill='#000000' fill-opacity='0'/>"})]}

SYMBOLS["Game_Clock"] = {"frames": 1, "actions": {"all": "stop"}, "children": [
    child(1, {"svg": ["<path d='M-22,-22 L-30,-30 M22,-22 L30,-30' stroke='#4a3426' stroke-width='6' stroke-linecap='round'/>",
                      "<circle cx='-20' cy='-26' r='9' fill='#ffb347' stroke='#4a3426' stroke-width='3'/>",
                      "<circle cx='20' cy='-26' r='9' fill='#ffb347' stroke='#4a3426' stroke-width='3'/>",
                      "<circle r='30' fill='#fffaf0' stroke='#4a3426' stroke-width='4'/>",
                      "<circle r='25' fill='none' stroke='#ffcf70' stroke-width='3'/>"]}),
    child(1, S("Game_TimeText"), name="timeTxtMc")]}
SYMBOLS["Game_TimeText"] = {"frames": 1, "actions": {"all": "stop"}, "children": [
    {"name": "timeTxt", "text": "1:30", "format": {"font": "_sans", "size": 17, "bold": True, "colour": "#4a2412", "align": "center"},
     "x": -28, "y": -12, "width": 56, "height": 24, "selectable": False, "mouseEnabled": False}]}

BOOST_W, BOOST_H = 150, 74
BOOST_TRACK = (40, 36, 100, 26)


def boost_symbol(style):
    st = BAR_STYLE[style]
    x, y, w, h = BOOST_TRACK
    a, b = st["super"]
    gid = f"boost{style}"
    panel = [f"<rect x='0' y='0' width='{BOOST_W}' height='{BOOST_H}' rx='18' fill='{st['panel']}' stroke='{st['edge']}' stroke-width='4'/>",
             text(90, 28, "BOOST", 17, st["caption"] if style == "Devil" else "#8a4a00"),
             f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='{h / 2}' fill='{st['track']}' stroke='{st['trackEdge']}' stroke-width='3'/>",
             "<path d='M22,10 L10,38 H20 L14,64 L34,30 H24 L30,10 Z' fill='#ffd23f' stroke='#b8860b' stroke-width='2.5' stroke-linejoin='round'/>"]
    fill = [f"<defs><linearGradient id='{gid}' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='{a}'/>"
            f"<stop offset='1' stop-color='{b}'/></linearGradient></defs>",
            f"<rect x='0' y='0' width='{w - 8}' height='{h - 8}' rx='{(h - 8) / 2}' fill='url(#{gid})'/>"]
    full = [f"<rect x='-4' y='-4' width='{BOOST_W + 8}' height='{BOOST_H + 8}' rx='22' fill='none' stroke='#fff36b' stroke-width='6'/>",
            star(22, 37, 20, "#fff36b", "#ff9f1c", 2),
            "<path d='M22,22 L15,39 H21 L17,52 L29,34 H23 L27,22 Z' fill='#ff9f1c'/>"]
    return {"frames": 91, "actions": {"all": "stop"}, "children": [
        child((1, 91), {"svg": panel}),
        child((2, 91), {"svg": fill}, x=x + 4, y=y + 4, keys=[key(2, scaleX=1 / 90), key(91, tween=False, scaleX=1)]),
        child(91, {"svg": full})]}


# =============================================================================
# The screen.
# =============================================================================
def backdrop(side):
    a = side == "angel"
    c = {"wall": ("#fff3f7", "#ffe0ea") if a else ("#3d1d4f", "#28113a"),
         "tile": ("#ffffff", "#fde8f0", "#f6cddc") if a else ("#3a2050", "#452760", "#5a3a75"),
         "floor": ("#fbe9d7", "#f1d2b8") if a else ("#4a2a5a", "#3a1f48"),
         "stove": ("#fdfdfd", "#f29bb5", "#c9cfdc") if a else ("#3b3b46", "#c1121f", "#55556a"),
         "hood": "#ffd6e4" if a else "#4a4a5a"}
    o = ["<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 660 480'>",
         "<defs><linearGradient id='wall' x1='0' y1='0' x2='0' y2='1'>"
         f"<stop offset='0' stop-color='{c['wall'][0]}'/><stop offset='1' stop-color='{c['wall'][1]}'/></linearGradient>",
         f"<pattern id='tiles' width='36' height='28' patternUnits='userSpaceOnUse'><rect width='36' height='28' fill='{c['tile'][0]}'/>"
         f"<rect x='1.5' y='1.5' width='33' height='25' rx='4' fill='{c['tile'][1]}' stroke='{c['tile'][2]}' stroke-width='1.5'/></pattern>",
         f"<pattern id='floor' width='48' height='48' patternUnits='userSpaceOnUse'><rect width='48' height='48' fill='{c['floor'][0]}'/>"
         f"<rect width='24' height='24' fill='{c['floor'][1]}'/><rect x='24' y='24' width='24' height='24' fill='{c['floor'][1]}'/></pattern>",
         "</defs>",
         "<rect width='660' height='480' fill='url(#wall)'/>",
         "<rect y='196' width='660' height='104' fill='url(#tiles)'/>",
         "<rect y='300' width='660' height='100' fill='url(#floor)'/>",
         f"<rect y='296' width='660' height='6' fill='{c['tile'][2]}'/>"]
    # the window, with clouds and a halo, or a night sky with a moon and bats
    o.append("<rect x='38' y='74' width='168' height='112' rx='14' fill='#fffaf0' stroke='#e8b96a' stroke-width='6'/>" if a else
             "<rect x='38' y='74' width='168' height='112' rx='14' fill='#2b1236' stroke='#8a2b4a' stroke-width='6'/>")
    if a:
        o.append("<rect x='50' y='86' width='144' height='88' rx='8' fill='#bfe6ff'/>")
        o.append("<g fill='#ffffff'><circle cx='84' cy='126' r='14'/><circle cx='102' cy='118' r='18'/><circle cx='122' cy='128' r='12'/>"
                 "<circle cx='160' cy='150' r='10'/><circle cx='174' cy='144' r='13'/></g>")
        o.append("<ellipse cx='122' cy='72' rx='32' ry='7' fill='none' stroke='#ffd54a' stroke-width='5'/>")
        o.append("<path d='M32,66 Q56,116 44,196 L28,196 Q22,116 32,66 Z M212,66 Q188,116 200,196 L216,196 Q222,116 212,66 Z' fill='#ffb6cf'/>")
    else:
        o.append("<rect x='50' y='86' width='144' height='88' rx='8' fill='#1b0d22'/>")
        o.append("<circle cx='160' cy='112' r='16' fill='#ffe9a8'/><circle cx='168' cy='106' r='14' fill='#1b0d22'/>")
        o.append("<path d='M80,130 q6,-8 12,0 q6,-8 12,0 q-6,-2 -12,6 q-6,-8 -12,-6 Z M118,108 q4,-6 8,0 q4,-6 8,0 q-4,-1 -8,4 q-4,-5 -8,-4 Z' fill='#7b2cbf'/>")
        o.append("<path d='M32,66 Q56,116 44,196 L28,196 Q22,116 32,66 Z M212,66 Q188,116 200,196 L216,196 Q222,116 212,66 Z' fill='#8a2b4a'/>")
    o.append("<path d='M122,86 V174 M50,130 H194' stroke='%s' stroke-width='5'/>" % ("#e8b96a" if a else "#8a2b4a"))
    # a shelf with jars and a little side mark
    shelf = "#d99a5b" if a else "#6a3a2a"
    o.append(f"<rect x='228' y='120' width='120' height='9' rx='4' fill='{shelf}'/>")
    for i, (jx, col) in enumerate([(240, "#ffd166"), (276, "#9be58f"), (312, "#7fd3ff")]):
        o.append(f"<rect x='{jx}' y='88' width='26' height='32' rx='6' fill='{col}' fill-opacity='0.8' stroke='#8a5a3a' stroke-width='2'/>")
        o.append(f"<rect x='{jx - 2}' y='84' width='30' height='8' rx='3' fill='{shelf}'/>")
    # the range hood and the stove the cook stands at
    o.append(f"<path d='M430,56 H570 V70 L600,118 H400 L430,70 Z' fill='{c['hood']}' stroke='{c['stove'][2]}' stroke-width='4' stroke-linejoin='round'/>")
    o.append(f"<rect x='384' y='258' width='244' height='140' rx='8' fill='{c['stove'][0]}' stroke='{c['stove'][2]}' stroke-width='4'/>")
    o.append(f"<rect x='378' y='250' width='256' height='14' rx='5' fill='{c['stove'][2]}'/>")
    o.append(f"<rect x='404' y='292' width='204' height='90' rx='10' fill='{c['stove'][1]}' fill-opacity='0.35' stroke='{c['stove'][2]}' stroke-width='4'/>")
    o.append(f"<rect x='440' y='282' width='132' height='8' rx='4' fill='{c['stove'][2]}'/>")
    for kx in (404, 604):
        o.append(f"<circle cx='{kx}' cy='276' r='7' fill='{c['stove'][1]}' stroke='{c['stove'][2]}' stroke-width='2'/>")
    o.append("<ellipse cx='408' cy='252' rx='34' ry='5' fill='#ff7b39' fill-opacity='0.8'/>")
    # little side decorations: hearts and stars, or flames
    if a:
        for hx, hy in ((260, 170), (600, 170), (350, 80)):
            o.append(f"<path d='M{hx},{hy} c-4,-8 -14,-6 -12,2 c2,6 8,8 12,14 c4,-6 10,-8 12,-14 c2,-8 -8,-10 -12,-2 Z' fill='#ffb6cf'/>")
    else:
        for fx, fy in ((260, 176), (600, 176), (350, 84)):
            o.append(f"<path d='M{fx},{fy} q-12,-10 -4,-26 q2,10 8,10 q0,-12 8,-18 q-2,14 6,20 q6,10 -6,14 Z' fill='#ff7b39' fill-opacity='0.8'/>")
    # the shelf along the bottom, where the bars sit
    o.append("<rect x='0' y='398' width='660' height='82' fill='#c98a4b'/>")
    o.append("<rect x='0' y='398' width='660' height='7' fill='#e7b276'/>")
    o.append("<path d='M0,470 H660' stroke='#a8703a' stroke-width='3'/>")
    # the top band
    if a:
        o.append("<rect width='660' height='56' fill='#fff3f8'/><rect y='52' width='660' height='6' fill='#f29bb5'/>")
    else:
        o.append("<rect width='660' height='56' fill='#efe0f6'/><rect y='52' width='660' height='6' fill='#b0305a'/>")
    o.append("</svg>")
    return "\n".join(o)


def table_svg(side):
    a = side == "angel"
    cloth, edge, dot = ("#ffc2d8", "#e0558a", "#ffffff") if a else ("#7b2cbf", "#3a1060", "#ff4d6d")
    o = ["<rect x='138' y='330' width='12' height='66' fill='#a8703a'/><rect x='270' y='330' width='12' height='66' fill='#a8703a'/>",
         f"<path d='M112,316 H308 L314,352 Q303,366 292,352 Q281,366 270,352 Q259,366 248,352 Q237,366 226,352 Q215,366 204,352 "
         f"Q193,366 182,352 Q171,366 160,352 Q149,366 138,352 Q127,366 116,352 Q110,360 106,352 Z' fill='{cloth}' stroke='{edge}' stroke-width='3' stroke-linejoin='round'/>",
         f"<rect x='108' y='310' width='204' height='12' rx='6' fill='{cloth}' stroke='{edge}' stroke-width='3'/>"]
    o += [f"<circle cx='{x}' cy='{y}' r='3' fill='{dot}'/>" for x in range(126, 300, 22) for y in (332, 344)]
    return o


TITLE = "Hold the bar while the cook is busy!"


def round_button(mark):
    """A round orange button, as on the cooking screen: 1 up, 2 over, 3 down, 4 locked."""
    faces = [("#ff9f1c", "#c46d00", 0), ("#ffbf5a", "#c46d00", 0), ("#e07f00", "#a35500", 0), ("#c4c0bb", "#85807a", 0)]
    return {"frames": 4, "labels": ["up", "over", "down", "locked"], "actions": {"all": "stop"}, "layers": [
        {"name": "disc", "children": [child(i + 1, {"svg": f"<circle cy='{dy}' r='21' fill='{fill}' stroke='{edge}' stroke-width='3'/>"})
                                      for i, (fill, edge, dy) in enumerate(faces)]},
        {"name": "mark", "children": [child((1, 4), {"svg": mark})]}]}


SYMBOLS["Game_HelpBtn"] = round_button(text(0, 8, "?", 22, "#ffffff"))
SYMBOLS["Game_PauseBtn"] = round_button("<rect x='-8' y='-9' width='6' height='18' rx='2' fill='#ffffff'/>"
                                        "<rect x='2' y='-9' width='6' height='18' rx='2' fill='#ffffff'/>")
SYMBOLS["Game_Logo"] = {"class": "mirel.display.Logo"}


def art_game():
    layers = [
        {"name": "kitchen", "children": [child(1, D("game_kitchenDemon")), child(2, D("game_kitchenAngel"))]},
        {"name": "cook", "children": [child((1, 2), S("Game_Cook"), name="cookMc", x=500, y=392)]},
        # the table and the dish, with the rascal above them: it stands behind the
        # table (its robe ends at the table top) and reaches out over the dish
        {"name": "table", "children": [child(1, {"svg": table_svg("demon")}), child(2, {"svg": table_svg("angel")}),
                                       child((1, 2), S("Game_Food"), name="foodMc", x=DISH_AT[0], y=DISH_AT[1])]},
        # the rascal is the player's: the demon child on frame 1, the angel child on frame 2
        {"name": "rascal", "children": [child(1, S("Game_RascalDemon"), name="rascalMc", x=RASCAL_AT[0], y=RASCAL_AT[1]),
                                        child(2, S("Game_RascalAngel"), name="rascalMc", x=RASCAL_AT[0], y=RASCAL_AT[1])]},
        {"name": "smoke", "children": [child((1, 2), S("Game_Smoke"), name="smokeMc", x=DISH_AT[0], y=DISH_AT[1] - 8)]},
        {"name": "bars", "children": [
            child(1, S("Game_DevilBar"), name="devilBarMc", x=12, y=402),
            child(1, S("Game_DevilBoost"), name="shadowAngelMc", x=500, y=402),
            child(2, S("Game_AngelBar"), name="angelBarMc", x=12, y=402),
            child(2, S("Game_AngelBoost"), name="shadowDemonMc", x=500, y=402)]},
        {"name": "top", "children": [
            child((1, 2), {"svg": text(376, 35, TITLE, 15, "#7a2e12")}),
            child((1, 2), S("Game_HelpBtn"), name="helpBtn", x=572, y=28),
            child((1, 2), S("Game_PauseBtn"), name="pauseBtn", x=622, y=28),
            {"symbol": "Game_Logo", "frames": "1-2", "x": 4, "y": 3, "params": {
                "maxWidth": 150, "maxHeight": 40, "alignHorizontal": "Left", "alignVertical": "Center",
                "position": "logo_game", "reInitWhenAddToStage": False}}]},
    ]
    return {"frames": 2, "labels": ["demon", "angel"], "actions": {"all": "stop"}, "layers": layers}


def span(c, total):
    f = c["frames"]
    if isinstance(f, int):
        return f, f
    a, _, b = f.partition("-")
    return int(a), int(b) if b else total


def settle_keys(sym):
    """Keys before a child's span become its pose; keys after it are dropped."""
    total = sym.get("frames", 1)
    kids = sym.get("children", []) + [c for l in sym.get("layers", []) for c in l["children"]]
    for c in kids:
        if "keys" not in c or "frames" not in c:
            continue
        s, e = span(c, total)
        keys = sorted(c["keys"], key=lambda k: k["frame"])
        before = [k for k in keys if k["frame"] < s]
        inside = [k for k in keys if s <= k["frame"] <= e]
        for k in before:
            for p, v in k.items():
                if p not in ("frame", "tween"):
                    c[p] = v
        if inside and before and inside[0]["frame"] > s:
            # keep the pose on the span's first frames as it was
            pass
        merged = []
        for k in inside:
            if merged and merged[-1]["frame"] == k["frame"]:
                merged[-1].update(k)
            else:
                merged.append(dict(k))
        if merged:
            c["keys"] = merged
        else:
            del c["keys"]


def main():
    for side, name in (("angel", "game_angel.svg"), ("demon", "game_demon.svg")):
        with open(os.path.join(HERE, name), "w") as f:
            f.write(backdrop(side) + "\n")
    DRAWINGS["game_kitchenAngel"] = "game_angel.svg"
    DRAWINGS["game_kitchenDemon"] = "game_demon.svg"
    SYMBOLS["Game_Cook"] = cook_symbol()
    SYMBOLS["Game_RascalAngel"] = rascal_symbol("angel")
    SYMBOLS["Game_RascalDemon"] = rascal_symbol("demon")
    for style in ("Angel", "Devil"):
        for level in (1, 2, 3):
            SYMBOLS[f"Game_{style}Fill_{level}"] = fill_symbol(style, level, False)
            SYMBOLS[f"Game_{style}Fill_{level}_super"] = fill_symbol(style, level, True)
        SYMBOLS[f"Game_{style}Bar"] = bar_symbol(style)
        SYMBOLS[f"Game_{style}Boost"] = boost_symbol(style)
    SYMBOLS["Art_Game"] = art_game()
    for sym in SYMBOLS.values():
        settle_keys(sym)
    header = ("// The naughty game \"Art_Game\" (frame 1 demon side, frame 2 angel side): the kitchen\n"
              "// seen from behind the cook \"cookMc\" at his stove, the player's rascal \"rascalMc\"\n"
              "// behind the table with the dish \"foodMc\", the mischief smoke \"smokeMc\", the side's\n"
              "// mischief bar (\"devilBarMc\" / \"angelBarMc\", each with \"prossBar\", \"hitMc\",\n"
              "// \"timeMc\") and boost bar (\"shadowAngelMc\" / \"shadowDemonMc\"), \"helpBtn\", \"pauseBtn\"\n"
              "// and the publisher's logo. Written by generate.py in this folder: change it and run it.\n")
    with open(os.path.join(HERE, "game.json"), "w") as f:
        f.write(header)
        json.dump({"drawings": DRAWINGS, "symbols": SYMBOLS}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
