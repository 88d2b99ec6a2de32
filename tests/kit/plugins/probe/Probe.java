package probe;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.function.BiConsumer;
import java.util.stream.Collectors;

/** Lets a test see what the plug-ins were asked, and make them speak or fail. */
public final class Probe {
  private static final StringBuilder calls = new StringBuilder();
  private static final List<WeakReference<Object>> passedValues = new ArrayList<>();
  private static final Map<String, BiConsumer<String, String>> handlers = new HashMap<>();
  private static String failingMethod = "";

  public static void note(String method, Object... arguments) {
    if (method.equals(failingMethod)) throw new IllegalStateException("сбой in " + method);
    String list = Arrays.stream(arguments).map(Probe::describe).collect(Collectors.joining(", "));
    calls.append(method).append('(').append(list).append(")\n");
  }

  public static void listen(String plugin, BiConsumer<String, String> handler) {
    handlers.put(plugin, handler);
  }

  /** One line for each call since this was last asked. */
  public static String takeCalls() {
    String taken = calls.toString();
    calls.setLength(0);
    return taken;
  }

  public static void fail(String method) {
    failingMethod = method;
  }

  /** Sends a message once from each of several new threads, and waits for them. */
  public static void send(String plugin, String name, String data, int threadCount)
      throws InterruptedException {
    BiConsumer<String, String> handler = handlers.get(plugin);
    Thread[] threads = new Thread[threadCount];
    Arrays.setAll(threads, i -> new Thread(() -> handler.accept(name, data)));
    for (Thread thread : threads) thread.start();
    for (Thread thread : threads) thread.join();
  }

  /** Whether any string or map that a plug-in was passed is still referred to. */
  public static boolean anyValueIsHeld() {
    System.gc();
    return passedValues.stream().anyMatch(value -> value.get() != null);
  }

  private static String describe(Object value) {
    if (value instanceof String || value instanceof Map) {
      passedValues.add(new WeakReference<>(value));
    }
    if (value instanceof Map<?, ?> map) return new TreeMap<Object, Object>(map).toString();
    String text = value.toString();
    return text.startsWith("switchback.Player") ? "activity" : text;
  }
}
