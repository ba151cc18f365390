// The summary of the picks taken in this endless run.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class NoticeArgs;
class Text;

class StrengthenMessage : public Component {
public:
    struct Taken {
        int id;
        int count;
    };

    void AddStrengthenMessage(const NoticeArgs& objects);
    void ClearStrengthenMessage();
    void LoadText();
    // One line of the summary.
    static std::string GetText(int id, int count);

    std::vector<Taken> dic;  // in the order in which they were first taken
    Ref<Text> messageText;
    Ref<Button> messageButton;
    Ref<SceneObject> messagePanel;
    Ref<Button> closeButton;

protected:
    void Start() override;

private:
    void Open();
};
