#pragma once

namespace Game {

/// A component of a pooled object that prepares itself for each taking and tidies up after it.
class IInitable {
public:
    virtual ~IInitable() = default;

    /// The object has just been taken from its pool and switched on.
    virtual void Init() = 0;
    /// The object is being given back and has just been switched off.
    virtual void DeInit() = 0;
};

}  // namespace Game
