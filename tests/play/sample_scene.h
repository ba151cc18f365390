// A scene that uses everything the renderer can draw and every kind of control, and none of the game.
#pragma once

class World;

void InstallSampleScene(World& world);
