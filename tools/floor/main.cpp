// Draws a plain scene as fast as the rasterizer can, to show what a machine gives before any game
// runs on it: rolling ground of the given number of triangles filling the view, seen from above,
// lit, fogged and coloured per vertex, drawn as the game draws (in pieces, flushed every 9000
// triangles, each frame finished before the next), into a multisampled buffer that is then
// resolved. Prints the median frame time in milliseconds.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kTrianglesPerDraw = 1000;
// A multiple of kTrianglesPerDraw, since the count is tested only between draws.
constexpr int kTrianglesPerFlush = 9000;

// Light and fog are worked out at the vertices and interpolated, which leaves the fragment shader
// a plain copy. Fog begins 20 units from the eye and is full at 220; the ground straight below,
// about 50 away, gets (50 - 20) / 200 = 0.15. The eye's position is written out here and must
// change together with kEyeHeight. The text opens with #version because GLSL allows nothing but
// blanks and comments before it.
constexpr const char* kVertexShader = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec3 normal;
uniform mat4 worldToClip;
out vec4 paint;
void main() {
  gl_Position = worldToClip * vec4(position, 1);
  float sun = max(dot(normal, normalize(vec3(0.3, 1, 0.2))), 0.0);
  float fog = clamp((length(position - vec3(0, 50, 0)) - 20.0) / 200.0, 0.0, 1.0);
  paint = vec4(mix(color.rgb * (0.4 + 0.6 * sun), vec3(0.7, 0.8, 0.9), fog), 1);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec4 paint;
out vec4 pixel;
void main() { pixel = paint; })";

// Uploaded byte for byte, so the attribute pointers in MedianFrameMs must match these types: 12 +
// 4 + 12 = 28 bytes a vertex.
struct Vertex {
  glm::vec3 position;
  std::array<std::uint8_t, 4> color;
  glm::vec3 normal;
};

// With a buffer bound, glVertexAttribPointer expects a byte offset into it, passed as a pointer.
const void* Offset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// Meant for SDL calls, since the message ends with SDL's last error.
void Require(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

GLuint Compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  // Compilation reports no failure by itself; the status has to be asked for.
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw std::runtime_error("a shader does not compile");
  return shader;
}

/// The camera looks straight down from this height; the ground fills its view.
constexpr float kEyeHeight = 50;
// Degrees from the top of the view to the bottom.
constexpr float kFieldOfView = 60;

/// Faces of their own, three corners each, as the game's models have them, in a grid of cells of
/// two triangles that covers the view.
std::vector<Vertex> Ground(int triangles) {
  constexpr float kAspect = static_cast<float>(kWidth) / kHeight;
  // Half the depth in view is 50 * tan(30°) = 28.9; the extra 2% puts the edges of the ground just
  // outside the picture.
  const float halfDepth = kEyeHeight * std::tan(glm::radians(kFieldOfView / 2)) * 1.02f;
  const float halfWidth = halfDepth * kAspect;
  // Splits the cells so that columns to rows is about the aspect ratio, which makes them nearly
  // square. For 30000 triangles this gives 91 rows and 15000 / 91 = 164 columns, so 29848
  // triangles: rounding down can leave fewer than asked for.
  const int rows = static_cast<int>(std::sqrt(triangles / 2.0 / kAspect));
  // Fewer than four triangles give no rows. The columns are then 0 as well, which avoids a
  // division by zero and leaves the ground empty.
  const int columns = rows == 0 ? 0 : triangles / 2 / rows;
  // Maps the grid's first and last corners to the two edges of the ground, and lifts each by a
  // wave of at most 1 unit.
  const auto corner = [&](int i, int j) {
    const float x = (static_cast<float>(i) / static_cast<float>(columns) - 0.5f) * 2 * halfWidth;
    const float z = (static_cast<float>(j) / static_cast<float>(rows) - 0.5f) * 2 * halfDepth;
    return glm::vec3(x, std::sin(x * 0.3f) * std::cos(z * 0.2f), z);
  };
  std::vector<Vertex> vertices;
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      const glm::vec3 a = corner(i, j), b = corner(i + 1, j), c = corner(i + 1, j + 1),
                      d = corner(i, j + 1);
      // The remainders keep red within 80 to 139 and green within 140 to 199, so both fit a byte
      // while neighbouring cells differ.
      const std::array<std::uint8_t, 4> color{static_cast<std::uint8_t>(80 + i * 7 % 60),
                                              static_cast<std::uint8_t>(140 + j * 5 % 60), 60, 255};
      for (const auto& point : {a, b, c, a, c, d}) vertices.push_back({point, color, {0, 1, 0}});
    }
  }
  return vertices;
}

// The camera looks along the y axis, so the usual upward vector would be parallel to its view and
// could not orient the picture.
glm::mat4 WorldToClip() {
  const glm::mat4 projection = glm::perspective(glm::radians(kFieldOfView),
                                                static_cast<float>(kWidth) / kHeight, 0.3f, 5000.f);
  // Looking down -y, with -z up the screen.
  return projection * glm::lookAt(glm::vec3(0, kEyeHeight, 0), glm::vec3(0), glm::vec3(0, 0, -1));
}

