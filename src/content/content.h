// The game's scene data: its scenes, templates and layouts.
#pragma once

class World;

// Registers everything with a new world and asks it for the first scene.
void InstallContent(World& world);
