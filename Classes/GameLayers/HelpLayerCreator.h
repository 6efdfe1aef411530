#pragma once

namespace Help {

class HelpLayer;

// Builds the help page of a screen (SimSettingConst::nowView numbers). Main thread.
class HelpLayerCreator {
public:
    HelpLayerCreator() = delete;

    // The page of the view: 2 friends, 3 talk list, 5 conversation, 6 quests, any other the
    // home page. Its elements are raised by 40; on the friends page the first element shows
    // "help_friends2.png" once character 8's happy ending was reached, else
    // "help_friends1.png"; on pages 2, 3 and 5 with ads off the second element goes down by
    // the footer space. Unattached and autoreleased; null when the layout cannot be read.
    static HelpLayer* createLayer(int view);

    // The layout file of the view's page.
    static const char* layoutFile(int view);

    static constexpr float kRaise = 40.0f;
};

} // namespace Help
