// Opens and closes the popup frames when the framework's bus asks for it. Each frame is made from the
// template that the frame table names, in that table's layer.
#pragma once

#include <map>
#include <vector>

#include "screens/frames/rv_frame.h"

class RVFrameManager : public Component {
public:
    static inline Ref<RVFrameManager> shared;

    static Ref<RVFrameManager> GetShared() { return shared; }

    bool HaveFrame(FrameEnum kind) const { return layers.contains(kind); }
    // How many kinds are open.
    int GetLayer() const { return static_cast<int>(layers.size()); }
    // The layer's object, made on first use.
    SceneObject& GetTransform(int layerIndex);

protected:
    void Awake() override { shared = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void add_frame(const NoticeArgs& objects);
    void del_frame(const NoticeArgs& objects);
    void delall_frame();
    void delall_frame_except(const NoticeArgs& objects);

    void CloseKind(FrameEnum kind);
    void CloseAllBut(FrameEnum kept);
    void SortLayers();

    std::map<FrameEnum, std::vector<Ref<RVFrame>>> layers;  // the open frames, oldest first
};
