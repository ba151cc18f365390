/*
 * Checks the asset cache and the helpers that build, find and grey scene objects. Tests change the
 * asset tables between loads, so a result that no longer matches the tables must have come from
 * the cache. The error log shows which lookups failed aloud, and in what order.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "framework/tools/cache_module.h"
#include "framework/tools/color_tools.h"
#include "framework/tools/obj_tools.h"
#include "support/test_world.h"

using namespace RVFramework;
using testing::ElementsAre;

namespace {

struct CacheTest : testing::Test, TestWorld {
    CacheModule& cache = CacheModule::Instance();
};

TEST_F(CacheTest, AnUntypedMissIsRememberedButATypedOneIsNot) {
    EXPECT_FALSE(cache.Load("a").has_value());
    EXPECT_FALSE(cache.Load<DataAsset>("b"));
    assets.data = {{"a", "1"}, {"b", "2"}};
    // The asset exists by now, but the earlier untyped miss was stored under "a" and answers for
    // the typed load too.
    EXPECT_FALSE(cache.Load<DataAsset>("a"));
    EXPECT_EQ(cache.Load<DataAsset>("b")->bytes, "2");
    assets.data.clear();
    // The source is gone, so this comes from the cache.
    EXPECT_EQ(cache.Load<DataAsset>("b")->bytes, "2");
    EXPECT_THAT(log.errors, ElementsAre("a未找到", "b未找到", "a未找到"));
}

TEST_F(CacheTest, AFoldersSpritesAreLoadedTogether) {
    assets.pictures = {{"items/coin", Vec2(8)}, {"items/key", Vec2(8)}};
    // Fails because the path holds a picture, not a material, yet it brings the folder's sprites
    // into the cache. The sprite lookup below depends on that, since the pictures are cleared
    // first.
    EXPECT_FALSE(cache.Load<Material>("items/coin"));
    assets.pictures.clear();
    EXPECT_EQ(cache.LoadSprite("items/key").Path(), "items/key");
    // Sprites need their full path, and these misses add nothing to the log.
    EXPECT_FALSE(cache.LoadSprite("items/gem") || cache.LoadSprite("coin") || cache.LoadSprite(""));
    EXPECT_THAT(log.errors, ElementsAre("items/coin未找到"));
}

TEST_F(CacheTest, APrefabLandsOnItsParentWhateverItsTemplateSays) {
    world->resources.Register("Frame", Template{"Frame", [](SceneObject& object) {
                                                    object.localPosition = Vec3(9);
                                                    object.localScale = Vec3(3);
                                                }});
    SceneObject& parent = NewObject("layer");
    parent.localPosition = {1, 2, 0};
    const SceneObject* frame = ObjTools::CreatePrefab(parent, "Frame");
    // Position and scale set by the template are overridden after it has been built.
    EXPECT_EQ(frame->Position(), parent.Position());
    EXPECT_EQ(frame->localScale, Vec3(1));
    // The position is given in world space: (5, 5, 0) less the parent's (1, 2, 0) leaves (4, 3,
    // 0).
    EXPECT_EQ(ObjTools::CreatePrefabTransformPos(parent, "Frame", {5, 5, 0})->localPosition, Vec3(4, 3, 0));

    EXPECT_EQ(ObjTools::CreatePrefab(parent, "None"), nullptr);
    // Two errors for one failure: the cache reports the missing asset, then the helper reports the
    // missing prefab.
    EXPECT_THAT(log.errors, ElementsAre("None未找到", "未发现PrefabNone"));
}

TEST_F(CacheTest, FindChildTriesOwnChildrenFirstAndThenOneWholeBranchAfterAnother) {
    SceneObject& root = NewObject("root");
    SceneObject& deepInFirst = root.AddChild().AddChild().AddChild("x");
    root.AddChild().AddChild("x");
    // Three levels down in the first branch wins over two levels down in the second, so the search
    // is not by depth.
    EXPECT_EQ(ObjTools::FindChild(root, "x"), &deepInFirst);
    SceneObject& direct = root.AddChild("x");
    EXPECT_EQ(ObjTools::FindChild(root, "x"), &direct);
    EXPECT_EQ(ObjTools::FindChild(root, "y"), nullptr);
}

TEST_F(CacheTest, GreyingSkipsHiddenImagesAndAMissingMaterialGivesTheDefault) {
    world->resources.Register(ColorTools::kGrayMaterial, Material::Gray);
    SceneObject& root = NewObject("root");
    const Image& shown = root.AddChild().Add<Image>();
    const Image& hidden = root.AddChild().Add<Image>();
    // Must precede the greying, which passes over images that are hidden at that moment.
    hidden.Object().Hide();
    ColorTools::SetGray(root, true);
    EXPECT_EQ(shown.material, Material::Gray);
    EXPECT_EQ(hidden.material, Material::Normal);
    ColorTools::SetGray(root, false);
    // No material but the grey one is registered, so turning grey off ends at the default.
    EXPECT_EQ(shown.material, Material::Normal);
}

}  // namespace