// Builds a hidden GL ES 3 context, uploads the ground once and times the given number of frames.
// With msaa at 0 it draws straight into the window's buffer. There must be at least one frame, or
// there would be no median to return.
double MedianFrameMs(int triangles, int msaa, int frames) {
  // SDL picks its video driver during SDL_Init, so the hint has to come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  Require(SDL_Init(SDL_INIT_VIDEO) == 0, "Cannot start video");
  // These attributes shape the window's pixel format and the context, so they must be set before
  // either is made.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  // With multisampling, depth is tested in a renderbuffer of its own and the window's buffer only
  // receives the resolved colour.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, msaa > 0 ? 0 : 24);
  SDL_Window* window =
      SDL_CreateWindow("floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  Require(window != nullptr, "Cannot open a window");
  Require(SDL_GL_CreateContext(window) != nullptr, "Cannot make a context");

  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kVertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, kFragmentShader));
  glLinkProgram(program);
  glUseProgram(program);
  // glUniform calls act on the program in use, so this must follow glUseProgram.
  glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE,
                     glm::value_ptr(WorldToClip()));

  const std::vector<Vertex> vertices = Ground(triangles);
  GLuint array = 0, buffer = 0;
  glGenVertexArrays(1, &array);
  // Bound before the attributes are described, because it records them along with the buffer bound
  // at each glVertexAttribPointer call.
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
               vertices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        Offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        Offset(offsetof(Vertex, color)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));

  // Stays 0, the window's own framebuffer, when there is no multisampling, so the frame loop can
  // bind it in either case.
  GLuint samples = 0;
  if (msaa > 0) {
    GLuint color = 0, depth = 0;
    glGenFramebuffers(1, &samples);
    glBindFramebuffer(GL_FRAMEBUFFER, samples);
    for (auto [renderbuffer, format, attachment] :
         {std::tuple{&color, GL_RGB8, GL_COLOR_ATTACHMENT0},
          std::tuple{&depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT}}) {
      glGenRenderbuffers(1, renderbuffer);
      glBindRenderbuffer(GL_RENDERBUFFER, *renderbuffer);
      // Both attachments need the same number of samples, or the framebuffer is incomplete.
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, msaa, static_cast<GLenum>(format), kWidth,
                                       kHeight);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, static_cast<GLenum>(attachment), GL_RENDERBUFFER,
                                *renderbuffer);
    }
  }
  glEnable(GL_DEPTH_TEST);
  glClearColor(0.5f, 0.7f, 0.9f, 1);

  using Clock = std::chrono::steady_clock;
  std::vector<double> times;
  const int drawn = static_cast<int>(vertices.size()) / 3;
  for (int frame = 0; frame < frames; ++frame) {
    const Clock::time_point start = Clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, samples);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int first = 0; first < drawn; first += kTrianglesPerDraw) {
      // The last piece may be shorter: 29848 triangles make 29 draws of 1000 and one of 848.
      glDrawArrays(GL_TRIANGLES, 3 * first, 3 * std::min(kTrianglesPerDraw, drawn - first));
      // Holds after every ninth draw: the one that starts at 8000 gives 9000 % 9000 = 0.
      if ((first + kTrianglesPerDraw) % kTrianglesPerFlush == 0) glFlush();
    }
    if (msaa > 0) {
      // Only the draw binding changes, so the multisampled buffer stays the source of the blit,
      // which resolves it. The next frame binds both again.
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
      glBlitFramebuffer(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
    }
    // Waits until the frame is really finished; without it the clock would mostly measure how fast
    // commands are queued.
    glFinish();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  // The first frames compile shaders.
  times.erase(times.begin(), times.begin() + std::min<std::ptrdiff_t>(10, std::ssize(times) / 2));
  // Only the middle element has to be in its place, which takes less work than a full sort. Of 200
  // frames 190 are left, and index 95 is the upper of the two middle ones.
  std::ranges::nth_element(times, times.begin() + std::ssize(times) / 2);
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App app(
        "Draws a plain scene as fast as the rasterizer can, and prints the median frame "
        "in milliseconds");
    int triangles = 30'000;
    int msaa = 0;
    int frames = 200;
    app.add_option("--triangles", triangles, "Triangles in view (30000)")
        ->check(CLI::Range(0, 1 << 22));
    app.add_option("--msaa", msaa, "Samples per pixel (0)")->check(CLI::Range(0, 16));
    // At least 20 frames leave 10 or more to take the median of after the first ones are dropped.
    app.add_option("--frames", frames, "Frames to time (200)")->check(CLI::Range(20, 100'000));
    // The macro returns from main by itself on a bad option or a call for help.
    CLI11_PARSE(app, argc, argv);
    // Standard output carries nothing but the number, and failures go to standard error, so a
    // script can read the result directly.
    std::printf("%.2f\n", MedianFrameMs(triangles, msaa, frames));
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
  }
}
