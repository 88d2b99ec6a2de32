package com.mavo.zeltreviewsmanager;

import probe.Probe;

public final class ZeltReviewsManager {
  public static void setDelegateHandler(JavaMessageHandler handler, Object activity) {
    Probe.note("setDelegateHandler", handler, activity);
    Probe.listen("reviews", handler::onMessage);
  }

  public static boolean isReviewReadyToShow() {
    Probe.note("isReviewReadyToShow");
    return true;
  }

  public static void showReview() {
    Probe.note("showReview");
  }
}
