#!/usr/bin/env python3
"""Writes upload.json: the upload tool's eight dialogs for the "girl" portal
(share, log-in and upload dialogs of the picture and the avatar path) and
their buttons. Every dialog is drawn centred on its origin, since the tool
places it at the middle of the stage, over a translucent full-stage backdrop.

Standard-library Python; run it again after a change:
    python3 assets/upload/generate.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "font-family='DejaVu Sans' font-weight='bold'"

PINK = "#e86a92"
DARK = "#8a2b57"
CREAM = "#fff7ec"


def text(x, y, s, size, fill=DARK, anchor="middle"):
    return f"<text x='{x}' y='{y}' text-anchor='{anchor}' {FONT} font-size='{size}' fill='{fill}'>{s}</text>"


def backdrop_and_panel(w, h):
    """The full-stage veil and a rounded storybook card of w × h about the origin."""
    x, y = -w // 2, -h // 2
    return [
        "<rect x='-330' y='-240' width='660' height='480' fill='#2a1030' fill-opacity='0.55'/>",
        f"<rect x='{x + 6}' y='{y + 8}' width='{w}' height='{h}' rx='26' fill='#000' fill-opacity='0.25'/>",
        f"<rect x='{x}' y='{y}' width='{w}' height='{h}' rx='26' fill='{CREAM}' stroke='{PINK}' stroke-width='6'/>",
        f"<rect x='{x + 12}' y='{y + 12}' width='{w - 24}' height='{h - 24}' rx='18' fill='none' "
        f"stroke='#f6c1d3' stroke-width='2' stroke-dasharray='8 6'/>",
    ]


def heart(cx, cy, s, fill):
    return (f"<path d='M{cx},{cy + 8 * s} C{cx - 14 * s},{cy - 2 * s} {cx - 10 * s},{cy - 14 * s} {cx},{cy - 6 * s} "
            f"C{cx + 10 * s},{cy - 14 * s} {cx + 14 * s},{cy - 2 * s} {cx},{cy + 8 * s} Z' fill='{fill}'/>")


def pill_button(label, w, h, fill, edge, size=16):
    """A one-frame button clip: a pill with its caption, drawn about its origin."""
    return {"frames": 1, "actions": {"all": "stop"}, "svg": [
        f"<rect x='{-w / 2 + 2}' y='{-h / 2 + 4}' width='{w}' height='{h}' rx='{h / 2}' fill='#000' fill-opacity='0.2'/>",
        f"<rect x='{-w / 2}' y='{-h / 2}' width='{w}' height='{h}' rx='{h / 2}' fill='{fill}' stroke='{edge}' stroke-width='3'/>",
        f"<rect x='{-w / 2 + 10}' y='{-h / 2 + 5}' width='{w - 20}' height='{h / 3}' rx='{h / 6}' fill='#fff' fill-opacity='0.3'/>",
        text(0, size * 0.36, label, size, "#ffffff")]}


def close_button():
    return {"frames": 1, "actions": {"all": "stop"}, "svg": [
        "<circle r='17' fill='#ffffff' stroke='#c2185b' stroke-width='3'/>",
        "<path d='M-7,-7 L7,7 M7,-7 L-7,7' stroke='#c2185b' stroke-width='4' stroke-linecap='round'/>"]}


def bg_frame(w, h):
    """The picture's place: origin at its top-left, exactly w × h (code adds the picture there)."""
    return {"frames": 1, "actions": {"all": "stop"}, "svg": [
        f"<rect width='{w}' height='{h}' fill='#fde3ec'/>",
        f"<rect x='3' y='3' width='{w - 6}' height='{h - 6}' fill='none' stroke='{PINK}' stroke-width='3' "
        f"stroke-dasharray='6 5'/>",
        text(w / 2, h / 2 + 6, "?", 28, "#f3a6c0")]}


def frame_border(x, y, w, h):
    return f"<rect x='{x - 8}' y='{y - 8}' width='{w + 16}' height='{h + 16}' rx='10' fill='#ffffff' stroke='#d4a04b' stroke-width='4'/>"


def service_logo(cx, cy):
    """The avatar service's badge: a smiling face in a speech bubble."""
    return [
        f"<rect x='{cx - 92}' y='{cy - 24}' width='184' height='48' rx='24' fill='#4fb3e8' stroke='#1f6f99' stroke-width='3'/>",
        f"<circle cx='{cx - 64}' cy='{cy}' r='15' fill='#ffe066' stroke='#1f6f99' stroke-width='2'/>",
        f"<circle cx='{cx - 69}' cy='{cy - 4}' r='2.5' fill='#1f6f99'/><circle cx='{cx - 59}' cy='{cy - 4}' r='2.5' fill='#1f6f99'/>",
        f"<path d='M{cx - 71},{cy + 4} Q{cx - 64},{cy + 11} {cx - 57},{cy + 4}' stroke='#1f6f99' stroke-width='2' fill='none'/>",
        text(cx + 14, cy + 6, "AVATAR CLUB", 16, "#ffffff")]


