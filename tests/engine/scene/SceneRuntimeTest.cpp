/*
 * Exercises scenes from loading to shutdown: the order of hooks, references, routines and delayed
 * calls, templates, events and errors in scene files. Most tests write a scene in YAML, advance
 * the engine and then inspect Probe components. A Probe adds its hooks to a shared trace, which
 * TakeTrace returns and empties, so a check sees only what happened since the previous take. Knob
 * is a data asset that Probes refer to, used to show that assets are shared.
 */
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Template.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> trace;

std::string TakeTrace() {
  return Join(std::exchange(trace, {}), " ");
}

enum class Mood { Calm, Wild };

struct Knob final : DataAsset {
  void Describe(Fields& field) override {
    field("turns", turns);
    field("next", next);
  }
  int turns = 0;
  Asset<Knob> next;
};
REGISTER_TYPE(Knob);

/// Writes its hooks to the trace and has a field of every sort.
struct Probe final : Component {
  // These names are the keys that scene files use; an operation is what an event can call, here as
  // Probe.SetNumber.
  void Describe(Fields& field) override {
    field("number", number);
    field("text", text);
    field("mood", mood);
    field("other", other);
    field("objects", objects);
    field("knob", knob);
    field("failsIn", failsIn);
    field("onPoke", onPoke);
    field.Operation<int>("SetNumber", [this](int value) { number = value; });
  }

