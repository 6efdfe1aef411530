"""Route 2: 陆, the sharp-tongued younger gamer who cares more than he says."""

from content_lib import entry, question as q, scenario

QUESTIONS = [
    q(first=["……学姐，你是●●●吧。", "夏树学长说你打游戏很厉害。", "来一局？输了别哭。"],
      bad=(-4, "我不玩游戏。"),
      good=(4, "好啊，来吧。"),
      ex=(9, "谁哭还不一定呢，放马过来！")),
    q(status=3,
      first=["……", "你居然赢了我。", "再来一局。这次我不会手下留情。"],
      bad=(-4, "不玩了，好无聊。"),
      good=(4, "好，再来。"),
      ex=(9, "认输吧学弟，你已经输了三次了。")),
    q(status=2,
      first=["喂。", "明天游戏社要打联赛，缺一个人。", "……你来不来。"],
      bad=(-5, "不去，我又不是社员。"),
      good=(3, "我考虑一下。"),
      ex=(10, "来！我当你的辅助！")),
    q(standby=120,
      first=["赢了。", "看，这是我们的战绩截图。"], first_img=[21],
      second=["……你的辅助，还行吧。"],
      bad=(-4, "只是还行？那我下次不去了。"),
      good=(4, "你也打得很好。"),
      ex=(9, "“还行”是陆的最高评价吧？我收下了！")),
    q(status=5, standby=300,
      first=["学姐。", "我妹妹下周生日，女生会喜欢什么礼物？", "……别误会，只是问问。"],
      bad=(-4, "这种事别问我。"),
      good=(4, "发夹或者手链吧。"),
      ex=(9, "我陪你去挑！周末商场见？")),
    q(status=4,
      first=["……你说要陪我去挑。", "那，周日下午两点，车站前。", "迟到的话我就自己走了。"],
      bad=(-5, "周日我有事。"),
      good=(3, "我尽量不迟到。"),
      ex=(10, "我会提前十分钟到的！")),
    q(first=["礼物买好了。谢谢。", "……顺便给你也买了一个。不要就扔了。"], first_img=[22],
      bad=(-4, "我不需要。"),
      good=(4, "谢谢，我会好好收着。"),
      ex=(9, "是星星发夹！我明天就戴！")),
    q(status=92,
      first=["学姐。", "夏树学长问我，我们是不是在交往。", "……你觉得呢？"],
      bad=(-5, "当然不是，别乱想。"),
      good=(4, "只是朋友吧。"),
      ex=(10, "……你希望是的话，也可以哦。")),
    q(status=3,
      first=["……", "……", "我刚才把手机摔了。不是因为你。"],
      bad=(-4, "你真笨手笨脚。"),
      good=(4, "没事吧？"),
      ex=(9, "哈哈，脸红了吧？")),
    q(status=94,
      first=["下周游戏展，我有两张票。", "一张是多出来的。"],
      bad=(-5, "送给别人吧。"),
      good=(4, "那我就勉为其难收下了。"),
      ex=(9, "多出来的那张，是特意给我的吧？")),
    q(status=96,
      first=["……被你看穿了。", "游戏展那天，不是以游戏社的身份。", "是以我自己的身份。"],
      second=["……要和我约会吗，●●●？"],
      bad=(-5, "还是算了吧。"),
      good=(5, "嗯……我想想。"),
      ex=(10, "我一直在等你说这句话！")),
]

BAD_END_1 = [
    entry(opp=True, text=["……是吗。", "那就当我没问过。"]),
    entry(leave=True, text=["陆离开了聊天。"]),
]

BAD_END_2 = [
    entry(opp=True, text=["果然，我只是学弟而已吧。"]),
    entry(fade=True, leave=True, text=["——游戏展结束后——"]),
    entry(opp=True, text=["……票我送给夏树学长了。", "玩得很开心。大概。"]),
    entry(opp=False, text=["对不起。"]),
]

HAPPY_END = [
    entry(opp=True, image=[23], text=["看，游戏展的限定徽章。", "两个。一个给你。"]),
    entry(opp=True, chara=1, text=["陆！！你终于说出口了！！学长为你骄傲！！"]),
    entry(opp=True, text=["……学长为什么会在我的聊天里。", "算了。●●●，下次也一起去吧。"]),
    entry(opp=False, text=["约好了！"]),
]

ROUTE = scenario(2, "ccbResources/Menu/Lime/Back/lime_back_riku.png",
                 QUESTIONS, BAD_END_1, BAD_END_2, HAPPY_END)
