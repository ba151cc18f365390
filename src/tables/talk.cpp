#include "tables/talk.h"

#include "engine/scene/world_local.h"
#include "tables/language_info.h"
#include "tables/older_lookup.h"

namespace {

using Dialogues = std::map<int, std::vector<Talk>>;

// Who speaks each line of each dialogue. The lines take the texts "plot1", "plot2" and so on in turn.
std::vector<std::vector<Talk::Role>> Speakers() {
    using enum Talk::Role;
    return {
        {kNarration, kRoselle, kMartin, kAlvin, kMartin, kAlvin, kFreud, kMartin},
        {kNarration, kMartin, kAlvin, kRoselle, kAlvin, kMartin, kAlvin, kFreud, kRoselle},
        {kNarration, kMartin, kAlvin, kMartin, kRoselle, kFreud, kMartin},
        {kNarration, kRoselle, kMartin, kAlvin, kMartin, kAlvin, kFreud, kRoselle},
        {kNarration, kMartin, kDemonKing, kRoselle, kDemonKing, kAlvin, kFreud, kAlvin},
    };
}

std::string PlotText(int line) {
    return LanguageInfo::GetData(fmt::format("plot{}", line))->Text();
}

Dialogues BuildDialogues() {
    Dialogues dialogues;
    int number = 0;
    int line = 0;
    for (const auto& speakers : Speakers()) {
        std::vector<Talk>& dialogue = dialogues[++number];
        for (const Talk::Role role : speakers) {
            dialogue.push_back({.role = role, .say = PlotText(++line)});
        }
    }
    return dialogues;
}

// The language cannot change without a restart, so the dialogues last as long as the world.
struct TalkInfoReader {
    Dialogues root = BuildDialogues();
};

}  // namespace

const std::vector<Talk>* Talk::GetData(int ID) {
    return FindOrLog(WorldLocal<TalkInfoReader>().root, ID);
}
