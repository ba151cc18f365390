// Everything the engine takes from outside. The real adapters live in platform/; tests bring their own.
#pragma once

class AdService;
class Assets;
class Audio;
class Device;
class Fonts;
class Http;
class RandomSource;
class Saves;
class Settings;

struct Ports {
    AdService& ads;
    Assets& assets;
    Audio& audio;
    Device& device;
    Fonts& fonts;
    Http& http;
    RandomSource& random;
    Saves& saves;
    const Settings& settings;
};

// The ports of the running world.
const Ports& CurrentPorts();
