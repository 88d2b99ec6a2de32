package com.mavo.zeltwibmanager;

public interface ZeltInternalContentProtocol {
  void onMessage(String messageName, String messageData);
}
