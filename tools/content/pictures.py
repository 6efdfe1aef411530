"""The list of every picture the sample content names, for the art generator.

Format of pictures.txt, one picture a line (docs/art.md):
    <name> <width>x<height> <kind> [key=value ...]
A name "sheet.plist:frame.png" is a sprite frame of that sheet; any other name is an image
file under Resources/. Lines starting with "#" are comments.
"""

import art
import characters
import stories
import tables
from content_lib import PHOTO_FILE, PHOTO_THUMB

LIME_COMMON = "ccbResources/Menu/Lime/LimeCommon.plist"
LIME_TALK_PIC = "ccbResources/Menu/Lime/LimeTalkPic.plist"
APP_ICONS = "ccbResources/Menu/Apps/Apps.plist"

# Story backgrounds: scene and time of day for the art generator.
BACKGROUNDS = {
    "bg_festival": ("festival", "dusk"),
    "bg_festival_night": ("festival", "night"),
    "bg_expo": ("expo", "day"),
    "bg_sea": ("sea", "day"),
    "bg_sea_sunset": ("sea", "dusk"),
    "bg_bonfire": ("bonfire", "night"),
    "bg_cafe_night": ("cafe", "night"),
    "bg_cafe": ("cafe", "day"),
    "bg_river": ("river", "dusk"),
    "bg_mountain": ("mountain", "night"),
    "bg_clocktower": ("clocktower", "night"),
    "bg_gym": ("gym", "day"),
    "bg_game_room": ("game-room", "day"),
    "bg_bakery": ("bakery", "day"),
    "bg_council_room": ("council", "day"),
    "bg_live_house": ("live-house", "night"),
    "bg_rooftop": ("rooftop", "night"),
    "bg_moon_party": ("garden", "night"),
}

FILTERS = {
    "filter_none": "overlay",
    "filter_sunset": "overlay tint=#ff8a4a46",
    "filter_night": "overlay tint=#1a206070",
}

# Per character: the motif of the conversation wallpaper and the scenes of the stills
# (date story first and second, after story first and second) and of the chat photos.
MOTIFS = {
    1: ("ball", [("festival", "dusk"), ("festival", "night"), ("gym", "day"), ("sea", "dusk")]),
    2: ("game", [("expo", "day"), ("game-room", "day"), ("street", "dusk"), ("rooftop", "night")]),
    3: ("bread", [("bakery", "day"), ("river", "dusk"), ("cafe", "day"), ("park", "day")]),
    4: ("book", [("council", "day"), ("bonfire", "night"), ("classroom", "dusk"), ("clocktower", "night")]),
    5: ("coffee", [("cafe", "day"), ("cafe", "night"), ("river", "dusk"), ("sea", "dusk")]),
    6: ("guitar", [("live-house", "night"), ("street", "night"), ("rooftop", "night"), ("sea", "dusk")]),
    7: ("telescope", [("rooftop", "night"), ("mountain", "night"), ("classroom", "dusk"), ("garden", "night")]),
    8: ("moon", [("garden", "night"), ("clocktower", "night"), ("sea", "day"), ("park", "dusk")]),
}

SHOP_ITEMS = {
    "item_stamina.png": "appicon icon=heart color=rose",
    "item_staminaup.png": "appicon icon=bolt color=mint",
    "item_allchoice.png": "appicon icon=key color=gold",
    "item_charachoice.png": "appicon icon=key color=pink",
}

APP_LOOKS = {
    "梦幻水族馆": "icon=fish color=sky",
    "星空喵喵岛": "icon=cat color=lavender",
    "旋律列车": "icon=music color=mint",
    "面包工坊物语": "icon=bread color=peach",
    "恋爱占卜日记": "icon=heart color=pink",
}

FACE_PARTS = {
    ("me", 1): "part=eyes look=open", ("me", 2): "part=eyes look=smile", ("me", 3): "part=eyes look=wide",
    ("mayu", 1): "part=brows look=relaxed", ("mayu", 2): "part=brows look=worried",
    ("kuchi", 1): "part=mouth look=closed", ("kuchi", 2): "part=mouth look=smile", ("kuchi", 3): "part=mouth look=open",
}


def quoted(text):
    return '"%s"' % text.replace('"', "'")


def app_look(title):
    return APP_LOOKS.get(title, "icon=book color=blue")


class Collector:
    def __init__(self):
        self.items = {}

    def add(self, name, size, caption):
        if name not in self.items:
            self.items[name] = (size, caption)

    def lines(self):
        return ["%s %dx%d %s" % (name, w, h, cap)
                for name, ((w, h), cap) in sorted(self.items.items())]