def txt(name, s, x, y, w, h, size, colour=DARK, extra=None):
    field = {"name": name, "text": s, "x": x, "y": y, "width": w, "height": h,
             "format": {"font": "_sans", "size": size, "bold": True, "colour": colour, "align": "center"},
             "selectable": False, "mouseEnabled": False}
    if extra:
        field.update(extra)
    return field


# --- Share dialogs -------------------------------------------------------------------
def ava_ready():
    return {"frames": 1, "actions": {"all": "stop"}, "children": [
        {"svg": backdrop_and_panel(380, 330) + [heart(-130, -40, 1.3, "#f6c1d3"), heart(130, -40, 1.3, "#f6c1d3"),
                                               frame_border(-75, -100, 150, 150)]},
        txt("", "Set this dish as your avatar?", -170, -150, 340, 28, 18),
        {"name": "bg", "symbol": "UT_AvatarBg", "x": -75, "y": -100},
        {"svg": [text(0, 78, "Your portal friends will see it.", 14, "#9c5a78")]},
        {"name": "shareBtn", "symbol": "UT_ShareAvatarBtn", "x": 60, "y": 122},
        {"name": "backBtn", "symbol": "UT_NotNowBtn", "x": -100, "y": 122},
        {"name": "closeBtn", "symbol": "UT_CloseBtn", "x": 168, "y": -143}]}


def login(kind, branded):
    what = "set your avatar" if kind == "ava" else "share your picture"
    art = [text(0, -88, "Please log in", 26), text(0, -52, f"Log in to the portal to {what},", 15, "#9c5a78"),
           text(0, -30, "then come back and try again.", 15, "#9c5a78")]
    if branded:
        art += service_logo(0, 22)
        art.append(text(0, 66, "with your Avatar Club account", 13, "#1f6f99"))
    else:
        # a little key and padlock
        art += ["<rect x='-22' y='6' width='44' height='36' rx='7' fill='#f7c948' stroke='#8a5a00' stroke-width='3'/>",
                "<path d='M-13,8 L-13,-4 Q-13,-18 0,-18 Q13,-18 13,-4 L13,8' stroke='#8a5a00' stroke-width='5' fill='none'/>",
                "<circle cx='0' cy='22' r='5' fill='#8a5a00'/>"]
    return {"frames": 1, "actions": {"all": "stop"}, "children": [
        {"svg": backdrop_and_panel(380, 280) + [heart(-130, -96, 1.0, PINK), heart(130, -96, 1.0, PINK)] + art},
        {"name": "backBtn", "symbol": "UT_OkBtn", "x": 0, "y": 100},
        {"name": "closeBtn", "symbol": "UT_CloseBtn", "x": 168, "y": -118}]}


def pic_ready():
    return {"frames": 1, "actions": {"all": "stop"}, "children": [
        {"svg": backdrop_and_panel(560, 400) + [frame_border(-250, -140, 240, 180),
                                               "<rect x='16' y='-92' width='230' height='36' rx='8' fill='#ffffff' stroke='#d4a04b' stroke-width='3'/>"]},
        txt("", "Share your picture", -260, -192, 520, 30, 20),
        {"name": "bg", "symbol": "UT_PictureBg", "x": -250, "y": -140},
        txt("", "Title (up to 13 letters)", 16, -124, 230, 22, 13, "#9c5a78"),
        {"name": "typeHereMc", "symbol": "UT_TypeHere", "x": 131, "y": -74},
        {"name": "titleTextField", "text": "", "x": 20, "y": -88, "width": 222, "height": 28,
         "format": {"font": "_sans", "size": 16, "bold": True, "colour": "#5a2a40", "align": "left"},
         "editable": True, "maxLength": 13, "restrict": "A-Z a-z 0-9"},
        {"name": "shareBtn", "symbol": "UT_ShareAlbumBtn", "x": 131, "y": -16},
        {"name": "printBtn", "symbol": "UT_PrintBtn", "x": 131, "y": 40},
        {"name": "moregameBtn", "symbol": "UT_MoreGamesBtn", "x": -130, "y": 100},
        {"name": "backBtn", "symbol": "UT_BackBtn", "x": 131, "y": 100},
        {"name": "closeBtn", "symbol": "UT_CloseBtn", "x": 258, "y": -178}]}


