#pragma once

#include "Common/GameSettings.h"
#include "game/GameItems/WidgetTest.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace gametest {

// A running scene for one dialog: the widget fixture with the Java activity's analytics,
// link, mail and share methods recorded.
class DialogFixture : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        for (const auto& [name, signature] : kMethods)
            java.record(GameSettings::kMainActivityClass, name, signature);
    }

    // Adds the popup to the scene's layer and lets its pop-in end.
    template <typename T>
    T* open(T* popup)
    {
        EXPECT_NE(popup, nullptr);
        if (!popup)
            return nullptr;
        layer->addChild(popup);
        frame(0.25f);
        return popup;
    }

    // The first node named `name` in the tree under `root` (depth first), or null.
    static engine::Node* find(engine::Node* root, const std::string& name)
    {
        if (!root)
            return nullptr;
        if (root->getName() == name)
            return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = find(child, name))
                return found;
        return nullptr;
    }
    template <typename T>
    static T* find(engine::Node* root, const std::string& name)
    {
        return dynamic_cast<T*>(find(root, name));
    }

    // The analytics events sent: "category/action/label".
    std::vector<std::string> events() const { return callsOf("trackEvent"); }
    // The texts of one recorded method's calls, joined by "/".
    std::vector<std::string> callsOf(const std::string& method) const
    {
        std::vector<std::string> out;
        for (const engine::JavaCall& call : java.calls()) {
            if (call.name != method)
                continue;
            std::string text;
            for (const auto& arg : call.args) {
                if (!text.empty())
                    text += "/";
                if (const auto* s = std::get_if<std::string>(&arg))
                    text += *s;
                else
                    text += std::to_string(std::get<int>(arg));
            }
            out.push_back(text);
        }
        return out;
    }

    JavaRecorder java;

private:
    static constexpr std::pair<const char*, const char*> kMethods[] = {
        {"trackEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"showOpenUrl", "(Ljava/lang/String;)V"},
        {"showOpenMail", "(Ljava/lang/String;Ljava/lang/String;)V"},
        {"showShareDialogJava", "(Ljava/lang/String;Ljava/lang/String;)V"},
    };
};

} // namespace gametest
