// The story: five dialogues, each a line of narration followed by spoken lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct Talk {
    enum Role { kNarration, kMartin, kFreud, kRoselle, kAlvin, kDemonKing };

    Talk(int role, std::string say) : role(role), say(std::move(say)) {}

    int role = kNarration;
    std::string say;  // a spoken line begins with its speaker's name and a colon
    std::vector<Talk> talks;

    // Dialogue 1 to 5, in the language of the first lookup; null, after logging an error, for any other.
    static const std::vector<Talk>* GetData(int ID);

private:
    class TalkInfoReader;
};
