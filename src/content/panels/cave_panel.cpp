/*
 * Builds a cave dialog in which the player picks a tunnel several times and then confirms an
 * ending. CaveManager keeps the round and the number of the place reached; Narrate turns these
 * into a story and picture after each choice. The same number selects the effect that the confirm
 * button applies, so text and effect match as long as it doesn't change in between. The three ways
 * and the confirm button share one row, and CaveManager holds both objects.
 */
#include "content/panels/panels.h"

#include "board/panels/cave_manager.h"
#include "content/kit/dialog.h"
#include "content/kit/phrases.h"

namespace {

constexpr Tr kTitle{"洞穴", "洞穴", "The Cave"};
constexpr Tr kEntrance{"三条通道伸向黑暗。走哪一条？", "三條通道伸向黑暗。走哪一條？",
                       "Three tunnels lead into the dark. Which will you take?"};
constexpr Tr kSecondFork{"通道再次分岔。", "通道再次分岔。", "Deeper in, the tunnel forks once more."};

struct Way {
    const char* name;
    Tr label;
    void (CaveManager::*choose)();
};

constexpr std::array<Way, 3> kWays{{
    {"Left", {"左", "左", "Left"}, &CaveManager::ChooseLeft},
    {"Middle", {"中", "中", "Middle"}, &CaveManager::ChooseMiddle},
    {"Right", {"右", "右", "Right"}, &CaveManager::ChooseRight},
}};

// Keeps the picture, the story and the effect of an ending together, so that none can be changed
// without the others in view.
struct Ending {
    const char* picture;
    Tr story;
    void (*apply)();
};

// The nine last places take these in turn.
constexpr std::array<Ending, 4> kEndings{{
    {"items/potion",
     {"你在泉边歇息，伤势好了一半。", "你在泉邊歇息，傷勢好了一半。",
      "You rest by a spring. Half of your wounds close."},
     CaveManager::Ending_ReturnHalftheHp},
    {"items/poison",
     {"毒雾弥漫，你中毒了。", "毒霧瀰漫，你中毒了。", "Green fumes fill the chamber. You are poisoned."},
     CaveManager::Ending_Poison},
    {"signs/heart",
     {"古老的神龛治愈了你所有的伤。", "古老的神龕治癒了你所有的傷。",
      "An ancient shrine heals all of your wounds."},
     CaveManager::Ending_Cure},
    {"items/rock",
     {"落石滚滚，任何武器都难以幸免。", "落石滾滾，任何武器都難以倖免。",
      "The roof caves in. No weapon survives the rockfall."},
     CaveManager::Ending_LostArms},
}};

const Ending& EndingOf(const CaveManager& cave) {
    // The remainder wraps the number round the four endings: 6 gives 6 % 4 = 2, the shrine. Over
    // the numbers 0 to 8 the first ending comes up three times and the others twice.
    return kEndings[cave.eventNum % kEndings.size()];
}

void Narrate(const CaveManager& cave, Image& picture, Text& story) {
    // While forks remain, only the text changes and the picture of the cave stays. The ending is
    // looked up once the last fork is behind.
    if (cave.eventRound < CaveManager::kForks) {
        story.SetText(kSecondFork.Text());
        return;
    }
    picture.sprite = EndingOf(cave).picture;
    story.SetText(EndingOf(cave).story.Text());
}

// The old mark that is carved at each place.
Text& AddWaymark(SceneObject& row) {
    // Placed from the centre of the picture's parent, 120 to the right and 50 down.
    SceneObject& slab = kit::Plate(row, kit::Surface::Slot, {{120, -50}, {68, 52}}).Object();
    return kit::Label(slab, {}, {.size = {56, 36}}, {.color = kit::kSteel});
}

}  // namespace

void BuildCavePanel(SceneObject& root) {
    auto& cave = root.Add<CaveManager>();
    kit::Dialog dialog(RunPanelCanvas(root).AddChild("Tunnels"), kTitle);
    Image& picture = dialog.Illustration("items/cave", 170);
    cave.eventText = AddWaymark(*picture.Object().Parent());
    Text& story = dialog.Paragraph(kEntrance, 2);

    SceneObject& row = dialog.Row(64);
    // A group of its own lets the three ways be hidden together while the confirm button in the
    // same row stays.
    cave.caveCard = kit::Group(row, "Ways", {.size = row.size});
    kit::ButtonRow ways(*cave.caveCard);
    for (const Way& way : kWays) {
        Button& button = ways.Add(way.name, way.label, kit::Neutral);
        button.onClick.Add(Bind(cave, way.choose));
        // Added after the choice itself, since Narrate has to read the round and the place that
        // the choice leads to.
        button.onClick.Add([cave = Ref(cave), picture = Ref(picture), story = Ref(story)] {
            Narrate(*cave, *picture, *story);
        });
    }

    Button& confirm =
        kit::TextButton(row, "ConfirmButton", kit::kContinue, kit::Primary, {.size = {260, row.size.y}});
    // The effect is added before the exit, so that the ending is looked up while the cave's state
    // is still that of the place reached.
    confirm.onClick.Add([cave = Ref(cave)] { EndingOf(*cave).apply(); });
    confirm.onClick.Add(Bind(cave, &CaveManager::Exit_Cave));
    // Starts hidden because it lies over the middle of the ways, in the same row.
    cave.ConfirmButton = kit::Hidden(confirm.Object());
}
