#pragma once

// What main knows of the application controller.
class IAppController {
public:
    virtual void Start() = 0;
    virtual ~IAppController() = default;
};
