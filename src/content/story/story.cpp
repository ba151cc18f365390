#include "content/home_scene.h"

void BuildStory(const HomeScene&) {}
