#include "platform/os/input/InputInjector.h"

#include <mutex>

namespace zr::os {

namespace {

std::mutex& InjectorMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<InputInjector>& InjectorSlot()
{
    static std::shared_ptr<InputInjector> injector;
    return injector;
}

}  // namespace

std::shared_ptr<InputInjector> SystemInputInjector()
{
    std::lock_guard<std::mutex> lock(InjectorMutex());
    if (!InjectorSlot())
        InjectorSlot() = CreateSystemInputInjector();
    return InjectorSlot();
}

void SetSystemInputInjector(std::shared_ptr<InputInjector> injector)
{
    std::lock_guard<std::mutex> lock(InjectorMutex());
    InjectorSlot() = std::move(injector);
}

}  // namespace zr::os
