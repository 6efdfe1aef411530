#pragma once

// Built-in settings of the game: store addresses, identifiers and the Java activity.
namespace GameSettings {

// The app's package identifier, the "id" of its store page.
inline constexpr const char* kPackageId = "jp.vark.sim.tesulan";
// The app store's details page; the package goes in its "id" query.
inline constexpr const char* kStoreDetailsUrl = "https://play.google.com/store/apps/details";
// The maker's developer page in the app store.
inline constexpr const char* kDeveloperPageUrl = "https://play.google.com/store/apps/developer?id=Vark";
// The opening movie on the video site, opened from the player's page.
inline constexpr const char* kOpeningMovieUrl = "https://video.invalid/opening";
// JNI class path of the app's main activity, whose static methods the bridges call.
inline constexpr const char* kMainActivityClass = "jp/vark/sim/tesulan/AppActivity";

// The bitmap font of the game's labels and its native size.
inline constexpr const char* kGameFont = "fonts/myFontCommon.fnt";
inline constexpr int kGameFontSize = 40;

// Relation ids run from 1 to this.
inline constexpr int kCharacterCount = 8;

} // namespace GameSettings
