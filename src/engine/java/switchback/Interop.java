package switchback;

import java.lang.invoke.MethodType;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;

/** The Java half of VirtualMachine.cpp: what is short with reflection and long with JNI. */
final class Interop {
  static {
    // Standard output belongs to the game.
    System.setOut(System.err);
  }

  private Interop() {}

  static Class<?> findClass(String name) throws ClassNotFoundException {
    return Class.forName(name);
  }

  /** Calls the public method that takes these arguments: a static one if the target is a class. */
  static Object invoke(Object target, String name, Object[] arguments) throws Throwable {
    boolean isStatic = target instanceof Class;
    Class<?> type = isStatic ? (Class<?>) target : target.getClass();
    for (Method method : type.getMethods()) {
      if (method.getName().equals(name)
          && Modifier.isStatic(method.getModifiers()) == isStatic
          && accepts(method, arguments)) {
        try {
          return method.invoke(target, arguments);
        } catch (InvocationTargetException wrapper) {
          throw wrapper.getCause();
        }
      }
    }
    throw new NoSuchMethodException(type.getName() + "." + name);
  }

  /** An implementation of the interface whose onMessage reaches the game's proxy of that number. */
  static Object proxy(String interfaceName, int number) throws ClassNotFoundException {
    Class<?> type = findClass(interfaceName);
    InvocationHandler handler =
        (self, method, arguments) ->
            switch (method.getName()) {
              case "onMessage" -> {
                deliver(number, (String) arguments[0], (String) arguments[1]);
                yield null;
              }
              case "equals" -> self == arguments[0];
              case "hashCode" -> number;
              case "toString" -> interfaceName;
              default -> throw new UnsupportedOperationException(method.toString());
            };
    return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
  }

  private static boolean accepts(Method method, Object[] arguments) {
    MethodType boxed = MethodType.methodType(void.class, method.getParameterTypes()).wrap();
    if (boxed.parameterCount() != arguments.length) return false;
    for (int i = 0; i < arguments.length; ++i) {
      if (!boxed.parameterType(i).isInstance(arguments[i])) return false;
    }
    return true;
  }

  private static native void deliver(int number, String name, String data);
}
