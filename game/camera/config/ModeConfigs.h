#pragma once

#include "game/camera/config/Config.h"

// The parameter sets of the first-person, dead, orbit, top-down, look-at, debug and empty camera modes.
namespace Game::Character::Config {

class FPSConfig final : public Config {
public:
    void LoadDefault() override;
};

class DeadConfig final : public Config {
public:
    void LoadDefault() override;
};

class OrbitConfig final : public Config {
public:
    void LoadDefault() override;
};

/// The top-down role-play view's parameters.
class RPGConfig final : public Config {
public:
    void LoadDefault() override;
};

/// The top-down strategy view's parameters.
class RTSConfig final : public Config {
public:
    void LoadDefault() override;
};

class LookAtConfig final : public Config {
public:
    void LoadDefault() override;
};

class DebugConfig final : public Config {
public:
    void LoadDefault() override;
};

class EmptyConfig final : public Config {
public:
    void LoadDefault() override;
};

}  // namespace Game::Character::Config
