"""The date stories and after stories: "GameText/CharaText.plist" and the art table."""

import art
from content_lib import chara, line, picture, script, still

NATSUKI, RIKU, YU, AKIHITO, KAZUAKI, TAKUMA, TERADA, IZUMI = range(1, 9)
EXTRA = art.EXTRA

LEFT, RIGHT, CENTRE = 0, 1, 2
# Entrance and exit actions of the scenario player.
JUMP_IN_L, JUMP_OUT_L, JUMP_IN_R, JUMP_OUT_R = 1, 2, 3, 4
SLIDE_IN_L, SLIDE_OUT_L, SLIDE_IN_R, SLIDE_OUT_R = 5, 6, 7, 8
HOP1, HOP2, HOP3, FADE_IN, FADE_OUT = 9, 10, 11, 12, 13
# Layout timelines started by a line.
STILL_AFTER_NEXT, STILL_BEFORE_NEXT = 4, 5
FADE_OUT_TL, FADE_IN_TL, VIEW_FADE_OUT, VIEW_FADE_IN, SWING = 6, 7, 8, 9, 10
CHARA02_DATE, CHARA08_DATE, WAKE_UP = 11, 12, 13
START_MAIN, START_WAIT = 1, 14

BGM_DATE = "Sounds/bgm_date.mp3"
BGM_AFTER = "Sounds/bgm_after.mp3"
BGM_NIGHT = "Sounds/bgm_night.mp3"
BGM_DANCE = "Sounds/bgm_dance.mp3"
BGM_SONG = "Sounds/bgm_song.mp3"
SE_HEART = "Sounds/se_heart.mp3"
SE_WAVE = "Sounds/se_wave.mp3"
SE_WIND = "Sounds/se_wind.mp3"

WHITE, BLACK = (255, 255, 255), (0, 0, 0)


def bg(name):
    return "ccbResources/TextBox/bg/%s.png" % name


def filt(name):
    return "ccbResources/TextBox/filter/%s.png" % name


def voice(relation, n):
    return "Sounds/voice/v%02d_%02d.mp3" % (relation, n)


def says(relation, n, delay=0):
    return {"voice": {7: [(voice(relation, n), delay)]}}


def hidden(relation):
    """The speaker's name plate without a figure (lines spoken over a still)."""
    return chara(CENTRE, relation, visible=False)


def close_hold(seconds):
    return {"stillImage": {}, "delayTime": float(seconds)}


def close_change(change, delay, seconds):
    return {"stillImage": still(change=change, delay=delay), "delayTime": float(seconds)}


