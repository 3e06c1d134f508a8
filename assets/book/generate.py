#!/usr/bin/env python3
"""Writes the cook book and the naughty result screens: book.json (the symbols
"Art_Cookbook", "Art_GameOver", "Art_GameFinish" and their parts) and the
twelve dish pictures dishes/avatarAngel_N.png and dishes/avatarDemon_N.png,
which are both the library bitmaps of the same names and the pictures the
screens show.

Run it again after changing a colour or a drawing (it needs librsvg's Python
binding, python3-gi with gir1.2-rsvg-2.0):
    /usr/bin/python3 assets/book/generate.py
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "font-family='DejaVu Sans' font-weight='bold'"
FOODS = ["DONUT", "CUPCAKE", "PUDDING", "COOKIE", "MACARON", "COCKTAIL"]
DISH = 300  # the dish pictures' size in pixels

SIDE = {
    "angel": {"back": "#fff3f8", "back2": "#ffd9e8", "plate": "#ffffff", "rim": "#e3b04b",
              "text": "#b0306a", "title": "ANGEL"},
    "demon": {"back": "#3a1249", "back2": "#1b0d22", "plate": "#2b1733", "rim": "#c1121f",
              "text": "#ffd166", "title": "DEMON"},
}


def star(cx, cy, r, fill, stroke="#8a5a00", width=2):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return (f"<polygon points='{' '.join(pts)}' fill='{fill}' stroke='{stroke}' "
            f"stroke-width='{width}' stroke-linejoin='round'/>")


def text(x, y, s, size, fill, anchor="middle", extra=""):
    return f"<text x='{x}' y='{y}' text-anchor='{anchor}' {FONT} font-size='{size}' fill='{fill}' {extra}>{s}</text>"


# --- The dishes, drawn about (0, 0) within a radius of about 100 ---------------
def food(n, side):
    a = side == "angel"
    o = []
    if n == 1:  # donut
        dough, icing, dots = ("#e3a45f", "#ffb3d1", ["#ffffff", "#7fd3ff", "#ffe066"]) if a else \
                             ("#8a4b2a", "#9b3fd1", ["#ff3b3b", "#1b1b1b", "#ffd166"])
        o.append(f"<ellipse cx='0' cy='14' rx='92' ry='66' fill='{dough}' stroke='#5a3415' stroke-width='4'/>")
        o.append(f"<path d='M-86,8 Q-90,-44 0,-50 Q90,-44 86,8 Q76,36 56,22 Q40,48 18,30 Q0,50 -18,30 "
                 f"Q-40,48 -56,22 Q-76,36 -86,8 Z' fill='{icing}'/>")
        o.append("<ellipse cx='0' cy='6' rx='28' ry='18' fill='#5a3415'/>")
        o.append(f"<ellipse cx='0' cy='4' rx='24' ry='14' fill='{SIDE[side]['plate']}'/>")
        for i, (x, y, r) in enumerate([(-60, -14, 20), (-30, -34, -30), (30, -34, 40), (62, -12, -10),
                                       (-48, 14, 60), (48, 16, 15), (0, -40, 80), (-70, 2, -40), (72, 2, 35)]):
            o.append(f"<rect x='{x - 8}' y='{y - 3}' width='16' height='6' rx='3' fill='{dots[i % 3]}' "
                     f"transform='rotate({r} {x} {y})'/>")
    elif n == 2:  # cupcake
        wrap, stripe, cream, cherry = ("#ffd6e8", "#f48fb1", "#ffffff", "#ff4d6d") if a else \
                                      ("#2b0f3a", "#c1121f", "#9b3fd1", "#ff2e2e")
        o.append(f"<path d='M-62,6 L62,6 L46,92 L-46,92 Z' fill='{wrap}' stroke='#6b3d16' stroke-width='4'/>")
        for x in (-36, -12, 12, 36):
            o.append(f"<path d='M{x * 1.3:.0f},8 L{x:.0f},90' stroke='{stripe}' stroke-width='8'/>")
        o.append(f"<path d='M-70,10 Q-80,-30 -40,-36 Q-40,-74 0,-72 Q40,-74 40,-36 Q80,-30 70,10 Z' "
                 f"fill='{cream}' stroke='#6b3d16' stroke-width='4'/>")
        o.append(f"<path d='M-34,-50 Q0,-30 34,-50' stroke='{stripe}' stroke-width='5' fill='none'/>")
        o.append(f"<circle cx='0' cy='-80' r='16' fill='{cherry}' stroke='#6b1a1a' stroke-width='3'/>")
        o.append("<path d='M0,-94 Q8,-116 24,-118' stroke='#4d7a1f' stroke-width='5' fill='none'/>")
    elif n == 3:  # pudding
        body, top, sauce = ("#ffe08a", "#f6c453", "#c9782a") if a else ("#6d2a8a", "#4a1a5e", "#b3001b")
        o.append(f"<path d='M-74,80 L-50,-34 Q0,-50 50,-34 L74,80 Q0,100 -74,80 Z' fill='{body}' "
                 f"stroke='#6b3d16' stroke-width='4'/>")
        o.append(f"<path d='M-50,-34 Q0,-52 50,-34 L56,-4 Q40,20 30,-2 Q18,30 4,0 Q-10,28 -22,-2 "
                 f"Q-36,22 -56,-4 Z' fill='{sauce}'/>")
        o.append(f"<ellipse cx='0' cy='-36' rx='50' ry='12' fill='{top}'/>")
        o.append("<ellipse cx='-34' cy='30' rx='8' ry='22' fill='#ffffff' fill-opacity='0.35'/>")
    elif n == 4:  # cookie
        dough, chips = ("#e8b870", "#7a4420") if a else ("#5b3220", "#ff2e63")
        o.append(f"<circle cx='0' cy='8' r='88' fill='{dough}' stroke='#6b3d16' stroke-width='4'/>")
        o.append(f"<circle cx='0' cy='8' r='74' fill='none' stroke='#000' stroke-opacity='0.12' stroke-width='6'/>")
        for x, y, r in [(-40, -30, 12), (20, -44, 10), (48, -6, 13), (-10, 0, 11), (-50, 30, 10),
                        (14, 40, 12), (50, 44, 9), (-20, 62, 8)]:
            o.append(f"<circle cx='{x}' cy='{y}' r='{r}' fill='{chips}'/>")
        if a:
            o.append("<path d='M-30,-10 q30,-20 60,0' stroke='#ffffff' stroke-width='6' fill='none' stroke-linecap='round'/>")
    elif n == 5:  # macaron
        shell, cream = ("#ffb3d1", "#fff7fb") if a else ("#7b2cbf", "#1b1b1b")
        o.append(f"<ellipse cx='0' cy='44' rx='84' ry='34' fill='{shell}' stroke='#6b3d16' stroke-width='4'/>")
        o.append(f"<rect x='-80' y='-4' width='160' height='30' rx='14' fill='{cream}' stroke='#6b3d16' stroke-width='4'/>")
        o.append(f"<ellipse cx='0' cy='-22' rx='84' ry='38' fill='{shell}' stroke='#6b3d16' stroke-width='4'/>")
        o.append("<ellipse cx='-30' cy='-36' rx='26' ry='8' fill='#ffffff' fill-opacity='0.45'/>")
        o.append(f"<path d='M-80,-6 q10,8 20,0 q10,8 20,0 q10,8 20,0 q10,8 20,0 q10,8 20,0 q10,8 20,0 q10,8 20,0 q10,8 20,0' "
                 f"stroke='#6b3d16' stroke-width='2' fill='none'/>")
    elif n == 6:  # cocktail
        drink, glass, fruit = ("#ff9ec4", "#e8f7ff", "#ff4d6d") if a else ("#b3001b", "#c9b8d8", "#1b1b1b")
        o.append(f"<path d='M-80,-70 L80,-70 L0,20 Z' fill='{glass}' fill-opacity='0.6' stroke='#5a6b7a' stroke-width='4'/>")
        o.append(f"<path d='M-64,-52 L64,-52 L0,20 Z' fill='{drink}'/>")
        o.append(f"<rect x='-5' y='18' width='10' height='64' fill='{glass}' stroke='#5a6b7a' stroke-width='3'/>")
        o.append(f"<ellipse cx='0' cy='86' rx='46' ry='10' fill='{glass}' stroke='#5a6b7a' stroke-width='3'/>")
        o.append(f"<circle cx='46' cy='-78' r='16' fill='{fruit}' stroke='#4a1010' stroke-width='3'/>")
        o.append("<path d='M46,-94 Q52,-114 68,-116' stroke='#4d7a1f' stroke-width='4' fill='none'/>")
        o.append("<path d='M-30,-90 L10,-30' stroke='#ffd166' stroke-width='6' stroke-linecap='round'/>")
    return "".join(o)


def angel_trim():
    """A halo above and two little wings beside the dish."""
    wing = "M0,0 q-40,-30 -70,-6 q20,4 8,16 q22,2 14,18 q26,4 48,-28 Z"
    return ("<ellipse cx='0' cy='-112' rx='44' ry='12' fill='none' stroke='#f7c948' stroke-width='9'/>"
            f"<path d='{wing}' transform='translate(-86,-10)' fill='#ffffff' stroke='#e3b04b' stroke-width='3'/>"
            f"<path d='{wing}' transform='translate(86,-10) scale(-1,1)' fill='#ffffff' stroke='#e3b04b' stroke-width='3'/>")


def demon_trim():
    """Two horns above the dish and a pointed tail beside it."""
    return ("<path d='M-56,-76 Q-74,-120 -40,-136 Q-52,-108 -30,-84 Z' fill='#c1121f' stroke='#4a0a0a' stroke-width='3'/>"
            "<path d='M56,-76 Q74,-120 40,-136 Q52,-108 30,-84 Z' fill='#c1121f' stroke='#4a0a0a' stroke-width='3'/>"
            "<path d='M92,60 Q130,40 118,0 Q112,-20 126,-30' stroke='#c1121f' stroke-width='6' fill='none'/>"
            "<path d='M118,-42 L140,-30 L122,-16 Z' fill='#c1121f'/>")


def dish_svg(n, side):
    s = SIDE[side]
    a = side == "angel"
    sparkle = "".join(star(x, y, r, "#ffe066" if a else "#ff4d6d", "none", 0)
                      for x, y, r in [(40, 50, 10), (262, 70, 8), (30, 230, 7), (270, 240, 11)])
    body = (f"<rect width='{DISH}' height='{DISH}' fill='{s['back']}'/>"
            f"<circle cx='150' cy='150' r='140' fill='{s['back2']}' fill-opacity='0.7'/>"
            f"{sparkle}"
            f"<ellipse cx='150' cy='232' rx='124' ry='30' fill='{s['plate']}' stroke='{s['rim']}' stroke-width='6'/>"
            f"<g transform='translate(150,150) scale(0.82)'>{angel_trim() if a else demon_trim()}{food(n, side)}</g>"
            f"<rect x='40' y='262' width='220' height='30' rx='15' fill='{s['rim']}'/>"
            + text(150, 284, f"{s['title']} {FOODS[n - 1]}", 18, "#ffffff"))
    return f"<svg xmlns='http://www.w3.org/2000/svg' width='{DISH}' height='{DISH}' viewBox='0 0 {DISH} {DISH}'>{body}</svg>"


def write_dishes():
    import gi
    gi.require_version("Rsvg", "2.0")
    from gi.repository import Rsvg
    folder = os.path.join(HERE, "dishes")
    os.makedirs(folder, exist_ok=True)
    for side, prefix in (("angel", "avatarAngel_"), ("demon", "avatarDemon_")):
        for n in range(1, 7):
            handle = Rsvg.Handle.new_from_data(dish_svg(n, side).encode())
            handle.get_pixbuf().savev(os.path.join(folder, f"{prefix}{n}.png"), "png", [], [])


def dish_name(picture):
    """The bitmap of picture number 1 to 12 (1-6 angel, 7-12 demon)."""
    return f"avatarAngel_{picture}" if picture <= 6 else f"avatarDemon_{picture - 6}"


# --- Buttons ---------------------------------------------------------------
def button(faces, picture, shape):
    """A named button: four frames up, over, down, locked; one filled shape per frame."""
    children = []
    for frame, (fill, edge, dy) in enumerate(faces, start=1):
        children.append({"frames": frame, "svg": shape(fill, edge, dy) + picture(frame, dy)})
    return {"frames": 4, "labels": ["up", "over", "down", "locked"], "actions": {"all": "stop"},
            "children": children}


def pill(w, h):
    return lambda fill, edge, dy: (f"<rect x='{-w / 2 - 3}' y='{-h / 2 - 3 + dy}' width='{w + 6}' height='{h + 6}' "
                                   f"rx='{h / 2 + 3}' fill='{edge}'/>"
                                   f"<rect x='{-w / 2}' y='{-h / 2 + dy}' width='{w}' height='{h}' rx='{h / 2}' fill='{fill}'/>"
                                   f"<rect x='{-w / 2 + 6}' y='{-h / 2 + 3 + dy}' width='{w - 12}' height='{h / 3}' "
                                   f"rx='{h / 6}' fill='#ffffff' fill-opacity='0.35'/>")


def disc(r):
    return lambda fill, edge, dy: (f"<circle cx='0' cy='{dy}' r='{r + 3}' fill='{edge}'/>"
                                   f"<circle cx='0' cy='{dy}' r='{r}' fill='{fill}'/>"
                                   f"<ellipse cx='0' cy='{dy - r / 2}' rx='{r * 0.6}' ry='{r * 0.25}' fill='#ffffff' fill-opacity='0.35'/>")


LOCK = ("#c9c4bf", "#8e8882", 0)


def faces(up, over, down, edge):
    return [(up, edge, 0), (over, edge, 0), (down, edge, 2), LOCK]


def caption(s, size, colour="#ffffff"):
    return lambda frame, dy: text(0, size * 0.36 + dy, s, size, "#7a746e" if frame == 4 else colour)


def icon_button(glyph, colours, r=22):
    return button(faces(*colours), lambda frame, dy: glyph("#7a746e" if frame == 4 else "#ffffff", dy), disc(r))


def glyph_help(c, dy):
    return text(0, 10 + dy, "?", 28, c)


def glyph_house(c, dy):
    return f"<path d='M0,{-14 + dy} L16,{0 + dy} L11,{0 + dy} L11,{13 + dy} L-11,{13 + dy} L-11,{0 + dy} L-16,{0 + dy} Z' fill='{c}'/>" \
           f"<rect x='-4' y='{4 + dy}' width='8' height='9' fill='#00000040'/>"


def glyph_back(c, dy):
    return f"<path d='M-14,{dy} L2,{-13 + dy} L2,{-5 + dy} L14,{-5 + dy} L14,{5 + dy} L2,{5 + dy} L2,{13 + dy} Z' fill='{c}'/>"


def glyph_pause(c, dy):
    return f"<rect x='-10' y='{-12 + dy}' width='7' height='24' rx='2' fill='{c}'/><rect x='3' y='{-12 + dy}' width='7' height='24' rx='2' fill='{c}'/>"


def arrow_button(direction):
    # Small enough to stand in the margin beside the help window's card.
    pts = "-9,-17 12,0 -9,17" if direction > 0 else "9,-17 -12,0 9,17"
    return button(faces("#f27aa6", "#f799bb", "#d95b8a", "#8a2b52"),
                  lambda frame, dy: f"<polygon points='{pts}' transform='translate(0,{dy})' "
                                    f"fill='{'#7a746e' if frame == 4 else '#ffffff'}' stroke-linejoin='round'/>",
                  disc(23))


def sound_button():
    def speaker(on, over):
        c = "#ffffff"
        s = (f"<circle r='25' fill='#6b3d16'/><circle r='22' fill='{'#ffb347' if over else '#f7941d'}'/>"
             f"<path d='M-12,-6 L-5,-6 L4,-14 L4,14 L-5,6 L-12,6 Z' fill='{c}'/>")
        if on:
            s += f"<path d='M9,-8 Q15,0 9,8 M13,-13 Q22,0 13,13' stroke='{c}' stroke-width='3' fill='none'/>"
        else:
            s += "<path d='M8,-8 L18,8 M18,-8 L8,8' stroke='#c1121f' stroke-width='4'/>"
        return s
    return {"frames": 4, "actions": {"all": "stop"},
            "children": [{"frames": 1, "svg": speaker(True, False)}, {"frames": "2-3", "svg": speaker(True, True)},
                         {"frames": 4, "svg": speaker(False, False)}]}


def logo(x, y, position):
    return {"symbol": "Book_Logo", "x": x, "y": y,
            "params": {"maxWidth": 150, "maxHeight": 40, "alignHorizontal": "Center", "alignVertical": "Center",
                       "position": position, "reInitWhenAddToStage": False}}


# --- Pictures --------------------------------------------------------------
PIC = 200  # the cook book's pictures on the page


def locked_picture(side):
    s = SIDE[side]
    return ("<rect width='200' height='200' rx='14' fill='#efe9e2' stroke='#b9afa5' stroke-width='4'/>"
            "<ellipse cx='100' cy='130' rx='80' ry='22' fill='#ffffff' stroke='#cfc6bc' stroke-width='4'/>"
            "<rect x='70' y='70' width='60' height='50' rx='8' fill='#8e8882'/>"
            "<path d='M80,72 L80,56 Q80,34 100,34 Q120,34 120,56 L120,72' stroke='#8e8882' stroke-width='10' fill='none'/>"
            "<circle cx='100' cy='92' r='7' fill='#efe9e2'/><rect x='97' y='92' width='6' height='16' fill='#efe9e2'/>"
            + text(100, 172, "Win a star in", 15, s["text"] if side == "angel" else "#6d2a8a")
            + text(100, 190, "naughty mode!", 15, s["text"] if side == "angel" else "#6d2a8a"))


def picture_clip():
    """picLeft / picRight: 14 frames, 1-12 the dishes, 13 and 14 the locked pictures."""
    children = [{"frames": p, "bitmap": dish_name(p), "scale": PIC / DISH, "smoothing": True} for p in range(1, 13)]
    children.append({"frames": 13, "svg": locked_picture("angel")})
    children.append({"frames": 14, "svg": locked_picture("demon")})
    children.append({"svg": "<rect x='-6' y='-6' width='212' height='212' rx='16' fill='none' stroke='#6b3d16' stroke-width='5'/>"})
    return {"frames": 14, "actions": {"all": "stop"}, "children": children}


def book_flip():
    """The page turn over the spine at x 330: the right page folds over to the left."""
    page_r = ("<path d='M0,0 L286,0 Q292,180 286,362 L0,362 Z' fill='#fffaf0' stroke='#c9a66b' stroke-width='3'/>"
              "<path d='M0,0 L40,0 L40,362 L0,362 Z' fill='#000' fill-opacity='0.08'/>")
    page_l = ("<path d='M0,0 L-286,0 Q-292,180 -286,362 L0,362 Z' fill='#fffaf0' stroke='#c9a66b' stroke-width='3'/>"
              "<path d='M0,0 L-40,0 L-40,362 L0,362 Z' fill='#000' fill-opacity='0.08'/>")
    return {"frames": 12, "actions": {"all": "stop"}, "children": [
        {"frames": "1-6", "svg": page_r, "x": 330, "y": 58,
         "keys": [{"frame": 1, "scaleX": 1, "tween": True}, {"frame": 6, "scaleX": 0.08}]},
        {"frames": "7-12", "svg": page_l, "x": 330, "y": 58,
         "keys": [{"frame": 7, "scaleX": 0.08, "tween": True}, {"frame": 12, "scaleX": 1}]},
    ]}


def upload_panel():
    """The avatar confirmation panel: an intro of 16 frames that stops on its last."""
    return {"frames": 16, "actions": {"16": "stop"}, "children": [
        {"svg": ["<rect x='-330' y='-240' width='660' height='480' fill='#000' fill-opacity='0.45'/>",
                 "<rect x='-170' y='-130' width='340' height='260' rx='20' fill='#fff7fb' stroke='#e3b04b' stroke-width='5'/>",
                 text(0, -100, "Send this picture", 18, "#6b3d16"),
                 text(0, -78, "as your avatar?", 18, "#6b3d16")],
         "x": 330, "y": 240, "keys": [{"frame": 1, "alpha": 0, "tween": True}, {"frame": 16, "alpha": 1}]},
        {"name": "avatarMc", "symbol": "Book_AvatarPicture", "x": 270, "y": 180, "scale": 0.6},
        {"name": "uploadBtn", "symbol": "Book_UploadOkBtn", "x": 260, "y": 330},
        {"name": "cancelBtn", "symbol": "Book_UploadCancelBtn", "x": 400, "y": 330},
        logo(230, 372, "logo_upload"),
    ]}


def avatar_picture():
    return {"frames": 12, "actions": {"all": "stop"},
            "children": [{"frames": p, "bitmap": dish_name(p), "scale": PIC / DISH, "smoothing": True}
                         for p in range(1, 13)]}


def cookbook():
    wood = ["<rect width='660' height='480' fill='#8b5a2b'/>"]
    for y in range(0, 480, 40):
        wood.append(f"<path d='M0,{y + 20} Q165,{y + 8} 330,{y + 22} T660,{y + 18}' stroke='#7a4b20' stroke-width='3' fill='none'/>")
    book = ["<rect x='24' y='46' width='612' height='382' rx='18' fill='#6b1d2f'/>",
            "<path d='M44,58 L330,64 L330,420 L44,414 Z' fill='#fff3f8' stroke='#e3b04b' stroke-width='3'/>",
            "<path d='M616,58 L330,64 L330,420 L616,414 Z' fill='#efe3f7' stroke='#9b3fd1' stroke-width='3'/>",
            "<rect x='322' y='60' width='16' height='362' fill='#000' fill-opacity='0.12'/>",
            "<ellipse cx='187' cy='84' rx='34' ry='8' fill='none' stroke='#f7c948' stroke-width='5'/>",
            text(187, 112, "ANGEL DISH", 22, "#b0306a"),
            # the demon horns stand whole on the page, below its top edge
            "<path d='M444,92 Q436,76 452,68 Q446,82 458,88 Z' fill='#c1121f'/>",
            "<path d='M502,92 Q510,76 494,68 Q500,82 488,88 Z' fill='#c1121f'/>",
            text(473, 112, "DEMON DISH", 22, "#6d2a8a"),
            text(330, 38, "MY COOK BOOK", 26, "#fff3c4", extra="stroke='#4a2a10' stroke-width='1'")]
    return {"frames": 1, "actions": {"all": "stop"}, "layers": [
        {"name": "back", "children": [{"svg": wood + book}]},
        {"name": "pages", "children": [
            {"name": "picLeft", "symbol": "Book_Picture", "x": 87, "y": 124},
            {"name": "picRight", "symbol": "Book_Picture", "x": 373, "y": 124},
            {"name": "pageTxt_1", "text": "1", "x": 157, "y": 382, "width": 60, "height": 26,
             "format": {"font": "_sans", "size": 18, "bold": True, "colour": "#6b3d16", "align": "center"},
             "selectable": False, "mouseEnabled": False},
            {"name": "pageTxt_2", "text": "2", "x": 443, "y": 382, "width": 60, "height": 26,
             "format": {"font": "_sans", "size": 18, "bold": True, "colour": "#6b3d16", "align": "center"},
             "selectable": False, "mouseEnabled": False},
            {"name": "uploadLeftBtn", "symbol": "Book_AvatarBtn", "x": 187, "y": 356},
            {"name": "uploadRightBtn", "symbol": "Book_AvatarBtn", "x": 473, "y": 356}]},
        {"name": "flip", "children": [{"name": "bookMc", "symbol": "Book_Flip"}]},
        {"name": "buttons", "children": [
            {"name": "leftBtn", "symbol": "Book_LeftBtn", "x": 30, "y": 240},
            {"name": "rightBtn", "symbol": "Book_RightBtn", "x": 630, "y": 240},
            {"name": "backBtn", "symbol": "Book_BackBtn", "x": 34, "y": 32},
            {"name": "mainBtn", "symbol": "Book_MainBtn", "x": 578, "y": 32},
            {"name": "helpBtn", "symbol": "Book_HelpBtn", "x": 630, "y": 32},
            logo(230, 430, "logo_cookbook")]},
        {"name": "light", "children": [{"name": "lightMc", "symbol": "Book_Light", "x": 330, "y": 66}]},
        {"name": "upload", "children": [{"name": "uploadMc", "symbol": "Book_UploadPanel"}]},
    ]}


def light():
    glow = ("<defs><radialGradient id='g'><stop offset='0' stop-color='#fff7c2' stop-opacity='0.55'/>"
            "<stop offset='1' stop-color='#fff7c2' stop-opacity='0'/></radialGradient></defs>"
            "<ellipse cx='0' cy='0' rx='120' ry='22' fill='url(#g)'/>")
    return {"frames": 30, "children": [{"svg": glow, "keys": [
        {"frame": 1, "alpha": 0.6, "tween": True}, {"frame": 15, "alpha": 1, "tween": True}, {"frame": 30, "alpha": 0.6}]}]}


# --- The lost naughty game -------------------------------------------------
def over_back(side, caught):
    a = side == "angel"
    sky, ground = ("#9fb3c8", "#c8c2cf") if a else ("#2a2233", "#3d3346")
    o = [f"<rect width='660' height='480' fill='{sky}'/>",
         f"<rect y='330' width='660' height='150' fill='{ground}'/>",
         # a rain cloud over everything
         "<path d='M120,90 q0,-40 44,-40 q14,-30 54,-24 q30,-26 64,4 q44,-6 44,36 q0,28 -40,28 L160,94 q-40,0 -40,-4 Z' "
         "fill='#7d8794' fill-opacity='0.9'/>"]
    for i in range(9):
        x = 150 + i * 24
        o.append(f"<path d='M{x},110 l-6,18' stroke='#5b88b5' stroke-width='4' stroke-linecap='round'/>")
    # The titles end well above y 64, where the help window's tab begins.
    rascal = rascal_svg(a, caught)
    o.append(f"<g transform='translate(240,250)'>{rascal}</g>")
    if caught:
        # jail bars over the rascal, and the cook's wagging finger
        o.append("<rect x='150' y='150' width='180' height='190' rx='8' fill='none' stroke='#3b3b3b' stroke-width='10'/>")
        for x in range(172, 330, 26):
            o.append(f"<rect x='{x}' y='150' width='8' height='190' fill='#4a4a4a'/>")
        o.append("<g transform='translate(390,170) rotate(-12)'>"
                 "<rect x='-10' y='0' width='20' height='62' rx='10' fill='#f2c79a' stroke='#8a5a3a' stroke-width='3'/>"
                 "<rect x='-22' y='48' width='44' height='50' rx='16' fill='#f2c79a' stroke='#8a5a3a' stroke-width='3'/>"
                 "<path d='M-34,96 L34,96 L30,130 L-30,130 Z' fill='#ffffff' stroke='#999' stroke-width='3'/></g>")
        o.append("<path d='M372,150 q-10,-10 0,-20 M414,150 q10,-10 0,-20' stroke='#555' stroke-width='3' fill='none'/>")
        o.append(text(330, 50, "CAUGHT!", 40, "#ffffff", extra="stroke='#5a1a1a' stroke-width='2'"))
    else:
        # the empty clock
        o.append("<g transform='translate(440,220)'>"
                 "<circle r='70' fill='#f4f1ec' stroke='#5a5a5a' stroke-width='8'/>"
                 "<path d='M0,0 L0,-50 M0,0 L34,12' stroke='#333' stroke-width='7' stroke-linecap='round'/>"
                 "<circle r='7' fill='#333'/>"
                 "<path d='M-40,-84 l-14,-14 M40,-84 l14,-14' stroke='#5a5a5a' stroke-width='8' stroke-linecap='round'/>"
                 + text(0, 50, "0:00", 22, "#c1121f") + "</g>")
        o.append(text(330, 50, "TIME'S UP!", 40, "#ffffff", extra="stroke='#2a3a4a' stroke-width='2'"))
    o.append(text(330, 372, "The mischief failed... try once more!", 18, "#ffffff" if not a else "#3a4250"))
    return o


def rascal_svg(angel, caught):
    body, trim = ("#ffffff", "#f7c948") if angel else ("#7b2cbf", "#c1121f")
    o = [f"<ellipse cx='0' cy='40' rx='46' ry='50' fill='{body}' stroke='#5a4a5a' stroke-width='4'/>",
         f"<circle cx='0' cy='-30' r='40' fill='#ffe0c4' stroke='#5a4a5a' stroke-width='4'/>"]
    if angel:
        o.append(f"<ellipse cx='0' cy='-80' rx='30' ry='8' fill='none' stroke='{trim}' stroke-width='6'/>")
        o.append("<path d='M-44,20 q-40,-30 -60,0 q30,10 60,20 Z M44,20 q40,-30 60,0 q-30,10 -60,20 Z' fill='#ffffff' stroke='#c9c9c9' stroke-width='3'/>")
    else:
        o.append(f"<path d='M-26,-62 L-34,-92 L-12,-68 Z M26,-62 L34,-92 L12,-68 Z' fill='{trim}'/>")
        o.append(f"<path d='M40,70 Q80,80 76,40 L90,34 L80,26' stroke='{trim}' stroke-width='5' fill='none'/>")
    # sad eyes and a wobbly mouth: the game is lost
    o.append("<path d='M-20,-38 l10,4 M20,-38 l-10,4' stroke='#333' stroke-width='4' stroke-linecap='round'/>")
    o.append("<circle cx='-14' cy='-26' r='5' fill='#333'/><circle cx='14' cy='-26' r='5' fill='#333'/>")
    o.append("<path d='M-14,-6 q14,-12 28,0' stroke='#333' stroke-width='4' fill='none' stroke-linecap='round'/>")
    o.append("<path d='M20,-18 q4,10 0,14 q-4,-4 0,-14 Z' fill='#5bb5ff'/>")
    return "".join(o)


def game_over():
    frames = [("angel", False), ("demon", False), ("demon", True), ("angel", True)]
    backs = [{"frames": i + 1, "svg": over_back(side, caught)} for i, (side, caught) in enumerate(frames)]
    return {"frames": 4, "actions": {"all": "stop"}, "layers": [
        {"name": "back", "children": backs},
        {"name": "buttons", "children": [
            {"name": "tryAgainBtn", "symbol": "Book_TryAgainBtn", "x": 220, "y": 420},
            {"name": "levelMapBtn", "symbol": "Book_LevelMapBtn", "x": 440, "y": 420},
            {"name": "mainBtn", "symbol": "Book_OverMainBtn", "x": 578, "y": 34},
            {"name": "helpBtn", "symbol": "Book_OverHelpBtn", "x": 630, "y": 34},
            logo(10, 2, "logo_gameover")]},
    ]}


# --- The won naughty game --------------------------------------------------
def finish_back(side):
    a = side == "angel"
    o = [f"<rect width='660' height='480' fill='{'#ffe3ef' if a else '#2b0f3a'}'/>"]
    for i in range(16):  # sun rays
        ang = i * math.pi / 8
        x1, y1 = 200 + 520 * math.cos(ang), 230 + 520 * math.sin(ang)
        x2, y2 = 200 + 520 * math.cos(ang + 0.18), 230 + 520 * math.sin(ang + 0.18)
        o.append(f"<path d='M200,230 L{x1:.0f},{y1:.0f} L{x2:.0f},{y2:.0f} Z' fill='{'#fff3c4' if a else '#4a1a5e'}'/>")
    colours = ["#ff4d6d", "#ffd166", "#06d6a0", "#4cc9f0", "#f72585", "#ffffff"]
    for i in range(40):  # confetti
        x, y = (i * 137) % 660, (i * 89) % 470
        o.append(f"<rect x='{x}' y='{y}' width='10' height='5' rx='2' fill='{colours[i % 6]}' "
                 f"transform='rotate({(i * 47) % 180} {x} {y})'/>")
    # The title: on the pale angel sky dark pink letters on a white edge, on the
    # dark demon sky golden ones.
    if a:
        o.append(text(200, 40, "YOU DID IT!", 36, "#ffffff",
                      extra="stroke='#ffffff' stroke-width='8' stroke-linejoin='round'"))
        o.append(text(200, 40, "YOU DID IT!", 36, "#b0306a", extra="stroke='#6b1d2f' stroke-width='1.5'"))
    else:
        o.append(text(200, 40, "YOU DID IT!", 36, "#ffd166", extra="stroke='#6b3d16' stroke-width='1.5'"))
    return o


def finish_card(side):
    """The snapshot card "uiMc" of one side, with the other side's food row."""
    other = "demon" if side == "angel" else "angel"
    row_name = "demonIcons" if side == "angel" else "angelIcons"
    polaroid = ["<g transform='rotate(-4 200 230)'>"
                "<rect x='62' y='62' width='276' height='320' rx='6' fill='#000' fill-opacity='0.25'/>"
                "<rect x='56' y='56' width='276' height='320' rx='6' fill='#ffffff' stroke='#d8d0c8' stroke-width='2'/>"
                "</g>",
                "<rect x='420' y='96' width='230' height='232' rx='16' "
                f"fill='{'#efe3f7' if other == 'demon' else '#fff3f8'}' stroke='{SIDE[other]['rim']}' stroke-width='4'/>",
                text(535, 122, f"{SIDE[other]['title']} SIDE", 18, "#6d2a8a" if other == "demon" else "#b0306a")]
    return {"frames": 1, "actions": {"all": "stop"}, "children": [
        {"svg": polaroid},
        {"name": "foodMc", "symbol": f"Book_FinishFood_{side}", "x": 76, "y": 76, "rotation": -4},
        {"name": "starMc", "symbol": "Book_Stars", "x": 196, "y": 346},
        {"name": row_name, "symbol": f"Book_Row_{other}", "x": 424, "y": 130},
        {"name": "cookBookBtn", "symbol": "Book_CookBookBtn", "x": 450, "y": 390},
        {"name": "continueBtn", "symbol": "Book_ContinueBtn", "x": 580, "y": 440}]}


