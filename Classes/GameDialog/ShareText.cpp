/*
 * Fills a share pattern by hand in a single pass, so text from data never reaches a printf-style
 * function.
 */
#include "GameDialog/ShareText.h"

#include "Common/GameSettings.h"

namespace Dialog {

namespace {

constexpr const char* kShareHead = "▼波尔梅卡～卡洛温！～▼ \n ";

} // namespace

// For example, "Hi %s 100%% %s" gives "Hi ", the footer, then " 100% %s": the second "%s" stays. A
// '%' at the very end is copied too. For target 1, `tags` must not be null.
std::string ShareText::compose(const std::string& pattern, int target, const char* tags)
{
    const std::string link = GameSettings::kStoreShortLink;
    std::string footer;
    switch (target) {
    case 1: footer = std::string(kShareHead) + link + tags; break;
    case 2:
    case 3: footer = std::string(kShareHead) + link; break;
    default: return std::string();
    }
    std::string text;
    bool filled = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            if (pattern[i + 1] == '%') {
                text += '%';
                ++i;
                continue;
            }
            if (pattern[i + 1] == 's' && !filled) {
                text += footer;
                filled = true;
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

} // namespace Dialog
