package com.mavo.zeltanalytic;

import java.util.HashMap;
import probe.Probe;

public final class ZeltAnalytic {
  public static void logEvent(String name) {
    Probe.note("logEvent", name);
    System.out.println("analytics " + name);
  }

  public static void logEventWithData(String name, HashMap<String, String> data) {
    Probe.note("logEventWithData", name, data);
    System.out.println("analytics " + name);
  }

  public static void setCustomData(HashMap<String, String> data) {
    Probe.note("setCustomData", data);
  }

  public static void logRevenue(String product, float price, int quantity) {
    Probe.note("logRevenue", product, price, quantity);
  }

  public static void logRevenueWithData(
      String product,
      float price,
      int quantity,
      String type,
      String receipt,
      HashMap<String, String> data) {
    Probe.note("logRevenueWithData", product, price, quantity, type, receipt, data);
  }

  public static void setUserProperty(String property, String value) {
    Probe.note("setUserProperty", property, value);
  }

  public static void setOnceUserProperty(String property, String value) {
    Probe.note("setOnceUserProperty", property, value);
  }

  public static void unsetUserProperty(String property) {
    Probe.note("unsetUserProperty", property);
  }

  public static void addUserProperty(String property, int amount) {
    Probe.note("addUserProperty", property, amount);
  }

  public static void appendUserProperty(String property, String value) {
    Probe.note("appendUserProperty", property, value);
  }

  public static void prependUserProperty(String property, String value) {
    Probe.note("prependUserProperty", property, value);
  }

  public static void setUserProperties(String properties) {
    Probe.note("setUserProperties", properties);
  }

  public static void applyUserProperties() {
    Probe.note("applyUserProperties");
  }

  public static void clearUserProperties() {
    Probe.note("clearUserProperties");
  }
}
