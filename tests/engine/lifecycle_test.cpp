/*
 * Pins down the order in which scene objects wake, start, update and end, and what happens when
 * they are hidden or destroyed at awkward moments. Witness components write each callback into the
 * fixture's list, and a hook can end objects from inside a callback. Show, Hide and DestroyNow act
 * at once, while Destroy waits for the end of a step, so the place of each Step call decides what
 * a test sees. Later tests cover sequences, failures, scene changes, probing and triggers.
 */
#include <gmock/gmock.h>

#include "engine/base/failure.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Notes its callbacks, and runs a hook in the one of that name.
struct Witness : Component {
    explicit Witness(std::vector<std::string>& calls) : calls(calls) {}

    // The note is written before the hook runs, because the hook may destroy this very object. The
    // list belongs to the fixture and outlives the component.
    void Note(const std::string& callback) {
        calls.push_back(Object().name + callback);
        if (hooks.contains(callback)) hooks[callback]();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnQuit() override { Note("Quit"); }

    // Shows how far a sequence gets. If midway ends the owner, the code still runs on to the next
    // co_await, so "two" is noted but "three" is not.
    Sequence Count(std::function<void()> midway) {
        calls.emplace_back("one");
        co_await Seconds(0.1f);
        midway();
        calls.emplace_back("two");
        co_await NextFrame();
        calls.emplace_back("three");
    }

    std::vector<std::string>& calls;
    std::map<std::string, std::function<void()>> hooks;
};

struct SceneLife : testing::Test, TestWorld {
    std::vector<std::string> calls;

