/*
 * Draws small scenes in a window of 160 by 90 and judges them by the colour of single pixels. Show
 * loads a scene with a camera called Eye on a black background, and Seen draws a frame, projects a
 * world point through that camera and reads the pixel it lands on. The remaining tests cover when
 * the window opens, how many samples it uses and what is logged. Seen needs the Eye, so Show has
 * to come first.
 */
#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Window.h"
#include "support/GlbFile.h"
#include "support/SceneTest.h"

namespace render {
namespace {

using Json = nlohmann::json;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kPlain{255, 255, 255, 255};

class DrawingTest : public SceneTest {
 protected:
  DrawingTest() {
    Window::Configure({.size = {160, 90}});
    GlbFile square;
    square.AddSquare();
    // The node's name gives tests the path A/Mesh to its renderer, and its draw distance of 200 is
    // what hides the square placed at 250 further down.
    square.json["nodes"] =
        Json::parse(R"([{"name": "Mesh", "mesh": 0, "extras": {"drawDistance": 200}}])");
    assets.Write("models/square.glb", square.Encode());
  }

  void Show(const std::string& objects) {
    // The quotes are needed because an unquoted # after a space starts a comment in YAML.
    LoadScene("- {name: Eye, components: {Camera: {background: '#000000'}}}\n" + objects);
  }

  /// Draws a frame and answers the pixel at which that point appears.
  Pixel Seen(const Vec3& point) {
    engine->loop.Draw();
    const glm::ivec2 at = Get<Camera>("Eye").WorldToScreen(point);
    // Screen points count upwards from the bottom and captured rows downwards from the top, so y =
    // 0 is row 89.
    return Window::Capture().At(at.x, Window::Size().y - 1 - at.y);
  }
};

TEST_F(DrawingTest, AnUndrawnRunOpensNoWindow) {
  Show("- {name: A, model: square, position: [0, 0, 5], components: {Environment: }}");
  // RunFrames advances the game without drawing, so the window stays shut although there is a
  // camera and a square to show.
  RunFrames(3);
  EXPECT_FALSE(Window::IsOpen());
}

TEST_F(DrawingTest, TheWindowWaitsForAFrameThatShowsSomething) {
  LoadScene("- {name: A, model: square, position: [0, 0, 5]}");
  engine->loop.Draw();
  EXPECT_FALSE(Window::IsOpen()) << "no camera and no canvas";
  Show("- {name: A, model: square, position: [0, 0, 5]}");
  EXPECT_EQ(Seen({0, 0, 5}), kPlain);
}

TEST_F(DrawingTest, TheWindowSaysOnceHowManySamplesItDrawsWith) {
  Show("- {name: A, model: square, position: [0, 0, 5]}");
  for (int frame = 0; frame < 3; ++frame) Seen({0, 0, 5});
  std::vector<std::string> said = TakeLog(Log::Level::Info);
  // Other messages may be logged at this level, so only those about the renderer are compared.
  std::erase_if(said, [](const std::string& text) { return !text.starts_with("Drawing on '"); });
  // OpenGL answers this only with a current context, which the frames drawn above have created.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  ASSERT_NE(renderer, nullptr);
  const Window::Samples chosen = Window::ChooseSamples(std::nullopt, renderer);
  EXPECT_THAT(said, testing::ElementsAre(chosen.reason));
  EXPECT_EQ(Window::Msaa(), chosen.count);
}

TEST(Samples, NoneOnASoftwareRasterizerFourOnACardAndAnyNumberAskedFor) {
  // The letters LLVM alone prove nothing, since a real card's driver can name it too. The
  // rasterizer's own name decides, in any case and even when wrapped in another driver's name.
  const std::pair<const char*, int> renderers[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 0},
      {"softpipe", 0},
      {"Software Rasterizer", 0},
      {"Mesa swrast", 0},
      {"Google SwiftShader", 0},
      {"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", 0},
      {"D3D12 (Microsoft Basic Render Driver)", 0},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", 4},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", 4},
      {"Mali-G78", 4},
  };
  for (const auto& [renderer, samples] : renderers) {
    const Window::Samples choice = Window::ChooseSamples(std::nullopt, renderer);
    EXPECT_EQ(choice.count, samples) << renderer;
    EXPECT_THAT(choice.reason, testing::HasSubstr(renderer));
  }
  // An asked number wins on both kinds of renderer. 0 is a request like any other, which is why
  // "not asked" is an empty optional.
  for (const int asked : {0, 2, 4, 16}) {
    for (const char* renderer : {"llvmpipe (LLVM 15.0.6, 256 bits)", "Mali-G78"}) {
      const Window::Samples choice = Window::ChooseSamples(asked, renderer);
      EXPECT_EQ(choice.count, asked) << renderer;
      EXPECT_THAT(choice.reason, testing::HasSubstr("as asked"));
    }
  }
}

