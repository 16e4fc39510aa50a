#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <string>

#include <unistd.h>

// The controller tests run with a Qt application (offscreen) and a
// settings folder of their own.
class ControllerTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        char pattern[] = "/tmp/zr-controller-XXXXXX";
        folder_ = mkdtemp(pattern);
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
        setenv("XDG_DATA_HOME", folder_.c_str(), 1);
    }
    void TearDown() override
    {
        const std::string command = "rm -rf '" + folder_ + "'";
        (void)std::system(command.c_str());
    }
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

#define ZR_CONTROLLER_TEST_MAIN                                                     \
    int main(int argc, char** argv)                                                 \
    {                                                                               \
        QApplication application(argc, argv);                                       \
        ::testing::InitGoogleTest(&argc, argv);                                     \
        ::testing::AddGlobalTestEnvironment(new ControllerTestEnvironment);         \
        return RUN_ALL_TESTS();                                                     \
    }
