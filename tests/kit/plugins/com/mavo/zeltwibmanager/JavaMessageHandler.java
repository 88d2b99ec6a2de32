package com.mavo.zeltwibmanager;

public interface JavaMessageHandler {
  void onMessage(String messageName, String messageData);
}
