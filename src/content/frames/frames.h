// The templates of the popup frames, and the manager that opens them.
#pragma once

class Resources;
class SceneObject;
struct HomeScene;

// Stores each template under the path that the frame table gives it.
void RegisterFrames(Resources& resources);
void BuildFrameManager(const HomeScene& scene);

void BuildStartFrame(SceneObject& root);
void BuildHeroTranFrame(SceneObject& root);
void BuildMessageFrame(SceneObject& root);
void BuildReliveFrame(SceneObject& root);
void BuildSettingFrame(SceneObject& root);
void BuildLanguageFrame(SceneObject& root);
void BuildStoreFrame(SceneObject& root);
