#pragma once

/// Turns a call in every frame into one beat a second.
class SecondBeat {
public:
    /// Whether a whole second has gathered.
    bool Tick();

private:
    float deltaTime = 0;
};