# --- Upload dialogs: frame 1 under way, 2 success, 3 failure -------------------------
def upload(kind):
    if kind == "ava":
        bg_symbol, bx, by, bw, bh = "UT_AvatarBg", -75, -110, 150, 150
        done = "Done! This is your new avatar"
        busy = "Setting your avatar..."
    else:
        bg_symbol, bx, by, bw, bh = "UT_PictureBg", -120, -120, 240, 180
        done = "Done! It is in your album"
        busy = "Uploading your picture..."
    dots = "".join(f"<circle cx='{-30 + 20 * i}' cy='{by + bh + 44}' r='7' fill='{c}'/>"
                   for i, c in enumerate(["#f48fb1", PINK, "#c2185b", "#8a2b57"]))
    return {"frames": 3, "actions": {"all": "stop"}, "layers": [
        {"name": "panel", "children": [{"svg": backdrop_and_panel(420, 380) + [frame_border(bx, by, bw, bh)]}]},
        {"name": "picture", "children": [{"name": "bg", "symbol": bg_symbol, "x": bx, "y": by}]},
        {"name": "texts", "children": [
            {"frames": 1, "svg": [text(0, -150, busy, 20), dots,
                                  text(0, by + bh + 78, "One moment, please.", 14, "#9c5a78")]},
            {"frames": 2, "svg": [text(0, -150, done, 19, "#2e7d32"),
                                  text(0, by + bh + 38, "Saved on this computer.", 15, "#9c5a78"),
                                  heart(-150, by + bh + 33, 1.0, PINK), heart(150, by + bh + 33, 1.0, PINK),
                                  text(0, by + bh + 74, "Click anywhere to close", 13, "#b07a94")]},
            {"frames": 3, "svg": [text(0, -150, "Sorry, that did not work", 20, "#c62828"),
                                  text(0, by + bh + 34, "The picture could not be saved.", 14, "#9c5a78")]},
            {"frames": 3, "name": "tryagainBtn", "symbol": "UT_TryAgainBtn", "x": 78, "y": by + bh + 74},
            {"frames": 3, "name": "backBtn", "symbol": "UT_BackBtn", "x": -88, "y": by + bh + 74}]}]}


def type_here():
    return {"frames": 1, "actions": {"all": "stop"}, "svg": [
        text(0, 5, "Type a title here", 14, "#c9a0b4")]}


def library():
    green, greenEdge = "#5cb85c", "#2e7d32"
    gold, goldEdge = "#ffb300", "#a86a00"
    grey, greyEdge = "#a598a8", "#6d5f70"
    pink, pinkEdge = PINK, "#a3245a"
    blue, blueEdge = "#4fb3e8", "#1f6f99"
    return {
        "UT_CloseBtn": close_button(),
        "UT_AvatarBg": bg_frame(150, 150),
        "UT_PictureBg": bg_frame(240, 180),
        "UT_TypeHere": type_here(),
        "UT_ShareAvatarBtn": pill_button("Set as my avatar", 170, 42, green, greenEdge, 15),
        "UT_ShareAlbumBtn": pill_button("Share to my album", 210, 42, green, greenEdge, 15),
        "UT_PrintBtn": pill_button("Print", 210, 40, blue, blueEdge, 16),
        "UT_MoreGamesBtn": pill_button("More games", 160, 36, gold, goldEdge, 14),
        "UT_NotNowBtn": pill_button("Not now", 120, 42, grey, greyEdge, 15),
        "UT_BackBtn": pill_button("Back", 130, 40, grey, greyEdge, 16),
        "UT_OkBtn": pill_button("OK", 130, 42, pink, pinkEdge, 18),
        "UT_TryAgainBtn": pill_button("Try again", 150, 40, gold, goldEdge, 16),
        "UT_ava_ready_girl": ava_ready(),
        "UT_ava_loginLogo_girl": login("ava", True),
        "UT_ava_login_girl": login("ava", False),
        "UT_pic_ready_girl": pic_ready(),
        "UT_pic_loginLogo_girl": login("pic", True),
        "UT_pic_login_girl": login("pic", False),
        "UT_ava_upload_girl": upload("ava"),
        "UT_pic_upload_girl": upload("pic"),
    }


def main():
    out = os.path.join(HERE, "upload.json")
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Written by generate.py (run it again rather than editing here): the upload\n"
                "// tool's eight dialogs, each centred on its origin, and their buttons.\n")
        json.dump({"symbols": library()}, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
