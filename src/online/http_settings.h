#pragma once
// The servers the HTTP pool posts to and downloads its configuration from:
// settings of the build, each an "https://" address ending in '/'. Nothing in
// the game starts either exchange.
#ifndef QV_CDN_SERVER
#define QV_CDN_SERVER "https://cdn.quorvane.invalid/"
#endif
#ifndef QV_LEGACY_SERVER
#define QV_LEGACY_SERVER "https://legacy.quorvane.invalid/"
#endif

inline constexpr const char* kCdnServer = QV_CDN_SERVER;
inline constexpr const char* kLegacyServer = QV_LEGACY_SERVER;
