"""The character-art table "GameText/CharaIllustType.plist" and the picture names it uses."""

import characters

EXTRA = 99  # the unnamed extra of the stories (its name plate reads "搭讪男")

# Illustration type: (body, eyes, brows, mouth, blush, sweat, timeline).
# Body 1 is the school look, body 2 the date look; the numbers pick part pictures.
ILLUST_TYPES = {
    "Def": (1, 1, 1, 1, False, False, None),
    "Smile": (1, 2, 1, 2, False, False, None),
    "Shy": (1, 2, 2, 1, True, False, None),
    "Sad": (1, 1, 2, 1, False, False, None),
    "Surprise": (1, 3, 1, 3, False, True, "shakeTimeline"),
    "Date": (2, 1, 1, 2, False, False, None),
    "DateSmile": (2, 2, 1, 2, True, False, None),
}

STILL_COUNT = 4  # stills 4 and 3: the date story; 2 and 1: the after story


def folder(relation):
    return characters.file_key(relation).capitalize()


def parts_sheet(relation):
    name = folder(relation)
    return "ccbResources/TextBox/Characters/%s/%sParts.plist" % (name, name)


def body_file(relation, n):
    return "ccbResources/TextBox/Characters/%s/%s_body%02d.png" % (
        folder(relation), characters.file_key(relation), n)


def part_frame(relation, part, n):
    return "%s_%s%02d.png" % (characters.file_key(relation), part, n)


EXTRA_BODY = "ccbResources/TextBox/Characters/Extra/extra_body01.png"


def still_paths(relation):
    name = folder(relation)
    key = characters.file_key(relation)
    base = "ccbResources/Still/%s/%sStill" % (name, name)
    return {
        "SpriteFramesPlist": base + ".plist",
        "SpriteFramesFileName": base + ".png",
        "SpritePath": "ccbResources/Still/%s/%s_still_base.png" % (name, key),
    }


def still_parts(relation):
    key = characters.file_key(relation)
    return [
        ["%s_still_after2.png" % key],
        ["%s_still_after1.png" % key],
        ["%s_still_date2.png" % key, "%s_still_sparkle.png" % key],
        ["%s_still_date1.png" % key],
    ]


def illust_entry(relation, spec):
    body, me, mayu, kuchi, blush, sweat, timeline = spec
    d = {
        "illustTypeBody": body_file(relation, body),
        "illustTypeBodyFlag": True,
        "illustTypeMe": part_frame(relation, "me", me),
        "illustTypeMeFlag": True,
        "illustTypeMayu": part_frame(relation, "mayu", mayu),
        "illustTypeMayuFlag": True,
        "illustTypeKuchi": part_frame(relation, "kuchi", kuchi),
        "illustTypeKuchiFlag": True,
        "illustTypeEtc01": blush,
        "illustTypeEtc02": sweat,
        "illustTypeEtc03": False,
    }
    if timeline is not None:
        d["illustTimeline"] = timeline
    return d


def build_art_table():
    table = {}
    for relation in range(1, 9):
        entry = {name: illust_entry(relation, spec) for name, spec in ILLUST_TYPES.items()}
        entry["StillList"] = {
            "SpritePathList": still_paths(relation),
            "StillPartsList": still_parts(relation),
        }
        table[str(relation)] = entry
    # The extra has no parts sheet: a whole body picture only.
    table[str(EXTRA)] = {
        "Def": {"illustTypeBody": EXTRA_BODY, "illustTypeBodyFlag": True},
    }
    return table
