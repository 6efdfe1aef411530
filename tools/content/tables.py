"""Quests, shop items, common texts, the app list and the built-in cross-promotion list."""

import characters

# (condition, count, reward kind, reward count, text)
QUESTS = [
    ("APP_LAUNCH", 3, "payItem", 3, "累计登录3天"),
    ("APP_LAUNCH", 7, "staminaItem", 3, "累计登录7天"),
    ("APP_LAUNCH", 30, "payItem", 20, "累计登录30天"),
    ("SNS_SHARE", 1, "staminaItem", 1, "分享1次游戏"),
    ("SNS_SHARE", 5, "payItem", 5, "分享5次游戏"),
    ("CHARA_BADEND1_CLEAR", "cRelation001", "staminaItem", 1, "在夏树的故事里看到Bad End 1"),
    ("CHARA_BADEND1_CLEAR", "cRelation005", "staminaItem", 1, "在和明的故事里看到Bad End 1"),
    ("CHARA_BADEND2_CLEAR", "cRelation003", "staminaItem", 1, "在悠的故事里看到Bad End 2"),
    ("CHARA_BADEND2_CLEAR", "cRelation007", "staminaItem", 1, "在寺田的故事里看到Bad End 2"),
]
for _rel in range(1, 9):
    QUESTS.append(("CHARA_HAPPYEND_CLEAR", "cRelation%03d" % _rel, "payItem",
                   30 if _rel == 8 else 10,
                   "和%s迎来Happy End" % characters.chara_name(_rel)))
for _rel in range(1, 9):
    QUESTS.append(("CHARA_AFTEREND_CLEAR", "cRelation%03d" % _rel, "payItem", 15,
                   "开放%s的After Story" % characters.chara_name(_rel)))


def build_quests():
    return [
        {
            "text": text,
            "clear_condition": {"condition": cond, "count": count},
            "present_item": {"item": item, "count": amount},
        }
        for cond, count, item, amount, text in QUESTS
    ]


def build_items():
    return {
        "0": {
            "title": "体力恢复道具",
            "itemPay": 5,
            "frame_path": "item_stamina.png",
            "buy_description": "要用点数购买%d个体力恢复道具吗？",
            "description": "要使用1个体力恢复道具吗？\n体力会恢复到最大值。",
        },
        "1": {
            "title": "体力上限提升",
            "itemPay": 30,
            "frame_path": "item_staminaup.png",
            "buy_description": "要购买体力上限提升道具吗？\n（最多可以购买2个）",
            "description": "要使用体力上限提升道具吗？\n体力上限会增加4点。",
        },
        "2": {
            "title": "全员的回答提示",
            "itemPay": 100,
            "frame_path": "item_allchoice.png",
            "buy_description": "要购买全员的回答提示道具吗？",
            "description": "要使用全员的回答提示道具吗？\n所有人的回答好坏都会显示出来。",
        },
        "3": {
            "title": "%s的回答提示",
            "itemPay": 20,
            "frame_path": "item_charachoice.png",
            "buy_description": "要购买%s的回答提示道具吗？",
            "description": "要使用%s的回答提示道具吗？\n回答的好坏会显示出来。",
        },
    }


def build_common_text():
    return {
        "review_text": {
            "Default": "%s\n玩得开心吗？",
            "Review": "谢谢你！\n可以在商店给我们写一条评价吗？",
            "Report": "真抱歉……\n可以告诉我们哪里不好吗？",
            "SettingReport": "要写评价，还是要报告问题？",
            "report_list": [
                "请写下你使用的机型：",
                "请写下系统的版本：",
                "请写下遇到的问题：",
                "我们会尽快回复你。谢谢！",
            ],
        }
    }


# Our own made-up apps: package id, title, text, view rank.
APPS = [
    ("net.example.hoshineko", "星空喵喵岛", "和猫咪一起在小岛上看星星的放置游戏。", 1),
    ("net.example.pankobo", "面包工坊物语", "揉面、烤面包，经营属于你的小店。", 1),
    ("net.example.melodytrain", "旋律列车", "跟着节奏点击，让列车开往音乐的终点站。", 2),
    ("net.example.uranai", "恋爱占卜日记", "每天一次，看看今天的恋爱运势。", 3),
    ("net.example.tanteidan", "放学后侦探团～消失的文化祭之谜～", "和伙伴们一起解开学校里的七个谜题。", 4),
    ("net.example.aquarium", "梦幻水族馆", "收集发光的鱼，打造夜晚的水族馆。", 5),
]


def app_image(package):
    return "zv_%s.png" % package.rsplit(".", 1)[1]


def build_apps():
    return {
        "%03d" % (i + 1): {"android": "market://details?id=%s" % package}
        for i, (package, _title, _text, _rank) in enumerate(APPS)
    }


def build_zedevuv():
    return [
        {
            "title": title,
            "text": text,
            "AndroidURL": package,
            "iOSURL": "id%010d" % (1000000001 + i),
            "imageName": app_image(package),
            "viewRank": rank,
        }
        for i, (package, title, text, rank) in enumerate(APPS)
    ]


def build_all():
    return [
        ("GameInfo/QuestText.plist", build_quests()),
        ("GameInfo/ItemInfoText.plist", build_items()),
        ("GameInfo/CommonText.plist", build_common_text()),
        ("apps.plist", build_apps()),
        ("ZedeVuv/ZedeVuvDefText.plist", build_zedevuv()),
    ]
