#pragma once

namespace ZR {

// One process-wide instance of T, made on first use (thread-safe).
template <typename T>
class Singleton {
public:
    static T* GetInstance()
    {
        static T instance;
        return &instance;
    }
};

}  // namespace ZR
