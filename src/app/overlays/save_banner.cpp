/*
 * Shows one banner at a time about the state of the save. ShowSaveBanner removes the earlier
 * banner and opens a canvas on a higher layer than the ad clip; BuildBanner fills it and slides it
 * in. WritingAgain alone counts as good news, which decides both the icon and whether the banner
 * leaves by itself.
 */
#include "app/overlays/save_banner.h"

#include "app/overlays/overlay.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/language/tr.h"

namespace {

constexpr const char* kName = "SaveBanner";
constexpr Vec2 kSize{516, 104};
constexpr Vec3 kPlace{0, -64, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr float kGoodNewsSeconds = 4;

Tr MessageFor(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::Restored:
            return {"存档已损坏，已恢复到最近的完好备份。", "存檔已損壞，已還原至最近的完好備份。",
                    "Your save was damaged. The last good copy has been restored."};
        case SaveNotice::StartedAfresh:
            return {"存档无法读取，已另行保留。游戏将重新开始。",
                    "存檔無法讀取，已另行保留。遊戲將重新開始。",
                    "Your save could not be read and has been set aside. The game starts afresh."};
        case SaveNotice::CannotWrite:
            return {"无法保存进度，正在重试。请检查磁盘空间和文件夹权限。",
                    "無法儲存進度，正在重試。請檢查磁碟空間和資料夾權限。",
                    "Progress cannot be saved. Is the disk full or read-only? Still trying."};
        // WritingAgain ends up here, and so would a value added later, so a new notice needs a
        // case of its own.
        default:
            return {"进度已保存，存档恢复正常。", "進度已儲存，存檔恢復正常。",
                    "Saving works again. Your progress is safe."};
    }
}

void BuildBanner(SceneObject& canvas, SaveNotice notice, bool isGoodNews) {
    // Starts at y 64, the mirror image of its resting place. Being 104 high, it then lies 12 above
    // the screen's edge, and comes to rest 12 below it.
    Image& plate = overlay::AddPicture(canvas, "ui/panel", -kPlace, kSize, 32);
    plate.blocksPointer = true;
    SceneObject& banner = plate.Object();
    banner.Anchor(overlay::kTop);
    overlay::AddPicture(banner, isGoodNews ? "icons/check" : "icons/alert", {-214, 1}, Vec2(44));
    overlay::AddLabel(banner, MessageFor(notice).Text(), 18, {-3, 1}, {356, 76}).style.align = Align::Left;
    overlay::AddCloseButton(banner, {212, 1}).onClick.Add(Bind(canvas, &SceneObject::Destroy));
    // Runs in real time, so the banner also slides in while the game's clock is paused.
    Tween::LocalMove(banner, kPlace, kSlideSeconds).InRealTime();
}

}  // namespace

void ShowSaveBanner(SaveNotice notice) {
    // Removed at once, because the new canvas takes the same name and the same place.
    if (SceneObject* earlier = FindNamed(kName)) earlier->DestroyNow();
    const bool isGoodNews = notice == SaveNotice::WritingAgain;
    SceneObject& banner = overlay::Open(
        kName, overlay::kBannerLayer, [=](SceneObject& canvas) { BuildBanner(canvas, notice, isGoodNews); });
    if (isGoodNews) banner.DestroyAfter(kGoodNewsSeconds);
}