def collect():
    c = Collector()
    for rel in range(1, 9):
        row = characters.build_character_list()[str(rel)]
        key = characters.file_key(rel)
        who = "chara=%s" % key
        scenes = MOTIFS[rel][1]
        c.add("%s:%s" % (LIME_COMMON, row["CharaLimeIcon"]), (80, 80), "avatar " + who)
        c.add("%s:%s" % (LIME_COMMON, row["CharaLimeTitle"]), (400, 60),
              "title color=chara %s label=%s" % (who, quoted(row["CharaLimeName"])))
        sheet = row["CharaProfPlist"]
        c.add("%s:%s" % (sheet, row["CharaProfNameImage"]), (300, 60),
              "plate color=chara %s label=%s" % (who, quoted(row["CharaName"])))
        c.add("%s:%s" % (sheet, row["CharaProfImage"]), (420, 560), "portrait outfit=date " + who)
        c.add("%s:%s" % (sheet, row["CharaProfText"]), (520, 320),
              "textcard color=chara %s label=%s" % (who, quoted(row["CharaGroupProfText"])))
        c.add("%s:%s" % (sheet, row["CharaStillBtn"]), (220, 80),
              "button color=chara icon=star label=回忆 " + who)
        c.add("Share/pic_sns_chara%02d.png" % rel, (640, 640), "portrait outfit=date " + who)
        c.add("Share/pic_stillSns%02d.jpg" % rel, (640, 1136),
              "still scene=%s time=%s shot=date2 %s" % (scenes[1][0], scenes[1][1], who))

    import make_content
    game_text = make_content.build_game_text()
    for rel in range(1, 9):
        route = game_text[str(rel)]
        key = characters.file_key(rel)
        motif, scenes = MOTIFS[rel]
        c.add(route["LimeBack"], (640, 1136), "wallpaper chara=%s icon=%s" % (key, motif))
        photos = []
        for q in route["LimeText"].values():
            photos += q.get("QuestionFirstImage", []) + q.get("QuestionSecondImage", [])
        for k in ("BadEnd01Text", "BadEnd02Text", "HappyEndText"):
            for e in route[k]["LimeText"].values():
                photos += e.get("Image", [])
        for i, n in enumerate(sorted(set(photos))):
            scene, time = scenes[i % len(scenes)]
            # Every other photo is a selfie of the sender.
            spec = "photo scene=%s time=%s%s" % (scene, time, " chara=" + key if i % 2 == 0 else "")
            c.add("%s:%s" % (LIME_TALK_PIC, PHOTO_THUMB % n), (240, 240), spec)
            c.add(PHOTO_FILE % n, (640, 640), spec)

    for item in tables.build_items().values():
        c.add("%s:%s" % (LIME_COMMON, item["frame_path"]), (160, 160),
              SHOP_ITEMS.get(item["frame_path"], "appicon icon=gift color=gold"))
    for i, entry in enumerate(tables.build_zedevuv()):
        c.add("ZedeVuv/" + entry["imageName"], (120, 120), "appicon " + app_look(entry["title"]))
        c.add("%s:icons/%02d.png" % (APP_ICONS, i + 1), (120, 120), "appicon " + app_look(entry["title"]))

    for rel in range(1, 9):
        key = characters.file_key(rel)
        sheet = art.parts_sheet(rel)
        for n in (1, 2):
            c.add(art.body_file(rel, n), (480, 920),
                  "bust chara=%s outfit=%s" % (key, "school" if n == 1 else "date"))
        for (part, n), spec in FACE_PARTS.items():
            size = {"me": (200, 70), "mayu": (200, 40), "kuchi": (90, 50)}[part]
            c.add("%s:%s" % (sheet, art.part_frame(rel, part, n)), size, "face chara=%s %s" % (key, spec))
        # The extras: flushed cheeks, a drop of sweat and a sparkle.
        c.add("%s:%s" % (sheet, art.part_frame(rel, "etc", 1)), (240, 50), "face chara=%s part=blush" % key)
        c.add("%s:%s" % (sheet, art.part_frame(rel, "etc", 2)), (60, 80), "face chara=%s part=sweat" % key)
        c.add("%s:%s" % (sheet, art.part_frame(rel, "etc", 3)), (80, 80), "particle color=gold")
        paths = art.still_paths(rel)
        c.add(paths["SpritePath"], (640, 1136), "still shot=base chara=" + key)
        scenes = MOTIFS[rel][1]
        shots = [("after2", scenes[3]), ("after1", scenes[2]), ("date2", scenes[1]), None, ("date1", scenes[0])]
        frames = [f for group in art.still_parts(rel) for f in group]
        for frame, shot in zip(frames, shots):
            spec = "overlay sparkle=1" if shot is None else "still scene=%s time=%s shot=%s chara=%s" % (
                shot[1][0], shot[1][1], shot[0], key)
            c.add("%s:%s" % (paths["SpriteFramesPlist"], frame), (640, 1136), spec)
    c.add(art.EXTRA_BODY, (480, 920), "bust chara=extra outfit=date")

    for story in list(stories.DATE_STORIES.values()) + list(stories.AFTER_STORIES.values()):
        images = [story["startBgImage"], story["startFilterImage"]]
        for ln in story["serifDic"].values():
            for key in ("bgImage", "filterImage"):
                if "path" in ln.get(key, {}):
                    images.append(ln[key]["path"])
        for path in images:
            name = path.rsplit("/", 1)[1][:-4]
            if name in BACKGROUNDS:
                c.add(path, (640, 1136), "background scene=%s time=%s" % BACKGROUNDS[name])
            else:
                c.add(path, (640, 1136), FILTERS[name])
    return c


def write_list(path):
    header = [line.strip() for line in __doc__.strip().splitlines()[2:]]
    body = ["# " + h if h else "#" for h in header] + collect().lines()
    text = "\n".join(body) + "\n"
    old = open(path, encoding="utf-8").read() if __import__("os").path.exists(path) else None
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    print("wrote" if old != text else "same ", "tools/content/pictures.txt")