TEST_F(DrawingTest, OverridesAndMaterialsChangeOneRendererOnly) {
  assets.Write("data/paints.yaml",
               "green: {Material: {color: '#00FF00', unlit: true, colorProperty: _Trim}}");
  Show(R"(
- {name: A, model: square, position: [-2, 1, 8]}
- {name: B, model: square, position: [2, 1, 8]})");
  auto& renderer = Get<MeshRenderer>("A/Mesh");
  // Column 80 is the middle of the picture, so this makes sure that A is the square on the left
  // before colours are compared.
  EXPECT_LT(Get<Camera>("Eye").WorldToScreen({-2, 1, 8}).x, 80);

  renderer.SetColors({{"_Color", {1, 0, 0}}});
  EXPECT_EQ(Seen({-2, 1, 8}), kRed);
  EXPECT_EQ(Seen({2, 1, 8}), kPlain);

  // The red override stays set on _Color, but this material takes its colour from _Trim, so the
  // override no longer applies.
  renderer.SetMaterial(Asset<Material>::Load("paints/green"));
  EXPECT_EQ(Seen({-2, 1, 8}), kGreen) << "the override names another property";
  EXPECT_EQ(Seen({2, 1, 8}), kPlain);
}

TEST_F(DrawingTest, OnlyFrontsWithinTheirDrawDistanceShow) {
  // A negative scale reverses the winding, so the mirrored square shows only if that is allowed
  // for. Far is scaled up so that distance, not smallness, hides it. HalfOut is probed to the left
  // of its centre, which catches culling by centre instead of bounds.
  Show(R"(
- {name: Back, model: square, position: [-3, 0, 8], rotation: [0, 180, 0]}
- {name: Mirrored, model: square, position: [3, 0, 8], scale: [-1, 1, 1]}
- {name: Far, model: square, position: [0, 0, 250], scale: [30, 30, 30]}
- {name: HalfOut, model: square, position: [8.6, 0, 8]})");
  EXPECT_EQ(Seen({-3, 0, 8}), kBlack);
  EXPECT_EQ(Seen({3, 0, 8}), kPlain);
  EXPECT_EQ(Seen({0, 0, 250}), kBlack);
  EXPECT_EQ(Seen({7.9f, 0, 8}), kPlain);
}

