// Marks an object that must not outlive the run in which it was made.
#pragma once

#include "engine/scene/component.h"

class RunScoped : public Component {
public:
    // Hides them at once, so that they do nothing more, and destroys them.
    static void DestroyAll();
};
