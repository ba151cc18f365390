#include "tables/talk.h"

#include <array>
#include <map>

#include "engine/scene/world_local.h"
#include "tables/language_info.h"
#include "tables/older_lookup.h"

namespace {

constexpr int kDialogues = 5;

// Who speaks each line of each dialogue. The lines take the texts "plot1", "plot2" and so on in turn.
const std::vector<Talk::Role>& Speakers(int dialogue) {
    using enum Talk::Role;
    static const std::array<std::vector<Talk::Role>, kDialogues> speakers{{
        {kNarration, kRoselle, kMartin, kAlvin, kMartin, kAlvin, kFreud, kMartin},
        {kNarration, kMartin, kAlvin, kRoselle, kAlvin, kMartin, kAlvin, kFreud, kRoselle},
        {kNarration, kMartin, kAlvin, kMartin, kRoselle, kFreud, kMartin},
        {kNarration, kRoselle, kMartin, kAlvin, kMartin, kAlvin, kFreud, kRoselle},
        {kNarration, kMartin, kDemonKing, kRoselle, kDemonKing, kAlvin, kFreud, kAlvin},
    }};
    return speakers.at(dialogue - 1);
}

// The number of the "plot" text that opens a dialogue.
int FirstLine(int dialogue) {
    int line = 1;
    for (int earlier = 1; earlier < dialogue; ++earlier)
        line += static_cast<int>(Speakers(earlier).size());
    return line;
}

}  // namespace

// Older than Table, this reader only finds dialogues. The language cannot change without a restart, so
// they last as long as the world; it is neither copied nor moved, since `root` points into it.
class Talk::TalkInfoReader {
public:
    static TalkInfoReader& Instance() { return WorldLocal<TalkInfoReader>(); }

    const std::vector<Talk>* GetReadData(int ID) const {
        const auto* found = FindOrLog(root, ID);
        return found ? *found : nullptr;
    }

    void AddTalk_1() { AddTalk(talk_1, 1); }
    void AddTalk_2() { AddTalk(talk_2, 2); }
    void AddTalk_3() { AddTalk(talk_3, 3); }
    void AddTalk_4() { AddTalk(talk_4, 4); }
    void AddTalk_5() { AddTalk(talk_5, 5); }

    TalkInfoReader(const TalkInfoReader&) = delete;
    TalkInfoReader& operator=(const TalkInfoReader&) = delete;

    TalkInfoReader() {
        AddTalk_1();
        AddTalk_2();
        AddTalk_3();
        AddTalk_4();
        AddTalk_5();
        root = {{1, &talk_1}, {2, &talk_2}, {3, &talk_3}, {4, &talk_4}, {5, &talk_5}};
    }

    std::vector<Talk> talk_1;
    std::vector<Talk> talk_2;
    std::vector<Talk> talk_3;
    std::vector<Talk> talk_4;
    std::vector<Talk> talk_5;

private:
    // Appends the lines of one dialogue, each in the language of the moment.
    static void AddTalk(std::vector<Talk>& talk, int dialogue) {
        int line = FirstLine(dialogue);
        for (const Talk::Role role : Speakers(dialogue)) {
            talk.emplace_back(role, LanguageInfo::GetData(fmt::format("plot{}", line++))->Text());
        }
    }

    std::map<int, std::vector<Talk>*> root;  // the very lists above
};

const std::vector<Talk>* Talk::GetData(int ID) {
    return TalkInfoReader::Instance().GetReadData(ID);
}
