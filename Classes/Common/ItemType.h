#pragma once

namespace SimSettingConst {

// The item kinds of the point shop and the item dialogs; also the item numbers of
// "GameInfo/ItemInfoText.plist".
enum ItemType : int {
    // Stamina recovery item: refills stamina to its maximum.
    ItemTypeStamina = 0,
    // Stamina-maximum-up item: the maximum grows by 4 (8, 12, 16).
    ItemTypeStaminaUp = 1,
    // Shows the quality of every character's answers.
    ItemTypeAllOpenChoice = 2,
    // Shows the quality of one character's answers.
    ItemTypeCharaOpenChoice = 3,
};

} // namespace SimSettingConst
