#pragma once

#include "Common/LayoutBacked.h"

#include "engine/base/RefPtr.h"
#include "engine/base/VariantValue.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Lime {

// The content of one talk-list row, read from "ccbItems/LimeTalkItem.ccbi" (node name
// "listItemNode"), in one of three kinds:
//   1 a character: icon, messenger name, preview of the current question, its time and the
//     unread badge, from the stored previews;
//   2 a cross-promotion entry (ZedeVuv): title, picture and text of another app, "PR";
//   3 the native ad: title, text and the picture fetched by its address, "PR".
// The advertising kinds hide the character's name, preview (and for kind 2 icon) and add
// children of their own, found by tag: kTitleTag the title, kPictureTag the picture (kind 2),
// kTextTag the text. A row fills itself when it comes on stage; the talk list redraws it
// through the change operations. Bound members are held by the row. Main thread.
class ListItem : public engine::Layer, public common::LayoutBacked<ListItem> {
public:
    enum ItemType { kCharaItem = 1, kZedeVuvItem = 2, kAdsItem = 3 };
    static constexpr int kTitleTag = 0;
    static constexpr int kPictureTag = 1;
    static constexpr int kTextTag = 2;
    // Characters of a title shown before "…".
    static constexpr int kTitleCharacters = 14;

    // Autoreleased, empty (kind 0) until a creator fills it; null on failure.
    static ListItem* create();
    static const Table& layoutTable();

    bool init() override;
    // Fills the row by its kind, once; a row that comes on stage again keeps its content.
    void onEnter() override;

    // The row's record and kind, set by the creator before the row comes on stage.
    void setItem(int itemType, const engine::VariantMap& data, int relationTag = 0);

    // A character row drawn again from the stored preview of its current question.
    void changeCharaItem();
    // A new cross-promotion entry: title, picture, text and the present time.
    void changeZedeVuvItem(const engine::VariantMap& entry);
    // A new native-ad record: title, picture (from the address cache), text, present time.
    void changeAdsItem(const engine::VariantMap& record);

    // The title cut for display: its first kTitleCharacters characters followed by "…" when
    // it has that many or more, else the title itself. Read as UTF-8 strictly and never past
    // its end: bytes that start no character are dropped.
    static std::string __getTrimTitle(const std::string& title);
    // Whether a picture name from a cross-promotion entry may be looked up: not empty, no
    // folder separator and no "..".
    static bool isPlainPictureName(const std::string& name);
    // Whether a character's preview tells that its route has ended.
    static bool isEndedPreview(const std::string& text);

    // The native ad's picture put in the icon when the address cache has it. The address is
    // asked for (which starts its download) once per address; later calls only look in the
    // cache. The icon keeps the width of the placeholder it showed first.
    void __setUrlImage();

    int getItemType() const { return _itemType; }
    int getRelationTag() const { return _relationTag; }
    const engine::VariantMap& getItemData() const { return _itemData; }
    engine::Sprite* getCharaImage() const { return _charaImage.get(); }
    engine::Label* getCharaNameLabel() const { return _charaNameLabel.get(); }
    engine::Label* getCommentLabel() const { return _commentLabel.get(); }
    engine::Label* getTimeLabel() const { return _timeLabel.get(); }
    engine::Sprite* getTalkNumBatch() const { return _talkNumBatch.get(); }
    engine::Label* getTalkNum() const { return _talkNum.get(); }

protected:
    ListItem() = default;
    ~ListItem() override;

private:
    void __initCharaItem();
    void __initZedeVuvItem();
    void __initAdsItem();
    // The title (tag kTitleTag) and text (tag kTextTag) labels of an advertising row, made
    // once in the places of the name and the preview.
    void __initAdsLabels();
    // A new picture of the entry (tag kPictureTag) in the place and width of the icon.
    void __setZedeVuvPicture();
    // "PR" on the badge, the present time.
    void __showPr();
    void __showNowTime();
    std::string __text(const char* key) const;

    engine::RefPtr<engine::Sprite> _charaImage;
    engine::RefPtr<engine::Label> _charaNameLabel;
    engine::RefPtr<engine::Label> _commentLabel;
    engine::RefPtr<engine::Label> _timeLabel;
    engine::RefPtr<engine::Sprite> _talkNumBatch;
    engine::RefPtr<engine::Label> _talkNum;
    int _itemType = 0;
    int _relationTag = 0;
    engine::VariantMap _itemData;
    bool _filled = false;
    bool _prShown = false;
    // Displayed width of the icon before any picture replaced it; 0 until first needed.
    float _iconWidth = 0;
    // The picture address last asked of the cache.
    std::string _requestedUrl;
};

} // namespace Lime
