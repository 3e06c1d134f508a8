#!/usr/bin/env python3
"""Writes levelmap.json, the level map's art "Art_LevelMap", from the tables below.

Run it again after changing a colour, a station or a food drawing:
    python3 assets/levelmap/generate.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "font-family='DejaVu Sans' font-weight='bold'"

FOODS = ["DONUT", "CUPCAKE", "PUDDING", "COOKIE", "MACARON", "COCKTAIL"]
# Station centres on the book, food 1 to 6: down the left page, across, up the right.
STATIONS = [(112, 165), (252, 255), (112, 345), (408, 345), (548, 255), (408, 165)]

SIDES = {
    "angel": {
        "rim": "#e3b04b", "inner": "#fff7fb", "over": "#ffffff", "down": "#fde2ee",
        "ribbon": "#f27aa6", "ribbonOver": "#f799bb", "ribbonText": "#ffffff",
    },
    "demon": {
        "rim": "#c1121f", "inner": "#4a1a5e", "over": "#5e2675", "down": "#3a1249",
        "ribbon": "#1b0d22", "ribbonOver": "#2e1638", "ribbonText": "#ffd166",
    },
}
LOCKED = {"rim": "#9a948d", "inner": "#d8d4cf", "ribbon": "#a8a29c", "ribbonText": "#6a655f"}


def star(cx, cy, r, fill, stroke):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f"<polygon points='{' '.join(pts)}' fill='{fill}' stroke='{stroke}' stroke-width='1.6' stroke-linejoin='round'/>"


# --- Foods, drawn about (0, 0) within a radius of about 34 ---------------------
def food_svg(food, side):
    a = side == "angel"
    out = []
    if food == 1:  # donut
        dough, icing, dots = ("#e3a45f", "#ffb3d1", ["#ffffff", "#7fd3ff", "#ffe066"]) if a else \
                             ("#8a4b2a", "#b565e8", ["#ff3b3b", "#1b1b1b", "#ffd166"])
        ring = "M-32,4 a32,25 0 1,0 64,0 a32,25 0 1,0 -64,0 Z M-9,2 a9,7 0 1,1 18,0 a9,7 0 1,1 -18,0 Z"
        out.append(f"<path d='{ring}' fill='{dough}' fill-rule='evenodd' stroke='#5a3415' stroke-width='2'/>")
        ic = "M-29,0 q4,-20 29,-21 q25,1 29,21 q-4,8 -9,3 q-5,8 -10,1 q-5,9 -10,2 q-5,8 -10,0 q-6,7 -10,-1 q-5,6 -9,-5 Z M-9,1 a9,7 0 1,1 18,0 a9,7 0 1,1 -18,0 Z"
        out.append(f"<path d='{ic}' fill='{icing}' fill-rule='evenodd'/>")
        for i, (x, y, r) in enumerate([(-20, -6, 20), (-8, -15, -30), (12, -14, 40), (21, -4, -10), (-16, 4, 60), (17, 5, 15)]):
            out.append(f"<rect x='{x - 3}' y='{y - 1.3}' width='6' height='2.6' rx='1.3' fill='{dots[i % 3]}' transform='rotate({r} {x} {y})'/>")
    elif food == 2:  # cupcake
        wrap, stripe, cream, cherry = ("#ffd6e8", "#f48fb1", "#ffffff", "#ff4d6d") if a else \
                                      ("#2b0f3a", "#c1121f", "#b565e8", "#ff2e2e")
        out.append(f"<path d='M-22,2 L22,2 L16,32 L-16,32 Z' fill='{wrap}' stroke='#6b3d16' stroke-width='2'/>")
        for x in (-12, -4, 4, 12):
            out.append(f"<path d='M{x * 1.3:.1f},3 L{x:.1f},31' stroke='{stripe}' stroke-width='3'/>")
        out.append(f"<path d='M-26,4 q-4,-14 10,-16 q0,-14 16,-14 q16,0 16,14 q14,2 10,16 Z' fill='{cream}' stroke='#b07a95' stroke-width='2'/>")
        out.append(f"<path d='M-14,-6 q14,-6 28,0' fill='none' stroke='#d9b8c8' stroke-width='2'/>")
        out.append(f"<circle cx='2' cy='-29' r='6' fill='{cherry}' stroke='#7a0010' stroke-width='1.5'/>")
        out.append(f"<path d='M2,-34 q4,-8 10,-9' fill='none' stroke='#3d7a1f' stroke-width='2'/>")
    elif food == 3:  # pudding
        body, top, dish = ("#ffd27f", "#b5651d", "#ffffff") if a else ("#6f3b22", "#2b0f0a", "#9d4edd")
        out.append(f"<ellipse cx='0' cy='27' rx='34' ry='7' fill='{dish}' stroke='#7a6a8a' stroke-width='2'/>")
        out.append(f"<path d='M-26,25 L-18,-8 Q0,-15 18,-8 L26,25 Q0,31 -26,25 Z' fill='{body}' stroke='#7a4a1a' stroke-width='2'/>")
        out.append(f"<path d='M-18,-8 Q0,-15 18,-8 L19,-2 q-3,8 -6,1 q-4,10 -8,0 q-4,9 -8,0 q-4,8 -8,0 q-3,7 -7,1 Z' fill='{top}'/>")
        out.append("<circle cx='0' cy='-16' r='6' fill='#ffffff' stroke='#cccccc' stroke-width='1'/>")
        out.append(f"<circle cx='0' cy='-23' r='4.5' fill='{'#ff4d6d' if a else '#ff2e2e'}'/>")
    elif food == 4:  # cookie
        dough, chip = ("#e0a86a", "#5a3415") if a else ("#6e3f24", "#ff3b3b")
        out.append(f"<circle cx='0' cy='2' r='30' fill='{dough}' stroke='#6b3d16' stroke-width='2'/>")
        out.append(f"<path d='M-22,-12 q8,-12 20,-14' fill='none' stroke='#f5d3a4' stroke-width='3' stroke-linecap='round' opacity='0.7'/>")
        for x, y in [(-14, -8), (8, -14), (16, 4), (-4, 6), (-16, 14), (6, 20), (-2, -20)]:
            out.append(f"<ellipse cx='{x}' cy='{y}' rx='4' ry='3.2' fill='{chip}'/>")
    elif food == 5:  # macaron
        shell, fill = ("#ffb3c6", "#ffffff") if a else ("#7b2cbf", "#ff2e2e")
        out.append(f"<path d='M-30,8 q0,-10 30,-10 q30,0 30,10 q0,8 -30,8 q-30,0 -30,-8 Z' fill='{fill}' stroke='#8a5a6a' stroke-width='1.5'/>")
        out.append(f"<path d='M-30,2 q0,-24 30,-24 q30,0 30,24 Z' fill='{shell}' stroke='#8a3a5a' stroke-width='2'/>")
        out.append(f"<path d='M-31,4 h62' stroke='#8a3a5a' stroke-width='3' stroke-dasharray='2 2'/>")
        out.append(f"<path d='M-30,14 q0,16 30,16 q30,0 30,-16 Z' fill='{shell}' stroke='#8a3a5a' stroke-width='2'/>")
        out.append(f"<path d='M-18,-12 q12,-6 24,-4' fill='none' stroke='#ffffff' stroke-width='3' stroke-linecap='round' opacity='0.6'/>")
    elif food == 6:  # cocktail
        drink = "#ff8fab" if a else "#d00000"
        out.append(f"<path d='M-28,-20 L28,-20 L0,10 Z' fill='#e8f6ff' fill-opacity='0.9' stroke='#5a6a7a' stroke-width='2'/>")
        out.append(f"<path d='M-22,-14 L22,-14 L0,8 Z' fill='{drink}'/>")
        out.append("<rect x='-2' y='9' width='4' height='20' fill='#c8dde8' stroke='#5a6a7a' stroke-width='1'/>")
        out.append("<ellipse cx='0' cy='30' rx='16' ry='4.5' fill='#c8dde8' stroke='#5a6a7a' stroke-width='1.5'/>")
        out.append(f"<circle cx='18' cy='-24' r='6' fill='{'#ff4d6d' if a else '#1b1b1b'}' stroke='#5a0010' stroke-width='1.5'/>")
        out.append("<path d='M18,-30 q-2,-8 -10,-10' fill='none' stroke='#3d7a1f' stroke-width='2'/>")
    # The side's mark: a halo and little wings for the angel, horns and a tail for the demon.
    if a:
        out.insert(0, "<path d='M-30,-4 q-16,-10 -10,-26 q6,10 16,12 q-8,4 -6,14 Z' fill='#ffffff' stroke='#d9c7a0' stroke-width='1.5'/>")
        out.insert(0, "<path d='M30,-4 q16,-10 10,-26 q-6,10 -16,12 q8,4 6,14 Z' fill='#ffffff' stroke='#d9c7a0' stroke-width='1.5'/>")
        out.append("<ellipse cx='-14' cy='-36' rx='11' ry='3.5' fill='none' stroke='#ffd23f' stroke-width='3'/>")
    else:
        out.append("<path d='M-22,-22 q-10,-10 -4,-22 q4,10 12,14 Z' fill='#ff2e2e' stroke='#5a0010' stroke-width='1.5'/>")
        out.append("<path d='M22,-22 q10,-10 4,-22 q-4,10 -12,14 Z' fill='#ff2e2e' stroke='#5a0010' stroke-width='1.5'/>")
        out.append("<path d='M30,20 q14,4 10,-10 l6,2 l-3,-7 l-6,4' fill='none' stroke='#ff2e2e' stroke-width='2.5' stroke-linecap='round'/>")
    return out


def padlock():
    return ["<rect x='-15' y='-4' width='30' height='24' rx='4' fill='#6a655f' stroke='#3e3a36' stroke-width='2'/>",
            "<path d='M-9,-4 v-8 a9,9 0 0,1 18,0 v8' fill='none' stroke='#3e3a36' stroke-width='4'/>",
            "<circle cx='0' cy='6' r='3.5' fill='#2a2724'/><rect x='-1.5' y='7' width='3' height='7' fill='#2a2724'/>"]


def stars(count):
    out = []
    for i, x in enumerate((-26, 0, 26)):
        y = -50 if i == 1 else -45
        if i < count:
            out.append(star(x, y, 11, "#ffd23f", "#b8860b"))
        else:
            out.append(star(x, y, 11, "#ffffff", "#c9a227").replace("fill='#ffffff'", "fill='#ffffff' fill-opacity='0.55'"))
    return out


def icon_symbol(food, side):
    children = []
    # Locked: the food greyed out under a shade, with a padlock over it.
    grey = ["<filter id='grey'><feColorMatrix type='saturate' values='0'/></filter>",
            "<circle r='40' fill='#5e5852' fill-opacity='0.3'/>",
            "<g filter='url(#grey)' opacity='0.45'>"] + food_svg(food, side) + ["</g>"] + padlock()
    children.append({"frames": 1, "svg": grey})
    for level in (2, 3, 4, 5):
        children.append({"frames": level, "svg": food_svg(food, side) + stars(level - 2)})
    return {"frames": 5, "labels": ["locked", "open", "oneStar", "twoStars", "threeStars"],
            "actions": {"all": "stop"}, "children": children}


def plate(rim, inner, ribbon, text_colour, name, dy=0, glow=False):
    svg = [f"<circle cx='0' cy='{dy}' r='46' fill='{rim}'/>",
           f"<circle cx='0' cy='{dy}' r='41' fill='{inner}'/>",
           f"<ellipse cx='0' cy='{dy - 22}' rx='26' ry='9' fill='#ffffff' fill-opacity='0.25'/>"]
    if glow:
        svg.append(f"<circle cx='0' cy='{dy}' r='44' fill='none' stroke='#fff3a0' stroke-width='4'/>")
    svg += [f"<rect x='-46' y='{36 + dy}' width='92' height='24' rx='12' fill='{ribbon}' stroke='{rim}' stroke-width='2'/>",
            f"<text x='0' y='{53 + dy}' text-anchor='middle' {FONT} font-size='13' fill='{text_colour}'>{name}</text>"]
    return svg


def food_button(food, side):
    s = SIDES[side]
    name = FOODS[food - 1]
    frames = [
        plate(s["rim"], s["inner"], s["ribbon"], s["ribbonText"], name),
        plate(s["rim"], s["over"], s["ribbonOver"], s["ribbonText"], name, glow=True),
        plate(s["rim"], s["down"], s["ribbon"], s["ribbonText"], name, dy=2),
        plate(LOCKED["rim"], LOCKED["inner"], LOCKED["ribbon"], LOCKED["ribbonText"], name),
    ]
    return {"frames": 4, "labels": ["up", "over", "down", "locked"], "actions": {"all": "stop"},
            "children": [{"frames": i + 1, "svg": f} for i, f in enumerate(frames)]}


def round_button(rim, faces, picture):
    """A round 26-px button: faces = (up, over, down, locked inner colours)."""
    frames = []
    for i, inner in enumerate(faces):
        locked = i == 3
        svg = [f"<circle r='26' fill='{'#9a948d' if locked else rim}'/>",
               f"<circle r='23' cy='{2 if i == 2 else 0}' fill='{inner}'/>",
               "<ellipse cx='0' cy='-11.7' rx='15.6' ry='7.3' fill='#ffffff' fill-opacity='0.6'/>"]
        if i == 1:
            svg.append("<circle r='23' fill='none' stroke='#ffffff' stroke-width='3' stroke-opacity='0.9'/>")
        svg += [p.replace("COLOUR", "#6a655f" if locked else "#6b3d16") for p in picture]
        frames.append({"frames": i + 1, "svg": svg})
    return {"frames": 4, "labels": ["up", "over", "down", "locked"], "actions": {"all": "stop"}, "children": frames}


def change_button(to_side):
    """The page corner that turns the book to the other side."""
    demon = to_side == "demon"
    tag, tag_rim, text_col = ("#3b1746", "#c1121f", "#ffd166") if demon else ("#fff4d1", "#e3b04b", "#b7741c")
    label = "DEMON SIDE" if demon else "ANGEL SIDE"
    frames = []
    for i in range(4):
        locked = i == 3
        t = "#d8d4cf" if locked else ["", "", "", ""][i] or tag
        rim = "#9a948d" if locked else tag_rim
        col = "#6a655f" if locked else text_col
        lift = [0, -6, 2, 0][i]
        svg = [
            # the tag with the side's name
            f"<rect x='-170' y='{-34 + lift}' width='112' height='34' rx='17' fill='{t}' stroke='{rim}' stroke-width='3'/>",
            f"<text x='-114' y='{-12 + lift}' text-anchor='middle' {FONT} font-size='13' fill='{col}'>{label}</text>",
            # the curled page corner, its back showing
            f"<path d='M0,0 L-64,0 Q-40,{-30 + lift} 0,{-64 + lift} Z' fill='{'#cfc9c2' if locked else '#fffdf5'}' stroke='{rim}' stroke-width='3' stroke-linejoin='round'/>",
            f"<path d='M-64,0 Q-40,{-30 + lift} 0,{-64 + lift} Q-30,{-36 + lift} -64,0 Z' fill='{rim}' fill-opacity='0.35'/>",
            f"<path d='M-30,{-14 + lift} l10,-10 m-10,10 l12,2 m-12,-2 l-2,-12' stroke='{col}' stroke-width='3' stroke-linecap='round' fill='none'/>",
        ]
        if i == 1:
            svg.append(f"<rect x='-170' y='{-34 + lift}' width='112' height='34' rx='17' fill='#ffffff' fill-opacity='0.25'/>")
        frames.append({"frames": i + 1, "svg": svg})
    return {"frames": 4, "labels": ["up", "over", "down", "locked"], "actions": {"all": "stop"}, "children": frames}


def row(side):
    children = []
    for i, (x, y) in enumerate(STATIONS, start=1):
        children.append({"name": f"btn_{i}", "symbol": f"LevelMap_{side.capitalize()}Btn_{i}", "x": x, "y": y})
    for i, (x, y) in enumerate(STATIONS, start=1):
        children.append({"name": f"food_{i}", "symbol": f"LevelMap_{side.capitalize()}Food_{i}", "x": x, "y": y})
    return {"kind": "container", "children": children}


def book_flip():
    """16 frames: a blank page lifts off the right page and turns over the gutter to the left."""
    page = ["<defs><linearGradient id='p' x1='0' x2='1'><stop offset='0' stop-color='#d9cfbf'/>"
            "<stop offset='0.15' stop-color='#fffaf0'/><stop offset='1' stop-color='#f3ead8'/></linearGradient></defs>",
            "<path d='M0,0 H292 Q304,0 302,12 V342 Q302,354 290,354 H0 Z' fill='url(#p)' stroke='#b89f7a' stroke-width='2'/>"]
    page += [f"<path d='M30,{y} H270' stroke='#e4d8c2' stroke-width='2'/>" for y in range(60, 330, 34)]
    back = ["<defs><linearGradient id='b' x1='0' x2='1'><stop offset='0' stop-color='#cbbfae'/>"
            "<stop offset='0.2' stop-color='#f6eddc'/><stop offset='1' stop-color='#e9dcc4'/></linearGradient></defs>",
            "<path d='M0,0 H292 Q304,0 302,12 V342 Q302,354 290,354 H0 Z' fill='url(#b)' stroke='#b89f7a' stroke-width='2'/>",
            "<path d='M40,150 q110,-70 220,0 q-110,70 -220,0 Z' fill='#efe2c8'/>"]
    shade = ["<defs><linearGradient id='s' x1='0' x2='1'><stop offset='0' stop-color='#000' stop-opacity='0.35'/>"
             "<stop offset='1' stop-color='#000' stop-opacity='0'/></linearGradient></defs>",
             "<rect x='0' y='0' width='120' height='354' fill='url(#s)'/>"]
    return {
        "frames": 16,
        "actions": {"all": "stop"},
        "children": [
            # the shadow the lifting page throws on the pages beneath
            {"svg": shade, "x": 330, "y": 78, "frames": "1-8",
             "keys": [{"frame": 1, "scaleX": 0.3, "alpha": 0.4, "tween": True}, {"frame": 8, "scaleX": 1.6, "alpha": 1}]},
            {"svg": shade, "x": 330, "y": 78, "frames": "9-16",
             "keys": [{"frame": 9, "scaleX": -1.6, "alpha": 1, "tween": True}, {"frame": 15, "scaleX": -0.3, "alpha": 0.4}]},
            # the front of the page, narrowing as it rises
            {"svg": page, "x": 330, "y": 78, "frames": "1-8",
             "keys": [{"frame": 1, "tween": True}, {"frame": 8, "scaleX": 0.08, "scaleY": 1.05, "y": 70}]},
            # its back, widening as it comes down on the left page
            {"svg": back, "x": 330, "y": 70, "frames": "9-16",
             "keys": [{"frame": 9, "scaleX": -0.08, "scaleY": 1.05, "tween": True}, {"frame": 15, "scaleX": -1, "scaleY": 1, "y": 78}]},
        ],
    }


def light():
    glow = ["<defs><radialGradient id='g'><stop offset='0' stop-color='#fffbe0' stop-opacity='0.95'/>"
            "<stop offset='0.6' stop-color='#ffe680' stop-opacity='0.55'/><stop offset='1' stop-color='#ffe680' stop-opacity='0.15'/></radialGradient></defs>",
            "<circle r='24' fill='url(#g)'/>",
            "<path d='M0,-20 L4,-4 L20,0 L4,4 L0,20 L-4,4 L-20,0 L-4,-4 Z' fill='#ffffff'/>"]
    return {"frames": 30, "children": [
        {"svg": glow, "keys": [{"frame": 1, "scale": 0.9, "tween": True}, {"frame": 15, "scale": 1.1, "rotation": 45, "tween": True},
                               {"frame": 30, "scale": 0.9, "rotation": 90}]}]}


def login_hint():
    text = "Log in to the portal to collect awards and set your avatar!"
    banner = ["<rect x='-218' y='-15' width='436' height='30' rx='15' fill='#fffdf0' stroke='#e08a2e' stroke-width='2.5'/>",
              star(-200, 0, 9, "#ffd23f", "#b8860b"),
              f"<text x='8' y='5' text-anchor='middle' font-family='DejaVu Sans' font-size='12.5' fill='#7a3e0e'>{text}</text>"]
    return {"frames": 40, "children": [
        {"svg": banner, "keys": [{"frame": 1, "tween": True}, {"frame": 20, "y": -3, "tween": True}, {"frame": 40, "y": 0}]}]}


def main():
    symbols = {}
    for side in ("angel", "demon"):
        for food in range(1, 7):
            symbols[f"LevelMap_{side.capitalize()}Btn_{food}"] = food_button(food, side)
            symbols[f"LevelMap_{side.capitalize()}Food_{food}"] = icon_symbol(food, side)
        symbols[f"LevelMap_{side.capitalize()}Icons"] = row(side)
    symbols["LevelMap_ToDemonBtn"] = change_button("demon")
    symbols["LevelMap_ToAngelBtn"] = change_button("angel")
    symbols["LevelMap_BackBtn"] = round_button("#6a8caf", ["#dcecff", "#eef6ff", "#c4dcf5", "#d8d4cf"], [
        "<path d='M8,0 H-8 M-1,-8 L-9,0 L-1,8' fill='none' stroke='COLOUR' stroke-width='4.5' stroke-linecap='round' stroke-linejoin='round'/>"])
    symbols["LevelMap_Book"] = book_flip()
    symbols["LevelMap_Light"] = light()
    symbols["LevelMap_LoginHint"] = login_hint()
    symbols["Art_LevelMap"] = {
        "frames": 2,
        "labels": ["angel", "demon"],
        "actions": {"all": "stop"},
        "layers": [
            {"name": "back", "children": [
                {"drawing": "levelmap_angel.svg", "frames": 1},
                {"drawing": "levelmap_demon.svg", "frames": 2}]},
            {"name": "foods", "children": [
                {"name": "angelIcons", "symbol": "LevelMap_AngelIcons", "frames": 1},
                {"name": "demonIcons", "symbol": "LevelMap_DemonIcons", "frames": 2}]},
            {"name": "flip", "children": [{"name": "bookMc", "symbol": "LevelMap_Book"}]},
            {"name": "buttons", "children": [
                {"name": "changeBtn", "symbol": "LevelMap_ToDemonBtn", "frames": 1, "x": 628, "y": 430},
                {"name": "changeBtn", "symbol": "LevelMap_ToAngelBtn", "frames": 2, "x": 628, "y": 430},
                {"name": "mainBtn", "symbol": "Menu_HomeBtn", "x": 40, "y": 36},
                {"name": "backBtn", "symbol": "LevelMap_BackBtn", "x": 100, "y": 36},
                {"name": "helpBtn", "symbol": "Menu_HelpBtn", "x": 620, "y": 36},
                {"name": "lightMc", "symbol": "LevelMap_Light", "x": 536, "y": 36},
                {"name": "loginMc", "symbol": "LevelMap_LoginHint", "x": 430, "y": 460},
                {"symbol": "Menu_Logo", "x": 6, "y": 428, "params": {
                    "maxWidth": 150, "maxHeight": 40, "alignHorizontal": "Left", "alignVertical": "Center",
                    "position": "logo_levelmap", "reInitWhenAddToStage": False}}]},
        ],
    }
    header = ("// The level map \"Art_LevelMap\" (frame 1 angel side, frame 2 demon side): an open\n"
              "// storybook with the side's six food stations, the page-turn \"bookMc\", the side\n"
              "// switch \"changeBtn\" (a page corner, one per frame), \"helpBtn\", \"backBtn\",\n"
              "// \"mainBtn\", the login hint \"loginMc\", the glow \"lightMc\" and the publisher's logo.\n"
              "// Written by generate.py in this folder: change the tables there and run it.\n")
    with open(os.path.join(HERE, "levelmap.json"), "w") as f:
        f.write(header)
        json.dump({"symbols": symbols}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
