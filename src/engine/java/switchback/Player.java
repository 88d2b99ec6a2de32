package switchback;

/** Stands for the running game. Plug-ins that ask for the current activity are given this. */
public final class Player {
  public static final Player currentActivity = new Player();

  private Player() {}
}
