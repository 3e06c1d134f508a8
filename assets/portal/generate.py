#!/usr/bin/env python3
"""Writes portal.json: the publisher logo "ArtQuilloLogoMc" (a frame per portal
host, labelled with the host), the language chooser "Art_CountriesBox" and its
art "ArtCountriesBoxMc" (flags, country names, the two-column list), the
translated captions (TranText pieces) and the loading screen's logos.

The hosts and the countries come from the build's own tables, so the labels
always match the settings: cmake/PortalHosts.cmake (the host values) and
game/localization/CountriesDataXml.h.in (which host serves which country).
Run it again after changing a host or a drawing:
    python3 assets/portal/generate.py
"""
import json
import os
import re
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
FONT = "font-family='DejaVu Sans' font-weight='bold'"
INK = "#5a2a12"


# --- The build's tables --------------------------------------------------------
def host_settings():
    text = open(os.path.join(ROOT, "cmake", "PortalHosts.cmake"), encoding="utf-8").read()
    return dict(re.findall(r'marvesta_portal_host\((\w+)\s+"([a-z0-9.-]+)"', text))


def country_table():
    """[(portal, [(code, host, language)])] in table order."""
    hosts = host_settings()
    text = open(os.path.join(ROOT, "game", "localization", "CountriesDataXml.h.in"), encoding="utf-8").read()
    xml = re.search(r'R"xml\((.*)\)xml"', text, re.S).group(1)
    xml = re.sub(r"@(\w+)@", lambda m: hosts[m.group(1)], xml)
    data = ET.fromstring(xml)
    return [(p.tag, [(c.get("name"), c.get("domain"), int(c.get("language"))) for c in p]) for p in data]


TABLE = country_table()
GIRL_CODES = [code for code, _, _ in dict(TABLE)["girl"]]

# --- The publisher logo: one frame per host -------------------------------------
GAMES_WORD = {1: "Games", 2: "Games", 3: "Spellen", 4: "Jeux", 5: "Spiele", 6: "Juegos", 7: "Jogos", 8: "Jogos",
              9: "Giochi", 10: "Spel", 11: "Gry", 12: "Игры", 13: "Oyunlar", 14: "Permainan", 17: "游戏",
              18: "Juegos", 19: "Juegos"}
# Each portal's colours: badge, badge rim, word.
PORTAL_LOOK = {"family": ("#ffb347", "#c46a00", "#7a3b00"), "tween": ("#b98cff", "#6a3fb8", "#3e1f78"),
               "girl": ("#ff8fb8", "#c2406f", "#8a1c4a"), "teen": ("#6ec6ff", "#1f78b8", "#0d3f66"),
               "kelbo": ("#8fdc6e", "#3f8f24", "#245212"), "plinx": ("#5fd3c4", "#1f8f82", "#0c4f48"),
               "china": ("#ff6b5e", "#a8121f", "#7a0c1e")}


def logo_hosts():
    """Every distinct host in table order, with the portal and language of its first row."""
    seen = {}
    for portal, rows in TABLE:
        for code, host, language in rows:
            seen.setdefault(host, (portal, language))
    return seen


def logo_picture(portal, language, host):
    badge, rim, word = PORTAL_LOOK[portal]
    games = GAMES_WORD[language]
    font = "font-family='AR PL UMing CN'" if language == 17 else FONT
    return [
        f"<circle cx='30' cy='30' r='27' fill='{badge}' stroke='{rim}' stroke-width='4'/>",
        # A quill across the badge.
        f"<path d='M18,44 Q26,18 46,12 Q40,30 22,42 Z' fill='#ffffff' stroke='{rim}' stroke-width='2' stroke-linejoin='round'/>",
        f"<path d='M16,48 L30,30' stroke='{rim}' stroke-width='2.5' stroke-linecap='round'/>",
        f"<text x='66' y='30' {FONT} font-size='26' fill='{word}' stroke='#ffffff' stroke-width='4' paint-order='stroke'>ZodideDozav</text>",
        f"<text x='68' y='54' {font} font-size='20' fill='{rim}' stroke='#ffffff' stroke-width='3' paint-order='stroke'>{games}</text>",
        f"<text x='68' y='70' font-family='DejaVu Sans' font-size='11' fill='{word}'>{host}</text>",
    ]