# Each date story is one short scene that uses every command of the scenario player: the
# opening timeline and colours, figures entering and leaving in all three slots, name plates
# (and the "？？？" one), a hidden speaker, illustration types and a figure's own timeline,
# short and long fades, a timeline played and one waited for, the still made, shown, changed
# after a delay and put away, a new background and filter, music started, kept and stopped,
# effects, single and double voices, and the closing still step.
DATE_STORIES = {
    NATSUKI: script("DateStory01", bg("bg_festival"), filt=filt("filter_none"),
                    end_fade=WHITE, lines=[
        line("夏日祭典的晚上。\n约好的地方挤满了人。",
             sound={"bgm": {1: BGM_DATE}, "se": {5: "Sounds/se_crowd.mp3"}}),
        line("嘿，小姐，一个人吗？\n要不要和我们一起逛逛？",
             speaker=chara(RIGHT, EXTRA, start=SLIDE_IN_R)),
        line("喂——！那是我的同伴！",
             speaker=hidden(NATSUKI), unnamed=True,
             partners=[chara(RIGHT, EXTRA, end=HOP1)]),
        line("抱歉，让你久等了，●●●！\n……这位大叔，还有事吗？",
             speaker=chara(LEFT, NATSUKI, start=JUMP_IN_L, illust="Date"),
             partners=[chara(RIGHT, EXTRA, end=SLIDE_OUT_R)],
             sound={"voice": {7: [(voice(NATSUKI, 1), 0)]}, "se": {9: "Sounds/se_run.mp3"}}),
        line("学长！●●●学姐！\n……原来你们在约会啊。",
             speaker=chara(CENTRE, RIKU, start=FADE_IN, illust="Surprise"),
             partners=[chara(LEFT, NATSUKI, illust="Date"), chara(RIGHT, YU, start=SLIDE_IN_R)],
             sound=says(RIKU, 1)),
        line("……陆，我们去那边买苹果糖吧。",
             speaker=chara(RIGHT, YU, illust="Smile", end=SLIDE_OUT_R),
             partners=[chara(LEFT, NATSUKI, illust="Date"),
                       chara(CENTRE, RIKU, illust="Shy", timeline="shakeTimeline", end=FADE_OUT)],
             sound=says(YU, 1)),
        line("哈哈，他们跑得真快。\n走吧，我们去捞金鱼！",
             speaker=chara(CENTRE, NATSUKI, start=FADE_IN, illust="DateSmile"),
             fade_short=True, sound=says(NATSUKI, 2, 0.5)),
        line("捞金鱼、苹果糖、射击游戏……\n时间一下子就过去了。",
             sound={"bgm": {4: ""}}),
        line("快看！烟花要开始了！",
             speaker=chara(CENTRE, NATSUKI, illust="Surprise", timeline="Default Timeline"),
             anime=(SWING, False), sound={"se": {9: "Sounds/se_firework.mp3"}}),
        line("（夜空中绽放的烟花下，夏树握住了我的手。）",
             still=still(tag=NATSUKI, make=True, visible=True, fade_color=WHITE)),
        line("●●●，今天……谢谢你来。\n我一直想和你一起看烟花。",
             speaker=hidden(NATSUKI), anime=(STILL_AFTER_NEXT, True),
             sound={"voice": {7: [(voice(NATSUKI, 3), 0), (voice(NATSUKI, 4), 2.0)]}}),
        line("明年，后年……\n以后的每一年，都一起来吧。",
             speaker=hidden(NATSUKI), still=still(change=1.5, delay=0.5)),
        line("（最后一发烟花落下，四周安静了下来。）", still=still(visible=False)),
        line("……时间不早了。\n我送你回家吧。",
             speaker=chara(CENTRE, NATSUKI, illust="Shy"), fade=True, sound=says(NATSUKI, 10)),
        line("（回家的路上，路灯一盏一盏地亮着。）",
             bg=picture(bg("bg_festival_night"), visible=True), filt=picture(filt("filter_night")),
             sound={"bgm": {3: None, 5: BGM_NIGHT}}),
        line("那个……●●●！\n明天，也能见面吗？",
             speaker=chara(RIGHT, NATSUKI, start=JUMP_IN_R, end=HOP2, illust="DateSmile"),
             sound=says(NATSUKI, 11)),
        line("（我用力地点了点头。）", close_still=close_hold(2.5)),
    ]),
    RIKU: script("DateStory02", bg("bg_expo"), filt=filt("filter_none"),
                 start_anime=START_WAIT, lines=[
        line("周日，游戏展。\n陆说“不是约会”，却提前一个小时就到了。",
             sound={"bgm": {1: BGM_DATE}, "se": {5: "Sounds/se_crowd.mp3"}}),
        line("……你来得太晚了。\n我才没有等很久。",
             speaker=chara(RIGHT, RIKU, start=JUMP_IN_R), sound=says(RIKU, 1)),
        line("哟，这不是陆吗？\n旁边的是……女朋友？",
             speaker=hidden(NATSUKI), unnamed=True, partners=[chara(RIGHT, RIKU, illust="Surprise")]),
        line("嘿嘿，我只是路过！\n悠也在哦～",
             speaker=chara(LEFT, NATSUKI, start=SLIDE_IN_L, illust="Smile"),
             partners=[chara(RIGHT, RIKU, illust="Shy"), chara(CENTRE, YU, start=FADE_IN)],
             sound=says(NATSUKI, 10)),
        line("……学长，悠学长，\n你们可以走了。",
             speaker=chara(RIGHT, RIKU, illust="Shy", timeline="shakeTimeline"),
             partners=[chara(LEFT, NATSUKI, illust="Smile", end=JUMP_OUT_L),
                       chara(CENTRE, YU, illust="Smile", end=FADE_OUT)],
             sound={"voice": {7: [(voice(RIKU, 2), 0), (voice(NATSUKI, 11), 1.5)]}}),
        line("……走吧。\n下午的电影票，我也买好了。",
             speaker=chara(CENTRE, RIKU, start=FADE_IN, illust="Date"), fade_short=True),
        line("（电影院里，开场的铃声响了。）", anime=(CHARA02_DATE, True),
             sound={"bgm": {4: BGM_SONG}}),
        line("（小声）……这部电影，\n我想和你一起看很久了。",
             speaker=chara(LEFT, RIKU, illust="Shy"), anime=(VIEW_FADE_IN, False), sound=says(RIKU, 3)),
        line("（黑暗里，他悄悄地把爆米花推到了我这边。）",
             still=still(tag=RIKU, make=True, visible=True, fade_color=BLACK),
             sound={"bgm": {4: ""}}),
        line("……别看我。看电影。", speaker=hidden(RIKU), sound=says(RIKU, 5)),
        line("（电影的最后，主角说出了那句话。）",
             still=still(change=1.0, delay=0.5), sound={"se": {9: SE_HEART}}),
        line("（灯亮了。）", still=still(visible=False), sound={"bgm": {3: None}}),
        line("……我去买饮料。\n你、你在这里等着。",
             speaker=chara(RIGHT, RIKU, illust="Shy", end=SLIDE_OUT_R), fade=True),
        line("（傍晚，我们走进了一家安静的咖啡店。）",
             bg=picture(bg("bg_cafe"), visible=True), filt=picture(filt("filter_sunset")),
             sound={"bgm": {5: BGM_AFTER}}),
        line("……下次，也一起来吧。\n这次是以约会的身份。",
             speaker=chara(CENTRE, RIKU, start=SLIDE_IN_L, illust="Date"), sound=says(RIKU, 6)),
        line("（我们的第一次约会，就这样结束了。）", close_still=close_hold(1.5)),
    ]),
    YU: script("DateStory03", bg("bg_sea"), filt=filt("filter_none"),
               start_fade=WHITE, end_fade=WHITE, lines=[
        line("第二天，我们来到了海边。",
             sound={"bgm": {1: BGM_DATE}, "se": {5: SE_WAVE}}),
        line("……风好大。\n年糕，不要乱跑哦。",
             speaker=chara(CENTRE, YU, start=FADE_IN, illust="Date"), sound=says(YU, 1)),
        line("喵——！",
             speaker=hidden(YU), unnamed=True, partners=[chara(CENTRE, YU, illust="Surprise")]),
        line("（年糕突然冲向了海浪——）", anime=(SWING, False),
             sound={"se": {4: SE_WAVE}}),
        line("啊……！年糕！\n●●●，帮我抓住它！",
             speaker=chara(RIGHT, YU, start=HOP1, illust="Surprise"), sound=says(YU, 2)),
        line("哎呀，这不是悠吗？\n你的猫在我这里哦。",
             speaker=chara(LEFT, KAZUAKI, start=SLIDE_IN_L, illust="Smile"),
             partners=[chara(RIGHT, YU, illust="Surprise"), chara(CENTRE, AKIHITO, start=FADE_IN)],
             sound=says(KAZUAKI, 10)),
        line("海边禁止宠物奔跑。\n……下不为例。",
             speaker=chara(CENTRE, AKIHITO, illust="Def", end=FADE_OUT),
             partners=[chara(LEFT, KAZUAKI, illust="Smile", end=SLIDE_OUT_L),
                       chara(RIGHT, YU, illust="Shy", timeline="shakeTimeline")],
             sound=says(AKIHITO, 1)),
        line("……抓到了。\n哈哈，我们都湿透了呢。",
             speaker=chara(LEFT, YU, start=HOP3, illust="Smile"), fade_short=True,
             sound={"voice": {7: [(voice(YU, 3), 0), (voice(YU, 5), 1.8)]}}),
        line("●●●……\n我做了三明治，一起吃吧。",
             speaker=chara(CENTRE, YU, illust="Shy"), sound={"bgm": {4: ""}, "voice": {7: [(voice(YU, 4), 0)]}}),
        line("（海风里，他把最大的一块递给了我。）",
             still=still(tag=YU, make=True, visible=True, fade_color=(255, 240, 220))),
        line("我……想一直像这样。\n和你，还有年糕。",
             speaker=hidden(YU), anime=(STILL_BEFORE_NEXT, True), sound=says(YU, 6, 0.3)),
        line("（年糕在我们中间，打了一个大大的哈欠。）", still=still(change=2.0, delay=1.0)),
        line("（一阵浪花打了过来。）", still=still(visible=False), sound={"se": {5: SE_WAVE}}),
        line("……该换衣服了。\n我们去堤防那边吧。",
             speaker=chara(CENTRE, YU, illust="Smile", end=SLIDE_OUT_R), fade=True,
             sound={"bgm": {9: None}}),
        line("（换好衣服，我们坐在堤防上看夕阳。）",
             bg=picture(bg("bg_sea_sunset"), visible=True), filt=picture(filt("filter_sunset")),
             sound={"bgm": {5: BGM_AFTER}}),
        line("下次，再一起来吧。\n……只有我们两个。",
             speaker=chara(LEFT, YU, start=SLIDE_IN_L, illust="Shy"), sound=says(YU, 2)),
        line("（夕阳把他的侧脸染成了橘色。）", close_still=close_hold(2)),
    ]),
    AKIHITO: script("DateStory04", bg("bg_bonfire"), filt=filt("filter_night"), lines=[
        line("后夜祭。操场中央燃起了篝火。",
             sound={"bgm": {1: BGM_DATE}, "se": {5: "Sounds/se_fire.mp3"}}),
        line("晚上七点整。\n……你很准时，●●●同学。",
             speaker=chara(CENTRE, AKIHITO, start=SLIDE_IN_L, illust="Date"),
             sound=says(AKIHITO, 1)),
        line("会长——！音乐的事，出问题了！",
             speaker=hidden(TERADA), unnamed=True, partners=[chara(CENTRE, AKIHITO, illust="Surprise")]),
        line("会、会长！音响坏了！\n我、我去找备用的！",
             speaker=chara(LEFT, TERADA, start=JUMP_IN_L, illust="Surprise"),
             partners=[chara(CENTRE, AKIHITO, illust="Date"), chara(RIGHT, TAKUMA, start=JUMP_IN_R)],
             sound=says(TERADA, 10)),
        line("……吵死了。\n音乐，我来弹。",
             speaker=chara(RIGHT, TAKUMA, illust="Def", timeline="shakeTimeline"),
             partners=[chara(LEFT, TERADA, illust="Smile", end=JUMP_OUT_L),
                       chara(CENTRE, AKIHITO, illust="Date")],
             sound={"se": {9: "Sounds/se_guitar.mp3"}, "voice": {7: [(voice(TAKUMA, 1), 0)]}}),
        line("……谢谢。这个人情，我记下了。",
             speaker=chara(CENTRE, AKIHITO, illust="Smile"),
             partners=[chara(RIGHT, TAKUMA, end=SLIDE_OUT_R)], fade_short=True,
             sound=says(AKIHITO, 2)),
        line("（吉他响起，篝火的光一下子暗了下来——）", anime=(FADE_OUT_TL, False),
             sound={"bgm": {4: BGM_DANCE}}),
        line("……我不太会跳舞。\n踩到你的脚的话，请原谅。",
             speaker=chara(RIGHT, AKIHITO, start=HOP2, illust="Shy"),
             anime=(FADE_IN_TL, False), sound=says(AKIHITO, 3)),
        line("（他的手有点凉，却握得很紧。）",
             still=still(tag=AKIHITO, make=True, visible=True, fade_color=BLACK),
             sound={"bgm": {4: ""}}),
        line("计划表上……\n没有写这么开心的事。",
             speaker=hidden(AKIHITO), anime=(STILL_AFTER_NEXT, True),
             sound={"voice": {7: [(voice(AKIHITO, 5), 0), (voice(AKIHITO, 6), 2.0)]}}),
        line("（篝火的火星，一直飞到了星星那么高。）", still=still(change=1.5, delay=0.5)),
        line("（音乐停了。）", still=still(visible=False), sound={"bgm": {3: None}}),
        line("……送你回去吧。\n这也写在计划表上。",
             speaker=chara(CENTRE, AKIHITO, illust="Def"), fade=True),
        line("（学生会室的灯还亮着。\n他说，要把今天记进活动记录。）",
             bg=picture(bg("bg_council_room"), visible=True), filt=picture(filt("filter_none")),
             sound={"bgm": {5: BGM_AFTER}}),
        line("谢谢你，●●●。\n下一条计划，我们一起写吧。",
             speaker=chara(LEFT, AKIHITO, start=SLIDE_IN_L, end=HOP1, illust="DateSmile"),
             sound=says(AKIHITO, 2)),
        line("（计划表的最后，多了一行字。）", close_still=close_hold(2)),
    ]),
    KAZUAKI: script("DateStory05", bg("bg_cafe_night"), filt=filt("filter_none"),
                    start_anime=START_WAIT, lines=[
        line("周日，闭店后的“月光”。\n店门口的灯还亮着。",
             sound={"bgm": {1: BGM_DATE}, "se": {5: "Sounds/se_door.mp3"}}),
        line("欢迎光临，小●●●。\n今天，只为你一个人营业。",
             speaker=chara(LEFT, KAZUAKI, start=SLIDE_IN_L, illust="Smile"),
             sound=says(KAZUAKI, 1)),
        line("店长——！今天的面包送到了！",
             speaker=hidden(YU), unnamed=True, partners=[chara(LEFT, KAZUAKI, illust="Surprise")]),
        line("……啊，●●●也在。\n打扰了，我马上就走。",
             speaker=chara(CENTRE, YU, start=FADE_IN, illust="Shy"),
             partners=[chara(LEFT, KAZUAKI, illust="Smile"), chara(RIGHT, RIKU, start=JUMP_IN_R)],
             sound=says(YU, 1)),
        line("……悠，走了。\n别当电灯泡。",
             speaker=chara(RIGHT, RIKU, illust="Def", end=JUMP_OUT_R),
             partners=[chara(LEFT, KAZUAKI, illust="Smile", timeline="shakeTimeline"),
                       chara(CENTRE, YU, illust="Surprise", end=FADE_OUT)],
             sound=says(RIKU, 10)),
        line("哈哈，年轻真好。\n稍等一下，我去准备特别的咖啡。",
             speaker=chara(CENTRE, KAZUAKI, end=SLIDE_OUT_L), fade_short=True,
             sound={"se": {9: "Sounds/se_cup.mp3"}, "voice": {7: [(voice(KAZUAKI, 2), 0)]}}),
        line("（店里安静得只听得到咖啡机的声音。）",
             filt=picture(visible=False), sound={"bgm": {4: ""}}),
        line("（灯光暗了下来，又慢慢亮起。）", anime=(VIEW_FADE_OUT, False)),
        line("久等了。\n这杯叫“●●●”。尝尝看？",
             speaker=chara(RIGHT, KAZUAKI, start=SLIDE_IN_R, illust="Date"),
             anime=(VIEW_FADE_IN, False), sound=says(KAZUAKI, 3)),
        line("（杯子里，是一颗小小的心。）",
             still=still(tag=KAZUAKI, make=True, visible=True, fade_color=WHITE)),
        line("我比你大八岁，\n总是想着要当一个可靠的大人。",
             speaker=hidden(KAZUAKI), anime=(STILL_BEFORE_NEXT, True), sound=says(KAZUAKI, 4)),
        line("可是在你面前……\n我只想当一个喜欢你的人。",
             speaker=hidden(KAZUAKI), still=still(change=1.0, delay=0.5),
             sound={"voice": {7: [(voice(KAZUAKI, 5), 0), (voice(KAZUAKI, 6), 2.2)]},
                    "se": {9: SE_HEART}}),
        line("（杯子空了。）", still=still(visible=False), sound={"bgm": {3: None}}),
        line("……外面下雪了呢。\n我送你到车站吧。",
             speaker=chara(CENTRE, KAZUAKI, illust="Smile"), fade=True),
        line("（站在店门口，他替我围好了围巾。）",
             bg=picture(bg("bg_cafe"), visible=True), filt=picture(filt("filter_night")),
             sound={"bgm": {5: BGM_NIGHT}}),
        line("明天也来吧。\n“●●●”这杯咖啡，只做给你喝。",
             speaker=chara(LEFT, KAZUAKI, start=SLIDE_IN_L, end=HOP1, illust="Date"),
             sound=says(KAZUAKI, 1)),
        line("（那杯咖啡，是我喝过最甜的味道。）", close_still=close_hold(2)),
    ]),
    TAKUMA: script("DateStory06", bg("bg_river"), filt=filt("filter_sunset"), lines=[
        line("河边，老地方。\n夕阳快要落下去了。",
             sound={"bgm": {1: BGM_DATE}, "se": {5: SE_WIND}}),
        line("……你来了。\n那就开始吧。",
             speaker=chara(RIGHT, TAKUMA, start=JUMP_IN_R), sound={
                 "bgm": {4: None}, "voice": {7: [(voice(TAKUMA, 1), 0)]}}),
        line("拓真——！你的吉他拿错了！",
             speaker=hidden(TERADA), unnamed=True, partners=[chara(RIGHT, TAKUMA, illust="Surprise")]),
        line("呼、呼……这、这才是你的吉他！\n乐队的大家让我送过来。",
             speaker=chara(LEFT, TERADA, start=SLIDE_IN_L, illust="Surprise"),
             partners=[chara(RIGHT, TAKUMA, illust="Def"), chara(CENTRE, IZUMI, start=FADE_IN)],
             sound=says(TERADA, 1)),
        line("我们就不打扰了。\n……加油哦，拓真。",
             speaker=chara(CENTRE, IZUMI, illust="Smile", end=FADE_OUT),
             partners=[chara(LEFT, TERADA, illust="Smile", end=SLIDE_OUT_L),
                       chara(RIGHT, TAKUMA, illust="Shy", timeline="shakeTimeline")],
             sound=says(IZUMI, 1)),
        line("……啧，多管闲事。",
             speaker=chara(RIGHT, TAKUMA, illust="Shy"), fade_short=True, sound=says(TAKUMA, 2)),
        line("（吉他的声音响了起来。）", anime=(WAKE_UP, False),
             sound={"bgm": {4: BGM_SONG}, "se": {7: "Sounds/se_guitar.mp3"}}),
        line("「夕阳色的你，\n总是在第三排挥着手……」",
             speaker=chara(CENTRE, TAKUMA, start=FADE_IN, illust="Shy", timeline="shakeTimeline"),
             sound={"voice": {7: [(voice(TAKUMA, 2), 0), (voice(TAKUMA, 3), 2.5)]}}),
        line("（歌声和夕阳一起，落进了河里。）",
             still=still(tag=TAKUMA, make=True, visible=True, fade_color=BLACK)),
        line("……唱完了。\n听懂了吗，笨蛋。", speaker=hidden(TAKUMA),
             anime=(STILL_AFTER_NEXT, True), sound=says(TAKUMA, 4)),
        line("（我忍不住笑了，眼泪却掉了下来。）",
             still=still(change=1.5, delay=1.0), sound={"bgm": {4: ""}}),
        line("（天黑了。）", still=still(visible=False), sound={"bgm": {3: None}}),
        line("……别哭。\n走吧，演出要开始了。",
             speaker=chara(CENTRE, TAKUMA, illust="Def", end=SLIDE_OUT_R), fade=True,
             sound=says(TAKUMA, 5)),
        line("（那天晚上，他在舞台上又唱了一遍。）",
             bg=picture(bg("bg_live_house"), visible=True), filt=picture(filt("filter_night")),
             sound={"bgm": {5: BGM_NIGHT}, "se": {7: "Sounds/se_crowd.mp3"}}),
        line("……第三排左边。\n以后，那里就是你的位置。",
             speaker=chara(LEFT, TAKUMA, start=JUMP_IN_L, illust="Smile"), sound=says(TAKUMA, 6)),
        line("（以后，他的每一首歌都唱给我听。）", close_still=close_hold(2)),
    ]),
    TERADA: script("DateStory07", bg("bg_mountain"), filt=filt("filter_night"), lines=[
        line("英仙座流星雨的夜晚。\n山顶的风很冷。",
             sound={"bgm": {1: BGM_NIGHT}, "se": {5: SE_WIND}}),
        line("●、●●●同学！\n望远镜已经架好了！",
             speaker=chara(LEFT, TERADA, start=JUMP_IN_L, illust="Date"), sound=says(TERADA, 1)),
        line("寺田——！热可可要不要？",
             speaker=hidden(NATSUKI), unnamed=True, partners=[chara(LEFT, TERADA, illust="Surprise")]),
        line("天文部的观星会，怎么能少了我们！\n对吧，会长？",
             speaker=chara(CENTRE, NATSUKI, start=FADE_IN, illust="Smile"),
             partners=[chara(LEFT, TERADA, illust="Surprise"), chara(RIGHT, AKIHITO, start=SLIDE_IN_R)],
             sound=says(NATSUKI, 10)),
        line("……夏树，我们去那边看。\n不要妨碍他们。",
             speaker=chara(RIGHT, AKIHITO, illust="Def", end=SLIDE_OUT_R),
             partners=[chara(LEFT, TERADA, illust="Shy", timeline="shakeTimeline"),
                       chara(CENTRE, NATSUKI, illust="Smile", end=FADE_OUT)],
             sound=says(AKIHITO, 1)),
        line("啊，第一颗流星！\n你、你看到了吗？",
             speaker=chara(CENTRE, TERADA, illust="Surprise"), fade_short=True,
             sound=says(TERADA, 2)),
        line("（风停了，夜空一下子变得好近。）", anime=(VIEW_FADE_OUT, False),
             sound={"bgm": {4: ""}}),
        line("一、一起数吧。\n数到一百颗，就许愿。",
             speaker=chara(RIGHT, TERADA, start=HOP2, illust="Shy"), anime=(VIEW_FADE_IN, False),
             sound={"voice": {7: [(voice(TERADA, 3), 0), (voice(TERADA, 10), 2.0)]}}),
        line("（夜空里，流星一颗接一颗地划过。）",
             still=still(tag=TERADA, make=True, visible=True, fade_color=(0, 0, 64))),
        line("我、我一直不会说话……\n但是，这句话我练习了很多次。",
             speaker=hidden(TERADA), anime=(STILL_BEFORE_NEXT, True), sound=says(TERADA, 4)),
        line("●●●同学，\n我喜欢你。比喜欢星星还要喜欢。",
             speaker=hidden(TERADA), still=still(change=2.0, delay=0.5),
             sound={"voice": {7: [(voice(TERADA, 5), 0.5)]}, "se": {9: SE_HEART}}),
        line("（第一百颗流星落下了。）", still=still(visible=False), sound={"bgm": {3: None}}),
        line("……天、天快亮了。\n我们下山吧。",
             speaker=chara(CENTRE, TERADA, illust="Smile"), fade=True),
        line("（回到学校的天台，东边的天空亮了起来。）",
             bg=picture(bg("bg_rooftop"), visible=True), filt=picture(filt("filter_sunset")),
             sound={"bgm": {5: BGM_AFTER}}),
        line("下、下次的流星雨……\n也和我一起看，好吗？",
             speaker=chara(LEFT, TERADA, start=SLIDE_IN_L, end=HOP1, illust="DateSmile"),
             sound=says(TERADA, 6)),
        line("（流星划过的瞬间，我许下了同样的愿望。）", close_still=close_hold(2.5)),
    ]),
    IZUMI: script("DateStory08", bg("bg_clocktower"), filt=filt("filter_night"),
                  end_fade=WHITE, lines=[
        line("满月的夜晚，钟楼的顶上。", sound={"bgm": {1: BGM_NIGHT}, "se": {5: SE_WIND}}),
        line("你来了，●●●。\n月亮和十年前一样圆。",
             speaker=chara(CENTRE, IZUMI, start=FADE_IN, illust="Date"), sound=says(IZUMI, 1)),
        line("（月光照在彩色玻璃上，发出清脆的声音——）", anime=(CHARA08_DATE, True),
             sound={"se": {7: "Sounds/se_glass.mp3"}}),
        line("……泉？你果然在这里。",
             speaker=hidden(KAZUAKI), unnamed=True, partners=[chara(CENTRE, IZUMI, illust="Surprise")]),
        line("钟楼的钥匙，我替你还回去了哦。\n……真是的，和十年前一样任性。",
             speaker=chara(LEFT, KAZUAKI, start=SLIDE_IN_L, illust="Smile"),
             partners=[chara(CENTRE, IZUMI, illust="Date"), chara(RIGHT, YU, start=JUMP_IN_R)],
             sound=says(KAZUAKI, 2)),
        line("……店长，我们走吧。\n月亮，留给他们两个。",
             speaker=chara(RIGHT, YU, illust="Smile", end=JUMP_OUT_R),
             partners=[chara(LEFT, KAZUAKI, illust="Smile", end=SLIDE_OUT_L),
                       chara(CENTRE, IZUMI, illust="Shy", timeline="shakeTimeline")],
             sound=says(YU, 2)),
        line("十年前，海边。\n你牵着我的手说：“别怕，我陪你。”",
             speaker=chara(RIGHT, IZUMI, start=SLIDE_IN_R, illust="Smile"), fade_short=True,
             sound=says(IZUMI, 2)),
        line("从那以后，我一直在找你。\n终于找到了。",
             speaker=chara(LEFT, IZUMI, start=HOP1, illust="Shy"), anime=(SWING, False),
             sound={"bgm": {4: ""}, "voice": {7: [(voice(IZUMI, 3), 0)]}}),
        line("（他轻轻地牵起了我的手。）",
             still=still(tag=IZUMI, make=True, visible=True, fade_color=WHITE)),
        line("第三首诗的最后一行……\n“我找到了你。”",
             speaker=hidden(IZUMI), anime=(STILL_AFTER_NEXT, True),
             sound={"voice": {7: [(voice(IZUMI, 4), 0), (voice(IZUMI, 5), 2.0)]}}),
        line("这一次，换我说：\n别怕，我陪你。",
             speaker=hidden(IZUMI), still=still(change=1.5, delay=0.5),
             sound={"se": {9: "Sounds/se_bell.mp3"}}),
        line("（钟声停了。）", still=still(visible=False), sound={"bgm": {3: None}}),
        line("……下去吧。\n大家还在等我们。",
             speaker=chara(CENTRE, IZUMI, illust="Def"), fade=True),
        line("（钟楼下的广场上，大家正在赏月。）",
             bg=picture(bg("bg_moon_party"), visible=True), filt=picture(filt("filter_none")),
             sound={"bgm": {5: BGM_AFTER}}),
        line("以后的每一个满月，\n都和我一起看吧。",
             speaker=chara(CENTRE, IZUMI, start=FADE_IN, end=HOP2, illust="DateSmile"),
             sound=says(IZUMI, 6)),
        line("（钟楼的钟，静静地看着我们。）", close_still=close_hold(3)),
    ]),
}


