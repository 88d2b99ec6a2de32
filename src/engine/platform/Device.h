#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/SystemLanguage.h"

/// What the game knows of the machine it runs on.
namespace Device {

enum class Orientation { Landscape, Portrait };

enum class Reachability { NotReachable, CarrierDataNetwork, LocalAreaNetwork };

struct Facts {
  /// The window, in pixels.
  int screenWidth = 1280;
  int screenHeight = 720;
  /// The display that the window is on, in pixels.
  int displayWidth = 1280;
  int displayHeight = 720;
  float dpi = 96;
  /// In pixels from the bottom left; none means the whole screen.
  std::optional<Area> safeArea;

  SystemLanguage language = SystemLanguage::English;
  /// Such as "DE"; may be empty.
  std::string country;
  /// The same at every launch, and never empty.
  std::string id;
  std::string appVersion;
  bool isEditor = false;
  bool isMobile = false;
  /// Set where the streaming assets lie in a package and have to be requested.
  std::string streamingAssetsUrl;

  /// Set by the game to keep the screen awake; the window obeys it.
  bool neverSleep = false;
  /// Reported in place of the machine's real state.
  std::optional<Reachability> reachability;
  /// Shows a link. While it is empty, as in tests, links go nowhere.
  std::function<void(const std::string& url)> browser;
};

/// Starts out with this machine's language, country and identifier.
Facts& Current();

Vec2 ScreenSize();
Area SafeArea();
Orientation ScreenOrientation();

/// The kind of network that is up, not whether any server answers.
Reachability NetworkReachability();

/// An http or https address with a host and no control characters.
bool IsWebLink(std::string_view url);

/// Hands a web link to the browser; anything else is refused with false.
bool OpenUrl(std::string_view url);

/// The desktop's browser, for Facts::browser.
void LaunchSystemBrowser(const std::string& url);

}  // namespace Device
