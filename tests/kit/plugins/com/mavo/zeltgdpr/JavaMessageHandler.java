package com.mavo.zeltgdpr;

public interface JavaMessageHandler {
  void onMessage(String messageName, String messageData);
}
