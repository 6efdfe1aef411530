/*
 * Pairs each listed layout file with the root name and the reader function needed to load it. A
 * reader is a plain pointer to one instantiation of read<T, L>, so rows for unrelated classes
 * share one Entry type and a caller can loop over them without knowing the classes. A row's two
 * strings go through that pointer to LayoutCreator::create<T, L>, and the result comes back as an
 * engine::Node pointer. Building the table loads no layout; that happens when a caller invokes a
 * row's pointer. The many includes are needed because each instantiation requires the complete
 * class and, where one is named, its loader.
 */
#include "Common/LayoutFiles.h"

#include "Common/DialogBase.h"
#include "Common/DialogBaseLoader.h"
#include "Common/Characters/CCBCharacter.h"
#include "Common/Characters/CCBCharacterLoader.h"
#include "Common/Typewriter/CCBTypewriter.h"
#include "Common/Typewriter/CCBTypewriterLoader.h"
#include "GameDialog/BadDialog.h"
#include "GameDialog/LimeFriendStillDialog.h"
#include "GameDialog/CharaDetailDialog.h"
#include "GameDialog/DailyBonusDialog.h"
#include "GameDialog/ItemDialog.h"
#include "GameDialog/MainUseItemDialog.h"
#include "GameDialog/MyProfileDialog.h"
#include "GameDialog/RectangleAdsDialog.h"
#include "GameDialog/ReviewDialog.h"
#include "GameDialog/VideoDialog.h"
#include "GameItems/CharacterItems.h"
#include "GameLayers/Lime/LimeTalkDetailLayer.h"
#include "GameItems/CharacterItemsLoader.h"
#include "GameItems/CharacterPhotoItems.h"
#include "GameItems/CharacterPhotoItemsLoader.h"
#include "GameItems/LimeItems/ChoiceAnswerItem.h"
#include "GameItems/LimeItems/ChoiceAnswerItemLoader.h"
#include "GameItems/LimeItems/MovieBtnItem.h"
#include "GameItems/LimeItems/MovieBtnItemLoader.h"
#include "GameItems/LimeItems/ParameterItem.h"
#include "GameItems/LimeItems/ParameterItemLoader.h"
#include "GameItems/LimeItems/TalkDetailFooter.h"
#include "GameItems/LimeItems/TalkDetailFooterLoader.h"
#include "GameItems/LimeItems/FriendItem.h"
#include "GameItems/LimeItems/FriendItemLoader.h"
#include "GameItems/LimeItems/FooterItem.h"
#include "GameItems/LimeItems/FooterItemLoader.h"
#include "GameItems/LimeItems/ListItem.h"
#include "GameItems/LimeItems/ListItemLoader.h"
#include "GameItems/ItemShopCharaItem.h"
#include "GameItems/ItemShopCharaItemLoader.h"
#include "GameItems/ItemShopItems.h"
#include "GameItems/ItemShopItemsLoader.h"
#include "GameItems/MainMovieBtnItem.h"
#include "GameItems/MainMovieBtnItemLoader.h"
#include "GameItems/MenuButtonItem.h"
#include "GameItems/MenuButtonItemLoader.h"
#include "GameItems/MenuHeaderItem.h"
#include "GameItems/MenuHeaderItemLoader.h"
#include "GameItems/QuestItem.h"
#include "GameItems/QuestItemLoader.h"
#include "GameItems/SubMenuHeaderItem.h"
#include "GameItems/SubMenuHeaderItemLoader.h"
#include "GameItems/TapParticle.h"
#include "GameItems/TapParticleLoader.h"
#include "GameLayers/HelpLayer.h"
#include "GameLayers/Lime/LimeMyPageLayerCcb.h"
#include "GameLayers/Lime/LimeMyPageLayerLoader.h"
#include "GameLayers/SettingDialog.h"
#include "GameLayers/SettingLayer.h"
#include "Loading.h"
#include "MainGame.h"

