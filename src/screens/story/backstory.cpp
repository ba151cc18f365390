/*
 * The typing and the wait for the skip button start together and last equally long. Closing the
 * story leads on to the tutorial or simply uncovers what lies behind.
 */
#include "screens/story/backstory.h"

#include "board/game_manager.h"
#include "engine/ports/saves.h"
#include "engine/ui/text.h"
#include "framework/language/device_language.h"
#include "screens/story/tutorial_flag.h"

namespace {

constexpr Tr kStory{
    "背景：三百年前dez大陆和恶魔岛发生了一场大战，在恶魔岛即将被勇士们击败时，"
    "恶魔王发动了魔法将整座恶魔岛沉入了无尽的大海，现在，恶魔岛重新出现了，"
    "并且向dez大陆展开了进攻，在战情焦灼的时候，为了减少损失，"
    "dez国王派出四位勇者组成小队潜入恶魔岛打倒恶魔王......",
    "背景：三百年前dez大陸和惡魔島發生了一場大戰，在惡魔島即將被勇士們擊敗時，"
    "惡魔王發動了魔法將整座惡魔島沉入了無盡的大海，現在，惡魔島重新出現了，"
    "並且向dez大陸展開了進攻，在戰情焦灼的時候，為了減少損失，"
    "dez國王派出四位勇者組成小隊潛入惡魔島打倒惡魔王......",
    "Background: Three hundred years ago there was a great battle between Dudu and Alcatraz, when Alcatraz "
    "was about to be defeated by the warriors,The Evil Lord has cast his magic into the endless sea, and now "
    "Alcatraz has reappeared,He also attacked The land of Dudu, and in the heat of battle, in order to limit "
    "the damage, King Radovad sent a team of four brave men into Alcatraz to defeat the Evil Lord..."};

constexpr const char* kStoryToldKey = "1";

}  // namespace

void Backstory::Start() {
    // Runs beside the typing, so the button appears at 10 seconds, when the text is due to be
    // complete.
    StartSequence(SetSkipButton());
    backstoryText->TypeOut(InDeviceLanguage(kStory), kTellingSeconds);
}

Sequence Backstory::SetSkipButton() {
    co_await Seconds(kTellingSeconds);
    skip->Show();
}

void Backstory::CloseBackstory() {
    // The flag is saved at the tutorial's last step, so a player who left midway begins it again.
    if (!TutorialFlag().Exists()) GameManager::instance->Tutorial();
    Object().Hide();
    // Written at every closing, apart from the tutorial's flag, which alone decides the branch
    // above.
    PlainPrefs().SetInt(kStoryToldKey, 1);
}
