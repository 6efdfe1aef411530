#pragma once

#include <cstddef>

// Build settings of the ads, the ad-configuration query and the cross-promotion download.
// The addresses, the credential, the API keys and the app id below are placeholders of this
// build: a release build puts the values issued by the service and the ad networks here.
// None of them is ever written to the log.
namespace AdSettings {

// Scheme and host of the ad-configuration service (no trailing slash).
inline constexpr const char* kPlavioBaseUrl = "https://plavio.invalid";
// Basic credential of the ad-configuration query: 20 characters of base64 text.
inline constexpr const char* kPlavioCredential = "cGxhY2Vob2xkZXI6eHg=";
// JNI class path of the Java class that gives the device texts of the query.
inline constexpr const char* kPlavioJavaClass = "jp/vark/Plavio/Plavio";
// Android's platform number in the query.
inline constexpr int kPlavioPlatformId = 2;
// Longest query address sent, in bytes; longer identifiers are not sent.
inline constexpr std::size_t kPlavioMaxUrlBytes = 1023;
// Largest ad-configuration reply read, in bytes. A reply is five short tables (under 2 KB);
// every entry read is kept for the whole run.
inline constexpr std::size_t kPlavioMaxReplyBytes = 256u * 1024u;
// Entries read of one ad type's table; later ones are left out. The service sends a few.
inline constexpr std::size_t kPlavioMaxEntries = 256;

// Scheme and host of the cross-promotion server (no trailing slash).
inline constexpr const char* kPromotionBaseUrl = "https://promotion.invalid";
// Largest cross-promotion archive kept, in bytes.
inline constexpr std::size_t kPromotionArchiveMaxBytes = 8u * 1024u * 1024u;
// Largest entry list read from the archive once inflated, in bytes. The app's own list is
// under 3 KB; the list is parsed into memory and kept.
inline constexpr std::size_t kPromotionListMaxBytes = 1024u * 1024u;

// nend spots: API key (40 lower-case hexadecimal digits) and spot id.
inline constexpr const char* kNendBannerApiKey = "0000000000000000000000000000000000000001";
inline constexpr const char* kNendBannerSpotId = "616348";
inline constexpr const char* kNendInterstitialApiKey = "0000000000000000000000000000000000000002";
inline constexpr const char* kNendInterstitialSpotId = "616350";
inline constexpr const char* kNendRectangleApiKey = "0000000000000000000000000000000000000003";
inline constexpr const char* kNendRectangleSpotId = "617384";

// The video-reward network's application id: 24 lower-case hexadecimal digits.
inline constexpr const char* kVideoRewardAppId = "000000000000000000000001";

} // namespace AdSettings
