# The libraries the engine layer stands on, as the list ENGINE_LIBRARIES.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(TinyGLTF REQUIRED)

pkg_check_modules(SystemLibraries REQUIRED IMPORTED_TARGET
  yaml-cpp pugixml sqlite3 libcurl icu-uc icu-i18n
  sdl2 SDL2_image glesv2 pangocairo bullet openal sndfile theoradec ogg)

find_package(Java 17 REQUIRED COMPONENTS Development)
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-path -Werror)

# Only the headers: the JVM itself is loaded on demand.
find_path(JNI_INCLUDE_DIR jni.h HINTS $ENV{JAVA_HOME}/include /usr/lib/jvm/default-java/include
          REQUIRED)
add_library(JniHeaders INTERFACE IMPORTED)
target_include_directories(JniHeaders INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)

set(ENGINE_LIBRARIES
  PkgConfig::SystemLibraries CLI11::CLI11 date::date-tz nlohmann_json::nlohmann_json
  TinyGLTF::TinyGLTF Recast Detour DetourCrowd JniHeaders Threads::Threads ${CMAKE_DL_LIBS})
