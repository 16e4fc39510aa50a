/*
 * Gives a controller test program its main() and its process-wide set-up. The macro registers the
 * Qt application first and the settings folder second; GoogleTest sets environments up in that
 * order, before the first test.
 */
#pragma once

#include "tests/support/QtApplicationEnvironment.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <string>

// The controller tests run with a Qt application (offscreen) and a
// settings folder of their own.
class ControllerTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The last argument, 1, replaces a value inherited from the calling shell.
        setenv("XDG_CONFIG_HOME", Folder().c_str(), 1);
        setenv("XDG_DATA_HOME", Folder().c_str(), 1);
    }
    const std::string& Folder() const { return folder_.Path(); }

private:
    zr::test::TemporaryFolder folder_{"zr-controller"};
};

// GoogleTest owns and deletes the environments handed to it, so they must come from `new`.
#define ZR_CONTROLLER_TEST_MAIN                                                     \
    int main(int argc, char** argv)                                                 \
    {                                                                               \
        ::testing::InitGoogleTest(&argc, argv);                                     \
        ::testing::AddGlobalTestEnvironment(new zr::test::QtApplicationEnvironment); \
        ::testing::AddGlobalTestEnvironment(new ControllerTestEnvironment);         \
        return RUN_ALL_TESTS();                                                     \
    }