def finish_food(side):
    base = 0 if side == "angel" else 6
    return {"frames": 6, "actions": {"all": "stop"},
            "children": [{"frames": n, "bitmap": dish_name(base + n), "scale": 236 / DISH, "smoothing": True}
                         for n in range(1, 7)]}


def stars_clip():
    children = []
    for count in (1, 2, 3):
        s = []
        for i in range(3):
            x = (i - 1) * 48
            lit = i < count
            s.append(star(x, 0, 22, "#ffd23f" if lit else "#e8e1d8", "#8a5a00" if lit else "#b9afa5", 3))
        children.append({"frames": count, "svg": s})
    return {"frames": 3, "actions": {"all": "stop"}, "children": children}


def row_button(side):
    s = SIDE[side]
    return button(faces(s["back"], "#ffffff", s["back2"], s["rim"]), lambda frame, dy: "", disc(ROW_DISC))


def row_icon(n, side):
    """food_n: 1 locked, 2 open, 3-5 one to three stars."""
    base = 0 if side == "angel" else 6
    lock = ("<rect x='-13' y='-6' width='26' height='22' rx='4' fill='#8e8882'/>"
            "<path d='M-8,-6 L-8,-13 Q-8,-22 0,-22 Q8,-22 8,-13 L8,-6' stroke='#8e8882' stroke-width='5' fill='none'/>")
    # The food itself, drawn large on its disc: the dish pictures, shrunk this
    # far, are too small to make out.
    children = [{"frames": 1, "svg": lock},
                {"frames": "2-5", "svg": f"<g transform='scale(0.32)'>{food(n, side)}</g>"}]
    for level in (3, 4, 5):
        count = level - 2
        children.append({"frames": level, "svg": "".join(star((i - (count - 1) / 2) * 18, ROW_DISC + 2, 9, "#ffd23f", "#8a5a00", 1.5)
                                                          for i in range(count))})
    return {"frames": 5, "actions": {"all": "stop"}, "children": children}


