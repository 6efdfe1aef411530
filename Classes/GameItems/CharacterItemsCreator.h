#pragma once

namespace Character {

class CharacterItems;
class CharacterPhotoItems;

// Builds the home screen's characters. Main thread. Results are autoreleased (the container
// that adds them owns them); null, with the reader's log line, when a layout cannot be read.
class CharacterItemsCreator {
public:
    CharacterItemsCreator() = delete;

    // The photo card of a character (relation id 1 to 8) from "ccbItems/TopCharaPhoto.ccbi",
    // locked unless `open`.
    static CharacterPhotoItems* createPhotoItem(int characterType, bool open);
    // The full figure from "ccbItems/TopChara%02d.ccbi".
    static CharacterItems* createItems(int characterType);
};

} // namespace Character
