/*
 * Answers questions about the machine out of one shared Facts record, which is filled on first use
 * and which callers can change through Current. Screen size, safe area and orientation are worked
 * out from it at each call, so a new window size shows at once. A network state set in the record
 * hides the real one, which is otherwise read afresh from the system's interfaces. Links are
 * checked first and then go to the record's browser callback, if it has one.
 */
#include "engine/platform/Device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"

namespace Device {
namespace {

/// FNV-1a. Saved entries depend on it, so it must never change.
std::uint64_t Hash(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

/// Hashed, because the machine's own identifier is not to be passed around. Machines that have
/// none share one.
std::string Identifier() {
  std::string machine;
  std::ifstream("/etc/machine-id") >> machine;
  // Two prefixes give two different halves of 16 hex digits, padded with zeros, so the result has
  // 32 characters even when the file is missing and the machine text stays empty.
  return fmt::format("{:016x}{:016x}", Hash("switch" + machine), Hash("back" + machine));
}

bool IsConnected(const ifaddrs& interface) {
  const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (interface.ifa_flags & IFF_RUNNING) &&
         !(interface.ifa_flags & IFF_LOOPBACK);
}

Reachability RealReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
  Reachability best = Reachability::NotReachable;
  for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
    if (!IsConnected(*interface)) continue;
    const bool isModem = std::string_view(interface->ifa_name).starts_with("ww");
    // Relies on the order of the enumerators: with a modem and a LAN interface both up, the
    // greater LocalAreaNetwork wins.
    best =
        std::max(best, isModem ? Reachability::CarrierDataNetwork : Reachability::LocalAreaNetwork);
  }
  freeifaddrs(interfaces);
  return best;
}

}  // namespace

Facts& Current() {
  static Facts facts{
      .language = LanguageOfCulture(), .country = Culture::CountryCode(), .id = Identifier()};
  return facts;
}

Vec2 ScreenSize() {
  return {Current().screenWidth, Current().screenHeight};
}

Area SafeArea() {
  return Current().safeArea.value_or(Area{0, 0, ScreenSize().x, ScreenSize().y});
}

Orientation ScreenOrientation() {
  return ScreenSize().y > ScreenSize().x ? Orientation::Portrait : Orientation::Landscape;
}

Reachability NetworkReachability() {
  return Current().reachability ? *Current().reachability : RealReachability();
}

bool IsWebLink(std::string_view url) {
  url = Trim(url);
  const std::string_view scheme = url.substr(0, url.find("://"));
  return (EqualsIgnoringAsciiCase(scheme, "http") || EqualsIgnoringAsciiCase(scheme, "https")) &&
         url.size() > scheme.size() + 3 && url[scheme.size() + 3] != '/' &&
         std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

bool OpenUrl(std::string_view url) {
  if (!IsWebLink(url)) return false;
  if (Current().browser) Current().browser(ReplaceAll(Trim(url), " ", "%20"));
  return true;
}

void LaunchSystemBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
    Log::Error(fmt::format("Cannot open {}: {}: {}", url, program, std::strerror(error)));
    return;
  }
  // A finished child stays a zombie until it is waited for; the detached thread does that without
  // holding up the caller.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Device
