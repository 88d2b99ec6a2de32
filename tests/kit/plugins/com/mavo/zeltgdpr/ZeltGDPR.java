package com.mavo.zeltgdpr;

import probe.Probe;

/** Its player reads the policy while the game asks 1200 times, and then accepts by message only. */
public final class ZeltGDPR {
  private static int timesAsked = 0;

  public static void setDelegateHandler(JavaMessageHandler handler) {
    Probe.note("setDelegateHandler", handler);
    Probe.listen("consent", handler::onMessage);
  }

  public static void showPolicyContent() {
    Probe.note("showPolicyContent");
  }

  public static void showRegisterPolicyContent() {
    Probe.note("showRegisterPolicyContent");
  }

  public static void acceptBasePolicy() {
    Probe.note("acceptBasePolicy");
  }

  public static void acceptRegisterPolicy() {
    Probe.note("acceptRegisterPolicy");
  }

  public static String getPrivacyUrl() {
    Probe.note("getPrivacyUrl");
    return "https://example.org/privacy";
  }

  public static String getEulaUrl() {
    Probe.note("getEulaUrl");
    return null;
  }

  public static String getTosUrl() {
    Probe.note("getTosUrl");
    return "https://example.org/terms";
  }

  public static String getBaseText() {
    Probe.note("getBaseText");
    return "Правила 🛹";
  }

  public static String getRegisterText() {
    Probe.note("getRegisterText");
    return "register";
  }

  public static boolean isPolicyReady() {
    Probe.note("isPolicyReady");
    return true;
  }

  public static boolean isBasePolicyRequired() {
    Probe.note("isBasePolicyRequired");
    return true;
  }

  public static boolean isRegisterPolicyRequired() {
    Probe.note("isRegisterPolicyRequired");
    return false;
  }

  public static boolean isBasePolicyAccepted() throws InterruptedException {
    Probe.note("isBasePolicyAccepted");
    if (++timesAsked == 1200) Probe.send("consent", "policyAccepted", "", 1);
    return false;
  }

  public static boolean isRegisterPolicyAccepted() {
    Probe.note("isRegisterPolicyAccepted");
    return true;
  }
}
