package com.mavo.zeltiternetcheck;

public interface JavaMessageHandler {
  void onMessage(String messageName, String messageData);
}
