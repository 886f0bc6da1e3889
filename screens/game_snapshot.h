// A copy of everything a load changes, so that a load refused half-way can put the running
// game back exactly as it was.
#pragma once
#include <cstdint>
#include <memory>

// Taken whole; Restore puts every value back.
class GameSnapshot {
public:
    GameSnapshot();
    ~GameSnapshot();
    GameSnapshot(const GameSnapshot&) = delete;
    GameSnapshot& operator=(const GameSnapshot&) = delete;

    void Restore() const;
    // Whether the running state equals the one taken.
    bool Unchanged() const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};
