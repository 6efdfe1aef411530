#pragma once

namespace engine {
class Node;
}

namespace common {
class PopupBase;
}

namespace Dialog {

// The steps every framed dialog shares: the frame (the dialog's "dialogBase" sprite) is made
// small and hidden when the dialog enters the stage, and pops in when its transition has
// finished; closing plays the cancel sound and hides the dialog. Every animation runs on the
// frame, never on the dialog layer. A null frame is skipped. Main thread.
class DialogFrame {
public:
    DialogFrame() = delete;

    static constexpr float kPopInStartScale = 0.8f;
    static constexpr float kPopInSeconds = 0.2f;

    // Scale `startScale`, hidden unless `hide` is false, and opacity cascading on for the frame
    // and everything under it, so that fading the frame fades its labels and buttons too.
    static void prepare(engine::Node* frame, float startScale = kPopInStartScale, bool hide = true);
    // Shows the frame and runs, together, a scale to 1.0 and a fade to opacity 255 in 0.2 s.
    static void popIn(engine::Node* frame);
    // "Sounds/cancell.mp3", then the popup's hide() at once.
    static void plainClose(common::PopupBase* popup);
    // "Sounds/cancell.mp3", then on the frame a scale to 0.8 and a fade to 0 in 0.2 s, then the
    // popup's hide(). The popup is held until the hide has run. Without a frame it hides at once.
    static void animatedClose(common::PopupBase* popup, engine::Node* frame);
};

} // namespace Dialog