    // Empties the list as it reads it, so the next check sees only newer calls.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    Witness& Watch(SceneObject& object) { return object.Add<Witness>(calls); }
};

TEST_F(SceneLife, ATemplateWakesWhenBuiltAndStartsInTheNextStep) {
    const Template pair{"a", [this](SceneObject& root) {
                            Watch(root);
                            Watch(root.AddChild("b"));
                            // Callbacks are held back while the template is being built, so a
                            // component never wakes in a half-built tree.
                            EXPECT_THAT(calls, IsEmpty());
                        }};
    const Ref<SceneObject> object = Instantiate(pair, Vec3(0));
    EXPECT_THAT(Take(), ElementsAre("aAwake", "aEnable", "bAwake", "bEnable"));
    // Destroy only marks the object. It still gets its whole next step, Start included, and the
    // references stay valid until that step ends.
    object->Destroy();
    EXPECT_TRUE(object);
    Step();
    // Each phase finishes for both objects before the next begins, unlike waking, where an object
    // is enabled before its child awakes.
    EXPECT_THAT(Take(), ElementsAre("aStart", "bStart", "aUpdate", "bUpdate", "aLate", "bLate", "aDisable",
                                    "bDisable", "aDestroy", "bDestroy"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Hide(), Failure);
}

TEST_F(SceneLife, AHiddenObjectRestsAndStartsOnlyOnce) {
    SceneObject& parent = NewObject("parent");
    parent.Hide();
    // The child has no name, so its notes carry no prefix.
    Watch(parent.AddChild());
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    parent.Show();
    Step();
    parent.Hide();
    Step();
    parent.Show();
    Step();
    parent.Hide();
    world->Shutdown();
    // The second Enable is not followed by another Start, and Quit arrives although the object is
    // hidden by then.
    EXPECT_THAT(Take(), ElementsAre("Awake", "Enable", "Start", "Update", "Late", "Disable", "Enable",
                                    "Update", "Late", "Disable", "Quit"));
}

TEST_F(SceneLife, AnObjectMayEndItselfOrItsParentInAnyCallback) {
    // From mildest to harshest: hiding, a destroy that waits for the step's end, one that acts at
    // once, and the removal of the parent from below.
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& self) { self.Hide(); },
        [](SceneObject& self) { self.Destroy(); },
        [](SceneObject& self) { self.DestroyNow(); },
        [](SceneObject& self) { self.Parent() ? self.Parent()->DestroyNow() : void(); },
    };
    for (const char* callback : {"Awake", "Enable", "Start", "Update", "Late", "Disable", "Destroy"}) {
        for (const auto& ending : endings) {
            const Ref<SceneObject> parent = NewObject("parent");
            SceneObject& object = parent->AddChild();
            // Hidden first so that the hook is in place before Awake, which only comes with Show.
            object.Hide();
            Watch(object).hooks[callback] = [&] { ending(object); };
            object.Show();
            Step(2);
            // Some endings leave the parent alive, so it is removed here. Whatever the route,
            // there must be exactly one Destroy and no object left over.
            if (parent) parent->Destroy();
            Step();
            EXPECT_EQ(std::ranges::count(Take(), "Destroy"), 1) << callback;
            EXPECT_EQ(world->ObjectCount(), 0u) << callback;
        }
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SceneLife, ASequenceEndsAtItsNextWaitWhenItEndsItsOwner) {
    const std::function<void(Witness&)> endings[] = {
        [](Witness& self) { self.Object().Hide(), self.Object().Show(); },
        [](Witness& self) { self.Object().Destroy(); },
        [](Witness& self) { self.Object().DestroyNow(); },
        [](Witness& self) { self.StopAllSequences(); },
    };
    for (const auto& ending : endings) {
        Witness& witness = Watch(NewObject(""));
        // Keeps Update and the like out of the list. Sequences still run on a disabled component.
        witness.SetEnabled(false);
        Take();
        const SequenceHandle handle = witness.StartSequence(witness.Count([&] { ending(witness); }));
        // Five steps do not yet reach the 0.1 seconds; the sixth does.
        Step(5);
        EXPECT_THAT(Take(), ElementsAre("one"));
        Step();
        // Contains rather than an exact list, since some endings add callbacks of their own such
        // as Disable or Destroy.
        EXPECT_THAT(Take(), testing::Contains("two"));
        Step(3);
        EXPECT_THAT(Take(), IsEmpty());
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(SceneLife, TheLocalsOfAStoppedSequenceMayEndOtherObjects) {
    struct Owner : Component {
        // The reference is taken by value so that it lives in the sequence's own frame. The scope
        // object destroys its target when that frame goes away, whether the sequence finishes or
        // is stopped.
        static Sequence Own(Ref<SceneObject> owned) {
            const auto destroy = [](SceneObject* object) { object->DestroyNow(); };
            const std::unique_ptr<SceneObject, decltype(destroy)> scope(owned.Get());
            co_await Seconds(1);
        }
    };
    Witness& owned = Watch(NewObject("owned"));
    SequenceHandle owning = NewObject("owner").Add<Owner>().StartSequence(Owner::Own(owned.Object()));
    owned.StartSequence(owned.Count([] {}));
    // Stopping frees the frame, which destroys an object that has a sequence of its own in
    // progress. After 0.2 seconds a survivor would have noted "two" or an update, so Destroy must
    // be the last entry.
    owning.Stop();
    Wait(0.2f);
    EXPECT_EQ(calls.back(), "ownedDestroy");
}

TEST_F(SceneLife, AFailingCallbackIsLoggedWithItsStackAndTheStepGoesOn) {
    // Using an empty reference throws inside Start. The other object must still start, and its
    // sequence fails later, after 0.1 seconds, so the two errors are logged in that order.
    Watch(NewObject("a")).hooks["Start"] = [] { Ref<SceneObject>()->Hide(); };
    Witness& other = Watch(NewObject("b"));
    other.StartSequence(other.Count([] { throw std::runtime_error("out of luck"); }));
    Wait(0.2f);
    EXPECT_THAT(calls, testing::Contains("bStart"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("ThrowDeadRef"), HasSubstr("out of luck")));
}

TEST_F(SceneLife, ANewSceneReplacesAllButWhatIsKept) {
    world->AddScene({"next", [](SceneObject& root) {
                         root.AddChild().tag = "Mark";
                         // Destroyed while the scene is still being built, so it must not turn up
                         // in the finished scene.
                         root.AddChild("surplus").Destroy();
                     }});
    const Ref<SceneObject> old = NewObject("old");
    const Ref<SceneObject> kept = old->AddChild("kept");
    // Keeping a child has to free it from its parent, which goes away with the old scene.
    kept->KeepAcrossScenes();
    world->LoadScene("next");
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(FindNamed("kept"), kept.Get());
    EXPECT_NE(FindWithTag("Mark"), nullptr);
    EXPECT_EQ(FindNamed("surplus"), nullptr);
}

TEST_F(SceneLife, TheProbePrefersALiveColliderAndMissesHiddenOnes) {
    const Template card{"card", [](SceneObject& root) { root.Add<Collider>(Vec2(1)); }};
    SceneObject& staying = Instantiate(card, Vec3(2, 0, 0));
    SceneObject& leaving = Instantiate(card, Vec3(2, 0, 0));
    // Still present until the next step, but marked to go, so the probe prefers the other card at
    // the same spot.
    leaving.Destroy();
    EXPECT_EQ(Probe({2, 0}), &staying);
    // The collider spans x from 1.5 to 2.5, so 1.4 misses it. A radius of 0.2 reaches to 1.6 and
    // hits.
    EXPECT_EQ(Probe({1.4f, 0}), nullptr);
    staying.Hide();
    // With the other card hidden, the one marked for destruction is still found until the step
    // removes it.
    EXPECT_EQ(Probe({1.4f, 0}, 0.2f), &leaving);
    Step();
    EXPECT_EQ(Probe({2, 0}), nullptr);
}

TEST_F(SceneLife, ATriggerReportsEachContactOnce) {
    struct Counter : Component, ContactHandler {
        void OnContact(SceneObject&) override { ++contacts; }
        int contacts = 0;
    };
    NewObject("purse").Add<Collider>(Vec2(1));
    SceneObject& coin = NewObject("coin");
    coin.Add<Collider>(Vec2(1), true);
    const Counter& counter = coin.Add<Counter>();
    // The coin is apart at 3, touches at 0.5, stays in contact at 0, leaves, then touches again.
    // That makes two contacts, however many steps each one lasts.
    for (const float x : {3.f, 0.5f, 0.f, 3.f, 0.f}) {
        coin.localPosition.x = x;
        Step(2);
    }
    EXPECT_EQ(counter.contacts, 2);
}

}  // namespace
