package com.mavo.zeltwibmanager;

import probe.Probe;

public final class ZeltWibManager {
  public static void setDelegateHandler(JavaMessageHandler handler, Object activity) {
    Probe.note("setDelegateHandler", handler, activity);
    Probe.listen("ads", handler::onMessage);
  }

  public static void setInternalContent(ZeltInternalContentProtocol handler) {
    Probe.note("setInternalContent", handler);
    Probe.listen("internal", handler::onMessage);
  }

  public static void presentStandardBannerWithParameters(String parameters) {
    Probe.note("presentStandardBannerWithParameters", parameters);
  }

  public static void dismissStandardBanner() {
    Probe.note("dismissStandardBanner");
  }

  public static boolean isContentReadyForEventWithName(String name, String parameters) {
    Probe.note("isContentReadyForEventWithName", name, parameters);
    return false;
  }

  public static boolean isRewardedVideoReadyToShow() {
    Probe.note("isRewardedVideoReadyToShow");
    return true;
  }

  public static void setAdStatus(String status) {
    Probe.note("setAdStatus", status);
  }

  public static String getAdStatus() {
    Probe.note("getAdStatus");
    return "all";
  }

  public static void closeInternalContent() {
    Probe.note("closeInternalContent");
  }
}