def logo_symbols():
    symbols = {}
    hosts = logo_hosts()
    children = []
    for i, (host, (portal, language)) in enumerate(hosts.items(), start=1):
        name = f"Portal_LogoPicture_{i}"
        symbols[name] = {"kind": "container", "svg": logo_picture(portal, language, host)}
        children.append({"symbol": name, "frames": i})
    children.append({"name": "displayArea_mc", "svg": [
        "<rect x='0' y='0' width='200' height='50' fill='none' stroke='#3aa0ff' stroke-width='1' stroke-dasharray='4 3'/>"]})
    # A logo slot for the art to place (empty: it attaches "ArtQuilloLogoMc").
    symbols["Portal_Logo"] = {"class": "mirel.display.Logo"}
    symbols["ArtQuilloLogoMc"] = {"frames": len(hosts), "labels": list(hosts), "actions": {"all": "stop"},
                                  "children": children}
    return symbols


# --- Flags, 24 x 16 from their top left -----------------------------------------
def stripes(colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total, at, out = sum(weights), 0.0, []
    for colour, w in zip(colours, weights):
        if vertical:
            out.append(f"<rect x='{24 * at / total:.2f}' y='0' width='{24 * w / total + 0.05:.2f}' height='16' fill='{colour}'/>")
        else:
            out.append(f"<rect x='0' y='{16 * at / total:.2f}' width='24' height='{16 * w / total + 0.05:.2f}' fill='{colour}'/>")
        at += w
    return out


def star5(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.4
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return f"<polygon points='{' '.join(pts)}' fill='{fill}'/>"


def flag(code):
    f = {
        "arg": stripes(["#74acdf", "#ffffff", "#74acdf"]) + ["<circle cx='12' cy='8' r='2.4' fill='#f6b40e' stroke='#85340a' stroke-width='0.4'/>"],
        "mx": stripes(["#006847", "#ffffff", "#ce1126"], True) + ["<circle cx='12' cy='8' r='2.2' fill='#8c5a2b'/>"],
        "br": ["<rect width='24' height='16' fill='#009c3b'/>", "<polygon points='12,2 22,8 12,14 2,8' fill='#ffdf00'/>",
               "<circle cx='12' cy='8' r='3.6' fill='#002776'/>", "<path d='M8.6,7.2 Q12,6.4 15.4,8.4' stroke='#ffffff' stroke-width='0.8' fill='none'/>"],
        "de": stripes(["#000000", "#dd0000", "#ffce00"]),
        "es": stripes(["#aa151b", "#f1bf00", "#aa151b"], weights=[1, 2, 1]) + ["<rect x='5' y='6' width='3' height='4' fill='#aa151b'/>"],
        "fr": stripes(["#0055a4", "#ffffff", "#ef4135"], True),
        "id": stripes(["#ce1126", "#ffffff"]),
        "in": stripes(["#ff9933", "#ffffff", "#138808"]) + ["<circle cx='12' cy='8' r='2.1' fill='none' stroke='#000080' stroke-width='0.7'/>"],
        "it": stripes(["#009246", "#ffffff", "#ce2b37"], True),
        "nl": stripes(["#ae1c28", "#ffffff", "#21468b"]),
        "pl": stripes(["#ffffff", "#dc143c"]),
        "pt": stripes(["#006600", "#ff0000"], True, [2, 3]) + ["<circle cx='9.6' cy='8' r='3' fill='#ffcc00' stroke='#ffffff' stroke-width='0.5'/>",
                                                               "<rect x='8.4' y='6.4' width='2.4' height='3' rx='0.6' fill='#ffffff' stroke='#d00' stroke-width='0.5'/>"],
        "ru": stripes(["#ffffff", "#0039a6", "#d52b1e"]),
        "se": ["<rect width='24' height='16' fill='#006aa7'/>", "<rect x='7.5' y='0' width='3' height='16' fill='#fecc00'/>",
               "<rect x='0' y='6.5' width='24' height='3' fill='#fecc00'/>"],
        "en_uk": ["<rect width='24' height='16' fill='#012169'/>",
                  "<path d='M0,0 L24,16 M24,0 L0,16' stroke='#ffffff' stroke-width='3.2'/>",
                  "<path d='M0,0 L24,16 M24,0 L0,16' stroke='#c8102e' stroke-width='1.1'/>",
                  "<path d='M12,0 V16 M0,8 H24' stroke='#ffffff' stroke-width='5'/>",
                  "<path d='M12,0 V16 M0,8 H24' stroke='#c8102e' stroke-width='3'/>"],
        "en_us": stripes(["#b22234" if i % 2 == 0 else "#ffffff" for i in range(13)]) + [
            "<rect x='0' y='0' width='10.4' height='8.6' fill='#3c3b6e'/>"] + [
            f"<circle cx='{1.6 + 1.8 * (i % 5) + (0.9 if (i // 5) % 2 else 0):.1f}' cy='{1.4 + 1.9 * (i // 5):.1f}' r='0.45' fill='#ffffff'/>" for i in range(20)],
        "cl": stripes(["#ffffff", "#d52b1e"]) + ["<rect x='0' y='0' width='8' height='8' fill='#0039a6'/>", star5(4, 4.2, 2.4, "#ffffff")],
        "co": stripes(["#fcd116", "#003893", "#ce1126"], weights=[2, 1, 1]),
        "ve": stripes(["#ffcc00", "#00247d", "#cf142b"]) + [star5(12 + 4.6 * __import__('math').cos(3.14159 * (0.15 + 0.1 * i)) * -1,
                                                                     9.6 - 4.2 * __import__('math').sin(3.14159 * (0.15 + 0.1 * i)), 0.7, "#ffffff") for i in range(8)],
        "pe": stripes(["#d91023", "#ffffff", "#d91023"], True),
        "ua": stripes(["#0057b7", "#ffd700"]),
        "tr": ["<rect width='24' height='16' fill='#e30a17'/>", "<circle cx='9' cy='8' r='4' fill='#ffffff'/>",
               "<circle cx='10' cy='8' r='3.2' fill='#e30a17'/>", star5(14.4, 8, 1.8, "#ffffff")],
    }[code]
    return f + ["<rect x='0.25' y='0.25' width='23.5' height='15.5' fill='none' stroke='#000000' stroke-opacity='0.35' stroke-width='0.5'/>"]


COUNTRY_NAMES = {"arg": "Argentina", "mx": "México", "br": "Brasil", "de": "Deutschland", "es": "España", "fr": "France",
                 "id": "Indonesia", "in": "India", "it": "Italia", "nl": "Nederland", "pl": "Polska", "pt": "Portugal",
                 "ru": "Россия", "se": "Sverige", "en_uk": "United Kingdom", "en_us": "United States", "cl": "Chile",
                 "co": "Colombia", "ve": "Venezuela", "pe": "Perú", "ua": "Україна", "tr": "Türkiye"}

CELL_W = 168   # the list's cell width W
ROW_H = 24     # the row height H (the blank cell is H + 1 high)
BOX_H = 30     # the select box's height


def name_field(text, x, y, width, size=14):
    return {"text": text, "format": "portal_country", "x": x, "y": y, "width": width, "height": size + 8,
            "selectable": False, "mouseEnabled": False}


def chooser_symbols():
    symbols = {}
    symbols["Portal_Flag"] = {"frames": len(GIRL_CODES), "labels": GIRL_CODES, "actions": {"all": "stop"},
                              "children": [{"svg": flag(c), "frames": i} for i, c in enumerate(GIRL_CODES, start=1)]}
    symbols["Portal_CountryName"] = {"frames": len(GIRL_CODES), "labels": GIRL_CODES, "actions": {"all": "stop"},
                                     "children": [dict(name_field(COUNTRY_NAMES[c], 0, 0, 2 * CELL_W - 80), frames=i)
                                                  for i, c in enumerate(GIRL_CODES, start=1)]}
    cell = f"<rect x='0.5' y='0.5' width='{CELL_W - 1}' height='{ROW_H}' fill='{{fill}}' stroke='#d9b98f' stroke-width='1'/>"
    symbols["Portal_BlankCell"] = {"kind": "container", "svg": cell.format(fill="#fff8ec")}
    list_children = [{"name": "_blank", "symbol": "Portal_BlankCell", "x": CELL_W - 1, "y": -ROW_H}]
    for i, code in enumerate(GIRL_CODES):
        entry = f"Portal_Entry_{code}"
        symbols[entry] = {"frames": 2, "labels": ["normal", "over"], "actions": {"all": "stop"}, "children": [
            {"frames": 1, "svg": cell.format(fill="#fff8ec")},
            {"frames": 2, "svg": cell.format(fill="#ffe08f")},
            {"name": "flag", "symbol": "Portal_Flag", "x": 6, "y": 4},
            name_field(COUNTRY_NAMES[code], 34, 1, CELL_W - 38)]}
        list_children.append({"name": "l_" + code, "symbol": entry,
                              "x": 0 if i % 2 == 0 else CELL_W - 1, "y": ROW_H * (i // 2) - ROW_H})
    symbols["Portal_PopList"] = {"kind": "container", "children": list_children}
    width = 2 * CELL_W - 1
    symbols["Portal_SelectBox"] = {"kind": "container", "svg": [
        f"<rect x='1' y='1' width='{width - 2}' height='{BOX_H - 2}' rx='8' fill='#fff3c4' stroke='#b7741c' stroke-width='2'/>",
        f"<path d='M{width - 24},12 L{width - 12},12 L{width - 18},19 Z' fill='#b7741c'/>"]}
    symbols["ArtCountriesBoxMc"] = {"actions": {"1": "stop"}, "children": [
        {"name": "selectbox", "symbol": "Portal_SelectBox"},
        {"name": "flag", "symbol": "Portal_Flag", "x": 10, "y": 7},
        {"name": "countryName", "symbol": "Portal_CountryName", "x": 42, "y": 3},
        {"name": "popList", "symbol": "Portal_PopList", "x": 0, "y": BOX_H + ROW_H}]}
    symbols["Art_CountriesBox"] = {"class": "mirel.display.CountriesBox"}
    return symbols


# --- Translated captions: frame = language number --------------------------------
LANGUAGE_ORDER = ["en_us", "en_uk", "nl", "fr", "de", "es", "pt_br", "pt", "it", "sv", "pl", "ru", "tr", "id",
                  "en_us", "en_us", "zh", "es_ar", "es_mx"]
CAPTIONS = {
    "PLAY": {"nl": "SPELEN", "fr": "JOUER", "de": "SPIELEN", "es": "JUGAR", "pt_br": "JOGAR", "pt": "JOGAR",
             "it": "GIOCA", "sv": "SPELA", "pl": "GRAJ", "ru": "ИГРАТЬ", "tr": "OYNA", "id": "MAIN", "zh": "开始"},
    "HOW TO PLAY": {"nl": "ZO SPEEL JE", "fr": "COMMENT JOUER", "de": "ANLEITUNG", "es": "CÓMO JUGAR",
                    "pt_br": "COMO JOGAR", "pt": "COMO JOGAR", "it": "COME SI GIOCA", "sv": "SÅ SPELAR DU",
                    "pl": "JAK GRAĆ", "ru": "КАК ИГРАТЬ", "tr": "NASIL OYNANIR", "id": "CARA MAIN", "zh": "玩法"},
    "COOK BOOK": {"nl": "KOOKBOEK", "fr": "RECETTES", "de": "KOCHBUCH", "es": "RECETARIO", "pt_br": "RECEITAS",
                  "pt": "RECEITAS", "it": "RICETTARIO", "sv": "KOKBOK", "pl": "PRZEPISY", "ru": "РЕЦЕПТЫ",
                  "tr": "TARİFLER", "id": "BUKU RESEP", "zh": "食谱"},
    "MORE GAMES": {"nl": "MEER SPELLEN", "fr": "PLUS DE JEUX", "de": "MEHR SPIELE", "es": "MÁS JUEGOS",
                   "pt_br": "MAIS JOGOS", "pt": "MAIS JOGOS", "it": "ALTRI GIOCHI", "sv": "FLER SPEL",
                   "pl": "WIĘCEJ GIER", "ru": "ЕЩЁ ИГРЫ", "tr": "DAHA FAZLA", "id": "GAME LAIN", "zh": "更多游戏"},
}
# symbol name: (English caption, font size, colour, the widest it may be): the
# captions of the main menu's buttons ("Art_main").
TRAN_TEXTS = {
    "Tran_Play": ("PLAY", 32, "#6b3410", 100),
    "Tran_HowToPlay": ("HOW TO PLAY", 19, "#7a1f45", 140),
    "Tran_CookBook": ("COOK BOOK", 19, "#1f5234", 150),
    "Tran_MoreGames": ("MORE GAMES", 19, "#3f2170", 140),
}


def caption(english, language):
    if language in ("en_us", "en_uk"):
        return english
    return CAPTIONS[english][language.split("_")[0] if language.startswith("es_") else language]


def tran_symbols():
    symbols = {}
    for name, (english, size, colour, most) in TRAN_TEXTS.items():
        children = []
        for frame, language in enumerate(LANGUAGE_ORDER, start=1):
            text = caption(english, language)
            font = "font-family='AR PL UMing CN' font-weight='bold'" if language == "zh" else FONT
            # Long words shrink to the room the caption has (about 0.72 em a capital).
            fitted = min(size, int(most / (0.72 * max(1, len(text)))))
            children.append({"frames": frame, "svg": [
                f"<text x='0' y='{fitted * 0.36:.1f}' text-anchor='middle' {font} font-size='{fitted}' fill='{colour}'>{text}</text>"]})
        symbols[name] = {"frames": 19, "actions": {"all": "stop"}, "class": "mirel.display.TranText", "children": children}
    return symbols


# --- The loading screen's logos ---------------------------------------------------
def loading_symbols():
    return {"Portal_PlinxLoading": {"kind": "container", "class": "mirel.display.PlinxLoading", "children": [
        {"name": "logo", "svg": logo_picture("girl", 1, "")[:5]},
        {"name": "logoplinx", "svg": [
            "<rect x='0' y='4' width='220' height='52' rx='26' fill='#5fd3c4' stroke='#1f8f82' stroke-width='4'/>",
            f"<text x='110' y='42' text-anchor='middle' {FONT} font-size='30' fill='#ffffff' stroke='#0c4f48' stroke-width='4' paint-order='stroke'>plinx</text>"]}]}}


def main():
    symbols = {}
    for part in (logo_symbols(), chooser_symbols(), tran_symbols(), loading_symbols()):
        symbols.update(part)
    out = {"formats": {"portal_country": {"font": "_sans", "size": 14, "bold": True, "colour": INK}},
           "symbols": symbols}
    with open(os.path.join(HERE, "portal.json"), "w", encoding="utf-8") as f:
        f.write("// Written by assets/portal/generate.py from the build's host and country tables; edit the script.\n")
        json.dump(out, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
