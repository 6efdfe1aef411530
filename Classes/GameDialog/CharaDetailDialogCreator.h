#pragma once

#include "engine/base/VariantValue.h"

namespace common {
class PopupBase;
}

namespace Dialog {

// Builds the character card from "ccbItems/CharaDetailDialog.ccbi". Main thread.
class CharaDetailDialogCreator {
public:
    CharaDetailDialogCreator() = delete;

    // The card of the character's record (a row of the character list), unattached and
    // autoreleased; `listMode` is kept and changes nothing on the card. Null when the layout
    // cannot be read.
    static common::PopupBase* createLayer(const engine::VariantMap& character, bool listMode);
    // The same card sharing the record's group text.
    static common::PopupBase* createLayerGroupChara(const engine::VariantMap& character);
};

} // namespace Dialog
