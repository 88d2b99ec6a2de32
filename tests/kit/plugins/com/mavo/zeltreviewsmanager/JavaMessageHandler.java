package com.mavo.zeltreviewsmanager;

public interface JavaMessageHandler {
  void onMessage(String messageName, String messageData);
}
