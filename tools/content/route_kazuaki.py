"""Route 5: 和明, the teasing, grown-up owner of the café "月光"."""

from content_lib import entry, question as q, scenario

QUESTIONS = [
    q(first=["你好，我是咖啡店“月光”的店长和明。", "你的会员卡集满十个印章了哦。", "下次来可以免费喝一杯，小●●●。"],
      bad=(-4, "我不记得办过会员卡。"),
      good=(5, "太好了，谢谢店长。"),
      ex=(10, "那我明天就去！要店长推荐的那杯！")),
    q(status=3,
      first=["店长推荐……那就是这个吧。"], first_img=[51],
      second=["今天的拉花是小熊。", "特别为你做的哦。"],
      bad=(-4, "我更喜欢猫。"),
      good=(5, "好可爱。"),
      ex=(10, "舍不得喝了！能拍照吗？")),
    q(status=2,
      first=["小●●●最近总是一个人来呢。", "下次带朋友来也可以哦。", "……还是说，你是来见我的？"],
      bad=(-5, "店长想多了。"),
      good=(3, "……是来喝咖啡的。"),
      ex=(10, "被你发现了。")),
    q(status=5, standby=600,
      first=["哈哈，你真是诚实的孩子。", "我比你大了整整八岁哦。", "……就算这样也没关系吗？"],
      bad=(-4, "那确实有点老。"),
      good=(5, "年龄没什么吧。"),
      ex=(10, "八岁而已。我喜欢成熟的人。")),
    q(first=["今天店里来了个奇怪的客人。", "他问我有没有女朋友。"],
      second_id=3, second=["……是我问的。我是隔壁面包店的悠。", "店长一直在等某个人的消息……"],
      bad=(-4, "跟我有什么关系。"),
      good=(5, "悠你好。"),
      ex=(10, "等的是我吗？")),
    q(status=4,
      first=["悠那孩子真是多嘴。", "……不过他说的没错。", "我一直在等你的消息。"],
      bad=(-5, "我最近很忙。"),
      good=(3, "抱歉回复晚了。"),
      ex=(10, "我也一直想给你发消息。")),
    q(status=3, standby=300,
      first=["闭店后，我一个人在练习新的拉花。"], first_img=[52],
      second=["你猜这是什么？"],
      bad=(-4, "一团乱七八糟的泡沫。"),
      good=(5, "是花吗？"),
      ex=(10, "是我名字的第一个字！")),
    q(status=92,
      first=["……猜对了。", "小●●●。", "我想认真地问你一次。", "你对我，是什么样的感觉？"],
      bad=(-5, "就是常去的店的店长。"),
      good=(4, "像哥哥一样吧。"),
      ex=(10, "是喜欢。不是对哥哥的那种。")),
    q(status=94,
      first=["这周日是“月光”的五周年纪念日。", "闭店后我想请你喝一杯特别的咖啡。"],
      bad=(-5, "周日我要陪家人。"),
      good=(5, "好的。"),
      ex=(10, "一定去！我给店长准备礼物！")),
    q(status=6,
      first=["……我把店门口的灯留着。", "等你来了，再关。"],
      second=["小●●●。这杯咖啡的名字，我想叫它“●●●”。", "……可以吗？"],
      bad=(-5, "太肉麻了，不要。"),
      good=(5, "可以。"),
      ex=(10, "可以。但是要店长亲手做给我喝。")),
]

BAD_END_1 = [
    entry(opp=True, text=["……是我太着急了。", "抱歉，忘了我说的话吧。"]),
    entry(leave=True, text=["和明离开了聊天。"]),
]

BAD_END_2 = [
    entry(opp=True, text=["店门口的灯，我关了。"]),
    entry(fade=True, leave=True, text=["——几个月后——"]),
    entry(opp=True, text=["“月光”搬到了别的城市。", "谢谢你，小●●●。祝你幸福。"]),
    entry(leave=True, text=["和明离开了聊天。"]),
]

HAPPY_END = [
    entry(opp=True, image=[53], text=["这是只属于你的一杯。", "名字叫“●●●”。"]),
    entry(opp=True, chara=3, text=["店长，恭喜……面包店明天送你们蛋糕。"]),
    entry(opp=True, text=["谢谢你，悠。", "小●●●，下周休息日……我们去约会吧。"]),
    entry(opp=False, text=["好！"]),
]

ROUTE = scenario(5, "ccbResources/Menu/Lime/Back/lime_back_kazuaki.png",
                 QUESTIONS, BAD_END_1, BAD_END_2, HAPPY_END)
