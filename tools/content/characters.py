"""The eight characters: "GameText/CharacterList.plist"."""

# relation id, file key (also the folder of the character's art), name, messenger name,
# share text (one %s: the share footer), group share text, group profile, daily reminder.
CHARACTERS = [
    (1, "natsuki", "夏树", "夏树（篮球部）",
     "夏树说今天的比赛一定会赢！一起来给他加油吧！%s",
     "篮球部的大家都在等你哦！%s",
     "篮球部王牌，同班同学。笑起来像夏天一样。",
     "●●●！今天也要元气满满哦！——夏树"),
    (2, "riku", "陆", "陆（RIKU）",
     "和陆组队打游戏，今天也是全胜。%s",
     "游戏社招人中，陆说“随便来”。%s",
     "低一届的学弟，游戏高手，嘴巴很毒。",
     "……喂，●●●，今天不上线吗？——陆"),
    (3, "yu", "悠", "悠（小麦日和）",
     "悠做的奶油面包，是世界上最温柔的味道。%s",
     "面包店“小麦日和”今天也开门啦。%s",
     "面包店的打工生，说话慢吞吞，最喜欢猫。",
     "●●●……今天的面包，给你留了一个哦。——悠"),
    (4, "akihito", "明人", "明人（学生会）",
     "学生会长明人说：文化祭准备工作进度良好。%s",
     "学生会全员向大家问好。%s",
     "学生会长，一丝不苟，从不迟到。",
     "●●●同学，请不要忘记今天的待办事项。——明人"),
    (5, "kazuaki", "和明", "和明@咖啡店",
     "和明店长的拿铁拉花，今天是一只小熊。%s",
     "咖啡店“月光”的常客都在这里。%s",
     "咖啡店“月光”的店长，温柔的大人，爱开玩笑。",
     "小●●●，今天来店里坐坐吗？——和明"),
    (6, "takuma", "拓真", "TAKUMA",
     "拓真的乐队今晚有演出，快来现场！%s",
     "乐队“夜行列车”全员在线。%s",
     "乐队吉他手，嘴硬心软，总是板着脸。",
     "……喂，●●●。没事，就是叫叫你。——拓真"),
    (7, "terada", "寺田", "寺田（天文部）",
     "寺田说今晚能看到流星雨，一起去天台吧。%s",
     "天文部今晚举办观星会。%s",
     "天文部部长，不太会说话，一聊星星就停不下来。",
     "●●●，今、今晚的星星很漂亮……——寺田"),
    (8, "izumi", "泉", "泉",
     "和泉一起看过的月亮，我会一直记得。%s",
     "泉说：“大家都是重要的朋友。”%s",
     "神秘的转学生，优雅，似乎认识每一个人。",
     "●●●，月亮升起来了。你也在看吗？——泉"),
]


# Each character's colour ("CharaColor"): their avatar, name plates, tie and cards use it.
COLORS = {
    1: "#f5973f", 2: "#5b8fe6", 3: "#eebc4e", 4: "#3a9e8f",
    5: "#b57f5a", 6: "#e0506a", 7: "#8d74d6", 8: "#c586c0",
}


def color(relation):
    return COLORS[relation]


def file_key(relation):
    return CHARACTERS[relation - 1][1]


def chara_name(relation):
    return CHARACTERS[relation - 1][2]


def icon(relation):
    return "icon_%s.png" % file_key(relation)


def build_character_list():
    out = {}
    for rel, key, name, lime_name, sns, group_sns, group_prof, notice in CHARACTERS:
        cap = key.capitalize()
        out[str(rel)] = {
            "RelationID": rel,
            "CharacterID": rel,
            "RelationName": name,
            "CharaName": name,
            "CharaLimeName": lime_name,
            "CharaLimeIcon": icon(rel),
            "CharaLimeTitle": "title_%s.png" % key,
            "CharaProfPlist": "ccbResources/Menu/Profile/Prof%s.plist" % cap,
            "CharaProfNameImage": "prof_name_%s.png" % key,
            "CharaProfImage": "prof_%s.png" % key,
            "CharaProfText": "prof_text_%s.png" % key,
            "CharaStillBtn": "bt_still_%s.png" % key,
            "CharaSnsText": sns,
            "CharaGroupSnsText": group_sns,
            "CharaGroupProfText": group_prof,
            "NoticeText": notice,
            "CharaColor": COLORS[rel],
        }
    return out