def after_story(relation, memo, place, filter_name, memories, meeting, visit, later, promise, closing,
                fade_color=WHITE):
    """An after story: two remembered stills, the meeting on stage, a visit, a new place,
    then the new stills.

    memories: two narration lines over the date stills; meeting: the lines on stage
    (already built); visit: (visitor, knock, visitor's line, friend, the passing narration,
    visitor's voice, friend's voice), the visitor first unseen behind the "？？？" plate, then
    on stage with the character and a friend, both leaving again; later: (background,
    filter, narration) of the place after the long fade; promise: (serif, voice number) over
    the after-story still.
    """
    lines = [
        line(memories[0], sound={"bgm": {1: BGM_AFTER}},
             still=still(tag=relation, make=True, visible=True, fade_color=fade_color)),
        line(memories[1], still=still(change=1.0)),
    ]
    lines += meeting
    visitor, knock, visiting, friend, passing, visitor_voice, friend_voice = visit
    place_later, filter_later, arriving = later
    lines += [
        line(knock, speaker=hidden(visitor), unnamed=True,
             partners=[chara(CENTRE, relation, illust="Surprise", timeline="shakeTimeline")]),
        line(visiting, speaker=chara(LEFT, visitor, start=SLIDE_IN_L, end=JUMP_OUT_L, illust="Smile"),
             partners=[chara(CENTRE, relation, illust="Shy"),
                       chara(RIGHT, friend, start=JUMP_IN_R, end=SLIDE_OUT_R)],
             fade_short=True,
             sound={"voice": {7: [(voice(visitor, visitor_voice), 0), (voice(friend, friend_voice), 1.5)]}}),
        line(passing, anime=(SWING, False), fade=True, sound={"bgm": {4: ""}}),
        line(arriving, bg=picture(bg(place_later), visible=True), filt=picture(filt(filter_later)),
             sound={"bgm": {3: None, 5: BGM_NIGHT}}),
    ]
    text, n = promise
    lines += [
        line(text, speaker=hidden(relation), sound=says(relation, n),
             still=still(visible=True)),
        line(closing, speaker=hidden(relation), still=still(change=1.0, delay=0.5),
             anime=(STILL_AFTER_NEXT, True), sound={"se": {9: SE_HEART}},
             close_still=close_change(1.5, 0.5, 3)),
    ]
    return script(memo, bg(place), filt=filt(filter_name), start_anime=START_WAIT,
                  start_fade=fade_color, end_fade=fade_color, lines=lines)


