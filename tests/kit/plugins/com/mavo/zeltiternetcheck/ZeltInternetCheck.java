package com.mavo.zeltiternetcheck;

import probe.Probe;

public final class ZeltInternetCheck {
  public static void setDelegateHandler(JavaMessageHandler handler) {
    Probe.note("setDelegateHandler", handler);
    Probe.listen("reachability", handler::onMessage);
  }

  public static void checkInternetAccess() {
    Probe.note("checkInternetAccess");
  }

  public static void checkInternetAccess(String url) {
    Probe.note("checkInternetAccess", url);
  }

  public static void startInternetChecking(String url, int interval) {
    Probe.note("startInternetChecking", url, interval);
  }

  public static void stopInternetChecking() {
    Probe.note("stopInternetChecking");
  }
}