namespace common {

// Gives out one shared table by reference instead of building a vector per call. A caller walks
// the rows and runs entry.read(entry.nodeName, entry.file). Mind the order: the row stores the
// file first, but the reader takes the node name first, and since both are strings a swapped call
// still compiles. For the Chara03 row the correct call becomes LayoutCreator::create<CCBCharacter,
// CCBCharacterLoader>("charaNode03", "ccbItems/Chara03.ccbi"). The two using declarations only
// shorten the TopChara rows and have no effect outside this function.
const std::vector<LayoutFiles::Entry>& LayoutFiles::all()
{
    using Character::CharacterItems;
    using Character::CharacterItemsLoader;
    // The file name does not settle the other two columns, so copy them from the creator and not
    // from a similar row. MainHeaderItem.ccbi goes with "MenuHeaderItem", while
    // MenuHeaderItem.ccbi goes with "subHeaderNode" and the SubMenu class. The eight TopChara
    // files share one root name and class, as do the five Help files, but the nine Chara files
    // share a class and each have a numbered root, charaNode00 to charaNode08. Two rows use
    // "listItemNode" with different classes. A row with one template argument gets
    // LayoutLoader<T>, which reads the root as a layer; a class with its own loader must name it.
    static const std::vector<Entry> table = {
        {"ccbItems/BadDialog.ccbi", "dialog", &read<Dialog::BadDialog, Dialog::BadDialogLoader>},
        {"ccbItems/CharaDetailDialog.ccbi", "dialog", &read<Dialog::CharaDetailDialog, Dialog::CharaDetailDialogLoader>},
        {"ccbItems/LimeFriendItem.ccbi", "listItemNode", &read<Lime::FriendItem, Lime::FriendItemLoader>},
        {"ccbItems/LimeMyPage.ccbi", "LimeLayer", &read<Lime::LimeMyPageLayerCcb, Lime::LimeMyPageLayerLoader>},
        {"ccbItems/DefaultDialog.ccbi", "dialog", &read<DialogBase, DialogBaseLoader>},
        {"ccbItems/LimeFriendStillItem.ccbi", "itemNode", &read<Dialog::LimeFriendStillDialog, Dialog::LimeFriendStillDialogLoader>},
        {"ccbItems/LimeTalkDetail.ccbi", "LimeLayer", &read<Lime::LimeTalkDetailLayer>},
        {"ccbItems/LimeTalkDetailChoiceAnswer.ccbi", "choiceNode", &read<Lime::ChoiceAnswerItem, Lime::ChoiceAnswerItemLoader>},
        {"ccbItems/LimeTalkDetailFooter.ccbi", "limeHeaderNode", &read<Lime::TalkDetailFooter, Lime::TalkDetailFooterLoader>},
        {"ccbItems/LimeTalkDetailMovieBtn.ccbi", "movieNode", &read<Lime::MovieBtnItem, Lime::MovieBtnItemLoader>},
        {"ccbItems/LimeTalkDetailParameter.ccbi", "paramNode", &read<Lime::ParameterItem, Lime::ParameterItemLoader>},
        {"ccbItems/Loading.ccbi", "Loading", &read<Loading>},
        {"ccbItems/Main.ccbi", "MainGame", &read<MainGame>},
        {"ccbItems/MainHeaderItem.ccbi", "MenuHeaderItem", &read<MainMenu::MenuHeaderItem, MainMenu::MenuHeaderItemLoader>},
        {"ccbItems/MainMenuLayer.ccbi", "MenuLayer", &read<MainMenu::MenuButtonItem, MainMenu::MenuButtonItemLoader>},
        {"ccbItems/MainMovieBtn.ccbi", "movieNode", &read<MainMenu::MainMovieBtnItem, MainMenu::MainMovieBtnItemLoader>},
        {"ccbItems/MenuHeaderItem.ccbi", "subHeaderNode", &read<SubMenu::SubMenuHeaderItem, SubMenu::SubMenuHeaderItemLoader>},
        {"ccbItems/TapParticle.ccbi", "tapNode", &read<Character::TapParticle, Character::TapParticleLoader>},
        {"ccbItems/TopChara01.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara02.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara03.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara04.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara05.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara06.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara07.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopChara08.ccbi", "charaBase", &read<CharacterItems, CharacterItemsLoader>},
        {"ccbItems/TopCharaPhoto.ccbi", "charaBase",
         &read<Character::CharacterPhotoItems, Character::CharacterPhotoItemsLoader>},
        {"ccbItems/AdsRectangle.ccbi", "ads", &read<Dialog::RectangleAdsDialog>},
        {"ccbItems/HelpHomeLayer.ccbi", "HelpLayer", &read<Help::HelpLayer>},
        {"ccbItems/HelpLimeFriendLayer.ccbi", "HelpLayer", &read<Help::HelpLayer>},
        {"ccbItems/HelpLimeTalkLayer.ccbi", "HelpLayer", &read<Help::HelpLayer>},
        {"ccbItems/HelpLimeTalkDetailLayer.ccbi", "HelpLayer", &read<Help::HelpLayer>},
        {"ccbItems/HelpQuestLayer.ccbi", "HelpLayer", &read<Help::HelpLayer>},
        {"ccbItems/LimeFooterItem.ccbi", "limeFooterNode", &read<Lime::FooterItem, Lime::FooterItemLoader>},
        {"ccbItems/LimeTalkItem.ccbi", "listItemNode", &read<Lime::ListItem, Lime::ListItemLoader>},
        {"ccbItems/MainUseItemDialog.ccbi", "dialog", &read<Dialog::MainUseItemDialog>},
        {"ccbItems/MyProfileDialog.ccbi", "dialog", &read<Dialog::MyProfileDialog>},
        {"ccbItems/ReviewDialog.ccbi", "dialog", &read<Dialog::ReviewDialog>},
        {"ccbItems/ScratchDialog.ccbi", "dialog", &read<Dialog::DailyBonusDialog>},
        {"ccbItems/Setting.ccbi", "settingLayer", &read<Setting::SettingLayer>},
        {"ccbItems/SettingDialog.ccbi", "dialog", &read<Setting::SettingDialog>},
        {"ccbItems/VideoDialog.ccbi", "dialog", &read<Dialog::VideoDialog>},
        {"ccbItems/Chara00.ccbi", "charaNode00", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara01.ccbi", "charaNode01", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara02.ccbi", "charaNode02", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara03.ccbi", "charaNode03", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara04.ccbi", "charaNode04", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara05.ccbi", "charaNode05", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara06.ccbi", "charaNode06", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara07.ccbi", "charaNode07", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/Chara08.ccbi", "charaNode08", &read<CCBCharacter, CCBCharacterLoader>},
        {"ccbItems/TextBox.ccbi", "mainLayer", &read<Typewriter::CCBTypewriter, Typewriter::CCBTypewriterLoader>},
        {"ccbItems/ItemDialog.ccbi", "dialog", &read<ItemShop::ItemDialog, ItemShop::ItemDialogLoader>},
        {"ccbItems/Items.ccbi", "items", &read<ItemShop::ItemShopItems, ItemShop::ItemShopItemsLoader>},
        {"ccbItems/ItemsCharaChoiceItem.ccbi", "ChoiceItem",
         &read<ItemShop::ItemShopCharaItem, ItemShop::ItemShopCharaItemLoader>},
        {"ccbItems/QuestItem.ccbi", "questItemNode", &read<Quest::QuestItem, Quest::QuestItemLoader>},
    };
    // The reference stays valid until the static is destroyed at program exit, so callers may keep
    // it or pointers to its rows. The vector is const and is built once, on the first call, so
    // rows cannot be added or reordered at run time and row addresses do not move. Being local to
    // the function, it also does not depend on the order in which globals of other source files
    // are initialised. Copying the result into a plain vector works too, but duplicates both
    // strings of every row for nothing.
    return table;
}

} // namespace common