ROW_DISC = 32  # the radius of a row button's disc


def food_row(side):
    children = []
    for n in range(1, 7):
        x, y = 41 + ((n - 1) % 3) * 73, 42 + ((n - 1) // 3) * 94
        children.append({"name": f"btn_{n}", "symbol": f"Book_RowBtn_{side}", "x": x, "y": y})
    for n in range(1, 7):
        x, y = 41 + ((n - 1) % 3) * 73, 42 + ((n - 1) // 3) * 94
        children.append({"name": f"food_{n}", "symbol": f"Book_RowIcon_{side}_{n}", "x": x, "y": y})
    return {"kind": "container", "children": children}


def game_finish():
    return {"frames": 2, "actions": {"all": "stop"}, "layers": [
        {"name": "back", "children": [{"frames": 1, "svg": finish_back("angel")},
                                      {"frames": 2, "svg": finish_back("demon")}]},
        {"name": "card", "children": [{"frames": 1, "name": "uiMc", "symbol": "Book_FinishCard_angel"},
                                      {"frames": 2, "name": "uiMc", "symbol": "Book_FinishCard_demon"}]},
        {"name": "buttons", "children": [
            {"name": "pauseBtn", "symbol": "Book_PauseBtn", "x": 526, "y": 34},
            {"name": "helpBtn", "symbol": "Book_FinishHelpBtn", "x": 578, "y": 34},
            {"name": "soundBtn", "symbol": "Book_SoundBtn", "x": 630, "y": 34},
            logo(10, 426, "logo_gamefinish")]},
    ]}


def main():
    write_dishes()
    pink = ("#f27aa6", "#f799bb", "#d95b8a", "#8a2b52")
    gold = ("#f7941d", "#ffb347", "#d9790b", "#6b3d16")
    grey = ("#6c7a89", "#8595a6", "#56626e", "#2e3640")
    green = ("#2ec27e", "#57e39f", "#1f9e63", "#14532d")
    symbols = {
        "Book_Logo": {"class": "mirel.display.Logo"},
        "Book_Picture": picture_clip(),
        "Book_AvatarPicture": avatar_picture(),
        "Book_Flip": book_flip(),
        "Book_Light": light(),
        "Book_UploadPanel": upload_panel(),
        "Book_LeftBtn": arrow_button(-1),
        "Book_RightBtn": arrow_button(1),
        "Book_AvatarBtn": button(faces(*gold), caption("Set as my avatar", 14), pill(170, 30)),
        "Book_UploadOkBtn": button(faces(*green), caption("YES", 18), pill(110, 40)),
        "Book_UploadCancelBtn": button(faces(*grey), caption("NO", 18), pill(110, 40)),
        "Book_BackBtn": icon_button(glyph_back, gold),
        "Book_MainBtn": icon_button(glyph_house, gold),
        "Book_HelpBtn": icon_button(glyph_help, gold),
        "Art_Cookbook": cookbook(),
        "Book_TryAgainBtn": button(faces(*gold), caption("TRY AGAIN", 22), pill(190, 50)),
        "Book_LevelMapBtn": button(faces(*grey), caption("LEVEL MAP", 22), pill(190, 50)),
        "Book_OverMainBtn": icon_button(glyph_house, grey),
        "Book_OverHelpBtn": icon_button(glyph_help, grey),
        "Art_GameOver": game_over(),
        "Book_Stars": stars_clip(),
        "Book_CookBookBtn": button(faces(*pink), caption("COOK BOOK", 16), pill(140, 40)),
        "Book_ContinueBtn": button(faces(*green), caption("CONTINUE", 18), pill(140, 44)),
        "Book_PauseBtn": icon_button(glyph_pause, gold),
        "Book_FinishHelpBtn": icon_button(glyph_help, gold),
        "Book_SoundBtn": sound_button(),
        "Art_GameFinish": game_finish(),
    }
    for side in ("angel", "demon"):
        symbols[f"Book_FinishCard_{side}"] = finish_card(side)
        symbols[f"Book_FinishFood_{side}"] = finish_food(side)
        symbols[f"Book_RowBtn_{side}"] = row_button(side)
        symbols[f"Book_Row_{side}"] = food_row(side)
        for n in range(1, 7):
            symbols[f"Book_RowIcon_{side}_{n}"] = row_icon(n, side)
    bitmaps = {dish_name(p): f"dishes/{dish_name(p)}.png" for p in range(1, 13)}
    header = ("// Written by generate.py (run it again rather than editing here): the cook\n"
              "// book \"Art_Cookbook\", the naughty result screens \"Art_GameOver\" and\n"
              "// \"Art_GameFinish\", and the twelve dish pictures \"avatarAngel_N\" and\n"
              "// \"avatarDemon_N\" that both screens and the avatar path use.\n")
    with open(os.path.join(HERE, "book.json"), "w") as out:
        out.write(header + json.dumps({"bitmaps": bitmaps, "symbols": symbols}, indent=1) + "\n")


if __name__ == "__main__":
    main()