def hide_still(serif, **kw):
    return line(serif, still=still(visible=False), **kw)


AFTER_STORIES = {
    NATSUKI: after_story(
        NATSUKI, "AfterStory01", "bg_gym", "filter_none",
        ["（手机里存着去年夏天的照片。）", "（烟花、金鱼，还有他红红的脸。）"],
        [
            hide_still("●●●！又在看去年的照片？",
                       speaker=chara(CENTRE, NATSUKI, start=JUMP_IN_L, illust="Smile"),
                       sound=says(NATSUKI, 5)),
            line("今年我当上队长了！\n……陆也终于肯入部了。",
                 speaker=chara(RIGHT, NATSUKI),
                 partners=[chara(LEFT, RIKU, start=SLIDE_IN_L)]),
            line("……是学长烦了我一整年。",
                 speaker=chara(LEFT, RIKU, end=SLIDE_OUT_L),
                 partners=[chara(RIGHT, NATSUKI, illust="Smile")], sound=says(RIKU, 10)),
            line("●●●，明年……\n我们考同一所大学吧！",
                 speaker=chara(CENTRE, NATSUKI, illust="Shy", end=HOP2), sound=says(NATSUKI, 6)),
        ],
        (TERADA, "夏、夏树！篮球部的大家在找你！",
            "夏、夏树同学！教练让我来叫你……\n啊，打扰了！", AKIHITO,
            "（一阵欢呼声从体育馆里传了出来。）", 10, 5),
        ("bg_festival", "filter_sunset", "（傍晚，我们又来到了那条祭典的街道。）"),
        ("以后的每一个夏天，\n都和我在一起吧。", 7),
        "今年的烟花，也一起去看吧！"),
    RIKU: after_story(
        RIKU, "AfterStory02", "bg_game_room", "filter_none",
        ["（那天的电影，我们后来又看了三遍。）", "（他每次都说“别看我”。）"],
        [
            hide_still("……学姐，这局你又输了。",
                       speaker=chara(RIGHT, RIKU, start=SLIDE_IN_R, illust="Smile"),
                       sound=says(RIKU, 5)),
            line("……输了的人，要答应赢的人一件事。",
                 speaker=chara(CENTRE, RIKU, illust="Shy", end=FADE_OUT)),
        ],
        (NATSUKI, "陆——！我来找你打游戏啦！",
            "哟，陆！又在和●●●约会？\n悠，我们去买零食吧！", YU,
            "（窗外，传来了夏树学长的笑声。）", 10, 5),
        ("bg_expo", "filter_none", "（一年后，又是游戏展的日子。）"),
        ("下周的游戏展……\n还有以后的每一年，都和我去。", 6),
        "……这不是请求。是约定。"),
    YU: after_story(
        YU, "AfterStory03", "bg_bakery", "filter_none",
        ["（海边的三明治，是我吃过最好吃的。）", "（年糕那天也吃了一块火腿。）"],
        [
            hide_still("●●●，欢迎光临……\n啊，是你。",
                       speaker=chara(CENTRE, YU, start=FADE_IN, illust="Smile"),
                       sound=says(YU, 5)),
            line("我决定不去法国了。\n……要在这里开一家自己的店。",
                 speaker=chara(LEFT, YU, illust="Def"),
                 partners=[chara(RIGHT, KAZUAKI, start=JUMP_IN_R, end=JUMP_OUT_R)]),
            line("店名我已经替他想好了哦，“●●●与年糕”。",
                 speaker=chara(RIGHT, KAZUAKI, illust="Smile"),
                 partners=[chara(LEFT, YU, illust="Shy")], sound=says(KAZUAKI, 10)),
        ],
        (AKIHITO, "打扰了，这里是“小麦日和”吗？",
            "学生会想订一百个面包。\n……寺田，不要偷吃样品。", TERADA,
            "（烤箱“叮”的一声，面包的香味飘满了店里。）", 1, 2),
        ("bg_sea", "filter_sunset", "（周末，我们带着年糕又去了那片海。）"),
        ("第一个面包，\n想做给你吃。", 6),
        "以后，每天早上都给你留一个。"),
    AKIHITO: after_story(
        AKIHITO, "AfterStory04", "bg_council_room", "filter_none",
        ["（那晚的篝火，我一直记得。）", "（他踩到了我的脚三次。）"],
        [
            hide_still("●●●同学，这是新的计划表。",
                       speaker=chara(CENTRE, AKIHITO, start=SLIDE_IN_L, illust="Def"),
                       sound=says(AKIHITO, 5)),
            line("第一条：毕业典礼后，在樱花树下集合。",
                 speaker=chara(RIGHT, AKIHITO, illust="Shy", end=SLIDE_OUT_R)),
        ],
        (NATSUKI, "会长——！文化祭的预算表！",
            "会长，预算表交来啦！\n……咦，你们两个在约会？", RIKU,
            "（窗外的樱花被风吹了进来。）", 11, 10),
        ("bg_bonfire", "filter_night", "（毕业前的最后一次后夜祭，篝火又燃了起来。）"),
        ("最后一条……\n“一辈子和●●●在一起。”", 6),
        "这一条，不允许修改。"),
    KAZUAKI: after_story(
        KAZUAKI, "AfterStory05", "bg_cafe", "filter_none",
        ["（那杯叫“●●●”的咖啡，成了店里的招牌。）", "（和明先生说，只有我能免费喝。）"],
        [
            hide_still("小●●●，今天也来了呢。",
                       speaker=chara(LEFT, KAZUAKI, start=SLIDE_IN_L, illust="Smile"),
                       sound=says(KAZUAKI, 5)),
            line("店门口的灯……\n以后不用再为谁留着了。",
                 speaker=chara(CENTRE, KAZUAKI, illust="Date", end=HOP1)),
        ],
        (YU, "店长——！新的咖啡豆到了！",
            "店长，咖啡豆放在这里了。\n……泉，我们走吧。", IZUMI,
            "（门上的铃铛响了一声，店里又安静了下来。）", 3, 1),
        ("bg_cafe_night", "filter_night", "（晚上，“月光”的灯又为我们亮了起来。）"),
        ("因为我等的人，\n已经在我身边了。", 6),
        "……这是我一生中最好的一杯咖啡。"),
    TAKUMA: after_story(
        TAKUMA, "AfterStory06", "bg_live_house", "filter_night",
        ["（那首歌，后来成了乐队的招牌曲。）", "（但他说，真正的版本只唱给我听。）"],
        [
            hide_still("……第三排左边。\n你的位置，没人敢坐。",
                       speaker=chara(RIGHT, TAKUMA, start=JUMP_IN_R, illust="Def"),
                       sound=says(TAKUMA, 5)),
            line("去东京的事，我答应了。\n……你要一起来。",
                 speaker=chara(CENTRE, TAKUMA, illust="Shy", end=JUMP_OUT_R)),
        ],
        (TERADA, "拓、拓真！要上台了！",
            "演、演出还有五分钟！\n泉和我会在第一排给你们加油！", IZUMI,
            "（台下的欢呼声，一下子大了起来。）", 3, 2),
        ("bg_river", "filter_sunset", "（演出结束后，我们又回到了河边的老地方。）"),
        ("不是问你。\n……是求你。", 6),
        "这一首，叫《和你一起的明天》。",
        fade_color=BLACK),
    TERADA: after_story(
        TERADA, "AfterStory07", "bg_rooftop", "filter_night",
        ["（那晚的流星，我们一起数到了一百颗。）", "（他的脸比星星还红。）"],
        [
            hide_still("●、●●●同学！\n天文部今年有十个新部员了！",
                       speaker=chara(LEFT, TERADA, start=JUMP_IN_L, illust="Smile"),
                       sound=says(TERADA, 5)),
            line("……我、我想去读天文学。\n去看更远的星星。",
                 speaker=chara(CENTRE, TERADA, illust="Def", end=FADE_OUT)),
        ],
        (AKIHITO, "寺田，天台的钥匙还没有还。",
            "观星会可以延长到十点。\n……这是会长的特别许可。", NATSUKI,
            "（夜风吹过天台，星星一颗一颗地亮了。）", 2, 1),
        ("bg_mountain", "filter_night", "（夏天，我们又一起登上了那座山。）"),
        ("但是不管多远，\n我最想看的，还是你。", 6),
        "我、我说出来了……！",
        fade_color=(0, 0, 64)),
    IZUMI: after_story(
        IZUMI, "AfterStory08", "bg_moon_party", "filter_night",
        ["（钟楼上的那个夜晚，像一首诗。）", "（他说，第四首诗要一起写一辈子。）"],
        [
            hide_still("今晚是赏月会。\n大家都来了哦，●●●。",
                       speaker=chara(CENTRE, IZUMI, start=FADE_IN, illust="Smile"),
                       partners=[chara(LEFT, NATSUKI, start=SLIDE_IN_L),
                                 chara(RIGHT, RIKU, start=SLIDE_IN_R)],
                       sound=says(IZUMI, 5)),
            line("泉！●●●！快来吃月饼！",
                 speaker=chara(LEFT, NATSUKI, illust="Smile", end=HOP3),
                 partners=[chara(CENTRE, IZUMI), chara(RIGHT, RIKU)], sound=says(NATSUKI, 11)),
            line("……学长，别吵。",
                 speaker=chara(RIGHT, RIKU, end=SLIDE_OUT_R),
                 partners=[chara(CENTRE, IZUMI), chara(LEFT, NATSUKI, end=SLIDE_OUT_L)]),
        ],
        (KAZUAKI, "泉，赏月的点心准备好了哦。",
            "月饼是店里特制的。\n拓真，你也别站在那里了，过来吧。", TAKUMA,
            "（大家的笑声里，月亮升得更高了。）", 10, 1),
        ("bg_clocktower", "filter_night", "（宴会结束后，我们又登上了钟楼。）"),
        ("大家都是重要的人。\n但是，最重要的只有你。", 6),
        "以后的每一个满月，都和我一起看吧。"),
}


def build_chara_text():
    return {
        str(r): {"DateStory": DATE_STORIES[r], "AfterStory": AFTER_STORIES[r]}
        for r in range(1, 9)
    }


def build_all():
    return [
        ("GameText/CharaText.plist", build_chara_text()),
        ("GameText/CharaIllustType.plist", art.build_art_table()),
    ]
