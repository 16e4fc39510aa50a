#include "platform/os/messagebus/WindowMessage.h"

#include <map>
#include <mutex>
#include <vector>

namespace zr::os {

namespace {

constexpr uint32_t kFirstRegisteredId = 0xC000;
constexpr size_t kMaxNameLength = 255;

struct Registry {
    std::mutex mutex;
    std::map<std::string, uint32_t> ids;
    std::vector<std::string> names;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

}  // namespace

uint32_t RegisterWindowMessage(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameLength)
        return 0;
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.ids.find(name);
    if (found != registry.ids.end())
        return found->second;
    const uint32_t id = kFirstRegisteredId + static_cast<uint32_t>(registry.names.size());
    registry.ids.emplace(name, id);
    registry.names.push_back(name);
    return id;
}

uint32_t FindRegisteredMessage(const std::string& name)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.ids.find(name);
    return found == registry.ids.end() ? 0 : found->second;
}

std::string RegisteredMessageName(uint32_t message)
{
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> lock(registry.mutex);
    if (message < kFirstRegisteredId || message - kFirstRegisteredId >= registry.names.size())
        return {};
    return registry.names[message - kFirstRegisteredId];
}

}  // namespace zr::os
