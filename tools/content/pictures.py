"""The list of every picture the sample content names, for the art generator.

Format of pictures.txt, one picture a line:
    <name> <width>x<height> <caption>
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

BG_CAPTIONS = {
    "bg_festival": "summer festival street at dusk, lanterns",
    "bg_festival_night": "festival stalls at night, goldfish and candy apples",
    "bg_expo": "game expo hall, screens and banners",
    "bg_sea": "seaside beach, daytime",
    "bg_sea_sunset": "sea wall at sunset",
    "bg_bonfire": "school ground with a bonfire at night",
    "bg_cafe_night": "small cafe after closing, warm lamp",
    "bg_cafe": "small cafe in the afternoon",
    "bg_river": "river bank at sunset",
    "bg_mountain": "mountain top under a starry sky",
    "bg_clocktower": "top of a school clock tower, full moon",
    "bg_gym": "school gymnasium, basketball hoop",
    "bg_game_room": "game club room, consoles",
    "bg_bakery": "bakery shop counter with bread",
    "bg_council_room": "student council room",
    "bg_live_house": "small live house stage",
    "bg_rooftop": "school rooftop at night with a telescope",
    "bg_moon_party": "garden party under the full moon",
}

FILTER_CAPTIONS = {
    "filter_none": "fully transparent overlay",
    "filter_sunset": "translucent orange sunset tint",
    "filter_night": "translucent dark blue night tint",
}

ILLUST_CAPTIONS = {
    ("me", 1): "eyes, open", ("me", 2): "eyes, smiling", ("me", 3): "eyes, wide (surprised)",
    ("mayu", 1): "brows, relaxed", ("mayu", 2): "brows, worried",
    ("kuchi", 1): "mouth, closed", ("kuchi", 2): "mouth, smile", ("kuchi", 3): "mouth, open",
}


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
        who = "%s (%s)" % (row["CharaName"], characters.file_key(rel))
        c.add("%s:%s" % (LIME_COMMON, row["CharaLimeIcon"]), (80, 80), "messenger icon of " + who)
        c.add("%s:%s" % (LIME_COMMON, row["CharaLimeTitle"]), (400, 60),
              "conversation title picture: " + row["CharaLimeName"])
        sheet = row["CharaProfPlist"]
        c.add("%s:%s" % (sheet, row["CharaProfNameImage"]), (300, 60), "profile card name plate: " + who)
        c.add("%s:%s" % (sheet, row["CharaProfImage"]), (420, 560), "profile card portrait: " + who)
        c.add("%s:%s" % (sheet, row["CharaProfText"]), (520, 320),
              "profile card text: " + row["CharaGroupProfText"])
        c.add("%s:%s" % (sheet, row["CharaStillBtn"]), (220, 80), "still gallery button: " + who)
        c.add("Share/pic_sns_chara%02d.png" % rel, (640, 640), "share picture of " + who)
        c.add("Share/pic_stillSns%02d.jpg" % rel, (640, 1136), "still share picture of " + who)

    import make_content
    game_text = make_content.build_game_text()
    for rel in range(1, 9):
        route = game_text[str(rel)]
        who = characters.chara_name(rel)
        c.add(route["LimeBack"], (640, 1136), "conversation background of %s" % who)
        photos = []
        for q in route["LimeText"].values():
            photos += q.get("QuestionFirstImage", []) + q.get("QuestionSecondImage", [])
        for key in ("BadEnd01Text", "BadEnd02Text", "HappyEndText"):
            for e in route[key]["LimeText"].values():
                photos += e.get("Image", [])
        for n in photos:
            c.add("%s:%s" % (LIME_TALK_PIC, PHOTO_THUMB % n), (240, 240),
                  "chat photo %d thumbnail, sent in %s's talk" % (n, who))
            c.add(PHOTO_FILE % n, (640, 640), "chat photo %d full size, sent in %s's talk" % (n, who))

    for item in tables.build_items().values():
        c.add("%s:%s" % (LIME_COMMON, item["frame_path"]), (160, 160), "shop item: " + item["title"])
    for i, entry in enumerate(tables.build_zedevuv()):
        c.add("ZedeVuv/" + entry["imageName"], (120, 120), "cross-promotion icon: " + entry["title"])
        c.add("%s:icons/%02d.png" % (APP_ICONS, i + 1), (120, 120), "app icon: " + entry["title"])

    for rel in range(1, 9):
        who = characters.chara_name(rel)
        sheet = art.parts_sheet(rel)
        for n in (1, 2):
            c.add(art.body_file(rel, n), (480, 920),
                  "%s body, %s" % (who, "school uniform" if n == 1 else "date clothes"))
        for (part, n), cap in ILLUST_CAPTIONS.items():
            size = {"me": (200, 70), "mayu": (200, 40), "kuchi": (90, 50)}[part]
            c.add("%s:%s" % (sheet, art.part_frame(rel, part, n)), size, "%s %s" % (who, cap))
        paths = art.still_paths(rel)
        c.add(paths["SpritePath"], (640, 1136), "%s still base (soft frame under every still)" % who)
        captions = ["after story, second scene", "after story, first scene",
                    "date story, second scene", "date story sparkle overlay",
                    "date story, first scene"]
        frames = [f for group in art.still_parts(rel) for f in group]
        for frame, cap in zip(frames, captions):
            c.add("%s:%s" % (paths["SpriteFramesPlist"], frame), (640, 1136), "%s still: %s" % (who, cap))
    c.add(art.EXTRA_BODY, (480, 920), "the unnamed extra (a flirty stranger), body")

    for story in list(stories.DATE_STORIES.values()) + list(stories.AFTER_STORIES.values()):
        images = [story["startBgImage"], story["startFilterImage"]]
        for ln in story["serifDic"].values():
            for key in ("bgImage", "filterImage"):
                if "path" in ln.get(key, {}):
                    images.append(ln[key]["path"])
        for path in images:
            name = path.rsplit("/", 1)[1][:-4]
            if name in BG_CAPTIONS:
                c.add(path, (640, 1136), "story background: " + BG_CAPTIONS[name])
            else:
                c.add(path, (640, 1136), "story filter: " + FILTER_CAPTIONS[name])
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
