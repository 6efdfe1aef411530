"""Small builders for the game's property-list tables.

Every table of Resources/ is written from the data modules of this folder by
make_content.py; these helpers keep the data modules short.
"""

PHOTO_THUMB = "sam_%d.png"
PHOTO_FILE = "ccbResources/Menu/Lime/Photo/pic_%d.jpg"


def answer(point, text):
    return {"Point": float(point), "Text": text}


def question(first=None, bad=None, good=None, ex=None, status=None, standby=None,
             first_img=None, second=None, second_img=None, first_id=None, second_id=None):
    """One message exchange. bad/good/ex are (point, player's line) pairs."""
    q = {}
    if first_id is not None:
        q["FirstTextCharaID"] = first_id
    if first is not None:
        q["QuestionFirstText"] = list(first)
    if first_img is not None:
        q["QuestionFirstImage"] = list(first_img)
    if second_id is not None:
        q["SecondTextCharaID"] = second_id
    if second is not None:
        q["QuestionSecondText"] = list(second)
    if second_img is not None:
        q["QuestionSecondImage"] = list(second_img)
    if status is not None:
        q["QuestionStatus"] = status
    if standby is not None:
        q["QuestionStandbyTime"] = standby
    q["AnswerBad"] = answer(*bad)
    q["AnswerGood"] = answer(*good)
    q["AnswerExcellent"] = answer(*ex)
    return q


def entry(text=None, opp=None, image=None, chara=None, leave=False, fade=False):
    """One step of a closing conversation.

    opp: True for the character's bubbles, False for the player's, None for none.
    """
    e = {}
    if text is not None:
        e["Text"] = list(text)
    if opp is not None:
        e["OpponentFlag"] = opp
    if image is not None:
        e["Image"] = list(image)
    if chara is not None:
        e["CharaID"] = chara
    if leave:
        e["LeaveFlag"] = True
    if fade:
        e["BlackFadeOutFlag"] = True
    return e


def numbered(items):
    """A list as the dictionary "1".."n" the tables use."""
    return {str(i + 1): item for i, item in enumerate(items)}


def ending(entries):
    return {"LimeText": numbered(entries)}


def scenario(relation, back, questions, bad1, bad2, happy):
    return {
        "CharacterID": relation,
        "LimeBack": back,
        "LimeText": numbered(questions),
        "BadEnd01Text": ending(bad1),
        "BadEnd02Text": ending(bad2),
        "HappyEndText": ending(happy),
    }


# ---- Scenario scripts ----

def color(r, g, b):
    return {"r": r, "g": g, "b": b}


def chara(pos, ctype, start=0, end=0, illust=None, timeline=None, visible=True):
    """A character on stage: pos 0 left, 1 right, 2 centre; start/end action numbers."""
    c = {
        "position": pos,
        "characterType": ctype,
        "visibleFlag": visible,
        "actionStartType": start,
        "actionEndType": end,
    }
    if illust is not None:
        c["illustType"] = illust
    if timeline is not None:
        c["charaAnimeTimeline"] = timeline
    return c


def line(serif, speaker=None, partners=(), name=None, unnamed=False, fade=False,
         fade_short=False, bg=None, filt=None, anime=None, still=None, sound=None,
         close_still=None):
    """One script line.

    name: None shows the name plate when there is a speaker; False hides it.
    anime: (id, wait) for "playViewAnime".
    sound: {"bgm": {t: path-or-None}, "se": {t: path}, "voice": {t: [(path, time)]}};
    a bgm path of None stops the music, "" leaves it.
    """
    ln = {"serif": serif}
    if speaker is not None:
        ln["character"] = speaker
    for key, p in zip(("partner01", "partner02"), partners):
        ln[key] = p
    show_name = name if name is not None else speaker is not None
    if show_name:
        ln["nameFlag"] = True
    if unnamed:
        ln["nameNoneFlag"] = True
    if fade:
        ln["fadeFlag"] = True
    if fade_short:
        ln["fadeShortFlag"] = True
    if bg is not None:
        ln["bgImage"] = bg
    if filt is not None:
        ln["filterImage"] = filt
    if anime is not None:
        ident, wait = anime
        ln["playViewAnime"] = {"id": ident, "callback": True} if wait else {"id": ident}
    if still is not None:
        ln["stillImage"] = still
    if sound is not None:
        ln["sound"] = build_sound(sound)
    if close_still is not None:
        ln["closeStillImage"] = close_still
    return ln


def build_sound(spec):
    out = {}
    if "bgm" in spec:
        out["bgm"] = {str(t): ({} if p is None else {"path": p}) for t, p in spec["bgm"].items()}
    if "se" in spec:
        out["se"] = {str(t): {"path": p} for t, p in spec["se"].items()}
    if "voice" in spec:
        out["voice"] = {str(t): [{"path": p, "time": float(s)} for p, s in cues]
                        for t, cues in spec["voice"].items()}
    return out


def picture(path=None, visible=None):
    d = {}
    if visible is not None:
        d["visible"] = visible
    if path is not None:
        d["path"] = path
    return d


def still(tag=None, make=False, visible=None, fade_color=None, change=None, delay=None):
    """A still step. A visible change always makes the text wait for its timeline."""
    s = {}
    if tag is not None:
        s["stillCharaTag"] = tag
    if make:
        s["make"] = True
    if visible is not None:
        s["visible"] = visible
        s["textBox"] = True
        if fade_color is not None:
            s["fadeColor"] = fade_color
    if change is not None:
        s["change"] = float(change)
    if delay is not None:
        s["delayTime"] = float(delay)
    return s


def script(memo, bg, lines, filt, start_anime=1, start_fade=(0, 0, 0), end_fade=(0, 0, 0)):
    return {
        "memo": memo,
        "startViewAnime": start_anime,
        "startFadeColor": color(*start_fade),
        "startBgImage": bg,
        "startFilterImage": filt,
        "endFadeColor": color(*end_fade),
        "serifDic": numbered(lines),
    }