TEST_F(DrawingTest, FogThickensWithDistanceUnlessAMaterialOptsOut) {
  Show(R"(
- name: Air
  components:
    Environment: {horizonColor: '#FF0000', fogStart: 20, fogEnd: 100, fogMax: 1}
- {name: Near, model: square, position: [-5, 0, 10]}
- {name: Middle, model: square, position: [-10, 0, 60], scale: [5, 5, 5]}
- {name: Far, model: square, position: [20, 20, 150], scale: [10, 10, 10]}
- name: Clear
  model: square
  position: [80, 20, 150]
  scale: [10, 10, 10]
  override:
    Mesh: {components: {MeshRenderer: {materials: [{Material: {unlit: true, fog: false}}]}}})");
  EXPECT_EQ(Seen({-5, 0, 10}), kPlain);
  // Depth 60 is halfway from 20 to 100, where a straight blend of white into red would leave about
  // 128 of green. The expected 60 shows that the fog follows a steeper curve.
  EXPECT_NEAR(Seen({-10, 0, 60}).g, 60, 10);
  // Beyond fogEnd a fogMax of 1 leaves nothing but the horizon colour; the next square is just as
  // deep but its material declines fog.
  EXPECT_EQ(Seen({20, 20, 150}), kRed);
  EXPECT_EQ(Seen({80, 20, 150}), kPlain);
  EXPECT_GT(Seen({0, 50, 100}).b, 200) << "the sky";
}

TEST_F(DrawingTest, ASkinFollowsItsJointOutOfItsObjectsBounds) {
  GlbFile file;
  Json& attributes = file.AddSquare()["attributes"];
  attributes["JOINTS_0"] = file.Bytes("VEC4", std::vector<std::uint8_t>(16, 0));
  // Four corners with four influences each make 16 entries, and each corner's weights add up to 1.
  attributes["WEIGHTS_0"] = file.Floats("VEC4", std::vector<float>(16, 0.25f));
  // Matrices are stored by column, so the -3 is a move along x that cancels the bone's resting
  // place at 3.
  const int bind = file.Floats("MAT4", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -3, 0, 0, 1});
  file.json["skins"] = {{{"joints", {0}}, {"inverseBindMatrices", bind}}};
  file.json["nodes"] = Json::parse(
      R"([{"name": "Bone", "translation": [3, 0, 0]}, {"name": "Skin", "mesh": 0, "skin": 0}])");
  assets.Write("models/puppet.glb", file.Encode());
  Show("- {name: Puppet, model: puppet, position: [0, 0, -50]}");

  // The object itself stays behind the camera at z = -50, so culling by its own bounds would lose
  // the skin. The bind matrix's -3 appears as +3 because importing mirrors x.
  ObjectAt("Puppet/Bone").transform.SetPosition({0, 2, 10});
  EXPECT_EQ(Seen({3, 2, 10}), kPlain);
  EXPECT_EQ(Seen({0, 2, 10}), kBlack);
}

TEST_F(DrawingTest, ADamagedTextureIsLoggedOnceAndDrawnWhite) {
  assets.Write("sprites/torn.png", "\x89PNG and no more");
  Show("- {name: A, model: square, position: [0, 0, 5]}");
  assets.Write("data/paints.yaml", "torn: {Material: {texture: torn, unlit: true}}");
  Get<MeshRenderer>("A/Mesh").SetMaterial(Asset<Material>::Load("paints/torn"));
  EXPECT_EQ(Seen({0, 0, 5}), kPlain);
  // A second frame would log the failure again if it were not remembered.
  engine->loop.Draw();
  EXPECT_THAT(TakeLog(Log::Level::Exception), testing::ElementsAre(testing::HasSubstr("torn.png")));
}

TEST_F(DrawingTest, ADebugLineShowsThroughWallsUntilItsTimeIsUp) {
  Show("- {name: Wall, model: square, position: [0, 0, 2]}");
  DebugLines::SetVisible(true);
  DebugLines::Add({-1, 0.32f, 5}, {1, 0.32f, 5}, {1, 0, 0}, 0.5f, false);
  RunSeconds(0.4);
  // The wall's green is 255 and the line has none, so a low value means that the line covers the
  // nearer wall. It is still there after 0.4 of its 0.5 seconds and gone after 0.6.
  EXPECT_LT(Seen({0, 0.32f, 5}).g, 160);
  RunSeconds(0.2);
  EXPECT_EQ(Seen({0, 0.32f, 5}), kPlain);
}

}  // namespace
}  // namespace render
