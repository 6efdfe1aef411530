"""Route 7: 寺田, the shy head of the astronomy club who talks in stars."""

from content_lib import entry, question as q, scenario

QUESTIONS = [
    q(first=["那、那个，你好！", "我是天文部的寺田。", "你在入部申请表上写了“想看流星”……是、是真的吗？"],
      bad=(-4, "填错了。"),
      good=(4, "是真的。"),
      ex=(9, "是真的！寺田部长，请多指教！")),
    q(status=3,
      first=["太、太好了！", "这是上周拍的猎户座。"], first_img=[71],
      second=["左上那颗红色的是参宿四，是一颗红超巨星……", "啊，对不起，我又说多了。"],
      bad=(-4, "是有点多。"),
      good=(4, "没关系，挺有趣的。"),
      ex=(9, "继续说！我想听！")),
    q(status=2,
      first=["这、这周五晚上，天文部在天台观星。", "虽然只有我一个部员……", "你、你会来吗？"],
      bad=(-5, "晚上太冷了，不去。"),
      good=(3, "我尽量。"),
      ex=(10, "会去！我带热可可！")),
    q(standby=600,
      first=["昨晚……谢谢你的热可可。", "我第一次和别人一起看星星。"],
      second=["比一个人看的时候，亮多了。"],
      bad=(-4, "星星又不会变亮。"),
      good=(4, "我也很开心。"),
      ex=(9, "那以后每周五都一起看吧。")),
    q(status=5,
      first=["●●●同学。", "你知道吗，我们现在看到的星光……", "很多是几百年前发出来的。"],
      bad=(-4, "所以呢？"),
      good=(4, "好神奇。"),
      ex=(9, "那我们现在的对话，几百年后也会有星星看到吧。")),
    q(status=4,
      first=["学、学生会说天文部人数不够，要废部……"],
      second_id=4, second=["我是明人。规定是至少三名部员。期限是下周五。"],
      bad=(-5, "那就废部吧。"),
      good=(3, "那可真糟糕。"),
      ex=(10, "我去帮你招人！一定能凑够！")),
    q(first=["招到了！", "算上你，正好三个人！"], first_img=[72],
      second=["新部员是拓真同学。他说只是想看星星写歌。"],
      bad=(-4, "拓真怎么会来。"),
      good=(4, "太好了！"),
      ex=(9, "天文部得救了！寺田部长最棒！")),
    q(status=94,
      first=["下个月有英仙座流星雨。", "最好的观测点在山上……", "要、要不要一起去？"],
      bad=(-5, "山上太远了。"),
      good=(4, "听起来不错。"),
      ex=(9, "要去！我会做好计划表！")),
    q(status=3, standby=900,
      first=["我查了天气……", "那天可能下雨。", "……对不起，明明是我约的你。"],
      bad=(-4, "那就别去了。"),
      good=(4, "天气又不是你的错。"),
      ex=(9, "下雨的话，我们就在帐篷里听你讲星星。")),
    q(status=92,
      first=["●●●同学……", "我、我有一件事一直想告诉你。", "但是我不太会说话……", "可以用星星来说吗？"],
      bad=(-5, "有话直说吧。"),
      good=(4, "……好吧。"),
      ex=(10, "可以。我会认真听。")),
    q(status=6,
      first=["雨停了！", "你看，天空全是流星！"], first_img=[73],
      second=["在流星消失之前许愿的话，就会实现……", "我的愿望是……一直和●●●一起看星星。"],
      bad=(-5, "流星许愿是迷信。"),
      good=(5, "我的愿望也一样。"),
      ex=(10, "这个愿望，已经实现了。")),
]

BAD_END_1 = [
    entry(opp=True, text=["……对、对不起。", "是我太奇怪了。"]),
    entry(leave=True, text=["寺田离开了聊天。"]),
]

BAD_END_2 = [
    entry(opp=True, text=["天文部……还是废部了。"]),
    entry(fade=True, opp=True, text=["谢谢你陪我看过星星。"]),
    entry(leave=True, text=["寺田离开了聊天。"]),
]

HAPPY_END = [
    entry(opp=True, image=[74], text=["这是那天晚上的星空。", "我给那颗最亮的星星取了名字。"]),
    entry(opp=True, chara=6, text=["……天文部的群里怎么只有你们两个在说话。"]),
    entry(opp=True, text=["名字是“●●●”。", "以、以后也请一直待在我身边。"]),
    entry(opp=False, text=["嗯，一直在。"]),
]

ROUTE = scenario(7, "ccbResources/Menu/Lime/Back/lime_back_terada.png",
                 QUESTIONS, BAD_END_1, BAD_END_2, HAPPY_END)
