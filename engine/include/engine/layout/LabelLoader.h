#pragma once

#include "engine/layout/NodeLoader.h"

namespace engine {

// Loads label entries ("LabelBMFont", "LabelTTF" and "Label" all use it). Properties:
// "bmFont" (a .fnt file), "systemFont" (a font file or name), "fontSize" (system font),
// "text", "alignment" ("left", "center", "right"), "verticalAlignment" ("top", "center",
// "bottom"), "maxLineWidth", "dimensions" ([w, h], 0 = free), "lineHeight", "textColor".
// A "LabelBMFont" entry without "bmFont" keeps the system font.
class LabelLoader : public NodeLoader {
public:
    static LabelLoader* loader();
    bool onHandleProperty(Node* node, Node* parent, const std::string& name, const VariantValue& value,
                          LayoutReader* reader) override;

protected:
    LabelLoader() = default;
    Node* createNode(Node* parent, LayoutReader* reader) override;
};

} // namespace engine
