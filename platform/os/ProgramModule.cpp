/*
 * Loads a shared library from the running program's own folder and returns the address of one
 * function in it. Each failure goes through the local fail helper, which stores the reason if the
 * caller wants it and returns null.
 */
#include "platform/os/ProgramModule.h"

#include "platform/os/AppPaths.h"

#include <dlfcn.h>

namespace zr::os {

void* OpenProgramModule(const std::string& fileName, const char* entryName, std::string* error)
{
    auto fail = [error](std::string reason) -> void* {
        if (error)
            *error = std::move(reason);
        return nullptr;
    };
    // A slash or a dot name could lead out of the folder.
    if (fileName.empty() || fileName.find('/') != std::string::npos || fileName == "." || fileName == "..")
        return fail("\"" + fileName + "\" is not a plain module file name");
    const std::string program = ExecutablePath();
    const auto slash = program.rfind('/');
    if (slash == std::string::npos)
        return fail("the program's own folder is not known");
    const std::string path = program.substr(0, slash) + "/" + fileName;
    // The path contains a slash, so dlopen does not search the library path.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* reason = dlerror();
        return fail(reason ? reason : path + " did not load");
    }
    dlerror();
    void* entry = dlsym(module, entryName);
    if (!entry) {
        dlclose(module);
        return fail(path + " has no entry point " + entryName);
    }
    // The handle is dropped without dlclose, which is what keeps the module loaded.
    return entry;
}

}  // namespace zr::os
