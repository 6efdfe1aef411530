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

// The game's title, as the player sees it.
inline constexpr const char* kGameTitle = "波尔梅卡～卡洛温！～";
// The short link to the app's store page, at the end of the share text.
inline constexpr const char* kStoreShortLink = "https://play.google.com/store/apps/details?id=jp.vark.sim.tesulan";
// Where the report mail of the review dialog goes, and the version its subject names.
inline constexpr const char* kSupportMailAddress = "support@vark.invalid";
inline constexpr const char* kReportMailVersion = "v1.0.0 A";
// The maker's privacy page.
inline constexpr const char* kPrivacyPageUrl = "https://vark.invalid/privacy/";

} // namespace GameSettings
