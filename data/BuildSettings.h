#pragma once

/// What cmake/BuildSettings.cmake was given; each is empty by default.
namespace scrapline::BuildSettings {

extern const char storeAddress[], privacyAddress[], termsAddress[], timeAddress[];
/// Never to be logged.
extern const char appKey[];

} // namespace scrapline::BuildSettings