  void Note(const std::string& hook) {
    // Recorded before the throw, so that a failing hook still appears in the trace.
    trace.push_back(Object().name + "." + hook);
    if (hook == failsIn) throw std::runtime_error("failed in " + hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { ++steps; }
  void OnFrame() override { Note("frame"); }
  void OnQuit() override { Note("quit"); }
  // Reads the other object's name, which works only while that object still exists. That is how
  // the trace proves that nothing is destroyed before everything is disabled.
  void OnDisable() override { Note(other ? "disable+" + other->Object().name : "disable"); }
  void OnDestroy() override { Note("destroy"); }

  Routine Tick(Wait wait) {
    while (true) {
      // Counts before it waits, so the first count comes at the start and n finished waits make n
      // + 1.
      ++number;
      co_await wait;
    }
  }

  Routine SwitchOff() {
    // Switching off its own object does not cut the routine short at once: it runs on to the next
    // wait and is never resumed.
    Object().SetActive(false);
    ++number;
    co_await Wait::NextFrame();
    ++number;
  }

  int number = 0;
  int steps = 0;
  std::string text;
  std::string failsIn;
  Mood mood = Mood::Calm;
  Ref<Probe> other;
  std::vector<Ref<SceneObject>> objects;
  Asset<Knob> knob;
  BoundEvent<int> onPoke;
};
REGISTER_TYPE(Probe);

using SceneRuntime = SceneTest;

TEST_F(SceneRuntime, HooksRunInFileOrderAndEveryDisableComesBeforeAnyDestroy) {
  LoadScene(R"(
    - {name: A, components: {Probe: {other: /B}}}
    - {name: B, components: {Probe: {other: /A}}}
    - {name: Asleep, active: false, components: {Probe: }})");
  // Asleep is inactive and so gets no hooks at all, not even create. Start is left to the first
  // frame.
  EXPECT_EQ(TakeTrace(), "A.create A.enable B.create B.enable");
  RunFrames();
  EXPECT_EQ(TakeTrace(), "A.start B.start A.frame B.frame");

  engine.reset();
  EXPECT_EQ(TakeTrace(), "A.quit B.quit A.disable+B B.disable+A A.destroy B.destroy");
}

TEST_F(SceneRuntime, AFailingHookIsLoggedAndTheFrameGoesOn) {
  LoadScene(R"(
    - {name: A, components: {Probe: {failsIn: frame}}}
    - {name: B, components: {Probe: }})");
  RunFrames();
  EXPECT_THAT(TakeTrace(), HasSubstr("A.frame B.frame"));
  // The exception is caught for each hook, so B still gets its frame after A has failed.
  EXPECT_THAT(TakeLog(Log::Level::Exception), ElementsAre("failed in frame"));
}

TEST_F(SceneRuntime, ReferencesGoEmptyWhenTheFrameEndsAndKeptObjectsSurvive) {
  LoadScene(R"(
    - {name: Kept, components: {Probe: {other: //Child}}}
    - {name: Parent, children: [{name: Child, components: {Probe: }}]})");
  const Ref<Probe> kept = &Get<Probe>("Kept");
  kept->Object().KeepAcrossScenes();
  ObjectAt("Parent/Child").Destroy();
  ObjectAt("Parent").Destroy();
  // Destroying only marks an object, so the reference holds until the frame ends. The child is
  // marked twice here, once by itself and once through its parent.
  EXPECT_TRUE(kept->other);

  RunFrames();
  EXPECT_FALSE(kept->other);
  EXPECT_THROW(kept->other->number = 1, std::logic_error);
  LoadScene("[]", "Next");
  EXPECT_TRUE(kept->IsActiveAndEnabled());
}

TEST_F(SceneRuntime, TimedRoutinesAndPhysicsKeepTheirRateAtEveryFrameRateAndFollowTheScale) {
  for (const int rate : {30, 60, 144}) {
    framesPerSecond = rate;
    // The previous round left the scale at 0, which would stop the game's time.
    Clock::SetScale(1);
    LoadScene("[{name: Game, components: {Probe: }}, {name: Real, components: {Probe: }}]");
    Probe& game = Get<Probe>("Game");
    Probe& real = Get<Probe>("Real");
    game.Start(game.Tick(Wait::Seconds(0.07f)));
    real.Start(real.Tick(Wait::RealSeconds(1)));
    RunSeconds(10);
    Clock::SetScale(0);
    RunSeconds(5);

    // 10 seconds hold 142 full waits of 0.07 (9.94 seconds), plus the count at the start. The 5
    // seconds at scale 0 add nothing here but do count for the real-time routine, giving 15, and
    // 500 steps in 10 seconds make a step of 0.02.
    EXPECT_EQ(game.number, 1 + 142) << rate;
    EXPECT_EQ(real.number, 1 + 15) << rate;
    EXPECT_EQ(game.steps, 500) << rate;
  }
}

TEST_F(SceneRuntime, DeactivationStopsRoutinesButNotDelayedCalls) {
  LoadScene("[{name: A, components: {Probe: }}]");
  Probe& probe = Get<Probe>("A");
  probe.CallAfter("kept", 1, [&] { probe.text += "kept"; });
  probe.CallEvery("cancelled", 1, 1, [&] { probe.text += "cancelled"; });
  probe.CancelCalls("cancelled");
  const RoutineHandle handle = probe.Start(probe.SwitchOff());
  RunSeconds(2);

  EXPECT_FALSE(handle.IsRunning());
  // Only the count before the first wait happened; the delayed call came through although its
  // object was inactive by then.
  EXPECT_EQ(probe.number, 1);
  EXPECT_EQ(probe.text, "kept");
}

TEST_F(SceneRuntime, AHeldBackSceneWakesOnlyWhenAllowed) {
  assets.Write("scenes/Next.yaml", "[{name: N, components: {Probe: }}]");
  const auto load = Scenes::Load("Next");
  load->allowActivation = false;
  RunFrames(3);
  EXPECT_EQ(load->progress, SceneLoad::kReady);
  EXPECT_EQ(TakeTrace(), "");

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  // The path would lead back to the file written above, yet a name that climbs out of the folder
  // is not a scene.
  EXPECT_FALSE(Scenes::Exists("../scenes/Next"));
}

TEST_F(SceneRuntime, TemplatesTakeParametersAndOverridesAndEventsCallOperations) {
  // The two knobs refer to each other, so loading must cope with a circle. Going from a to b and
  // on must return to the very instance that the other copy holds.
  assets.Write("data/knobs.yaml",
               "{a: {Knob: {next: knobs/b}}, b: {Knob: {turns: 2, next: knobs/a}}}");
  assets.Write("templates/pair.yaml", R"(
    parameters: {label: none, number: ~, calls: []}
    components:
      Probe:
        text: "<${label}>"
        number: $number
        objects: ./*
        onPoke: [{target: //Inner, call: Probe.SetNumber}, $calls...]
    children:
      - {name: Inner, position: [0, 0, 1], components: {Probe: {mood: Wild, knob: knobs/a}}}
      - {name: Spare, components: {Probe: }})");
  LoadScene(R"(
    - {name: One, template: pair}
    - name: Two
      template: pair
      rotation: [0, 90, 0]
      with: {label: two, number: 2, calls: [{target: /One, call: SetActive, with: false}]}
      override:
        //Inner: {components: {Probe: {text: inner}}}
        Spare: {components: {Probe: ~remove}})");

  Probe& two = Get<Probe>("Two");
  Probe& inner = Get<Probe>("Two/Inner");
  EXPECT_EQ(two.text + inner.text, "<two>inner");
  EXPECT_EQ(two.number, 2);
  EXPECT_THAT(two.objects, ElementsAre(&inner.Object(), &ObjectAt("Two/Spare")));
  EXPECT_EQ(inner.mood, Mood::Wild);
  EXPECT_EQ(inner.knob->next->next, Get<Probe>("One/Inner").knob);
  // A quarter turn of the parent carries the child's local z onto the world's x.
  EXPECT_LT(glm::distance(inner.GetTransform().Position(), kRight), 1e-5f);
  EXPECT_TRUE(ObjectAt("Two/Spare").Components().empty());

  // SetNumber receives the 9 that was raised, while SetActive gets the false fixed in the file.
  two.onPoke.Raise(9);
  EXPECT_EQ(inner.number, 9);
  EXPECT_FALSE(ObjectAt("One").IsActive());

  TakeTrace();
  // The callback runs before any hook of the copy, so a copy switched off there is never created
  // or enabled.
  Asset<Template>::Load("pair")->Instantiate(nullptr,
                                             [](SceneObject& copy) { copy.SetActive(false); });
  EXPECT_EQ(TakeTrace(), "");
}

TEST_F(SceneRuntime, ABrokenFileIsAnErrorWithFileLineAndFieldThatEndsTheRun) {
  // The template contains itself and would never end if loading did not notice it.
  assets.Write("templates/loop.yaml", "{children: [{name: Again, template: loop}]}");
  const std::pair<std::string, std::string> cases[] = {
      {"components: {Prob: }", "Prob: unknown type of component"},
      {"components: {Probe: {numbr: 1}}", "numbr: unknown field"},
      {"components: {Probe: {number: 1, number: 2}}", "number: repeated key"},
      {"components: {Probe: {number: 1.5}}", "number: '1.5' is not a whole number"},
      {"components: {Probe: {mood: Sad}}", "mood: 'Sad' is not one of Calm, Wild"},
      {"components: {Probe: {other: Nobody}}", "other: no object at 'Nobody'"},
      {"components: {Probe: {knob: knobs/none}}", "knob: no data asset 'knobs/none'"},
      {"components: {Probe: {onPoke: [{call: Probe.Fly}]}}", "call: unknown operation"},
      {"position: [1, 2]", "position: expected 3 numbers"},
      {"children: [{name: X}, {name: X}]", "children: 'X' is the name of a sibling"},
      {"template: loop", "template: templates/loop.yaml:1"},
      {"tag: ]", "illegal flow end"},
  };
  int number = 0;
  for (const auto& [line, problem] : cases) {
    const std::string name = "Broken" + std::to_string(++number);
    EXPECT_THAT(
        [&] { LoadScene("- name: A\n  " + line, name); },
        testing::ThrowsMessage<DataError>(HasSubstr("scenes/" + name + ".yaml:2: " + problem)));
  }
  // The exceptions were caught above, but a broken file marks the whole run as failed all the
  // same.
  EXPECT_EQ(Application::ExitCode(), EXIT_FAILURE);
}

}  // namespace
